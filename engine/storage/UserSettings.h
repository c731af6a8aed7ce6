#pragma once

#include <map>
#include <set>
#include <string>

namespace engine {

/// Addresses and secrets from the user's settings.json, a flat object of texts: PerRun<UserSettings>(). Empty until the
/// host loads it, so tests and playtests never reach the outside.
class UserSettings {
public:
    /// settings.json in the app's folder under $XDG_CONFIG_HOME.
    static std::string DefaultPath(const std::string& appFolder);

    /// A missing file is no fault; a malformed one is logged, without its content, and ignored.
    void Load(const std::string& fullPath);
    /// Empty when not set.
    std::string Get(const std::string& key) const;
    /// The one way to read an address: empty when not set, and also when it is not https, which is logged once, by
    /// the key alone, for an address may carry a secret.
    std::string Address(const std::string& key) const;
    void Set(const std::string& key, const std::string& value) { values[key] = value; }

private:
    std::map<std::string, std::string> values;
    mutable std::set<std::string, std::less<>> refused;
};

} // namespace engine
