#pragma once

#include "engine/animation/Animator.h"
#include "engine/async/Task.h"
#include "engine/ui/Fwd.h"
#include "game/ui/Fwd.h"

namespace VELMODEV {

/// The curtain closing, and opening.
enum class LoadingState { Birth, Death };

/// The curtain that covers the screen between two stages. It belongs to the pool and lasts the whole run.
class LoadingScreen : public engine::Component {
public:
    engine::Ref<engine::ui::Image> progressBar;

    void Set(LoadingState state);
    /// The closing clip's event: the screen is covered.
    void BirthStartAnim();
    /// The opening clip's last event.
    void EndDeathAnim();

private:
    void OnAnimationEvent(std::string_view name) override;
};

/// Draws and opens the curtain.
class Loading {
public:
    static engine::Ref<LoadingScreen>& load();
    /// True from the moment the screen is covered until the curtain starts to open.
    static bool& isAnimStart();

    static void SetLoading();
    /// Fills the bar, starts the opening and gives the new HUD its input.
    static engine::Task ActionStart();
};

} // namespace VELMODEV
