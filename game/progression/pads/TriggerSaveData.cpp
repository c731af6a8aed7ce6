/*
 * Turns one stage's pad record into JSON and back, and keeps it in the local database under a key
 * made from the stage's name. OpenArea changes only the record in memory, so an opened area lasts
 * only once Write has stored the whole record.
 */
#include "game/progression/pads/TriggerSaveData.h"

#include <boost/describe/class.hpp>

#include "engine/storage/Json.h"
#include "game/core/save/LocalDatabase.h"

namespace VELMODEV::Qorn {

using namespace engine;

BOOST_DESCRIBE_STRUCT(TriggerSaveData, (), (_savetriggerdata, _remainingtriggerkeydata, _areatriggerdata))

namespace {

constexpr const char* kOpened = "Unlock";

std::string FileKey(Stage stage) { return NameOf(stage) + "_Trigger"; }

} // namespace

bool TriggerSaveData::IsAreaOpen(const std::string& name) const {
    return _areatriggerdata.contains(name) && _areatriggerdata.at(name) == kOpened;
}

void TriggerSaveData::OpenArea(const std::string& name) { _areatriggerdata[name] = kOpened; }

std::string TriggerSaveData::ToJson() const { return Serialize(*this); }

TriggerSaveData TriggerSaveData::FromJson(const std::string& json) { return Deserialize<TriggerSaveData>(json); }

// The optional is filled only inside the callback, so it stays empty if the callback never runs.
std::optional<TriggerSaveData> TriggerSaveData::Read(Stage stage) {
    std::optional<TriggerSaveData> record;
    LocalDatabase::GetData(FileKey(stage), [&](const std::string& json) { record = FromJson(json); });
    return record;
}

void TriggerSaveData::Write(Stage stage) const { LocalDatabase::SetData(FileKey(stage), ToJson()); }

} // namespace VELMODEV::Qorn
