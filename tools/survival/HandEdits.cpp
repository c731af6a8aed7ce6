/*
 * Checks that values written into the saves by hand bring the player nothing. TryHandEdits first
 * lets the game idle on an unedited copy, as a yardstick. For each edit it then copies the
 * original again, changes one record, idles just as long and compares the ledger with both the
 * start and the yardstick. The runs share one folder and must follow one another.
 */
#include "tools/survival/HandEdits.h"

#include <filesystem>
#include <functional>

#include <fmt/core.h>

#include "tools/survival/Launch.h"
#include "tools/survival/Ledger.h"

using namespace engine;

namespace survival {
namespace {

/// Long enough for a level-up that is due to be shown and paid.
constexpr int kIdleSeconds = 20;

// `record` is the name that FileOfRecord turns into a path, such as "User", and `apply` changes
// the parsed record in place.
struct HandEdit {
    std::string name;
    std::string record;
    std::function<void(Json& record)> apply;
};

std::vector<HandEdit> HandEdits(int stage) {
    const std::string stageName = fmt::format("Stage{}", stage);
    // Turns a change to one skin into a change to the whole user record. The inner lambda holds
    // its own copy of `apply`, since it is called long after everySkin has returned.
    const auto everySkin = [](const std::function<void(Json & skin)>& apply) {
        return [apply](Json& user) {
            for (Json& skin : user["userHasSkinList"]) apply(skin);
        };
    };
    // The next stage is `stage % 7 + 1`, which wraps round: 3 gives 4, and 7 gives 1. Indexing a
    // Json object by a missing name adds that name, so these edits also work on an empty record.
    return {
        {"a star level below its points", "User",
         [stageName](Json& user) { user["stageStarData"][stageName]["StarLevel"] = -3; }},
        {"a star level above its points", "User",
         [stageName](Json& user) {
             user["stageStarData"][stageName]["StarLevel"] = 3;
             user["stageStarData"][stageName]["StarPoint"] = 0;
         }},
        {"star points beyond all that the pads give", "User",
         [stageName](Json& user) { user["stageStarData"][stageName]["StarPoint"] = 1'000'000; }},
        {"the furthest stage set to the last", "User",
         [](Json& user) {
             user["progressStage"] = 7;
             user["SelectedStage"] = 6;
         }},
        {"the pads marked finished", stageName + "_Trigger",
         [](Json& pads) {
             pads = Json::object();
             pads["_savetriggerdata"]["End"] = 0;
         }},
        {"the next stage's pads marked finished", fmt::format("Stage{}_Trigger", stage % 7 + 1),
         [](Json& pads) {
             pads = Json::object();
             pads["_savetriggerdata"]["End"] = 0;
         }},
        {"a stage far beyond those reached", "User", [](Json& user) { user["SelectedStage"] = 42; }},
        {"the last stage selected", "User", [](Json& user) { user["SelectedStage"] = 6; }},
        {"negative prices", stageName + "_Trigger",
         [](Json& pads) {
             for (Json& price : pads["_savetriggerdata"]) price = -50;
         }},
        {"a skin worn that is not owned", "User", [](Json& user) { user["currentSkinNum"] = 13; }},
        {"videos beyond every skin's price", "User", everySkin([](Json& skin) { skin["currentVideoCount"] = 99; })},
    };
}

// The edit has to come between the copy, which would overwrite it, and the launch, which is to
// read it.
Ledger IdleRun(const Path& from, const Path& folder, const std::function<void()>& edit) {
    CopyFolder(from, folder);
    edit();
    Launch({.folder = folder, .player = "idle", .seconds = kIdleSeconds}).Finish().ExpectSuccess();
    return Ledger(folder);
}

} // namespace

void TryHandEdits(Bench& bench, const Path& original, int stage) {
    const Path folder = bench.Folder("game");
    // What the same while of idling brings without any edit, such as a level-up that was already due.
    const Ledger before(original);
    // This runs outside Check, so a failure here is no finding but an exception that ends the hand
    // edits: without the yardstick there is nothing to compare with.
    const Ledger untouched = IdleRun(original, folder, [] {});

    for (const HandEdit& edit : HandEdits(stage)) {
        bench.Check(fmt::format("{} edited by hand: {}", FileOfRecord(edit.record).string(), edit.name), folder, [&] {
            const Ledger after = IdleRun(original, folder, [&] {
                // A stage not reached yet may have no pads saved; a made-up file stands in for them.
                const bool saved = std::filesystem::exists(folder / FileOfRecord(edit.record));
                Json record = saved ? ParseJson(ReadRecord(folder, edit.record)) : Json::object();
                edit.apply(record);
                WriteRecord(folder, edit.record, record);
            });
            after.ExpectNothingAbove(before, untouched);
        });
    }
}

} // namespace survival
