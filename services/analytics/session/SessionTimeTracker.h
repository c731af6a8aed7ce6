#pragma once

#include "services/util/text/DateTime.h"

namespace Tamberlo::Analytics::Session {

/// Counts sessions and play time, and keeps them in "session_data.json".
struct SessionTimeTracker {
    /// Begins a session and starts counting. Later calls do nothing.
    static void Initialize();
    static bool IsInitialized();

    // No effect before Initialize.
    static void Pause();
    static void Resume();
    static void Quit();

    // Each raises an exception before Initialize.
    /// The sessions of the day on which the app was last started.
    static int GetSessionCount();
    static double GetTotalPlayTimeSeconds();
    static double GetUserTotalPlayTimeSeconds();
    static double GetTodayPlayTimeSeconds();
    static double GetElapsedTimeSeconds();
    static DateTime GetSessionStartTimeDateTime();
};

} // namespace Tamberlo::Analytics::Session

namespace Tamberlo {
using Analytics::Session::SessionTimeTracker;
}
