/*
 * Starts xdg-open as a child process and polls it for a short while. If the child ends in time,
 * its exit status is the answer; if not, it counts as a success and a detached thread waits for
 * its end.
 */
#include "platform/desktop/Browser.h"

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace platform {
namespace {

constexpr auto kPatience = std::chrono::milliseconds(1500);
constexpr auto kPoll = std::chrono::milliseconds(10);

} // namespace

bool OpenInDesktopBrowser(const std::string& url) {
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // No shell: the address is one argument, whatever it holds.
    std::string program = "xdg-open";
    // posix_spawnp takes pointers to mutable characters, so the arguments point into local copies.
    std::string address = url;
    char* arguments[] = {program.data(), address.data(), nullptr};
    pid_t opener = 0;
    const int failure = posix_spawnp(&opener, program.c_str(), &quiet, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (failure != 0) return false;

    // At most 150 polls, 1500 ms in steps of 10. With WNOHANG, waitpid returns 0 while the child
    // runs, which keeps the loop going.
    for (auto waited = std::chrono::milliseconds(0); waited < kPatience; waited += kPoll) {
        int status = 0;
        const pid_t ended = waitpid(opener, &status, WNOHANG);
        if (ended == opener) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (ended < 0) return false;
        std::this_thread::sleep_for(kPoll);
    }
    // Without this wait the finished child would stay a zombie for as long as the game runs.
    std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
    return true;
}

} // namespace platform
