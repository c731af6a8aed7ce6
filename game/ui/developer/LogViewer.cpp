/*
 * Keeps the latest log lines and shows them in a label. An arriving line is stored and marks the
 * text stale; OnLateUpdate then joins the lines once, however many came in that frame.
 */
#include "game/ui/developer/LogViewer.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace VELMODEV {

namespace {

constexpr std::size_t kLinesKept = 16;

std::string Colored(LogLevel level, std::string_view line) {
    // Keeps the first line of a message. Without a newline, find gives npos and substr returns the
    // whole text.
    line = line.substr(0, line.find('\n'));
    if (level == LogLevel::Info) return std::string(line);
    return fmt::format("<color={}>{}</color>", level < LogLevel::Error ? "#ffd83d" : "#ff8a8a", line);
}

} // namespace

void LogViewer::OnCreate() {
    PerRun<Logbook>().onLine.Subscribe(*this, [this](LogLevel level, const std::string& line) {
        // Makes room before adding, so the deque never holds more than kLinesKept lines.
        if (lines.size() == kLinesKept) lines.pop_front();
        lines.push_back(Colored(level, line));
        stale = true;
    });
    display->SetActive(IsEnabled());
}

void LogViewer::OnEnable() { display->SetActive(true); }

void LogViewer::OnLateUpdate() {
    if (std::exchange(stale, false)) text->SetText(fmt::format("{}", fmt::join(lines, "\n")));
}

void LogViewer::OnDisable() {
    if (display) display->SetActive(false);
}

} // namespace VELMODEV
