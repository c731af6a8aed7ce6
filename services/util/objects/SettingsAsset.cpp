#include "services/util/objects/SettingsAsset.h"

#include "engine/core/PerRun.h"
#include "engine/render/Sprites.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Json.h"

using namespace engine;

namespace Tamberlo {

SettingsAsset::SettingsAsset(const Json& contents) : json(std::make_shared<Json>(contents)) {}

std::optional<SettingsAsset> SettingsAsset::Load(const std::string& path) {
    const std::optional<std::string> text = ReadAsset(path + ".json");
    if (!text) return std::nullopt;
    return SettingsAsset(ParseJson(*text));
}

std::optional<SettingsAsset> SettingsAsset::Section(const std::string& key) const {
    if (!json->contains(key)) return std::nullopt;
    return SettingsAsset(json->at(key));
}

void SettingsAsset::Read(const std::string& key, float& setting) const { setting = json->value(key, setting); }

void SettingsAsset::Read(const std::string& key, int& setting) const { setting = json->value(key, setting); }

void SettingsAsset::Read(const std::string& key, std::string& setting) const { setting = json->value(key, setting); }

void SettingsAsset::Read(const std::string& key, Vec2& setting) const {
    const auto [x, y] = json->value(key, std::array{setting.x, setting.y});
    setting = {x, y};
}

void SettingsAsset::Read(const std::string& key, Color& setting) const {
    const auto [r, g, b, a] = json->value(key, std::array{setting.r, setting.g, setting.b, setting.a});
    setting = {r, g, b, a};
}

void SettingsAsset::Read(const std::string& key, Sprite& setting) const {
    if (json->contains(key)) setting = PerRun<Sprites>().At(json->at(key).get<std::string>());
}

} // namespace Tamberlo
