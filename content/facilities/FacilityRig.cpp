#include "content/facilities/FacilityRig.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "content/characters/Cast.h"
#include "content/facilities/FacilityEffects.h"
#include "content/facilities/StandingPad.h"
#include "content/kit/Shapes.h"
#include "content/progression/Pads.h"
#include "content/ui/ClearOfThePlayer.h"
#include "content/ui/Screens.h"
#include "content/ui/Widgets.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/camera/CameraMovement.h"
#include "game/characters/camera/FacilityBehindSystem.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/carrying/Trashes.h"
#include "game/core/tables/GameInfo.h"
#include "game/core/tables/TriggerKeys.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/BuildingAnimController.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/facilities/hub/Facility.h"
#include "game/facilities/hub/ServeTrigger.h"
#include "game/facilities/hub/StaffController.h"
#include "game/facilities/rides/Attraction_Type4.h"
#include "game/facilities/rides/Chair.h"
#include "game/facilities/upkeep/MaintenanceSystem.h"
#include "game/facilities/upkeep/MaintenanceTrigger.h"
#include "game/ui/hud/UIMessege.h"
#include "game/ui/widgets/WorldFigure.h"

using namespace engine;
using namespace VELMODEV;
using namespace content::widgets;

namespace content {

namespace {

constexpr float kFloor = 0.035f;

/// Shows a node while a facility's animator is in one state. The sign of a dirty facility is explained by the litter
/// that it stands for: `hub`'s towels.
class StateSign : public engine::Component {
public:
    StateSign(Animator& animator, BuildingAnimState state, Node& sign, Building& hub)
        : animator(animator), state(state), sign(sign), hub(hub) {}

private:
    void OnUpdate() override {
        const bool shown = animator->GetFloat("State") == static_cast<float>(state);
        sign->SetActive(shown);
        if (state != BuildingAnimState::Dirty) return;
        static const std::vector<Ref<Trashes>> kNone;
        const std::vector<Ref<Trashes>>& litter = !shown                   ? kNone
                                                  : hub->_attraction_type4 ? hub->_attraction_type4->Trashes
                                                  : hub->_Chair            ? hub->_Chair->towels
                                                                           : kNone;
        UIMessege::ExplainTheLitterSign(*sign, litter);
    }

    Ref<Animator> animator;
    BuildingAnimState state;
    Ref<Node> sign;
    Ref<Building> hub;
};

/// A stack of notes one unit of a pile high, before the pile stretches it upwards. A full pile stands lower than the
/// player: a taller one would hide the ride's pad behind it.
constexpr float kNoteStackHeight = 0.65f / MoneyMeshScaleController::kHeightPerWorldUnit;
/// Where the stacks of a pile stand, across and along, in the order they fill: from the middle out, so that a pile of
/// a few visits' takings is a few notes in the middle of its tray, and a full one a block that fills it.
constexpr float kStacksApart = 0.34f;
constexpr float kRowsApart = 0.19f;
constexpr int kStackColumns = 3;
constexpr int kStackRows = 5;
/// Across the base from which a pile's volume reaches further towards the camera, and back behind a tall stack.
constexpr float kPileReach = 1.2f;
/// How far inside the edges of that base the stacks stand.
constexpr float kStacksInside = 0.1f;
/// The tray under the notes, across and along.
constexpr Vec2 kTray{1.36f, 1.26f};
/// A player whose body comes this close to the tray's edge, from whichever side, stands at the pile as far as the eye
/// can tell: a hand's breadth, the body drawn against the edge.
constexpr float kPileTouch = 0.16f;

/// Sizes a pile's volume: over its tray and a touch beyond all round, and further towards the camera (`kInFront`) and
/// `behind` back, away from it, where a stack hides the ground. `front` is along the ground towards the camera.
void ShapePileVolume(BoxCollider& volume, Vec3 front, float behind) {
    const Vec3 tray = Vec3{kTray.x, 0, kTray.y} / 2.0f + Vec3{kPileTouch};
    const Vec3 base = Vec3{kPileReach / 2};
    const Vec3 along = glm::abs(front);
    const Vec3 near = glm::max(base + along * kInFront, tray);
    const Vec3 far = glm::max(base + along * behind, tray);
    const Vec3 side = glm::sign(front);
    volume.size = Vec3{near.x + far.x, 1, near.z + far.z};
    volume.center = kUp * 0.5f + side * (near - far) / 2.0f;
}

/// Shows the tray of a pile only while notes lie on it: bare, it would pass for a pad that does nothing. And stretches
/// the pile's volume back with its stack: a tall stack hides the ground behind it from the camera, and a player whose
/// feet it hides stands in the pile as far as the eye can tell.
///
/// From the camera a layer of notes looks much like a block a few notes high, so the pile's takings also read on a
/// counter on the ground in front of it: the figure, and a bar that is full once the pile stands as high as it grows.
class PileOfNotes : public engine::Component {
public:
    PileOfNotes(Node& stacks, Node& tray, BoxCollider& volume, Node& counter, Label& figure, Image& fill)
        : stacks(stacks), tray(tray), volume(volume), counter(counter), figure(figure), fill(fill) {}

private:
    void OnUpdate() override {
        float tallest = 0;
        bool notes = false;
        for (const Ref<Node>& stack : stacks->Children()) {
            notes = notes || stack->IsActiveSelf();
            if (stack->IsActiveSelf()) tallest = std::max(tallest, stack->LocalScale().y);
        }
        tray->SetActive(notes);
        ShowTakings();
        const float top = stacks->LocalPosition().y + tallest * kNoteStackHeight;
        const float hidden = top / std::tan(glm::radians(CameraMovement::kPitch));
        const float behind = std::max(hidden - kStacksInside - kBodyRadius, 0.0f);
        ShapePileVolume(*volume, TowardsCamera(volume->GetNode()), behind);
    }

    /// A pile put away takes its counter with it.
    void OnDisable() override {
        if (counter) counter->SetActive(false);
    }

    /// Goes as soon as the money is taken, while the notes still shrink away; and while it lies under or beside a
    /// figure of the HUD, the money, the tickets or the stars, where it would be read as that figure.
    void ShowTakings() {
        const int money = GetNode().Get<BuildingMoneySpawner>()->Money;
        counter->SetActive(money > 0 && !BesideAHudFigure());
        if (money <= 0 || money == shown) return;
        shown = money;
        // Whole, as it pops up when taken: cut to hundreds with a k it stood still through visit after visit.
        figure->SetText(std::to_string(money));
        fill->fillAmount = static_cast<float>(std::min(money, BuildingMoneySpawner::LIMIT_AMOUNT)) /
                           BuildingMoneySpawner::LIMIT_AMOUNT;
    }

    bool BesideAHudFigure() const {
        /// How far from a figure's box a number is still read as its, in the HUD's units.
        constexpr float kBeside = 16;
        const Ref<Node> face = counter->Find("Counter");
        if (!face) return false;
        const Rect count = ui::RectOf(*face).ScreenRect();
        const float beside = kBeside * ui::OverlayScale();
        for (ui::GivesWay* widget : ui::GivesWay::All()) {
            // The widgets whose figures are read all the time.
            if (widget->fading.empty() || !widget->GetNode().IsActive()) continue;
            const Rect box = ui::DrawnBox(widget->GetNode());
            if (count.Overlaps({box.min - Vec2{beside}, box.size + Vec2{2 * beside}})) return true;
        }
        return false;
    }

    Ref<Node> stacks;
    Ref<Node> tray;
    Ref<BoxCollider> volume;
    Ref<Node> counter;
    Ref<Label> figure;
    Ref<Image> fill;
    int shown = 0;
};

std::shared_ptr<const AnimationGraph> HubGraph() {
    const Curve bounce = Keyed({{0, {0.6f, 0.1f, 0.6f}},
                                {0.22f, {0.95f, 1.2f, 0.95f}, Ease::OutQuad},
                                {0.36f, {1.05f, 0.92f, 1.05f}},
                                {0.5f, kOne}});
    const Clip birth{
        .name = "Birth", .length = 0.5f, .tracks = {{"", Channel::Scale, bounce}}, .events = {{0, BirthPuff::kEvent}}};
    return std::make_shared<AnimationGraph>(
        AnimationGraph{.states = {{.name = "Idle"}, birth}, .next = {{"Birth", "Idle"}}, .blendSeconds = 0});
}

std::vector<Vec3> StackPlaces() {
    std::vector<Vec3> places;
    const auto offset = [](int index, int count) {
        return static_cast<float>(index) - static_cast<float>(count - 1) / 2;
    };
    for (int column = 0; column < kStackColumns; ++column) {
        for (int row = 0; row < kStackRows; ++row)
            places.push_back({kStacksApart * offset(column, kStackColumns), 0, kRowsApart * offset(row, kStackRows)});
    }
    // Ties go round the middle, so that the notes spread evenly.
    std::ranges::stable_sort(
        places, {}, [](Vec3 at) { return std::pair{std::round(glm::length(at) * 100), std::atan2(at.z, at.x)}; });
    return places;
}

/// A slightly untidy stack of notes, one unit of a pile high. The pile stretches it upwards.
MeshPtr NoteStack(const Theme& theme) {
    return SharedMesh("NoteStack" + theme.name, [&theme] {
        constexpr int kBundles = 5;
        constexpr float kHeight = kNoteStackHeight;
        constexpr float kBundle = kHeight / kBundles;
        Model stack;
        for (int i = 0; i < kBundles; ++i) {
            const Model bundle =
                Box({0.3f, kBundle, 0.17f}, theme.money, 0).Graded(Darker(theme.money, 0.3f), theme.money);
            stack +=
                bundle.Yaw(static_cast<float>(4 * ((kBundles - 1 - i) % 3) - 4)).Up(kBundle * static_cast<float>(i));
        }
        const Model face =
            Patch(RoundedRectOutline({0.25f, 0.12f}, 0.035f, 1), Lighter(theme.money, 0.55f)).Up(kHeight * 1.01f) +
            Patch(CircleOutline(0.05f, 8), Darker(theme.money, 0.1f)).Up(kHeight * 1.02f);
        return stack + face.Yaw(-4);
    });
}

} // namespace

Node& AddFading(Node& model, const Model& look, Vec3 at) {
    return AddModel(model, "Mesh", look, at, Material::SeeThrough());
}

FacilityRig::FacilityRig(Node& root, const FacilityPlot& plot, const Theme& theme)
    : plot(plot),
      theme(theme),
      root(root.SetLocalPosition(plot.position).SetLocalRotation(Euler(0, plot.yaw, 0))),
      hub(root.AddChild("Hub").Add<Building>()),
      pile(root.AddChild("Pile")),
      fittings(root.AddChild("Fittings")),
      facility(root.Add<Facility>()),
      pads(root.AddChild("Pads")),
      markers(root.AddChild("Markers")) {
    fittings.SetActive(false);
    facility._FacilityKey = plot.key;
    facility._building = hub;

    AddPart<BuildingAnimController>().anim = hubNode().Add<Animator>(HubGraph());
    AddPart<BirthPuff>().dust = AddBirthDust(markers, GroundOf(plot), theme);

    Node& stacks = pile.AddChild("Stacks", kUp * (kFloor + 0.022f));
    for (const Vec3 at : StackPlaces()) AddModel(stacks, "Stack", NoteStack(theme), at);
    ShapePileVolume(pile.Add<BoxCollider>(), TowardsCamera(pile), 0);
    hub._moneySpawner = pile.Add<BuildingMoneySpawner>();
}

void FacilityRig::AddModels(const std::vector<int>& variants, const ModelBuilder& build) {
    for (int level = 0; level < std::ssize(variants); ++level) {
        Node& models = hubNode().AddChild(fmt::format("Level{}", level));
        models.SetActive(false);
        models.Add<WhenShown>([fittings = Ref(fittings)] { fittings->SetActive(true); });

        float& height = levelHeights.emplace_back(0);
        Bounds& drawn = levelBounds.emplace_back(Bounds{Vec3{1e9f}, Vec3{-1e9f}});
        const Mat4 toOwnFrame = glm::inverse(root.WorldMatrix());
        for (int variant = 0; variant < variants[level]; ++variant) {
            Node& model = models.AddChild(fmt::format("Variant{}", variant));
            build(model, level, variant);
            model.SetActive(false);
            for (const MeshRenderer* mesh : RenderersUnder(model)) {
                const Bounds bounds = mesh->WorldBounds();
                height = std::max(height, bounds.max.y);
                drawn.Enclose(bounds.Transformed(toOwnFrame));
            }
        }
    }
    // The chooser's cards cover the bottom of the screen, so the camera aims below the middle.
    facility._buildingViewPoint = Marker(kUp * (levelHeights.back() * 0.4f - 2.3f));
}

Vec3 FacilityRig::LookAt(const FacilityPlot& plot) {
    return glm::normalize(glm::inverse(Euler(0, plot.yaw, 0)) * Flat(-MainCamera::kOffset));
}

void FacilityRig::FadeOver(Rect ground) {
    // A box round the whole of what a level draws, up to the top of its roof or its tower: a player whose feet it hides
    // is hidden from there up. Only its size changes with the level, so it keeps the middle of the ground and reaches
    // as far each way, and as far below the ground as above.
    constexpr float kLandmarkHeight = 3;
    FacilityBehindSystem& fading = root.Add<FacilityBehindSystem>();
    const Vec2 middle = ground.Center();
    for (std::size_t level = 0; level < levelHeights.size(); ++level) {
        Vec2 half = ground.size / 2.0f;
        const Bounds& drawn = levelBounds[level];
        if (drawn.min.x <= drawn.max.x) {
            const Vec2 low{drawn.min.x, drawn.min.z};
            const Vec2 high{drawn.max.x, drawn.max.z};
            half = glm::max(half, glm::max(middle - low, high - middle));
        }
        const float height = levelHeights[level];
        fading.levelColSizes.emplace_back(2 * half.x, 2 * (height > 0 ? height : kLandmarkHeight), 2 * half.y);
    }
    root.Add<BoxCollider>(fading.levelColSizes.front(), Vec3{middle.x, 0, middle.y});
}

void FacilityRig::Block(Footprint footprint) { fittings.Add<NavObstacle>(std::move(footprint)); }

Node& FacilityRig::Marker(Vec3 at) { return markers.AddChild("Marker", at); }

FacilityRig::Markers FacilityRig::MarkersAt(const Line& points) {
    Markers made;
    for (const Vec3 point : points) made.emplace_back(Marker(point));
    return made;
}

void FacilityRig::Queue(const Line& slots) {
    hub.line1Point = MarkersAt(slots);
    Model spots;
    for (const Vec3 slot : slots)
        spots += Patch(CircleOutline(0.2f, 10), Lighter(theme.accents[0], 0.55f)).At(slot + kUp * (kFloor + 0.02f));
    const Outline carpet{{-0.3f, 0}, {0.3f, 0}, {0.3f, kFloor + 0.012f}, {-0.3f, kFloor + 0.012f}};
    const Color color = Lighter(theme.accents[0], 0.1f);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        spots += Slab(CircleOutline(0.3f, 12), kFloor + 0.012f, color, 0).At(slots[i]);
        if (i > 0) spots += Sweep(carpet, {slots[i - 1], slots[i]}, color);
    }
    AddModel(fittings, "Carpet", spots, kZero, {.castsShadow = false});
}

void FacilityRig::Queue(Vec3 head, Vec3 limit, int count) {
    // A path of one point has no slots.
    const int points = std::max(count, 2);
    const float spacing = std::min(Building::queueSpacing, glm::distance(head, limit) / static_cast<float>(points - 1));
    Line slots;
    for (int i = 0; i < points; ++i) slots.push_back(head + Normalized(limit - head) * spacing * static_cast<float>(i));
    Queue(slots);
}

void FacilityRig::PlacePile(Vec3 at) {
    // Flat on the ground it is seen aslant: larger than it would stand, and drawn out in depth.
    constexpr Vec2 kCounterScale{0.0072f, 0.0098f};
    constexpr Vec2 kCounterSize{170, 54};
    constexpr float kIcon = 64;
    /// From the middle of the tray to the middle of the counter, along the ground towards the camera: clear of the
    /// tray's nearest corner.
    constexpr float kCounterOut = 1.1f;
    pile.SetLocalPosition(at);
    // Dark, so that a single note stands out.
    const Color felt = Lerp(Lighter(theme.ink, 0.15f), theme.money, 0.42f);
    Node& tray = AddModel(fittings, "Tray",
                          Slab(RoundedRectOutline(kTray, 0.2f), kFloor + 0.005f, theme.cream, 0) +
                              Patch(RoundedRectOutline({1.22f, 1.12f}, 0.14f), felt).Up(kFloor + 0.012f),
                          at, {.castsShadow = false});
    tray.SetActive(false);

    Node& counter = fittings.AddChild("Takings", at + TowardsCamera(fittings) * kCounterOut + kUp * 0.02f);
    counter.SetRotation(Euler(0, CameraMovement::kYaw, 0));
    Node& canvas = WorldCanvas(counter, "Counter", kZero, kCounterSize, Facing::Sky);
    canvas.SetLocalScale({kCounterScale, 1});
    canvas.Add<TakingsCounter>();
    canvas.Add<CanvasGroup>();
    canvas.Add<WorldFigure>(WorldFigure::Rank::Takings);
    // Where the player stands at the pile's front, or a pickup's badge stands before it, it still reads whole.
    ReadsOverThePark(canvas);
    const BarParts bar = ProgressBar(canvas, Tone::Pink, Stretched({.left = kIcon / 2}));
    bar.fill.color = theme.money;
    Icon(canvas, SharedSprite(fmt::format("UI_Money_Icon_st{}", IntOf(theme.stage) + 1)),
         CenteredAt(kMiddleLeft, {kIcon / 2, 4}, {kIcon, kIcon}));
    counter.SetActive(false);
    pile.Add<PileOfNotes>(*pile.Find("Stacks"), tray, *pile.Get<BoxCollider>(), counter, bar.label, bar.fill);
}

std::vector<Shape> FacilityRig::PayingGround() const {
    std::vector<Shape> ground;
    for (const Ref<Node>& pad : pads.Children()) {
        if (const Ref<Collider> volume = pad->Get<Collider>()) ground.push_back(volume->WorldShape());
    }
    return ground;
}

void FacilityRig::PayPads(const PadPlaces& places) {
    const auto& table = GameInfo::StageSettingInfo().at(theme.stage).TriggerInfo;
    using enum TriggerType;
    for (const auto& [type, at] : {std::pair{_Unlock, places.unlock},
                                   {_Lv1, places.upgrade},
                                   {_Lv2, places.secondUpgrade},
                                   {_Staff, places.staff}}) {
        if (table.contains(TriggerKeyOf(plot.key, type))) AddPad(pads, type, at);
    }
}

StaffController& FacilityRig::Post(Vec3 at, Vec3 lookAt, const std::string& icon, float reach) {
    Node& node = pads.AddChild("ServePad", at);
    const StandingPad look = AddStandingPad(node, kZero, icon, ColorOf(Tone::Blue));
    AddStandingVolume(node, kZero, reach);
    ServeTrigger& pad = node.Add<ServeTrigger>();
    pad._building = hub;
    pad.triggerImg = look.ring;
    pad.triggerOffSpr = FacilitySprite("Ring");
    pad.triggerOnSpr = FacilitySprite("RingLit");

    StaffController& post = AddPart<StaffController>();
    post._staffPos = Turned(at);
    post._staffLookAtPos = Turned(lookAt);
    return post;
}

void FacilityRig::ServiceGauge(StaffController& post, Vec3 at) {
    Node& canvas = WorldCanvas(fittings, "Gauge", at, {124, 124});
    // Its discs lie five deep in the middle.
    constexpr float kSeeThrough = 0.1f;
    SeeThroughOverThePlayer(canvas, kSeeThrough);
    Picture(canvas, WidgetSprite("Disc"), Stretched(), kInk);
    Picture(canvas, WidgetSprite("Disc"), Stretched(6), kSand);
    post._gaugeImage = Picture(canvas, WidgetSprite("Disc"), Stretched(6), ColorOf(Tone::Green));
    post._gaugeImage->fillMethod = FillMethod::Clockwise;
    Picture(canvas, WidgetSprite("Disc"), Stretched(22), kCream);
    post._iconImage = Icon(canvas, {}, Stretched(26));
    post.staffCanvas = canvas;
    canvas.SetActive(false);
}

void FacilityRig::Breakdowns(Vec3 pad, Vec3 smoke) {
    Node& node = pads.AddChild("RepairPad", pad);
    const StandingPad look = AddStandingPad(node, kZero, "UI_System_Repair", ColorOf(Tone::Red));
    AddStandingVolume(node);
    node.layer = LayerNamed("MaintenanceTrigger");
    MaintenanceTrigger& repair = node.Add<MaintenanceTrigger>();
    repair._gaugeImage = look.gauge;
    repair.shadow = look.plate;
    root.Add<MaintenanceSystem>();

    Animator& state = hubNode().Get<Animator>();
    fittings.Add<StateSign>(state, BuildingAnimState::Broken, AddBreakdownSign(fittings, smoke), hub);
    fittings.Add<StateSign>(state, BuildingAnimState::Dirty, AddWarningBubble(fittings, smoke + kUp, "Litter"), hub);
}

} // namespace content
