/*
 * Holds the user's settings as a map of texts, filled by Load from a file outside the store's
 * folder or by Set. Address reads through Get and adds the https check, so a caller that uses Get
 * for an address bypasses it.
 */
#include "engine/storage/UserSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/Json.h"

namespace engine {

std::string UserSettings::DefaultPath(const std::string& appFolder) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A variable that is set but empty counts as unset, and the folder under HOME is used.
    if (config && *config) return fmt::format("{}/{}/settings.json", config, appFolder);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.config/{}/settings.json", home ? home : "", appFolder);
}

void UserSettings::Load(const std::string& fullPath) {
    const auto text = ReadFile(fullPath);
    if (!text) return;
    try {
        // Assigned only once the whole text has been converted, so a malformed file leaves the
        // earlier values alone, while a good one replaces them all, including those from Set.
        values = Deserialize<std::map<std::string, std::string>>(*text);
    } catch (const std::exception&) {
        // The parser's message quotes the text, which may be a secret.
        LogError("{} is ignored: it must hold one JSON object whose members are texts.", fullPath);
    }
}

std::string UserSettings::Address(const std::string& key) const {
    std::string address = Get(key);
    if (address.empty() || text::IsHttps(address)) return address;
    // insert reports true only for a key not yet refused, which keeps repeated reads from filling
    // the log.
    if (refused.insert(key).second) LogError("The setting {} is not used: an address must begin with https://", key);
    return {};
}

std::string UserSettings::Get(const std::string& key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? std::string() : entry->second;
}

} // namespace engine
