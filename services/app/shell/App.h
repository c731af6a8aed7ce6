#pragma once

#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "services/app/shell/SystemLanguage.h"
#include "services/util/text/DateTime.h"

namespace Tamberlo::Core {

/// The application shell. It lives for the whole run: it asks for consent, boots the outside services a step a frame,
/// passes on pause, resume, quit and errors, and hosts the waits of code that has no object of its own.
class App : public engine::Component {
public:
    enum class ResolutionType { Native, _720, _900, _1080 };

    static constexpr SystemLanguage DEFAULT_LAN = SystemLanguage::English;

    static engine::Ref<App>& singleton();
    /// The boot has come to its end.
    static bool IsInitialized();
    /// Until this is set, nothing is sent to the mobile-analytics service.
    static bool& IsInitedMobileAnalytics();
    static bool& IsWaitingConsentProc();
    static engine::Event<>& OnChangedRemoteConfig();

    /// The language of the service layer's own texts, kept between runs.
    static SystemLanguage Language();
    static void Language(SystemLanguage language);
    static bool IsChangedLanguage();
    static void IsChangedLanguage(bool changed);
    std::string AppFootTail() const;

    /// Takes over a task that has just begun, so that it outlives its scene.
    static engine::Task Routine(engine::Task routine);
    static void CancelRoutine(const engine::Task& handle) { handle.Stop(); }
    /// Stops what the handle holds, and makes it hold `routine`.
    static void SwapRoutine(engine::Task& handle, engine::Task routine);
    static void ReleaseRoutine(engine::Task& handle) { SwapRoutine(handle, {}); }
    /// A routine that calls back after seconds of game time.
    static engine::Task After(float seconds, std::function<void()> callback);

    static void SetResolution(ResolutionType type);
    /// Full screen, in the screen's own proportions, and never finer than the screen.
    static void SetResolution(int shortSide);
    static void RegistDontDestroy();

private:
    void OnCreate() override;
    void OnStart() override { Boot(); }
    void OnPause(bool pauseStatus) override;
    void OnQuit() override;

    engine::Task Boot();
    void WelcomeBack(double secondsAway) const;

    bool _isInitialized = false;
    DateTime _pausedTime;
};

struct AnalyticsString {
    static constexpr const char* COIN = "coin";
};

/// Marks an object as a menu.
class Menu : public engine::Component {};

} // namespace Tamberlo::Core
