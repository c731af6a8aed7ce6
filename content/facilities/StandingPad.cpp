#include "content/facilities/StandingPad.h"

#include "content/characters/Cast.h"
#include "content/ui/Screens.h"
#include "content/ui/Widgets.h"
#include "engine/core/PerRun.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprites.h"
#include "game/characters/camera/CameraMovement.h"

using namespace engine;
using namespace content::widgets;

namespace content {

Sprite FacilitySprite(const std::string& name) {
    const Sprite own = PerRun<Sprites>().Find("Facilities/" + name);
    return own ? own : SharedSprite(name);
}

StandingPad AddStandingPad(Node& parent, Vec3 at, const Sprite& icon, Color color) {
    constexpr float kFace = 200;
    Node& plate = parent.AddChild("Plate", at).SetRotation(Euler(0, VELMODEV::CameraMovement::kYaw, 0));
    Node& face = WorldCanvas(plate, "Face", kUp * 0.07f, Vec2{kFace}, Facing::Sky, 2 * kStandingPadRadius / kFace);

    Picture(face, WidgetSprite("Disc"), Stretched(8), color);
    Image& gauge = Picture(face, WidgetSprite("Disc"), Stretched(8), ColorOf(Tone::Green));
    gauge.fillMethod = FillMethod::Clockwise;
    gauge.fillAmount = 0;
    Image& ring = Picture(face, FacilitySprite("Ring"), Stretched());
    // Drawn out in depth, to undo some of the camera's foreshortening.
    Picture(face, icon, Sized(112, 134));
    return {plate, ring, gauge};
}

StandingPad AddStandingPad(Node& parent, Vec3 at, const std::string& icon, Color color) {
    return AddStandingPad(parent, at, FacilitySprite(icon), color);
}

Vec3 TowardsCamera(const Node& node) {
    const Vec3 world = Euler(0, VELMODEV::CameraMovement::kYaw, 0) * -kForward;
    return Normalized(Flat(glm::inverse(node.Rotation()) * world));
}

void AddDiscVolume(Node& node, Vec3 at, float radius, float reach) {
    // Just wide enough to take the body whose middle is over the edge, so that from behind and from the sides the
    // player answers only on the disc, and long enough to take one who stops as far in front as the reach.
    const float narrow = radius - kBodyRadius + kDiscMargin;
    node.Add<SphereCollider>(narrow, at + kUp * kBodyRadius, TowardsCamera(node) * (radius + reach - narrow));
}

void AddStandingVolume(Node& node, Vec3 at, float reach) { AddDiscVolume(node, at, kStandingPadRadius, reach); }

} // namespace content
