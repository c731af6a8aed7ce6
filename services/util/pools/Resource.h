#pragma once

#include <concepts>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/PerRun.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Templates.h"

namespace Tamberlo {

/// How the caches load a shipped T by path. The Handle reads as false when there is none.
template <class T>
struct Resource;

/// Nodes and components are shipped as templates.
template <class T>
    requires std::same_as<T, engine::Node> || std::derived_from<T, engine::Component>
struct Resource<T> {
    using Handle = const engine::Template*;

    static Handle Load(const std::string& path) { return engine::PerRun<engine::Templates>().Find(path); }
};

template <>
struct Resource<engine::Sprite> {
    using Handle = engine::Sprite;

    static Handle Load(const std::string& path) { return engine::PerRun<engine::Sprites>().Find(path); }
};

template <>
struct Resource<engine::AudioClip> {
    using Handle = std::shared_ptr<engine::AudioClip>;

    static Handle Load(const std::string& path) { return engine::AudioClip::Load(path); }
    static void Unload(const Handle& clip) { clip->UnloadAudioData(); }
};

} // namespace Tamberlo
