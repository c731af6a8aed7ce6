/*
 * Runs the playtest program as a child process, gathers what it prints and tells how it ended. The
 * constructor forks and ties the child's output to a pipe. Listen does the work for the others: it
 * collects output and, when the pipe ends, reaps the child and sets `status`. Finish and Kill loop
 * on it, so the ending is known once either returns.
 */
#include "tools/survival/Launch.h"

#include <array>
#include <csignal>
#include <ctime>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <linux/capability.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace survival {
namespace {

std::vector<std::string> ArgumentsOf(const LaunchPlan& plan) {
    // The program is looked for beside this one, whatever the working directory.
    std::vector<std::string> arguments{std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest")};
    const auto add = [&arguments](const char* option, const std::string& value) {
        arguments.insert(arguments.end(), {option, value});
    };
    add("--data-dir", plan.folder);
    if (!plan.assets.empty()) add("--assets", plan.assets);
    add("--player", plan.player);
    add("--seed", std::to_string(plan.seed));
    add("--fps", "30");
    if (!plan.until.empty()) add("--until", plan.until);
    if (plan.seconds) add("--seconds", std::to_string(*plan.seconds));
    return arguments;
}

[[noreturn]] void BecomePlaytest(std::vector<std::string> arguments, std::optional<std::size_t> room, int output) {
    constexpr int kCannotRun = 127;
    // The copies made by dup2 stay open across execv, while the pipe's own ends close.
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    // Takes the game down if this process dies first.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Makes even root obey file permissions after execv, which the unwritable folders rely on.
    prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
    if (room) {
        const rlimit limit{*room, *room};
        setrlimit(RLIMIT_FSIZE, &limit);
        // With the signal ignored, a write beyond the limit fails with an error instead of ending
        // the game.
        std::signal(SIGXFSZ, SIG_IGN);
    }
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    execv(pointers.front(), pointers.data());
    // Unlike exit, this does not flush output buffers inherited from the parent, which would print
    // their text twice.
    _exit(kCannotRun);
}

} // namespace

Launch::Launch(const LaunchPlan& plan) {
    const std::vector<std::string> arguments = ArgumentsOf(plan);
    commandLine = fmt::format("{}", fmt::join(arguments, " "));
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    process = fork();
    if (process < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (process == 0) BecomePlaytest(arguments, plan.room, ends[1]);
    // While the parent held this end open, the pipe would never report its end.
    close(ends[1]);
    pipeEnd = ends[0];
}

Launch::~Launch() {
    Kill();
    close(pipeEnd);
}

// Waits for at most a millisecond and returns false once the child has been reaped.
bool Launch::Listen() {
    if (status) return false;
    pollfd watch{.fd = pipeEnd, .events = POLLIN};
    if (poll(&watch, 1, 1) <= 0) return true;

    std::array<char, 4096> buffer{};
    const ssize_t count = read(pipeEnd, buffer.data(), buffer.size());
    if (count > 0) output.append(buffer.data(), static_cast<std::size_t>(count));
    // Nothing left to read means that every writer is gone, so the wait for the exit should be
    // short.
    if (count == 0) waitpid(process, &status.emplace(), 0);
    return !status;
}

Launch& Launch::Finish() {
    constexpr double kHangSeconds = 1800;
    while (Listen()) Expect(BusySeconds() < kHangSeconds, "the game hangs");
    return *this;
}

void Launch::Kill() {
    if (!status) kill(process, SIGKILL);
    while (Listen()) continue;
}

double Launch::BusySeconds() const {
    clockid_t clock{};
    timespec time{};
    // Stays zero if the child's clock cannot be had, as after it has been reaped.
    if (clock_getcpuclockid(process, &clock) == 0) clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

std::optional<int> Launch::ExitCode() const {
    return status && WIFEXITED(*status) ? std::optional(WEXITSTATUS(*status)) : std::nullopt;
}

bool Launch::WasKilled() const { return status && WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL; }

void Launch::Expect(bool holds, std::string_view complaint) const {
    // Only the tail is shown: 9000 characters start at 1000, and 500 start at 0.
    constexpr std::size_t kShown = 8000;
    if (holds) return;
    throw std::runtime_error(fmt::format("{}\n$ {}\n{}", complaint, commandLine,
                                         output.substr(output.size() - std::min(output.size(), kShown))));
}

void Launch::ExpectSuccess() const {
    Expect(ExitCode() == 0, "the game did not end well");
    Expect(ReachedAPark(), "the game never reached a park");
}

} // namespace survival
