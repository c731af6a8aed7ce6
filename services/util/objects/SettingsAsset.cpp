/*
 * Reads vectors, colours and sprites from JSON for the settings records.
 */
#include "services/util/objects/SettingsAsset.h"

#include <array>

#include "engine/render/Sprites.h"

using namespace engine;

void nlohmann::adl_serializer<Vec2>::from_json(const Json& json, Vec2& vector) {
    // An array that is too short throws, which LoadSettingsAsset turns into an error line and no
    // settings.
    const auto [x, y] = json.get<std::array<float, 2>>();
    vector = {x, y};
}

void nlohmann::adl_serializer<Color>::from_json(const Json& json, Color& color) {
    const auto [r, g, b, a] = json.get<std::array<float, 4>>();
    color = {r, g, b, a};
}

void nlohmann::adl_serializer<Sprite>::from_json(const Json& json, Sprite& sprite) {
    sprite = PerRun<Sprites>().At(json.get<std::string>());
}
