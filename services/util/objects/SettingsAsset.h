#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace Tamberlo {

/// A shipped JSON file of settings, or a section of one. A key that it lacks leaves the setting as it is; a value of
/// the wrong kind raises an exception.
class SettingsAsset {
public:
    /// `path` has no extension. None when there is no such file.
    static std::optional<SettingsAsset> Load(const std::string& path);

    std::optional<SettingsAsset> Section(const std::string& key) const;
    void Read(const std::string& key, float& setting) const;
    void Read(const std::string& key, int& setting) const;
    void Read(const std::string& key, std::string& setting) const;
    /// Written as lists of numbers.
    void Read(const std::string& key, engine::Vec2& setting) const;
    void Read(const std::string& key, engine::Color& setting) const;
    /// Written as its path.
    void Read(const std::string& key, engine::Sprite& setting) const;

private:
    explicit SettingsAsset(const nlohmann::ordered_json& contents);

    std::shared_ptr<const nlohmann::ordered_json> json;
};

} // namespace Tamberlo
