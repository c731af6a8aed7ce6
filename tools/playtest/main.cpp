/*
 * Turns the command line into a plan, plays the game by it and prints the outcome as one line of
 * JSON. The options write straight into a single plan in main, which is handed over by value once
 * the launcher calls back. The exit status repeats the outcome, so that a script can judge a run
 * without reading the report.
 */
#include <cstdio>

#include <fmt/core.h>

#include "launcher/CommandLine.h"
#include "launcher/Launcher.h"
#include "platform/headless/TemporaryFolder.h"
#include "tools/playtest/Playtest.h"

namespace {

int PlayAndReport(playtest::Plan plan) {
    constexpr double kSecondsWithoutGoal = 60;
    // Declared out here so that the folder outlives the branch below and is still there while the
    // game plays.
    std::optional<platform::TemporaryFolder> saves;
    if (plan.run.dataFolder.empty()) plan.run.dataFolder = saves.emplace().Path();
    // With a goal but no limit, the seconds stay as they are: the default is only for a run that
    // has neither.
    if (plan.until.empty() && !plan.seconds) plan.seconds = kSecondsWithoutGoal;

    const playtest::Report report = playtest::Play(plan);
    fmt::print("{}\n", report.ToJson());
    // A missed goal counts only if one was set; errors and getting stuck give 1 in either case.
    return (report.reached || plan.until.empty()) && report.errors == 0 && report.stuck == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // A run that is killed has still said how far it came.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    playtest::Plan plan{.run = launcher::DefaultOptions()};

    CLI::App app("Plays the game with no window, as fast as it can, and reports in one line of JSON.", "playtest");
    app.add_option("--data-dir", plan.run.dataFolder, "The saves to start from and to keep (default: none)")
        ->type_name("DIR");
    app.add_option("--assets", plan.run.assetFolder, "Where the game's data is")->type_name("DIR");
    app.add_option("--seed", plan.run.seed, "The same seed plays the same game");
    app.add_option("--fps", plan.framesPerSecond, "Frames in a second of game time")->check(CLI::Range(1, 1000));
    app.add_option("--seconds", plan.seconds, "The limit of game time (default: 60 without a goal)")
        ->check(CLI::PositiveNumber);
    app.add_option("--player", plan.player, "Who plays")->check(CLI::IsMember({"bot", "idle", "monkey"}));
    app.add_option("--until", plan.until, "The goal")->type_name("tutorial|pad:KEY|stage:N|end");
    app.add_flag("--render", plan.render, "Draw every frame offscreen");
    launcher::AddSizeOption(app, plan.size, "The size of the screen");
    app.add_option("--shot", plan.shotFile, "Save the last frame")->type_name("FILE");
    app.add_option("--shots", plan.shotFolder,
                   "Save a picture after every paid pad, of every popup and of every new guide text or toast, listed "
                   "in texts.log")
        ->type_name("DIR");
    app.add_option("--overview", plan.overviewFile, "Save a picture of the whole park")->type_name("FILE");
    // Nothing has been parsed yet, so the callback must hold the plan by reference; a copy
    // captured here would keep the defaults.
    return launcher::RunProgram(app, argc, argv, [&plan] { return PlayAndReport(plan); });
}
