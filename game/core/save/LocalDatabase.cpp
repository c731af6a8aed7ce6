#include "game/core/save/LocalDatabase.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/storage/Base64.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "game/core/save/DataManager.h"

using namespace engine;

namespace VELMODEV {
namespace {

/// Under the run's data folder on every system. The shipped game files are no place for saves on a desktop, where
/// they are installed read-only and shared by every user, so Linux keeps them in the user's own data folder too.
std::string SaveFolder() {
    const OperatingSystem system = Use<Device>().System();
    const bool apple = system == OperatingSystem::IOS || system == OperatingSystem::MacOS;
    return apple ? "Jubilora_SaveData" : DataManager::SaveDataFolder;
}

} // namespace

std::string LocalDatabase::PathReturn(const std::string& name) { return Files().PathOf(SaveFolder() + '/' + name); }

std::string LocalDatabase::PathOfKey(const std::string& key) {
    return PathReturn(fmt::format("{}_SaveData{}", key, DataManager::json_extension));
}

void LocalDatabase::SetData(const std::string& key, const std::string& json) {
    Files().Write(PathOfKey(key), EncodeBase64(json));
}

void LocalDatabase::SetData(DataCollection collection, const DB::User& record, bool animate) {
    // A copy, since the listener may replace itself.
    if (const auto listener = record.OnValueChanged; animate && listener) Guarded(listener);
    SetData(NameOf(collection), Serialize(record));
}

bool LocalDatabase::GetData(const std::string& key, const std::function<void(const std::string&)>& read) {
    const std::string path = PathOfKey(key);
    if (!Files().Exists(path)) return false;
    try {
        read(DecodeBase64(Files().Read(path).value()).value());
        return true;
    } catch (const std::exception&) {
        Files().MoveAside(path);
        return false;
    }
}

void LocalDatabase::DeleteAllData() {
    Prefs().DeleteAll();
    Files().EmptyFolder(SaveFolder());
}

} // namespace VELMODEV
