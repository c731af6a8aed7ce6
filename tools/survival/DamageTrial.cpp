#include <algorithm>

#include <fmt/core.h>

#include "engine/core/ScopeExit.h"
#include "engine/storage/FileStore.h"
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

void ExpectKept(const Path& folder, const Path& file, const std::string& bytes) {
    Path aside = folder / file;
    aside += ".damaged";
    if (ReadFile(aside) != bytes && ReadFile(folder / file) != bytes)
        throw std::runtime_error("the unreadable file was not kept");
}

void TryDamage(Bench& bench, const Path& original, const Path& file, const Damage& damage, const std::string& goal) {
    const Path folder = bench.Folder("game");
    CopyFolder(original, folder);
    const std::string spoilt = damage.apply(ReadFile(original / file).value(), bench.random);
    WriteBytes(folder / file, spoilt);

    bench.Check(fmt::format("{} {}", file.string(), damage.name), folder, [&] {
        Launch game({.folder = folder, .seconds = kPlaySeconds});
        // The service layer logs an error for an unreadable file of its own, but the next launch must be clean.
        if (game.Finish().Said("\"errors\":1,") && !file.has_parent_path()) {
            game.Expect(game.ReachedAPark(), "the game never reached a park");
            Launch({.folder = folder, .seconds = kPlaySeconds}).Finish().ExpectSuccess();
        } else {
            game.ExpectSuccess();
        }
        if (damage.unreadable && !spoilt.empty() && IsEverRead(file)) ExpectKept(folder, file, spoilt);
        Ledger(folder).ExpectNothingLostSince(Ledger(original), file);
        if (!goal.empty()) Launch({.folder = folder, .until = goal}).Finish().ExpectSuccess();
    });
}

void ExpectRefusal(const LaunchPlan& plan, const Path& original, std::string_view message) {
    Launch game(plan);
    game.Expect(game.Finish().ExitCode() == 1 && game.Said(message), "the game gave no clear error");
    const Ledger saved(plan.folder);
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
            ExpectRefusal({.folder = folder, .seconds = kLongEnoughToBuy, .room = room}, original, "Could not write");
            Launch({.folder = folder, .seconds = kPlaySeconds}).Finish().ExpectSuccess();
        });
    }
    for (const Path& locked : {folder, folder / FileOfRecord("User").parent_path()}) {
        CopyFolder(original, folder);
        bench.Check(locked.filename().string() + " unwritable", folder, [&] {
            fs::permissions(locked, fs::perms::owner_write, fs::perm_options::remove);
            const ScopeExit unlock{[&] { fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add); }};
            ExpectRefusal({.folder = folder, .seconds = kLongEnoughToBuy}, original, "Permission denied");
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
        if (file.string().find(plan.files) == std::string::npos) continue;
        for (const Damage& damage : AllDamages()) cases.emplace_back(file, damage);
    }
    while (plan.sample && std::ssize(cases) > *plan.sample)
        cases.erase(cases.begin() + bench.random.Range(0, static_cast<int>(cases.size())));

    for (const auto& [file, damage] : cases) {
        const bool finish = plan.finish && IsSaveOf(stage, file);
        TryDamage(bench, original, file, damage, finish ? fmt::format("stage:{}", stage) : "");
    }
    TryHandEdits(bench, original, stage);
    TryBadDisks(bench, original);
}

} // namespace survival
