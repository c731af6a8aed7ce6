/*
 * Plays a stage in rounds on one data folder, with a launch of the monkey in each and, from the
 * second on, a launch of the bot before it. Saves carry over from launch to launch, and the ledger
 * is checked after each one that succeeds.
 */
#include <fmt/core.h>

#include "game/core/save/User.h"
#include "tools/survival/Launch.h"
#include "tools/survival/Ledger.h"
#include "tools/survival/Trials.h"

using namespace engine;
using namespace VELMODEV;

namespace survival {
namespace {

/// Enough for a rich bot to build the first stages whole in six rounds.
constexpr int kBuildSeconds = 100;

/// Undoes the monkey's travels, and leaves it enough to buy whatever it stumbles on.
void SendBackRich(int stage, const Path& folder) {
    constexpr float kMoney = 500'000;
    constexpr float kTickets = 30;
    auto user = Deserialize<DB::User>(ReadRecord(folder, "User"));
    // Stages count from 1 here, but the enumeration starts at 0.
    user.SelectedStage = static_cast<Stage>(stage - 1);
    user.SetAmount(GoodsType::Gold, kMoney);
    user.SetAmount(GoodsType::PassTicket, kTickets);
    WriteRecord(folder, "User", ToJson(user));
}

} // namespace

void MonkeyTrial(Bench& bench, int stage, int seconds, int rounds) {
    const Path folder = bench.Folder("game");
    ArriveAt(stage, folder);
    for (int round = 1; round <= rounds; ++round) {
        const auto play = [&](const std::string& player, int length) {
            return bench.Check(fmt::format("stage {}, round {}, the {}", stage, round, player), folder, [&] {
                Launch game({.folder = folder, .player = player, .seed = bench.NextSeed(), .seconds = length});
                game.Finish().ExpectSuccess();
                Ledger(folder).ExpectBalanced();
            });
        };
        // The first round must skip this: for stage 1 ArriveAt writes no User record, and
        // SendBackRich cannot read one that is missing.
        if (round > 1) {
            SendBackRich(stage, folder);
            if (!play("bot", kBuildSeconds)) return;
            // Done again because the bot has just been spending and may have moved on.
            SendBackRich(stage, folder);
        }
        // The monkey's time is shared out in whole seconds, 3600 over 6 rounds giving 600 each.
        // The bot's time comes on top.
        if (!play("monkey", seconds / rounds)) return;
    }
    fmt::print("stage {} stood {} s of the monkey\n", stage, seconds);
}

} // namespace survival
