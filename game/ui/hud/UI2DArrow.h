#pragma once

#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "game/characters/Fwd.h"
#include "game/ui/Fwd.h"

namespace VELMODEV::Component::UI {

/// The guide arrow: for as long as its target is out of sight - off the screen, or in the band under the banner - and
/// the arrow in the park over it is too, it points the way there from near the edge of the view, where the line from
/// the player to the target leaves it, with the picture of what it leads to just inside it. Where a fence, a ride, a
/// building or a stage stands across that line, it points along the walk round it instead, at the next corner of the
/// way the player can walk, from the same spot by the picture. This node turns with it.
class UI2DArrow : public engine::Component {
public:
    /// Points along this node's up axis.
    engine::Ref<engine::Node> arrow;
    engine::Ref<engine::ui::Image> arrowImage;
    /// The picture of what the arrow leads to, on `picture`; hidden when the target has none.
    engine::Ref<engine::ui::Image> changeImage;
    /// A node of the same canvas, which does not turn.
    engine::Ref<engine::Node> picture;
    /// On the picture, the mark that an upgrade's pad bears: shown while the arrow leads to one, so that the way to a
    /// ride's upgrade does not read as the way to a new ride of that look. Optional.
    engine::Ref<engine::ui::Image> upgradeMark;
    /// In canvas units: how far the arrow's image swings out from `arrow` and back, which it needs room for.
    float swing = 0;
    /// What it must not lie over, besides the HUD: what the player needs in the park, as boxes on the screen. Laid anew
    /// each frame by what knows those things; it keeps clear of them along its line where it can.
    std::vector<engine::Rect> keepClearOf;
    /// Whether it lies where something it keeps clear of lies under it, there being no clear spot at its edge: it is
    /// shown there all the same, for the way on must be, and what lies under it does not make it give way.
    bool nowhereClear = false;
    /// On the screen, from where the arrow's node and the picture are drawn now to the spot they are gliding to, and
    /// nothing once they are there. What they lie over is judged there, both ways: what they pass over on the way
    /// neither makes them blink out nor makes a button step aside for a moment.
    engine::Vec2 arrowGoesBy{0};
    engine::Vec2 pictureGoesBy{0};
    /// In canvas units a second: the fastest the arrow and the picture glide from one spot at the edge to the next
    /// while they lead to the same target.
    static constexpr float kGlide = 1800;
    /// Whether it is following a target, as opposed to idle or waiting for the camera.
    bool ArrowBool = false;

    /// Follows `targetTransform` instead of any earlier target, once the camera is back with the player.
    void Start2DArrow_co(engine::Ref<engine::Node> targetTransform, engine::Ref<MainCamera> camera);
    /// Also drops a start that is still waiting for the camera.
    void Stop2DArrow();
    /// Hides the picture without ending the guidance.
    void ArrowOff(bool Off);

private:
    void OnCreate() override;

    engine::Routine Guide();
    void Aim();
    /// Lays the arrow and the picture on the line from a screen point along a way, inside the clear view, the arrow's
    /// swing out along the way it points.
    void Place(engine::Vec2 from, engine::Vec2 way, engine::Vec2 pointing, engine::Vec2 screen,
               const engine::Rect& view);
    void ShowArrow(bool shown);
    /// The point on the ground that the arrow leads towards: the target where the straight line from the player to it
    /// can be walked, else the next corner of the walk round what stands across it.
    engine::Vec3 LeadsTowards();

    engine::Ref<engine::Node> _targetTransform;
    engine::Ref<MainCamera> maincamera;
    /// Where the arrow's node was laid last frame, in pixels, while it was shown for the same target: from there it
    /// glides to the next spot rather than jumping, as the player walks or something steps under it.
    std::optional<engine::Vec2> laidAt;
    /// Where the picture was laid last frame, while the arrow's node was laid too.
    std::optional<engine::Vec2> pictureLaidAt;
    /// Where its search found the spot for the arrow's node last frame, while it was shown for the same target, and
    /// where the line left the screen then: it keeps to that spot, or near it, while it stays clear and nothing clear
    /// lies much nearer the way on.
    std::optional<engine::Vec2> sought;
    std::optional<engine::Vec2> soughtBase;
    engine::Vec2 laidOn{0};
    /// The walk to the target from where the player stood when it was sought, and where the target stood: it is sought
    /// again only once the player has walked on a little or the target has moved, not each frame.
    std::vector<engine::Vec3> walk;
    std::optional<engine::Vec3> walkedFrom;
    engine::Vec3 walkedTo{0};
    /// The way the arrow pointed on the screen last frame.
    std::optional<engine::Vec2> turnedTo;
    engine::Routine guidance;
};

} // namespace VELMODEV::Component::UI
