#pragma once

#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Fwd.h"

namespace engine {
class Animator;
}

namespace Tamberlo::Core {

/// The boot screen: a logo, then a bar that fills while the first stage loads behind it and the shell boots. When the
/// bar is full it hands over to the game, applies the version gate, may show an app-open ad and removes itself.
class Loader : public engine::Component {
public:
    /// The game's side of the hand-over. The launcher sets it.
    struct GameHooks {
        std::function<void()> changeScene;
        std::function<bool()> isReadyChangeScene;
        std::function<void()> setReadyMove;
    };

    struct LogoInfo {
        /// Has a state "Logo".
        engine::Ref<engine::Animator> _animator;
        engine::Ref<engine::ui::Image> _mainLogo;
        std::vector<engine::Ref<engine::ui::Image>> _subLogos;
    };
    struct LogoTamberloOnly {
        engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
        LogoInfo _tamberlo;
    };
    struct LogoWithPartner {
        engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
        LogoInfo _tamberlo;
        LogoInfo _partner;
    };

    /// The bar's fill, at its full size.
    engine::Ref<engine::ui::RectTransform> _loadingGauge;
    engine::Ref<engine::Node> _bar;
    engine::Ref<engine::ui::Image> _loadingMessage;
    std::vector<engine::Sprite> _loadingMessageSprites;
    std::vector<engine::Sprite> _loadingMessageSprites_kr;
    std::vector<engine::Sprite> _loadingMessageSprites_jp;
    LogoTamberloOnly _logoTamberloOnly;
    LogoWithPartner _logoWithParnter;

    static GameHooks& Game();
    static int& NextSceneIdx();
    /// The bar has run out.
    static bool IsDone();
    /// Raised once, just before IsDone turns true.
    static engine::Event<>& OnLoadComplete();

private:
    struct ShownLogo {
        engine::Ref<engine::ui::CanvasGroup> group;
        std::vector<engine::Ref<engine::Animator>> animators;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { Boot(); }
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Task Boot();
    ShownLogo ChooseLogo();
    engine::Task Co_Loading(ShownLogo logo);
    engine::Task FadeOut(engine::Ref<engine::ui::CanvasGroup> logo);
    void ShowBar();
    engine::Task WaitForAd(std::function<bool()> isLoaded);
    /// Takes seconds off the loading budget, and shows how much of it is gone.
    void updateGauge(float spent);
    void AfterProc();
    void ShowAppOpenAdIfAvailable() const;

    engine::Vec2 gaugeSize;
    float loadingTimer = 0;
    float adLoadTimer = 0;
    /// Read at creation, since the game's scene loader may set the user's flag before this one is done.
    bool isFirstLaunch = false;
};

} // namespace Tamberlo::Core
