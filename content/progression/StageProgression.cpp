#include "content/progression/StageProgression.h"

#include "content/kit/Shapes.h"
#include "content/progression/Pads.h"
#include "content/progression/Pickups.h"
#include "content/progression/Popups.h"
#include "content/ui/Screens.h"
#include "content/ui/Widgets.h"
#include "engine/core/EnumNames.h"
#include "engine/core/PerRun.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "game/core/tables/GameInfo.h"
#include "game/progression/ads/InterstitialAd.h"
#include "game/progression/areas/AreaManager.h"
#include "game/progression/areas/AreaSet.h"
#include "game/progression/areas/AreaUnlockTrigger.h"
#include "game/progression/areas/LockTrigger.h"
#include "game/progression/areas/ObjToggleController.h"
#include "game/progression/boost/AdBuff.h"
#include "game/progression/boost/MainPlaceRVHandler.h"
#include "game/progression/boost/MainPlaceRv.h"
#include "game/progression/boost/MainPlaceTriggerController.h"
#include "game/progression/pads/PadKeys.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/rewards/DancingMascotManager.h"
#include "game/progression/rewards/RVCreatePoint.h"
#include "game/progression/tutorial/ProductionManager.h"

namespace content {

using namespace engine;
using namespace widgets;
using namespace VELMODEV;

namespace {

constexpr Vec3 kOutOfReach{0, -50, 0};

RVCreatePoint::Points AddPoints(Node& parent, const std::vector<Vec3>& positions) {
    RVCreatePoint::Points points;
    for (const Vec3 position : positions) points.emplace_back(parent.AddChild("PickupPoint", position));
    return points;
}

int LevelThatOpens(Area area, Stage stage) {
    for (const auto& [level, row] : GameInfo::StageSettingInfo().at(stage).LevelInfo) {
        if (row.Triggerkey == NameOf(area)) return level;
    }
    throw std::runtime_error("No star level of " + NameOf(stage) + " opens " + NameOf(area));
}

void BuildLockSign(Node& node, const AreaPlan& plan, const Theme& theme) {
    constexpr float kLean = 20;
    node.SetLocalPosition(plan.pad).SetRotation(Euler(0, 45, 0));
    const Model post = Cylinder(0.06f, 0.9f, theme.wood, 8) + Cylinder(0.14f, 0.08f, theme.stone, 8);
    AddModel(node, "Posts", post.At(0.5f, 0, 0.14f).MirroredX());

    Node& board = node.AddChild("Board", Vec3{0, 1.1f, 0.08f});
    board.SetLocalRotation(Euler(kLean, 0, 0));
    AddModel(board, "Plank",
             Extrude(RoundedRectOutline({1.7f, 1.16f}, 0.2f), 0.1f, theme.accents[0]) +
                 Extrude(RoundedRectOutline({1.56f, 1.02f}, 0.15f), 0.13f, theme.cream));

    // What opens the area, in the star of the level gauge: "Opens at" and the level.
    Node& face = WorldCanvas(board, "Face", {0, 0, -0.08f}, {270, 176}, Facing::Sky);
    face.SetLocalRotation(kNoRotation);
    Caption(face, "Opens at", CenteredAt(kTop, {0, -30}, {250, 48}), 40);
    Icon(face, SharedSprite("Lock_Icon"), CenteredAt(kCenter, {-58, -22}, {84, 84}));
    Node& star = Icon(face, SharedSprite("Star_Icon"), CenteredAt(kCenter, {48, -20}, {108, 108})).GetNode();

    LockTrigger& sign = node.Add<LockTrigger>();
    sign._triggerType = PadOf(plan.area);
    sign._unlocklevel = LevelThatOpens(plan.area, theme.stage);
    sign.textHead = Text(star, "", 50, CenteredAt(kCenter, {0, -4}, {76, 64}));
}

/// It only looks like a button: the panel finds its own presses.
ButtonParts PlazaButton(Node& panel, MainPlaceRVHandler::ButtonType type, Tone tone, const char* icon, float x) {
    const ButtonParts parts =
        TextButton(panel, "FREE", tone, CenteredAt(kBottom, {x, 88}, {250, 124}), SharedSprite(icon));
    parts.button.GetNode().name = NameOf(type);
    return parts;
}

/// The plate of the income boost's pad shows the boost's phase to a player walking past: on offer, running, or resting
/// until it is on offer again. It counts nothing: the one count of a boost is the HUD's timer, which wears the same
/// picture and shows this plate when it is tapped, and a second count in the park would be read as the HUD's own.
class PlazaSign : public engine::Component {
public:
    struct Faces {
        Ref<Node> offer;
        Ref<Node> running;
        Ref<Node> resting;
        Ref<Image> rim;
    };

    explicit PlazaSign(Faces faces) : faces(std::move(faces)), lit(this->faces.rim->color) {}

private:
    void OnLateUpdate() override {
        const Ref<AdBuff> boost = AdBuff::Existing();
        const MainPlaceRvList phase = boost ? boost->RvList : MainPlaceRvList::None;
        if (std::exchange(shown, phase) != phase) Show(phase);
    }

    void Show(MainPlaceRvList phase) {
        faces.offer->SetActive(phase == MainPlaceRvList::None);
        faces.running->SetActive(phase == MainPlaceRvList::Dollars);
        faces.resting->SetActive(phase == MainPlaceRvList::CoolDown);
        faces.rim->color = phase == MainPlaceRvList::CoolDown ? kResting : lit;
    }

    static constexpr Color kResting = Rgb(0x9A93AE);

    Faces faces;
    Color lit;
    MainPlaceRvList shown = MainPlaceRvList::None;
};

void BuildPlazaBoost(Node& pad, const Theme& theme) {
    using enum MainPlaceRvList;
    constexpr Vec2 kPicture{-48, 26};
    // Each face: a picture, "x2" and what is doubled.
    const auto face = [&](Node& plate, MainPlaceRvList phase, const std::string& picture, Tone tone) -> Node& {
        Node& shown = AddRect(plate, NameOf(phase), Stretched());
        if (phase == CoolDown) Plate(shown, kInk.WithAlpha(0.45f), Stretched(12), 34);
        Icon(shown, SharedSprite(picture), CenteredAt(kCenter, kPicture, {104, 104}));
        Text(shown, "x2", 84, CenteredAt(kCenter, {54, 28}, {110, 100})).color = ColorOf(tone);
        Label& income = Text(shown, "INCOME", 44, CenteredAt(kBottom, {0, 46}, {200, 56}));
        if (phase != None) income.color = ColorOf(tone);
        return shown;
    };
    Node& plate = AddPadPlate(pad, ColorOf(Tone::Yellow));
    PlazaSign::Faces faces{.rim = plate.Find(kPadRim)->Get<Image>()};
    // On offer: what to pay with. Running: the money that is doubled, as on the HUD's timer. Resting: the same, grey,
    // as on the HUD's timer of the rest.
    faces.offer = face(plate, None, "AD_Icon", Tone::Yellow);
    faces.running = face(plate, Dollars, fmt::format("Dollars_st{}", IntOf(theme.stage) + 1), Tone::Yellow);
    faces.resting = face(plate, CoolDown, "Money_Icon_Gray", Tone::Gray);
    faces.running->SetActive(false);
    faces.resting->SetActive(false);
    pad.Add<PlazaSign>(std::move(faces));

    Node& panel = WorldCanvas(pad, "Panel", {0, 2, 0}, {580, 290});
    RectOf(panel).SetPivot(kBottom);
    panel.SetLocalPosition({0, 2, 0}).SetLocalScale(0);
    Bubble(panel, Stretched());
    Text(panel, "Double your income!", 52, Across(1, -30, 90, 30)).color = ColorOf(Tone::Yellow);
    using enum MainPlaceRVHandler::ButtonType;
    const ButtonParts tickets = PlazaButton(panel, PassTicketBTN, Tone::Purple, "Ticket_Icon", -132);
    PlazaButton(panel, ADBTN, Tone::Orange, "AD_Icon", 132);

    auto& handler = pad.Add<MainPlaceRVHandler>();
    auto& controller = pad.Add<MainPlaceTriggerController>();
    controller.RVHandler = handler;
    controller.rvCanvas = handler.canvas = panel.Get<Canvas>();
    controller.maxScale = Vec3{0.0058f};
    handler.canvas->SetEnabled(false);
    handler.controller = controller;
    handler.passTicketText = tickets.label;
    handler.passTicketBTNImg = tickets.image;
    handler.passTicketIconImg = tickets.icon;
}

/// The director scales it by 1.5.
void BuildGuideArrow(Node& node) {
    const Outline arrow{{0, 0},          {0.3f, 0.34f},   {0.13f, 0.34f}, {0.13f, 0.62f},
                        {-0.13f, 0.62f}, {-0.13f, 0.34f}, {-0.3f, 0.34f}};
    const Model face = Extrude(arrow, 0.14f, kWhite, 0.03f).Graded(Rgb(0xFF9A1F), Rgb(0xFFE14D)).Glowing(0.6f);
    const Outline edge{{0, -0.07f},       {0.4f, 0.385f},    {0.175f, 0.385f}, {0.175f, 0.665f},
                       {-0.175f, 0.665f}, {-0.175f, 0.385f}, {-0.4f, 0.385f}};
    const Model rim = Extrude(edge, 0.08f, kInk).Glowing();
    // The arrow's node floats well above its target; the tip hangs down to just above the plate, so that what stands
    // behind the target on the screen never seems to be what it points at.
    constexpr float kHangs = 0.6f;
    // It turns see-through over a player who stands close behind what it points at.
    AddModel(node, "Arrow", (face + rim).Pitch(30).Yaw(45), {0, -kHangs, 0},
             {.renderQueue = kTransparentQueue, .castsShadow = false});
    // A pad often opens behind a tower or a ride on the screen: the arrow over it shows through them, as the player
    // does.
    node.Add<ShowThrough>();
}

void ToggleWhenBuilt(Node& node, FacilityKeys facility, bool shown) {
    auto& toggle = node.Add<ObjToggleController>();
    toggle.FacilityKey = facility;
    toggle.OffOn = shown;
}

} // namespace

void AddProgression(Node& root, const PickupPoints& pickups) {
    root.AddChild("Progression", [&](Node& node) {
        node.Add<TriggerManager>();
        node.Add<AreaManager>();
        node.Add<ProductionManager>();
        node.Add<AdBuff>();
        node.Add<InterstitialAd>();
        node.Add<DancingMascotManager>();

        auto& spawner = node.Add<RVCreatePoint>();
        spawner.area0Points = AddPoints(node, pickups[0]);
        spawner.area1Points = AddPoints(node, pickups[1]);
        spawner.area2Points = AddPoints(node, pickups[2]);
        spawner.area3Points = AddPoints(node, pickups[3]);
        AddPad(node, TriggerType::End, kOutOfReach);
    });
}

void AddArea(Node& parent, const AreaPlan& plan, const Theme& theme) {
    parent.AddChild(NameOf(plan.area), [&](Node& node) {
        AreaSet& set = node.Add<AreaSet>();
        set.Area = plan.area;
        set.centerPos = node.AddChild("Center", plan.center);
        set.areaOffObj = node.AddChild("Closed", plan.closed);
        set.areaObj = node.AddChild("Open", plan.open);
        set.areaTrigger = AddPad(node, PadOf(plan.area), plan.pad).Sibling<AreaUnlockTrigger>();
        node.AddChild("LockSign", [&](Node& sign) { BuildLockSign(sign, plan, theme); });
    });
}

void AddPlazaBoost(Node& parent, Vec3 position, const Theme& theme) {
    parent.AddChild("PlazaBoost", [&](Node& node) {
        node.SetLocalPosition(position);
        Node& pad = node.AddChild("Pad", [&](Node& sign) { BuildPlazaBoost(sign, theme); });
        ShowWhenBuilt(pad, FacilityKeys::KidsRide01);

        auto& plaza = node.Add<MainPlaceRv>();
        plaza.handler = pad.Get<MainPlaceRVHandler>();
        plaza.trigger = pad.Get<MainPlaceTriggerController>();
    });
}

void ShowWhenBuilt(Node& node, FacilityKeys facility) { ToggleWhenBuilt(node, facility, true); }

void HideWhenBuilt(Node& node, FacilityKeys facility) { ToggleWhenBuilt(node, facility, false); }

void RegisterProgression() {
    RegisterProgressionPopups();
    RegisterPickups();
    PerRun<Templates>().Add("Pools/Obj/TargetArrow", BuildGuideArrow);
}

} // namespace content
