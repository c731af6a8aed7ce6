#include "content/progression/StageProgression.h"

#include <array>
#include <optional>

#include "content/characters/Cast.h"
#include "content/facilities/StandingPad.h"
#include "content/kit/Shapes.h"
#include "content/progression/Pads.h"
#include "content/progression/Pickups.h"
#include "content/progression/Popups.h"
#include "content/ui/ClearOfThePlayer.h"
#include "content/ui/Screens.h"
#include "content/ui/Widgets.h"
#include "engine/core/EnumNames.h"
#include "engine/core/PerRun.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "game/characters/camera/CameraMovement.h"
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
#include "game/ui/Fwd.h"
#include "game/ui/widgets/Legible.h"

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

/// A board on two posts, leaning back towards the camera, framed in that colour. Returns its face, 270 by 176.
Node& AddSignBoard(Node& node, const Theme& theme, Color frame) {
    constexpr float kLean = 20;
    const Model post = Cylinder(0.06f, 0.9f, theme.wood, 8) + Cylinder(0.14f, 0.08f, theme.stone, 8);
    AddModel(node, "Posts", post.At(0.5f, 0, 0.14f).MirroredX());

    Node& board = node.AddChild("Board", Vec3{0, 1.1f, 0.08f});
    board.SetLocalRotation(Euler(kLean, 0, 0));
    AddModel(board, "Plank",
             Extrude(RoundedRectOutline({1.7f, 1.16f}, 0.2f), 0.1f, frame) +
                 Extrude(RoundedRectOutline({1.56f, 1.02f}, 0.15f), 0.13f, theme.cream));
    Node& face = WorldCanvas(board, "Face", {0, 0, -0.08f}, {270, 176}, Facing::Sky);
    face.SetLocalRotation(kNoRotation);
    // It stands as high as the player: one who walks behind it is seen through it.
    face.Add<ui::CanvasGroup>();
    ClearOfThePlayer& clear = face.Add<ClearOfThePlayer>();
    clear.meshes = node.GetAllInChildren<MeshRenderer>(Include::Inactive);
    // The rim, the plate, a grey plate over a face at rest, and a word's shadow, outline and letters.
    clear.layers = 6;
    return face;
}

void BuildLockSign(Node& node, const AreaPlan& plan, const Theme& theme) {
    node.SetLocalPosition(plan.sign).SetRotation(Euler(0, 45, 0));
    Node& face = AddSignBoard(node, theme, theme.accents[0]);
    // What it locks, over what opens it: the area behind it, not the pad that may stand before it, opens at the level
    // in the star of the level gauge.
    Text(face, "NEW AREA", 40, CenteredAt(kTop, {0, -30}, {250, 50})).color = theme.accents[0];
    Icon(face, SharedSprite("Lock_Icon"), CenteredAt(kCenter, {-100, -30}, {52, 52}));
    Caption(face, "opens at", CenteredAt(kCenter, {-22, -30}, {110, 40}), 30);
    Node& star = Icon(face, SharedSprite("Star_Icon"), CenteredAt(kCenter, {78, -24}, {96, 96})).GetNode();

    face.Add<Legible>();
    LockTrigger& sign = node.Add<LockTrigger>();
    sign._triggerType = PadOf(plan.area);
    sign._unlocklevel = LevelThatOpens(plan.area, theme.stage);
    sign.textHead = Text(star, "", 44, CenteredAt(kCenter, {0, -4}, {68, 56}));
}

/// It only looks like a button: the panel finds its own presses.
ButtonParts PlazaButton(Node& panel, MainPlaceRVHandler::ButtonType type, Tone tone, const char* icon, float x) {
    const ButtonParts parts =
        TextButton(panel, "FREE", tone, CenteredAt(kBottom, {x, 88}, {250, 124}), SharedSprite(icon));
    parts.button.GetNode().name = NameOf(type);
    return parts;
}

/// The board of the income boost shows the boost's phase to a player walking past: on offer, running, or resting
/// until it is on offer again. It counts nothing: the one count of a boost is the HUD's timer, which wears the same
/// picture and shows this board when it is tapped, and a second count in the park would be read as the HUD's own.
class PlazaSign : public engine::Component {
public:
    struct Faces {
        Ref<Node> offer;
        Ref<Node> running;
        Ref<Node> resting;
        Ref<Image> rim;
        Ref<Image> disc;
        /// On the disc, the picture of the face shown.
        Ref<Image> discPicture;
        std::array<Sprite, 3> pictures;
    };

    explicit PlazaSign(Faces faces)
        : faces(std::move(faces)), lit(this->faces.rim->color), discLit(this->faces.disc->color) {}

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
        const bool resting = phase == MainPlaceRvList::CoolDown;
        faces.rim->color = resting ? kResting : lit;
        faces.disc->color = resting ? kResting : discLit;
        faces.discPicture->sprite = faces.pictures.at(static_cast<std::size_t>(IntOf(phase)));
    }

    static constexpr Color kResting = Rgb(0x9A93AE);

    Faces faces;
    Color lit;
    Color discLit;
    MainPlaceRvList shown = MainPlaceRvList::None;
};

/// The income boost is had by standing on a disc, as every chore is; what it gives is painted on a board that stands
/// behind the disc as the park's other signs do, so that nobody takes it for a button on the screen. The disc, with
/// the panel that it opens.
StandingPad BuildPlazaPad(Node& pad, const Theme& theme) {
    /// Shorter than a chore's pad: who steps off towards the camera and on again is asked again, and the shortest
    /// figure of the shop, or a park's own shorter figure, is off once it stands clear of the disc.
    constexpr float kPlazaInFront = 1.08f;
    pad.SetRotation(Euler(0, CameraMovement::kYaw, 0));
    const StandingPad disc = AddStandingPad(pad, kZero, SharedSprite("AD_Icon"), ColorOf(Tone::Yellow));
    AddStandingVolume(pad, kZero, kPlazaInFront + std::min(0.0f, FigureReach(theme.stage)));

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
    return disc;
}

/// The board behind the disc. It stands beside the pad, not on it: the player stands on the disc and presses the
/// panel, and reads the board, which the screen gives way to as to any other sign.
void BuildPlazaBoard(Node& sign, const StandingPad& disc, const Theme& theme) {
    using enum MainPlaceRvList;
    /// From the middle of the disc to the foot of the board, away from the camera.
    constexpr float kBoardBehind = 1.0f;
    constexpr Vec2 kPicture{-66, 14};
    const Quat facing = Euler(0, CameraMovement::kYaw, 0);
    sign.SetLocalPosition(sign.LocalPosition() + facing * Vec3{0, 0, kBoardBehind}).SetRotation(facing);
    Node& board = AddSignBoard(sign, theme, ColorOf(Tone::Yellow));
    Image& rim = Plate(board, ColorOf(Tone::Yellow), Stretched(), 30);
    Plate(board, theme.cream, Stretched(10), 24);
    PlazaSign::Faces faces{
        .rim = rim, .disc = disc.ring, .discPicture = disc.plate.FindDescendant("AD_Icon")->Get<Image>()};
    // Each face: a picture, "x2" and what is doubled.
    const auto face = [&](MainPlaceRvList phase, const std::string& picture, Tone tone) -> Node& {
        faces.pictures.at(static_cast<std::size_t>(IntOf(phase))) = SharedSprite(picture);
        Node& shown = AddRect(board, NameOf(phase), Stretched());
        if (phase == CoolDown) Plate(shown, kInk.WithAlpha(0.3f), Stretched(10), 24);
        Icon(shown, SharedSprite(picture), CenteredAt(kCenter, kPicture, {100, 100}));
        Text(shown, "x2", 80, CenteredAt(kCenter, {52, 18}, {120, 96})).color = ColorOf(tone);
        Text(shown, "INCOME", 42, CenteredAt(kBottom, {0, 36}, {240, 52})).color =
            phase == CoolDown ? ColorOf(tone) : ColorOf(Tone::Purple);
        return shown;
    };
    // On offer: what to pay with. Running: the money that is doubled, as on the HUD's timer. Resting: the same, grey,
    // as on the HUD's timer of the rest.
    faces.offer = face(None, "AD_Icon", Tone::Orange);
    faces.running = face(Dollars, fmt::format("Dollars_st{}", IntOf(theme.stage) + 1), Tone::Orange);
    faces.resting = face(CoolDown, "Money_Icon_Gray", Tone::Gray);
    faces.running->SetActive(false);
    faces.resting->SetActive(false);
    sign.Add<PlazaSign>(std::move(faces));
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
        std::optional<StandingPad> disc;
        Node& pad = node.AddChild("Pad", [&](Node& built) { disc.emplace(BuildPlazaPad(built, theme)); });
        ShowWhenBuilt(pad, FacilityKeys::KidsRide01);
        Node& sign = node.AddChild("Sign", [&](Node& built) { BuildPlazaBoard(built, *disc, theme); });
        ShowWhenBuilt(sign, FacilityKeys::KidsRide01);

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
