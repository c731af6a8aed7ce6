#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Fwd.h"

namespace Tamberlo::Ads {

/// A developer's panel that asks the ad manager for each kind of ad, and lists what came of it.
class AdTestUI : public engine::Component {
public:
    static constexpr const char* kTemplate = "AdTestUI";

    engine::Ref<engine::ui::Label> _log;

    /// Does nothing while a panel exists.
    static void Create();

    void AppendLog(const std::string& text);

    void OnShowBanner();
    void OnHideBanner();
    void OnShowInterstitial();
    void OnShowRewardVideo();
    void OnClearLog();
    void OnClose();

private:
    void OnStart() override;
};

} // namespace Tamberlo::Ads
