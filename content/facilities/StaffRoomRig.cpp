#include <limits>
#include <numbers>

#include "content/facilities/Facilities.h"
#include "content/facilities/StandingPad.h"
#include "content/kit/Trimmings.h"
#include "content/ui/Widgets.h"
#include "engine/navigation/NavVolume.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/camera/CameraMovement.h"
#include "game/characters/camera/TargetAlphaController.h"
#include "game/facilities/hub/BuildingAnimController.h"
#include "game/facilities/shops/GoodsStorageTrigger.h"
#include "game/facilities/shops/StaffRoom.h"
#include "game/facilities/shops/StorageRetrun.h"

using namespace engine;
using namespace VELMODEV;
using namespace content::widgets;

namespace content {

namespace {

constexpr Vec2 kHalf{2.1f, 1.7f};
/// Between the posts: wide enough that a player who walks at the doorway a body's width off its middle, and aslant,
/// gets through from either side. The posts are thin and stand in the open, so that nothing holds whoever brushes one.
constexpr float kDoorway = 2;
/// Half the long face of the crate that fills each back corner.
constexpr float kCrate = 0.5f;
constexpr float kBeltHeight = 0.42f;
constexpr float kBeltZ = 1.1f;
constexpr Vec3 kHatch{1.55f, kBeltHeight, kBeltZ};
// The pick-up and the return pad stand inside, apart, so that the way out through the doorway passes neither and
// nobody stands on both at once.
constexpr Vec3 kPad{-0.7f, 0, -0.3f};
constexpr Vec3 kReturn{1.25f, 0, -0.2f};

/// Two low walls at the sides, so that the camera sees in, and a tall one at the back. The front is open but for
/// the swing doors between their posts: a wall beside a doorway makes an inner corner that a player who walks out
/// aslant, as a drag along the screen's axes meets these walls, is held in, a step from the way out.
Model Walls(const Theme& theme) {
    const auto wall = [&theme](Vec2 size) {
        return Box({size.x, 0.55f, size.y}, theme.cream) +
               Box({size.x + 0.08f, 0.1f, size.y + 0.08f}, theme.accents[1], 0.03f).Up(0.52f);
    };
    const Model window = Box({0.7f, 0.6f, 0.26f}, theme.accents[1], 0.03f) +
                         Box({0.56f, 0.46f, 0.28f}, theme.lamp, 0).Glowing(0.6f).Up(0.07f);
    return Box({2 * kHalf.x, 0.03f, 2 * kHalf.y}, Lighter(theme.wood, 0.55f), 0) +
           wall({0.2f, 2 * kHalf.y}).At(kHalf.x - 0.1f, 0, 0).MirroredX() +
           (Box({2 * kHalf.x, 2, 0.2f}, theme.cream) + window.Row(2, kRight * 1.2f).At(-0.6f, 1.05f, 0))
               .At(0, 0, kHalf.y - 0.1f);
}

Model Conveyor(const Theme& theme) {
    const Model machine = Box({0.8f, 1.35f, 0.9f}, theme.accents[0], 0.1f) +
                          Box({0.1f, 0.6f, 0.62f}, theme.ink, 0).At(-0.37f, kBeltHeight, 0) +
                          Lathe({{0.12f, 1.3f}, {0.14f, 1.5f}, {0.3f, 1.7f}, {0, 1.55f}}, theme.gold, 8) +
                          Bulbs({{-0.2f, 1.1f, -0.46f}, {0, 1.1f, -0.46f}, {0.2f, 1.1f, -0.46f}}, theme);
    return (Box({3.1f, kBeltHeight - 0.04f, 0.72f}, theme.accents[2]) +
            Box({3, 0.04f, 0.56f}, theme.ink, 0).Up(kBeltHeight - 0.04f) +
            Box({0.05f, 0.045f, 0.56f}, theme.metal, 0).Row(10, kRight * 0.3f).Up(kBeltHeight - 0.04f))
               .At(-0.35f, 0, kBeltZ) +
           machine.At(Flat(kHatch));
}

Model Roof(const Theme& theme) {
    return (Awning(2 * kHalf.x + 0.2f, 0.85f, theme.accents[1], theme.cream).Up(2.25f) +
            Box({2 * kHalf.x + 0.3f, 0.3f, 0.35f}, theme.accents[1], 0.08f).Up(2) +
            Box({0.7f, 0.6f, 0.6f}, Lighter(theme.wood, 0.3f)).Yaw(15).Up(2.3f) +
            Box({0.16f, 0.62f, 0.62f}, theme.cream, 0).Yaw(15).Up(2.3f))
        .At(0, 0, kHalf.y - 0.1f);
}

GoodsStorageTrigger& AddStoragePad(Node& room) {
    Node& node = room.AddChild("StoragePad", kPad);
    AddStandingVolume(node);
    auto& storage = node.Add<GoodsStorageTrigger>();
    storage.shadow = AddStandingPad(node, kZero, "PickUp", ColorOf(Tone::Yellow)).plate;
    node.Add<GoodsAnimatorTrigger>().storage = storage;
    for (const float x : {-1.5f, -0.85f, -0.2f, 0.45f})
        storage.goodsCreatePos.emplace_back(room.AddChild("Slot", Vec3{x, kBeltHeight, kBeltZ}));

    Node& carrier = room.AddChild("Carrier", kHatch);
    const Track glide{"", Channel::Position, Keyed({{0, kZero}, {1, -kRight * 1.1f, Ease::Linear}})};
    storage.animator = carrier.Add<Animator>(std::vector<Clip>{{.name = "Idle"},
                                                               {.name = BuildingAnimController::kPlayState,
                                                                .tracks = {glide},
                                                                .events = {{1, GoodsAnimController::kArrivalEvent}}}});
    carrier.Add<GoodsAnimController>().trigger = storage;
    return storage;
}

/// The roof, and the volume in which it fades: inside the room, and behind it as the camera looks, where the roof hides
/// much of the player.
TargetAlphaController& AddRoofFading(Node& room, const Theme& theme) {
    // Short of the walls, so that passing by in front of them leaves the roof alone.
    constexpr Vec2 kWithin = kHalf - 0.4f;
    // The roof's top hides the feet of one this far behind the back wall, and half of them a little nearer.
    constexpr float kBehind = 2.5f;
    constexpr float kHeight = 1;
    Node& inside = room.AddChild("Inside");
    // Its box lies as the camera looks, so that it reaches out behind the room whichever way the room faces.
    inside.SetRotation(Euler(0, CameraMovement::kYaw, 0));
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (const Vec2 corner : {kWithin, -kWithin, Vec2{kWithin.x, -kWithin.y}, Vec2{-kWithin.x, kWithin.y}}) {
        const Vec3 at = inside.ToLocal(room.ToWorld(Vec3{corner.x, 0, corner.y}));
        low = glm::min(low, Vec2{at.x, at.z});
        high = glm::max(high, Vec2{at.x, at.z});
    }
    high.y += kBehind;
    const Vec2 middle = (low + high) / 2.0f;
    inside.Add<BoxCollider>(Vec3{high.x - low.x, kHeight, high.y - low.y}, Vec3{middle.x, kHeight / 2, middle.y});
    auto& fading = inside.Add<TargetAlphaController>();
    fading._meshRenderer = AddModel(room, "Roof", Roof(theme), kZero, Material::SeeThrough()).Get<MeshRenderer>();
    fading.enterAlpha = 0.3f;
    return fading;
}

void BuildStaffRoom(Node& room, const Theme& theme) {
    AddModel(room, "Walls", Walls(theme) + Conveyor(theme));
    AddSwingDoors(room, {0, 0, 0.1f - kHalf.y}, 0, kDoorway, theme);
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (kHalf.x - 0.1f);
        room.Add<NavObstacle>(Footprint::Strip({x, -kHalf.y}, {x, kHalf.y}, 0.2f));
    }
    room.Add<NavObstacle>(Footprint::Box({2 * kHalf.x, 1}, {0, kHalf.y - 0.5f}));
    // A crate cut aslant fills each back corner, where a side wall meets the belt square on: the room sits at 45
    // degrees to the camera, so a drag along the screen's axes slides along one into the other and is held there. Its
    // long face is the wall between them, long enough that a player pushed at it from anywhere slides off it; its
    // short faces lie against the wall and the belt, and it stands as solid as it is drawn.
    const Outline wedge{{-kCrate, 0}, {0, kCrate}, {kCrate, 0}};
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 corner{side * (kHalf.x - 0.2f), 0, kHalf.y - 1};
        Node& crate = room.AddChild("Crate", corner - Vec3{side, 0, 1} * (kCrate / std::numbers::sqrt2_v<float>));
        crate.SetLocalRotation(Euler(0, side * 45, 0));
        AddModel(crate, "Crate",
                 Slab(wedge, 0.45f, theme.wood, 0.04f) +
                     Box({2 * kCrate - 0.16f, 0.06f, 0.04f}, Lighter(theme.wood, 0.3f), 0).At(0, 0.3f, -0.01f));
        crate.Add<NavObstacle>(Footprint{wedge});
    }

    TargetAlphaController& fading = AddRoofFading(room, theme);

    Node& returns = room.AddChild("ReturnPad", kReturn);
    AddStandingPad(returns, kZero, "Return", ColorOf(Tone::Purple));
    // Goods are carried past it on the way to the shops, and whoever touches it hands them back: it reaches out less.
    AddStandingVolume(returns, kZero, kInFront);
    returns.Add<StorageRetrun>();

    StaffRoom& registry = room.Add<StaffRoom>();
    registry.goodsStorageTrigger = AddStoragePad(room);
    registry.goodsBoxPos = registry.goodsStorageTrigger->GetNode();
    registry.goodsStorageAlphaController = fading;
}

} // namespace

Node& AddStaffRoom(Node& parent, Vec3 position, float yaw, const Theme& theme) {
    return parent.AddChild("StaffRoom", [&](Node& room) {
        BuildStaffRoom(room.SetLocalPosition(position).SetLocalRotation(Euler(0, yaw, 0)), theme);
    });
}

} // namespace content
