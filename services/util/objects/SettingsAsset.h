#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Json.h"

// Include this from source files only: JSON is slow to compile.

/// Written as [x, y].
template <>
struct nlohmann::adl_serializer<engine::Vec2> {
    static void from_json(const engine::Json& json, engine::Vec2& vector);
};

/// Written as [r, g, b, a].
template <>
struct nlohmann::adl_serializer<engine::Color> {
    static void from_json(const engine::Json& json, engine::Color& color);
};

/// Written as its path.
template <>
struct nlohmann::adl_serializer<engine::Sprite> {
    static void from_json(const engine::Json& json, engine::Sprite& sprite);
};

namespace Tamberlo {

/// The described record in the shipped file `path`.json; nothing when it is missing or, with an error line, malformed.
template <class Settings>
std::optional<Settings> LoadSettingsAsset(const std::string& path) {
    const std::optional<std::string> text = engine::ReadAsset(path + ".json");
    if (!text) return std::nullopt;
    try {
        return engine::Deserialize<Settings>(*text);
    } catch (const std::exception& error) {
        engine::LogError("Cannot read the settings asset {}: {}", path, error.what());
        return std::nullopt;
    }
}

/// The run's one copy of that record, loaded at first use. Without the asset it holds its defaults.
template <class Settings>
Settings& SharedSettings(const std::string& path) {
    if (Settings* loaded = engine::Find<Settings>()) return *loaded;
    return engine::PerRun<Settings>() = LoadSettingsAsset<Settings>(path).value_or(Settings{});
}

} // namespace Tamberlo
