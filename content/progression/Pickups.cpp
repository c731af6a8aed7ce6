#include "content/progression/Pickups.h"

#include <algorithm>

#include "content/characters/Items.h"
#include "content/characters/Mascots.h"
#include "content/characters/Vehicles.h"
#include "content/facilities/StandingPad.h"
#include "content/kit/Shapes.h"
#include "content/ui/Screens.h"
#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/core/PerRun.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Templates.h"
#include "game/characters/camera/CameraMovement.h"
#include "game/core/motion/Spinners.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/User.h"
#include "game/progression/rewards/RVItem.h"

namespace content {

using namespace engine;
using namespace VELMODEV;

namespace {

constexpr std::array kVehicles{RideState::KickScooter, RideState::Segway, RideState::Broom};
constexpr float kPodiumRadius = 0.62f;
constexpr float kPodiumHeight = 0.08f;
constexpr Color kGold = Rgb(0xFFD033);
/// How far behind its middle a mascot on its podium answers a player whose feet and shins it hides: the mascots, ears
/// and all, hide them further still, but no further leaves the pads and piles behind the pickup points alone.
constexpr float kBehindMascot = 1.0f;

class Waving : public engine::Component {
    void OnEnable() override { Sibling<Animator>()->Play("waving"); }
};

/// Holds the video badge just over the look that is shown. Held high enough for the mascot, it floated well clear of a
/// scooter or a heap of notes, and on the screen it read as part of whatever stood behind the pickup.
class BadgeOverLook : public engine::Component {
public:
    Ref<SpriteRenderer> badge;
    /// Each look, with the height of its top over the pickup's ground as it stands at rest.
    std::vector<std::pair<Ref<Node>, float>> looks;

private:
    static constexpr float kGap = 0.1f;

    void OnLateUpdate() override {
        float top = 0;
        for (const auto& [look, height] : looks) {
            if (look->IsActive()) top = std::max(top, height);
        }
        badge->GetNode().SetLocalPosition(kUp * (top + kGap + badge->size.y / 2));
    }
};

/// A player who stops just in front of the podium hides it with their body, so the pickup's volume reaches `kInFront`
/// further towards the camera. A mascot stands tall on it, and hides the feet of a player who walks up behind it: its
/// volume reaches `kBehindMascot` from the middle on the far side too. A mascot turns to face the camera, and the
/// reach is kept pointing there as it turns.
class ReachTowardsCamera : public engine::Component {
public:
    explicit ReachTowardsCamera(SphereCollider& volume) : volume(volume) {}

    /// The mascots' looks, of which one may be shown.
    Ref<Node> mascots;

private:
    static constexpr float kHeight = 0.3f;
    static constexpr float kRadius = kPodiumRadius + kInFront / 2;

    void OnEnable() override { Aim(); }
    void OnLateUpdate() override { Aim(); }
    void Aim() {
        const Vec3 towardsCamera = Flat(Euler(0, CameraMovement::kYaw, 0) * -kForward);
        const bool mascot = mascots && std::ranges::any_of(mascots->Children(),
                                                           [](const Ref<Node>& look) { return look->IsActiveSelf(); });
        // A mascot's reach is a rod through the podium along the camera's way, as wide as the podium: the player is
        // drawn over it in front and hidden by it behind, and on the sides the eye reads the feet.
        const float radius = mascot ? kPodiumRadius : kRadius;
        const Vec3 front = towardsCamera * (kPodiumRadius + kInFront - radius);
        const Vec3 back = mascot ? towardsCamera * (radius - kBehindMascot) : front;
        const Quat unturn = glm::inverse(GetNode().Rotation());
        volume->radius = radius;
        volume->center = kUp * kHeight + unturn * back;
        volume->sweep = unturn * (front - back);
    }

    Ref<SphereCollider> volume;
};

Model Podium() {
    return Slab(FlowerOutline(kPodiumRadius, 12, 0.88f), kPodiumHeight * 0.6f, kGold, 0.02f).Glowing(0.4f) +
           Cylinder(kPodiumRadius * 0.76f, kPodiumHeight, kWhite, 16, 0.02f).Glowing(0.3f);
}

/// A pyramid of bundles.
Model CashHeap(const Theme& theme) {
    constexpr float kLayer = 0.15f;
    const Model bundle = Banknotes(theme).Scaled(1.3f, 4, 1.15f);
    Model heap;
    for (int layer = 0; layer < 3; ++layer)
        heap += bundle.Row(3 - layer, {0, 0, 0.29f}).Up(kLayer * static_cast<float>(layer));
    return heap;
}

Model MoneyBag(const Theme& theme) {
    const Model sack = Lathe({{0, 0},
                              {0.26f, 0.02f},
                              {0.38f, 0.2f},
                              {0.35f, 0.42f},
                              {0.2f, 0.6f},
                              {0.12f, 0.67f},
                              {0.22f, 0.84f},
                              {0, 0.78f}},
                             theme.money);
    return sack + Torus(0.13f, 0.04f, kGold, 10).Up(0.67f) + Emblem(theme, 0.16f).At(0, 0.3f, 0.37f).Around(2) +
           Banknotes(theme).Scaled(0.8f, 2, 0.7f).Roll(70).Up(0.9f);
}

Node& AddTurntable(Node& pickup, std::string name) {
    Node& table = pickup.AddChild(std::move(name), kUp * (kPodiumHeight + 0.1f));
    table.Add<Rotator>().speed = 70;
    return table;
}

/// A pickup is made for the park being played, and let go of when the player leaves it: of the looks that it holds one
/// of for each park, only that park's is built, and the others are left empty.
bool ForThisPark(Stage stage) { return stage == DataManager::user().SelectedStage; }

void AddLookPerStage(Node& parent, MoneyState state, Model (*make)(const Theme&)) {
    Node& looks = parent.AddChild(NameOf(state) + "Looks");
    for (const Stage stage : kStages) {
        if (!ForThisPark(stage)) {
            looks.AddChild(NameOf(stage));
            continue;
        }
        AddModel(looks, NameOf(stage),
                 SharedMesh("Pickup" + NameOf(state) + NameOf(stage), [&] { return make(ThemeOf(stage)); }));
    }
}

void BuildPickup(Node& node) {
    auto& pickup = node.Add<RVItem>();
    // A ball over the podium, grown by half the reach and moved forward by the other half: its back stays at the rim.
    // A mascot's reaches back further.
    auto& reach = node.Add<ReachTowardsCamera>(node.Add<SphereCollider>(kPodiumRadius + kInFront / 2));
    AddModel(node, "Podium", SharedMesh("PickupPodium", Podium));
    node.AddChild("Sparkles", kUp * 0.2f)
        .Add<ParticleSystem>(Emitter{.loops = true,
                                     .rate = 5,
                                     .radius = 0.55f,
                                     .spread = 10,
                                     .life = 1.3f,
                                     .speed = 0.7f,
                                     .size = {0.18f, 0.3f},
                                     .colors = {kGold, kWhite},
                                     .sizeOverLife = {0, 1, 0.7f, 0},
                                     .sprite = widgets::WidgetSprite("Sparkle")});
    auto& badge = node.Add<BadgeOverLook>();
    badge.badge = node.AddChild("Badge").Add<SpriteRenderer>(SharedSprite("AD_Icon"), Vec2{0.5f});
    badge.badge->facesCamera = true;

    pickup.rideModelingParent = AddTurntable(node, "Vehicles");
    for (const RideState vehicle : kVehicles) {
        const MeshPtr mesh = SharedMesh("Pickup" + NameOf(vehicle), [vehicle] {
            const Model model = VehicleModel(vehicle);
            return model.Up(vehicle == RideState::Broom ? 0.45f : 0);
        });
        AddModel(pickup.rideModelingParent, NameOf(vehicle), mesh);
    }

    pickup.moneyModelingParent = AddTurntable(node, "Treasure");
    AddLookPerStage(pickup.moneyModelingParent, MoneyState::Money, CashHeap);
    AddLookPerStage(pickup.moneyModelingParent, MoneyState::Money2, MoneyBag);

    pickup.dollStaffModelingParent = node.AddChild("Mascots", kUp * kPodiumHeight).SetLocalScale(0.8f);
    reach.mascots = pickup.dollStaffModelingParent;
    for (const Stage stage : kStages) {
        if (!ForThisPark(stage)) {
            pickup.dollStaffModelingParent->AddChild("Mascot").SetActive(false);
            continue;
        }
        Node& mascot = AddMascotFigure(pickup.dollStaffModelingParent, ThemeOf(stage));
        mascot.Add<Waving>();
        mascot.SetActive(false);
    }

    const auto addLooks = [&](const Node& parent) {
        for (int i = 0; i < parent.ChildCount(); ++i) {
            Node& look = parent.Child(i);
            float top = 0;
            for (const Ref<MeshRenderer>& shape : look.GetAllInChildren<MeshRenderer>(Include::Inactive)) {
                const Bounds drawn = shape->mesh->LocalBounds().Transformed(shape->GetNode().WorldMatrix());
                top = std::max(top, drawn.max.y - node.Position().y);
            }
            badge.looks.emplace_back(look, top);
        }
    };
    addLooks(*pickup.rideModelingParent);
    for (int i = 0; i < pickup.moneyModelingParent->ChildCount(); ++i) addLooks(pickup.moneyModelingParent->Child(i));
    addLooks(*pickup.dollStaffModelingParent);
}

} // namespace

void RegisterPickups() {
    PerRun<Templates>().Add("Pools/Obj/RV_Item", BuildPickup);

    Sprites& sprites = PerRun<Sprites>();
    const std::string folder = "Pools/Sprites/Global/";
    for (const RideState vehicle : kVehicles) {
        sprites.AddPortrait(folder + NameOf(vehicle) + "_Icon",
                            [vehicle](Node& node) { AddModel(node, "Vehicle", VehicleModel(vehicle)); },
                            {.size = Vec2{400}, .pitch = 20, .yaw = 235});
    }
    for (const Stage stage : kStages) {
        const auto sit = [stage](Node& node) { AddMascotFigure(node, ThemeOf(stage)); };
        const std::string name = folder + NameOf(static_cast<DollState>(stage));
        sprites.AddPortrait(name + "_Icon", sit, {.size = Vec2{400}, .pitch = 10, .yaw = 195});
        sprites.AddPortrait(name + "_Image", sit, {.size = Vec2{128}, .pitch = 5, .yaw = 180, .topPart = 0.6f});
    }
}

} // namespace content
