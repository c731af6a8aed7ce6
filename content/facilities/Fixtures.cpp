#include <cmath>

#include <fmt/core.h>

#include "content/characters/Cast.h"
#include "content/facilities/Facilities.h"
#include "content/facilities/StandingPad.h"
#include "content/kit/Outlines.h"
#include "content/kit/Shapes.h"
#include "engine/core/PerRun.h"
#include "engine/navigation/NavVolume.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprites.h"
#include "game/characters/player/Player.h"
#include "game/facilities/Door.h"
#include "game/facilities/upkeep/TrashBox.h"

using namespace engine;
using namespace VELMODEV;

namespace content {

namespace {

constexpr Color kBinGreen = Rgb(0x4fc98a);

/// What a swing door swings for: the half of the doorway that its leaf shuts. It stays there while the leaf swings on
/// the node it is on, or one who passes the post of an open door beside the doorway would swing it again.
class DoorwayHalf final : public BoxCollider {
public:
    using BoxCollider::BoxCollider;

    Shape WorldShape() const override {
        const Node& leaf = GetNode();
        const Node& frame = *leaf.Parent();
        return {.center = frame.ToWorld(leaf.LocalPosition() + center),
                .halfSize = glm::abs(size * frame.WorldScale()) * 0.5f,
                .rotation = frame.Rotation()};
    }
};

Model Can(const Theme& theme) {
    const Model can =
        Lathe({{0.27f, 0}, {0.35f, 0.62f}, {0.4f, 0.64f}, {0.4f, 0.74f}, {0.29f, 0.76f}, {0.27f, 0.6f}, {0, 0.6f}},
              Bands({kBinGreen, theme.cream, theme.cream, theme.cream, Darker(kBinGreen, 0.5f), theme.ink}), 12);
    return (can + Emblem(theme, 0.15f).At(0, 0.34f, -0.32f)).Yaw(45);
}

/// Open, standing up behind the can.
Model Lid(const Theme& theme) {
    return (Dome(0.38f, kBinGreen).Scaled(1, 0.35f, 1) + Patch(CircleOutline(0.38f, 12), kBinGreen).Scaled(1, -1, 1) +
            Torus(0.36f, 0.05f, theme.cream, 12, 4) + Sphere(0.07f, theme.cream, 5).Up(0.16f))
        .At(0, 0, -0.38f)
        .Pitch(100)
        .At(0, 0.7f, 0.36f)
        .Yaw(45);
}

/// Round the can, drawn out further behind it along `back`, a direction on the ground: round at both ends and
/// straight along the sides.
Outline RingOutline(float radius, Vec3 back, float behind) {
    constexpr int kSteps = 10;
    const Vec2 along{back.x, back.z};
    const Vec2 side{along.y, -along.x};
    Outline outline;
    for (int i = 0; i <= 2 * kSteps + 1; ++i) {
        // Half round the far end, then half round the near one.
        const bool far = i <= kSteps;
        const float angle = kPi * static_cast<float>(far ? i : i - 1) / kSteps;
        outline.push_back((far ? along * behind : Vec2{0}) +
                          (side * std::cos(angle) + along * std::sin(angle)) * radius);
    }
    return outline;
}

} // namespace

Node& AddBin(Node& parent, int number, Vec3 position, const Theme& theme) {
    constexpr float kReach = 0.8f;
    // The can hides the ground behind it. A player who walks up from behind is seen at the bin once the can hides
    // their feet and shins, and stops there, their middle further back than the ring reaches at the sides: the ring
    // and its volume reach that much further behind the can.
    constexpr float kFurtherBehind = 0.28f;
    // The rim of the can and its open lid. Walkers keep their middle a clearance from the obstacle, and a body's
    // width keeps them from the can: one who walks into the bin stops on its ring, against the can.
    constexpr float kCanRadius = 0.4f;
    return parent.AddChild(fmt::format("Bin{}", number), [&](Node& node) {
        node.SetLocalPosition(position);
        AddModel(node, "Can", Can(theme));
        AddModel(node, "Lid", Lid(theme));
        const Vec3 back = -TowardsCamera(node);
        // A player walks up to a bin as to a pad, and stops with the head and shoulders over its ring.
        AddDiscVolume(node, back * kFurtherBehind, kReach, kFurtherBehind + kStepOnInFront + FigureReach(theme.stage));
        // Walked up to in order to be used: a player with something to throw in who is pushed at the can from within
        // its ring stays there, against it, until their hands are empty; one who has nothing for it slides round as
        // round a post.
        NavObstacle& can = node.Add<NavObstacle>(Footprint::Circle(kCanRadius + kBodyRadius - kNavClearance));
        can.holdsAPushWithin = kReach;
        can.holdsAPushNow = [] {
            const Player& player = Player::Instance();
            return player.GetObjectCount() > 0 && TrashBox::Takes(player.GetTransportableObjectType());
        };
        TrashBox& bin = node.Add<TrashBox>();
        bin._clearPosition = {-0.5f, 0, -0.5f};
        const Model mat = Slab(RingOutline(kReach, back, kFurtherBehind), 0.04f, kWhite, 0) +
                          Patch(RingOutline(kReach - 0.08f, back, kFurtherBehind), Rgb(0xa5e8c2)).Up(0.046f);
        bin.shadow = AddModel(node, "Mat", mat, kZero, {.castsShadow = false});
    });
}

void RegisterBinPicture(const Theme& theme) {
    PerRun<Sprites>().AddPortrait(SpritePath(TrashBox::kPicture, theme),
                                  [&theme](Node& node) { AddModel(node, "Can", Can(theme) + Lid(theme)); },
                                  {.pitch = 20, .yaw = 0});
}

Node& AddSwingDoors(Node& parent, Vec3 position, float yaw, float width, const Theme& theme) {
    const float leaf = width / 2 - 0.08f;
    const Model door = Extrude(ArchOutline(leaf, 0.7f), 0.07f, theme.accents[0]).At(leaf / 2 + 0.06f, 0.12f, 0) +
                       Extrude(CircleOutline(0.13f, 10), 0.1f, theme.cream, 0).At(leaf / 2 + 0.06f, 0.52f, 0);
    return parent.AddChild("Doors", [&](Node& doors) {
        doors.SetLocalPosition(position).SetLocalRotation(Euler(0, yaw, 0));
        AddModel(doors, "Posts",
                 (Cylinder(0.09f, 0.9f, theme.cream, 8) + Sphere(0.12f, theme.gold, 6).Up(0.95f))
                     .At(width / 2, 0, 0)
                     .MirroredX());
        for (const float side : {-1.0f, 1.0f}) {
            // A door swings about its own zero rotation, so a frame turns the second one round.
            Node& frame =
                doors.AddChild("Frame", kRight * side * width / 2.0f).SetLocalRotation(Euler(0, side < 0 ? 0 : 180, 0));
            Node& hinge = AddModel(frame, "Door", door);
            hinge.layer = LayerNamed("Door");
            // Only one who walks into the doorway swings the door, not one who passes the post beside it.
            hinge.Add<DoorwayHalf>(Vec3{width / 2, 0.8f, 1.6f}, Vec3{width / 4, 0.4f, 0});
            hinge.Add<Door>();
        }
    });
}

} // namespace content
