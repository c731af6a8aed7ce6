/*
 * Mirrors a map of numbers and texts in one JSON file. The constructor reads the file once, later
 * reads are answered from memory, and a change rewrites the whole file through Save.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/PerRun.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/Json.h"

namespace engine {
namespace {

constexpr const char* kFile = "preferences.json";

template <class T, class Values>
T ValueOr(const Values& values, const std::string& key, const T& fallback) {
    const auto entry = values.find(key);
    // Null when the entry holds the other type, so a text stored under the key gives a caller of
    // GetInt the fallback.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

} // namespace

Preferences::Preferences() {
    if (!Files().Exists(kFile)) return;
    try {
        // If the file exists but cannot be read, value() throws, and the file is treated like a
        // damaged one.
        const Json stored = ParseJson(Files().Read(kFile).value());
        detail::Expect(stored.is_object(), "an object");
        for (const auto& [key, value] : stored.items()) {
            // Whatever is not a text must convert to an int; a list or a null throws.
            values[key] = value.is_string() ? Value(value.get<std::string>()) : Value(value.get<int>());
        }
    } catch (const std::exception&) {
        // Entries read before the fault are dropped too, so a file counts whole or not at all.
        // Moving it aside keeps the next Save from overwriting it.
        values.clear();
        Files().MoveAside(kFile);
    }
}

int Preferences::GetInt(const std::string& key, int fallback) const { return ValueOr(values, key, fallback); }

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    return ValueOr(values, key, fallback);
}

void Preferences::DeleteKey(const std::string& key) {
    if (values.erase(key) > 0) Save();
}

void Preferences::DeleteAll() {
    values.clear();
    Save();
}

void Preferences::Set(const std::string& key, const Value& value) {
    // Setting an equal value again costs no write. Variants of different types are unequal, so
    // replacing 1 with "1" does save.
    if (HasKey(key) && values.at(key) == value) return;
    values[key] = value;
    Save();
}

void Preferences::Save() const {
    Json stored = Json::object();
    for (const auto& [key, value] : values)
        stored[key] = std::visit([](const auto& held) { return Json(held); }, value);
    Files().Write(kFile, JsonText(stored, 2));
}

Preferences& Prefs() { return PerRun<Preferences>(); }

} // namespace engine
