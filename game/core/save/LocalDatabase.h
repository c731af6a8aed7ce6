#pragma once

#include <functional>
#include <string>

#include "engine/core/EnumNames.h"
#include "game/core/Fwd.h"

namespace VELMODEV {

BOOST_DEFINE_ENUM_CLASS(DataCollection, User, Tutorial);

/// The save files. The file of a key is <key>_SaveData.json and holds the Base64 text of a record's JSON.
class LocalDatabase {
public:
    /// The full path of a file in the save folder.
    static std::string PathReturn(const std::string& name);
    static std::string PathOfKey(const std::string& key);

    static void SetData(const std::string& key, const std::string& json);
    /// With `animate` the record's OnValueChanged is raised first.
    static void SetData(DataCollection collection, const DB::User& record, bool animate);
    /// Hands the JSON to `read`, which raises an exception if it is no valid record. False when the file is missing, or
    /// was unreadable and has been moved aside.
    static bool GetData(const std::string& key, const std::function<void(const std::string& json)>& read);

    /// Every save file and every preference.
    static void DeleteAllData();
};

} // namespace VELMODEV
