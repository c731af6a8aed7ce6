#pragma once

#include <string>

#include "engine/core/PerRun.h"
#include "engine/render/Sprites.h"

namespace content {

/// A sprite that all stages share.
inline engine::Sprite GlobalSprite(const std::string& name) {
    return engine::PerRun<engine::Sprites>().At("Pools/Sprites/Global/" + name);
}

} // namespace content
