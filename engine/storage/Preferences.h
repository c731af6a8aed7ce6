#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

/// Small values kept between runs; reach it through Prefs(). Every change is saved at once.
class Preferences {
public:
    Preferences();

    bool HasKey(const std::string& key) const { return values.contains(key); }
    /// The fallback also answers for a value of the other type.
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) { Set(key, value); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

private:
    using Value = std::variant<int, std::string>;

    void Set(const std::string& key, const Value& value);
    void Save() const;

    std::map<std::string, Value> values;
};

Preferences& Prefs();

} // namespace engine
