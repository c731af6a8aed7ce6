#pragma once

#include <string>

namespace Tamberlo::Core {

/// Developer builds only: posts each new error to the team's chat, with device facts and a screenshot in its thread.
struct ChatLogger {
    static constexpr const char* JNN_COLOR = "color";
    static constexpr const char* JNN_TITLE = "title";
    static constexpr const char* JNN_TEXT = "text";
    static constexpr const char* JNN_THREAD_TS = "ts";
    static constexpr const char* PLATFORM_TYPE = "Android";

    static void Init();
    static bool IsInited();
    /// Reports each stack trace once a run; an error without one is told apart by its condition.
    static void Send(const std::string& condition, const std::string& stackTrace);
    /// Notes in the realtime database that this build has had an error.
    static void SendErrorEvent();

    static std::string S_TOKEN();
    static std::string ChatChannelId();
    static std::string ChatUserId();
};

} // namespace Tamberlo::Core
