/*
 * Tries the input as Base64 and then, if it parses to something other than a JSON null, as four
 * kinds of saved record. Each record is read, repaired and written, and the written text must give
 * the same text when it is read and written again.
 */
#include "engine/storage/Base64.h"
#include "engine/storage/Json.h"
#include "game/core/migration/VersionUpdate.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/RangeChecks.h"
#include "game/core/save/StageFile.h"
#include "game/progression/pads/TriggerSaveData.h"
#include "tools/fuzz/FuzzedRun.h"

using namespace engine;
using namespace VELMODEV;

namespace fuzz {
namespace {

/// What has been read and put right must be written so that it reads back the same.
template <class Reader, class Repair, class Writer>
void ReadRecord(const std::string& json, Reader read, Repair repair, Writer write) {
    std::optional<decltype(read(json))> record;
    // Only this first reading may refuse. The second one, of text that the writer itself produced,
    // is outside the try, so an exception there is a finding.
    try {
        record = read(json);
    } catch (const std::exception&) {
        return;
    }
    repair(*record);
    // `std::invoke` lets the writer be a lambda, a function or a pointer to a member function such
    // as `TriggerSaveData::ToJson`.
    const std::string saved = std::invoke(write, *record);
    Require(std::invoke(write, read(saved)) == saved, "a record survives being saved");
}

} // namespace

/// What the warnings call the file.
constexpr std::string_view kInput = "the fuzzed record";

void Read(std::string_view input) {
    DataManager::Instance();
    const std::string json(input);
    if (const auto bytes = DecodeBase64(input))
        Require(DecodeBase64(EncodeBase64(*bytes)) == bytes, "bytes survive Base64");
    if (TryParseJson(json).is_null()) return;

    const auto serialize = [](const auto& record) { return Serialize(record); };
    // A value brought into range is one that the game accepts as it is.
    const auto limit = [&serialize](auto& record) {
        // Repairs a copy a second time and compares the serialized texts, so a repair that shifts
        // a value a little on each pass is caught.
        BringIntoRange(record, kInput);
        auto again = record;
        BringIntoRange(again, kInput);
        Require(serialize(again) == serialize(record), "a record brought into range stays as it is");
    };
    ReadRecord(json, Deserialize<User>, limit, serialize);
    ReadRecord(json, Deserialize<TutorialData>, limit, serialize);
    ReadRecord(
        json, [](const std::string& text) { return StageFromJson(text, kInput); },
        [](StageData& record) { BringIntoRange(record, Stage::Stage1, kInput); }, StageToJson);
    ReadRecord(
        json, TriggerSaveData::FromJson,
        [](const TriggerSaveData& pads) {
            // A record without pad entries skips the update and goes straight to the writing
            // check.
            if (!pads._savetriggerdata.empty()) VersionUpdate(Stage::Stage1, pads).Apply();
        },
        &TriggerSaveData::ToJson);
}

} // namespace fuzz
