/*
 * Turns the command line into one trial and its exit code. The options are bound to a single
 * Options object, whose initial values are the defaults, and RunTrial reads it once a subcommand
 * has been chosen. It sets up a scratch folder and a headless runtime of its own, then hands the
 * bench to the trial.
 */
#include <cstdio>

#include <fmt/core.h>

#include "game/core/save/DataManager.h"
#include "launcher/CommandLine.h"
#include "launcher/Launcher.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/TemporaryFolder.h"
#include "tools/survival/Trials.h"

using namespace engine;
using namespace survival;

namespace {

struct Options {
    std::uint64_t seed = 1;
    int firstStage = 1;
    int lastStage = VELMODEV::User::StageCount();
    int kills = 500;
    DamagePlan damage;
    int seconds = 3600;
    int rounds = 6;
    std::string folder;
};

int RunTrial(const std::string& trial, const Options& options) {
    // Declared first and so destroyed last, after the bench and the runtime that use folders
    // inside it.
    const platform::TemporaryFolder scratch;
    Bench bench(scratch.Path(), options.seed);

    // The trials need the design tables and the records of a new game, but play only in other processes.
    RunOptions run = launcher::DefaultOptions();
    run.dataFolder = bench.Folder("own");
    const Runtime runtime(run);
    Provide<Device>(std::make_shared<platform::HeadlessDevice>());
    // Called for its effect alone: ArriveAt later copies the user held there.
    VELMODEV::DataManager::Instance();

    if (trial == "arrive") {
        // Built in the scratch folder because ArriveAt deletes whatever is in the folder it is
        // given. The copy raises an exception rather than overwrite a file in the user's folder.
        ArriveAt(options.firstStage, bench.Folder("game"));
        std::filesystem::copy(bench.Folder("game"), options.folder, std::filesystem::copy_options::recursive);
        return 0;
    }
    if (trial == "kill") KillTrial(bench, options.kills, options.firstStage, options.lastStage);
    if (trial == "damage") DamageTrial(bench, options.firstStage, options.damage);
    // The seconds apply to each stage, so stages 2 to 4 at 3600 s ask for 10800 s of the monkey.
    for (int stage = options.firstStage; trial == "monkey" && stage <= options.lastStage; ++stage)
        MonkeyTrial(bench, stage, options.seconds, options.rounds);
    fmt::print("{}: {} checks, {} failed\n", trial, bench.checks, bench.findings);
    return bench.findings == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // Buffers by line, so progress shows line by line even when the output goes to a pipe or a
    // file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Options options;
    const CLI::Range stages(1, VELMODEV::User::StageCount());

    CLI::App app("Mistreats the game and checks that it and its saves come through.", "survival");
    // Must precede the options and subcommands, which take over these settings when they are
    // added. Falling through lets --seed or --stage stand after the subcommand's name as well.
    app.require_subcommand(1)->fallthrough()->option_defaults()->always_capture_default();
    app.add_option("--seed", options.seed, "Chooses the moments, the damage and the players' seeds");
    app.add_option("--stage", options.firstStage, "The stage to begin at")->check(stages);
    app.add_option("--last-stage", options.lastStage, "The stage to end with")->check(stages);

    app.add_subcommand("kill", "Kill the bot at random moments of a playthrough")
        ->add_option("--kills", options.kills, "How often")
        ->check(CLI::PositiveNumber);
    CLI::App* damage = app.add_subcommand(
        "damage", "Spoil each data file in turn, fill and lock the disk, and put the wrong things at its names");
    damage->add_option("--sample", options.damage.sample, "Try only so many of the cases")
        ->check(CLI::NonNegativeNumber);
    damage->add_option("--files", options.damage.files, "Spoil only the files with this in their names");
    damage->add_flag("--finish", options.damage.finish, "Also play the stage to its end after damage to its saves");
    CLI::App* monkey = app.add_subcommand("monkey", "Tap, drag and pause at random on each stage");
    monkey->add_option("--seconds", options.seconds, "Game time on each stage")->check(CLI::PositiveNumber);
    monkey->add_option("--rounds", options.rounds, "Launches to share it between")->check(CLI::PositiveNumber);
    app.add_subcommand("arrive", "Only write the saves of a player who has come to --stage")
        ->add_option("folder", options.folder, "A new data folder")
        ->required();

    // Exactly one subcommand is required, so after parsing front() is the chosen one, and its name
    // selects the trial.
    return launcher::RunProgram(app, argc, argv,
                                [&] { return RunTrial(app.get_subcommands().front()->get_name(), options); });
}
