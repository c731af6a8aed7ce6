#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace survival {

struct LaunchPlan {
    std::filesystem::path folder;
    /// The game's data, when not the shipped one.
    std::filesystem::path assets;
    std::string player = "bot";
    std::uint64_t seed = 1;
    std::string until;
    std::optional<int> seconds;
    /// No file can be written beyond this many bytes, as on a full disk.
    std::optional<std::size_t> room;
};

/// One run of the playtest program that lies beside this one. File permissions bind it even when root starts it.
class Launch {
public:
    explicit Launch(const LaunchPlan& plan);
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;
    ~Launch();

    /// Takes in output for a millisecond at most. False once the program has ended.
    bool Listen();
    Launch& Finish();
    void Kill();

    /// Processor time so far, which unlike the clock does not depend on what else the machine is doing.
    double BusySeconds() const;
    /// Nothing when a signal ended it.
    std::optional<int> ExitCode() const;
    bool WasKilled() const;
    /// Both streams.
    const std::string& Output() const { return output; }
    bool Said(std::string_view text) const { return output.find(text) != std::string::npos; }
    bool ReachedAPark() const { return Said("\"stage\":") && !Said("\"stage\":0,"); }
    /// Raises an exception with the end of the output unless `holds`.
    void Expect(bool holds, std::string_view complaint) const;
    /// It reached a park and its goal, logged no error and left nobody stuck.
    void ExpectSuccess() const;

private:
    pid_t process = 0;
    int pipeEnd = -1;
    std::optional<int> status;
    std::string output;
    std::string commandLine;
};

} // namespace survival
