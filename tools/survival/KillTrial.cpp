/*
 * Kills the game at random moments and checks that its saves stay whole. KillTrial leads one
 * folder through many lives, each going on from what the last one left, until the goal stage is
 * reached. KillSometime picks the moment, and Audit examines a settled copy, so the folder itself
 * stays as the kill left it. The ledger from each audit is the floor for the next.
 */
#include <regex>

#include <fmt/core.h>

#include "engine/core/Runtime.h"
#include "engine/storage/FileStore.h"
#include "tools/survival/Launch.h"
#include "tools/survival/Ledger.h"
#include "tools/survival/Trials.h"

using namespace engine;
namespace fs = std::filesystem;

namespace survival {
namespace {

/// In processor time, of which the boot takes about a third.
constexpr float kLongestLife = 0.9f;
constexpr float kLongestAmbush = 0.5f;

/// The game writes a stage's record only at boot and with a purchase, so this catches it in the middle of one.
bool IsSavingAStage(const Path& folder) {
    return std::ranges::any_of(VELMODEV::kStages, [&folder](VELMODEV::Stage stage) {
        return fs::exists((folder / FileOfRecord(NameOf(stage))) += ".staged");
    });
}

/// Every other kill lies in wait for a purchase, which a moment taken blindly would seldom hit.
void KillSometime(Launch& game, const Path& folder, Random& random) {
    const double life = random.Range(0.0f, kLongestLife);
    while (game.BusySeconds() < life && game.Listen()) continue;
    if (random.Value() < 0.5f) {
        while (!IsSavingAStage(folder) && game.BusySeconds() < life + kLongestAmbush && game.Listen()) continue;
        // Each call waits for a millisecond at most, so the kill lands at varying points within
        // the save.
        for (int milliseconds = random.Range(0, 4); milliseconds > 0; --milliseconds) game.Listen();
    }
    // If the game has already ended by itself, this does nothing.
    game.Kill();
}

/// A copy of the saves as the next launch will find them, once the store has carried out its journal.
Path Settled(const Path& folder) {
    // The store works in this process's own data folder, so the copy must go there. Constructing
    // the store is enough to carry out the journal.
    const Path copy = Runtime::Current().Options().dataFolder;
    CopyFolder(folder, copy);
    const FileStore settling;
    return copy;
}

void ExpectSavedAsShown(const Launch& game, const Ledger& saved) {
    const std::regex paidPad(R"(stage (\d)  level \d+  (\w+))");
    const std::string& output = game.Output();
    for (std::sregex_iterator line(output.begin(), output.end(), paidPad), end; line != end; ++line) {
        // The output counts stages from 1 and the enum from 0: "stage 3" becomes 2.
        const auto stage = static_cast<VELMODEV::Stage>(std::stoi(line->str(1)) - 1);
        game.Expect(saved.HasBought(stage, line->str(2)), line->str(2) + " was delivered but not saved");
    }
}

void ExpectNothingMovedAside(const Path& folder) {
    for (const Path file : fs::recursive_directory_iterator(folder)) {
        if (file.extension() == ".damaged") throw std::runtime_error(file.filename().string() + " was unreadable");
    }
}

Ledger Audit(const Launch& game, const Path& folder, const Ledger& earlier) {
    constexpr int kGlanceSeconds = 6;
    game.Expect(!game.Said("error:") && !game.Said("stuck:"), "the game was in trouble before it was killed");
    const Path copy = Settled(folder);
    const Ledger saved(copy);
    saved.ExpectBalanced();
    saved.ExpectNothingLostSince(earlier);
    ExpectSavedAsShown(game, saved);

    Launch({.folder = copy, .player = "idle", .seconds = kGlanceSeconds}).Finish().ExpectSuccess();
    ExpectNothingMovedAside(copy);
    const Ledger reloaded(copy);
    reloaded.ExpectBalanced();
    reloaded.ExpectNothingLostSince(saved);
    // A reload must not pay anything out a second time either.
    reloaded.ExpectNothingGainedSince(saved);
    // Returns the figures from before the idle launch, since the folder the next life starts from
    // never saw that launch.
    return saved;
}

} // namespace

void KillTrial(Bench& bench, int kills, int firstStage, int lastStage) {
    const Path folder = bench.Folder("game");
    const std::string goal = fmt::format("stage:{}", lastStage);
    int killed = 0;
    int inTheAct = 0;
    while (killed < kills) {
        // A game that finishes before enough kills are made is followed by a new one from the
        // first stage, with an empty ledger.
        ArriveAt(firstStage, folder);
        Ledger ledger;
        bool finished = false;
        const auto live = [&] {
            Launch game({.folder = folder, .seed = bench.NextSeed(), .until = goal});
            // Once there are enough kills, the last life runs undisturbed to the goal.
            if (killed < kills) KillSometime(game, folder, bench.random);
            finished = game.Finish().ExitCode() == 0;
            game.Expect(finished || game.WasKilled(), "the game ended badly by itself");
            killed += !finished;
            inTheAct += IsSavingAStage(folder);
            ledger = Audit(game, folder, ledger);
        };
        while (!finished) {
            // Stops at the first finding, as later lives would only build on the same broken
            // saves.
            if (!bench.Check(fmt::format("after {} kills", killed), folder, live)) return;
        }
        fmt::print("stage {} finished; {} kills so far, {} of them with a stage half saved\n", lastStage, killed,
                   inTheAct);
    }
}

} // namespace survival
