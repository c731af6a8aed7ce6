/*
 * Damages the saves of a game in progress and checks that the game copes, says so clearly and
 * loses nothing without an excuse. DamageTrial plays one original up to a bought pad; the tries
 * here then copy it into the "game" folder, harm the copy or its surroundings and launch the game
 * there. The verdict comes from the exit code, the output, the files kept aside and a Ledger
 * comparison with the original. Since the tries share that folder, each has to start with a fresh
 * copy.
 */
#include <algorithm>
#include <sstream>

#include <fmt/core.h>

#include "engine/core/ScopeExit.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/Json.h"
#include "tools/survival/Damage.h"
#include "tools/survival/HandEdits.h"
#include "tools/survival/Launch.h"
#include "tools/survival/Ledger.h"
#include "tools/survival/Trials.h"

using namespace engine;
namespace fs = std::filesystem;

namespace survival {
namespace {

constexpr int kPlaySeconds = 20;

// The paths are relative, so that one list serves both the original and its copies. They are
// sorted because a directory is walked in no fixed order, and a seeded sample drawn from the list
// would otherwise differ between runs.
std::vector<Path> FilesIn(const Path& folder) {
    std::vector<Path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    }
    std::ranges::sort(files);
    return files;
}

/// The stand-ins' outboxes are only ever written.
bool IsEverRead(const Path& file) { return file != "events.jsonl" && file != "notifications.json"; }

bool IsSaveOf(int stage, const Path& file) {
    const std::string name = fmt::format("Stage{}", stage);
    return std::ranges::any_of(std::vector<std::string>{"User", "Tutorial", name, name + "_Trigger"},
                               [&file](const std::string& key) { return file == FileOfRecord(key); });
}

// The bytes may have been moved aside or may still lie in their old place; either will do. `+=`
// extends the file name without adding a folder: `a/b` becomes `a/b.damaged`.
void ExpectKept(const Path& folder, const Path& file, const std::string& bytes) {
    Path aside = folder / file;
    aside += ".damaged";
    if (ReadFile(aside) != bytes && ReadFile(folder / file) != bytes)
        throw std::runtime_error("the unreadable file was not kept");
}

// Puts one damaged file through a launch and a look at what is left. With a `goal` the game must
// also be able to play on to it from there; an empty goal skips that launch. The damage is done
// before Check is called, so the saves kept with a finding include the spoilt file.
void TryDamage(Bench& bench, const Path& original, const Path& file, const Damage& damage, const std::string& goal) {
    const Path folder = bench.Folder("game");
    CopyFolder(original, folder);
    const std::string spoilt = damage.apply(ReadFile(original / file).value(), bench.random);
    WriteBytes(folder / file, spoilt);

    bench.Check(fmt::format("{} {}", file.string(), damage.name), folder, [&] {
        Launch game({.folder = folder, .seconds = kPlaySeconds});
        // The service layer logs an error for an unreadable file of its own, but the next launch must be clean.
        if (game.Finish().Said("\"errors\":1,") && !file.has_parent_path()) {
            // Only a file at the top of the folder gets this leniency, and only for a single
            // error: the comma in the pattern keeps 10 errors from passing as 1.
            game.Expect(game.ReachedAPark(), "the game never reached a park");
            Launch({.folder = folder, .seconds = kPlaySeconds}).Finish().ExpectSuccess();
        } else {
            // Two errors, or one error over a file in a subfolder, have no such excuse.
            game.ExpectSuccess();
        }
        // An emptied file has no bytes worth keeping, so it is left out.
        if (damage.unreadable && !spoilt.empty() && IsEverRead(file)) ExpectKept(folder, file, spoilt);
        // The damaged file is named as the one whose figures may fall; the others must hold.
        Ledger(folder).ExpectNothingLostSince(Ledger(original), file);
        if (!goal.empty()) Launch({.folder = folder, .until = goal}).Finish().ExpectSuccess();
    });
}

// Counts without overlap, so "aa" is found twice in "aaaa". `part` must not be empty, or the
// search would never move on.
std::size_t Occurrences(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

/// Every line of the analytics file is whole.
void ExpectWholeEvents(const Launch& game, const Path& folder) {
    // A missing file counts as an empty one and passes.
    const std::string events = ReadFile(folder / "events.jsonl").value_or("");
    std::istringstream lines(events);
    // getline also returns a last line that has no newline, so the ending is checked separately.
    bool whole = events.empty() || events.ends_with('\n');
    for (std::string line; whole && std::getline(lines, line);) whole = TryParseJson(line).is_object();
    game.Expect(whole, "events.jsonl has a torn line");
}

/// The lines that open a spell of failing writes: the file store's own, or the lead-in of the save that failed.
std::size_t WriteFailures(std::string_view output) {
    std::size_t count = 0;
    for (const char* opening : {"Could not write ", "Failed to save ", "[FileSaveUtil - Save] "})
        count += Occurrences(output, opening);
    return count;
}

/// Without a `message`, the game must have said that a write failed.
void ExpectRefusal(const LaunchPlan& plan, const Path& original, std::string_view message = {}) {
    Launch game(plan);
    // Exit code 1 means that the game ended by itself with an error; a crash by a signal gives no
    // exit code and fails here.
    const bool failed = game.Finish().ExitCode() == 1;
    const bool clear = message.empty() ? WriteFailures(game.Output()) > 0 : game.Said(message);
    game.Expect(failed && clear, "the game gave no clear error");
    game.Expect(WriteFailures(game.Output()) <= 1, "failing writes were reported more than once");
    ExpectWholeEvents(game, plan.folder);
    const Ledger saved(plan.folder);
    // The figures must agree with one another even though some of the writes failed, and none may
    // have dropped below the original.
    saved.ExpectBalanced();
    saved.ExpectNothingLostSince(Ledger(original));
}

void TryBadDisks(Bench& bench, const Path& original) {
    constexpr int kLongEnoughToBuy = 120;
    const Path folder = bench.Folder("game");
    // With some room left the small files can still be written, and must not run ahead of the large ones.
    for (const std::size_t room : {0U, 200U, 1200U, 2200U}) {
        CopyFolder(original, folder);
        bench.Check(fmt::format("a disk with room for {} bytes a file", room), folder, [&] {
            ExpectRefusal({.folder = folder, .seconds = kLongEnoughToBuy, .room = room}, original);
            // Now without the limit: whatever the refused run left behind must load and play on.
            Launch({.folder = folder, .seconds = kPlaySeconds}).Finish().ExpectSuccess();
        });
    }
    // Taking write permission from a folder stops files in it from being created, renamed or
    // removed, even where the files themselves stay writable.
    for (const Path& locked : {folder, folder / FileOfRecord("User").parent_path()}) {
        CopyFolder(original, folder);
        bench.Check(locked.filename().string() + " unwritable", folder, [&] {
            fs::permissions(locked, fs::perms::owner_write, fs::perm_options::remove);
            // Gives the permission back even when the check throws; otherwise the next copy into
            // this folder would fail.
            const ScopeExit unlock{[&] { fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add); }};
            ExpectRefusal({.folder = folder, .seconds = kLongEnoughToBuy}, original, "Permission denied");
        });
    }
}

/// Something other than what the game keeps there, at one of its names.
struct Shape {
    std::string name;
    /// What must be kept aside, if anything.
    Path inTheWay;
    // Runs on a fresh copy of the original before the game is launched.
    std::function<void(const Path& folder)> plant;
    /// Whose figures may fall, since the game can no longer see it.
    Path excused;
};

// The links all lead to `victim`, a file outside the game's folder, so a change in its text shows
// that the game wrote through one of them.
std::vector<Shape> AllShapes(const Path& victim) {
    const Path saves = FileOfRecord("User").parent_path();
    const Path staged = Path(FileOfRecord("User")) += ".staged";
    const auto folderAt = [](const Path& at) {
        fs::remove_all(at);
        // The inner folder makes this one non-empty, so a plain remove cannot clear it away.
        fs::create_directories(at / "inner");
    };
    const auto linkAt = [victim](const Path& at) {
        // A link cannot be created over an existing name; removing a name that is not there does
        // no harm.
        fs::remove(at);
        fs::create_symlink(victim, at);
    };
    return {
        {"the save folder a file", saves,
         [saves](const Path& folder) {
             // With the whole save folder gone no figure can be held against the original, hence
             // the "*", which skips that comparison.
             fs::remove_all(folder / saves);
             WriteBytes(folder / saves, "not a folder");
         },
         "*"},
        {"a stage save a folder", FileOfRecord("Stage1"),
         [=](const Path& folder) { folderAt(folder / FileOfRecord("Stage1")); }, FileOfRecord("Stage1")},
        {"the journal a folder", "save.journal", [=](const Path& folder) { folderAt(folder / "save.journal"); }},
        {"a journal that names a folder", "save.journal",
         [saves](const Path& folder) {
             // The journal names the save folder itself, and a staged file lies ready beside it,
             // as if a save of that name had been cut short.
             WriteBytes(folder / "save.journal", saves.string() + "\n");
             WriteBytes(Path(folder / saves) += ".staged", "planted");
         }},
        {"events.jsonl a folder", "events.jsonl", [=](const Path& folder) { folderAt(folder / "events.jsonl"); }},
        {"events.jsonl a link", "events.jsonl", [=](const Path& folder) { linkAt(folder / "events.jsonl"); }},
        {"a staging file a link", "", [=](const Path& folder) { linkAt(folder / staged); }},
        {"preferences.json.staged a link", "", [=](const Path& folder) { linkAt(folder / "preferences.json.staged"); }},
    };
}

void TryShapes(Bench& bench, const Path& original) {
    const Path folder = bench.Folder("game");
    const Path victim = bench.Folder("victim");
    for (const Shape& shape : AllShapes(victim)) {
        CopyFolder(original, folder);
        // Written anew for each shape, so that a write through a link in one check cannot fail the
        // next.
        WriteBytes(victim, "untouched");
        shape.plant(folder);
        bench.Check(shape.name, folder, [&] {
            Launch game({.folder = folder, .seconds = kPlaySeconds});
            game.Finish().ExpectSuccess();
            game.Expect(ReadFile(victim) == "untouched", "the game wrote through a link");
            if (!shape.inTheWay.empty()) {
                // The path is made absolute and normal so that it can be compared letter by letter
                // with the one the game prints.
                const Path aside = Path(fs::absolute(folder / shape.inTheWay).lexically_normal()) += ".damaged";
                // symlink_status looks at the link itself, so a link kept aside counts wherever it
                // leads.
                game.Expect(Occurrences(game.Output(), "has been kept as " + aside.string()) == 1 &&
                                fs::exists(fs::symlink_status(aside)),
                            "what stood in the way was not kept aside with one line");
            }
            if (shape.excused != "*") Ledger(folder).ExpectNothingLostSince(Ledger(original), shape.excused);
            // The first launch must have settled the matter for good, so a second one has nothing
            // left to move.
            Launch again({.folder = folder, .seconds = kPlaySeconds});
            again.Finish().ExpectSuccess();
            again.Expect(!again.Said("has been kept as"), "the next launch found something in the way again");
        });
    }
}

} // namespace

void DamageTrial(Bench& bench, int stage, const DamagePlan& plan) {
    const Path original = bench.Folder("original");
    ArriveAt(stage, original);
    Launch({.folder = original, .seed = bench.NextSeed(), .until = "pad:Area01_Unlock"}).Finish().ExpectSuccess();

    std::vector<std::pair<Path, Damage>> cases;
    for (const Path& file : FilesIn(original)) {
        // An empty filter is found in every name and lets all the files through.
        if (file.string().find(plan.files) == std::string::npos) continue;
        for (const Damage& damage : AllDamages()) cases.emplace_back(file, damage);
    }
    // Thins the cases out at random and keeps their order. Five files with 12 damages each give 60
    // cases; a sample of 10 erases 50 of them. Without a sample all of them run.
    while (plan.sample && std::ssize(cases) > *plan.sample)
        cases.erase(cases.begin() + bench.random.Range(0, static_cast<int>(cases.size())));

    for (const auto& [file, damage] : cases) {
        // Playing on to the stage's goal is asked only of the saves that the stage depends on.
        const bool finish = plan.finish && IsSaveOf(stage, file);
        TryDamage(bench, original, file, damage, finish ? fmt::format("stage:{}", stage) : "");
    }
    TableTrial(bench, original, plan);
    TryHandEdits(bench, original, stage);
    TryBadDisks(bench, original);
    TryShapes(bench, original);
}

} // namespace survival
