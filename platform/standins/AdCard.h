#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/Fwd.h"

namespace platform {

/// A short full-screen sample ad. While it shows, the game gets no input and game time stands still.
class AdCard : public engine::Component {
public:
    /// A video runs for three seconds and has a button to skip it. The others run for one, or until a tap.
    enum class Kind { Video, Interstitial, AppOpen };
    using Closed = std::function<void(bool watchedToTheEnd)>;

    /// Game time runs again before `onClosed` is called.
    static void Show(Kind kind, Closed onClosed);

private:
    void Build(Kind kind);
    void OnCreate() override;
    void OnUpdate() override;
    void Close(bool watchedToTheEnd);

    Closed onClosed;
    engine::Ref<engine::Node> rays;
    engine::Ref<engine::Node> poster;
    engine::Ref<engine::ui::Image> progress;
    float seconds = 0;
    float shownFor = 0;
};

} // namespace platform
