#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"

namespace VELMODEV {

/// Cinema bands: while a show holds the player - a camera tour, a glide to a visitor or a mascot, a celebration - two
/// dark bands lie along the top and bottom edges of the screen, over the park and under the HUD, so that whoever looks
/// at the park rather than their thumb sees that a little scene is playing and that walking waits for its end. They
/// slide in as the hold begins and out the moment the player may walk again. A ride's hold shows none, nor does a
/// screen in front of the park. The top band reaches down past whatever of the HUD is read over it during a show, the
/// counters and the star gauge, whatever the shape of the screen: what they say lies over the band, and nothing of the
/// park under them is in the show's picture.
class ShowBands : public engine::Component {
public:
    /// Each band's height, as a share of the screen's.
    static constexpr float kShare = 0.07f;
    static constexpr float kSlideSeconds = 0.25f;

    /// Anchored to the top and bottom edges of a canvas that covers the screen.
    engine::Ref<engine::ui::RectTransform> top;
    engine::Ref<engine::ui::RectTransform> bottom;
    /// What is read over the top band while it is in.
    std::vector<engine::Ref<engine::ui::RectTransform>> over;
    /// How far the top band reaches past the lowest of `over`, in units of the canvas.
    static constexpr float kBelowOver = 16;

    /// How far the bands are in, from 0 (out of sight) to 1.
    float Shown() const { return shown; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void Place();
    /// The top band's height as a share of the screen's.
    float TopShare() const;

    float shown = 0;
};

} // namespace VELMODEV
