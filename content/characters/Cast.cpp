#include "content/characters/Cast.h"

#include <array>
#include <cstddef>

#include "content/characters/Items.h"
#include "content/characters/Mascots.h"
#include "content/characters/PlayerSkins.h"
#include "content/characters/VisitorSkins.h"
#include "content/characters/Workers.h"
#include "content/progression/Pads.h"
#include "content/ui/ClearOfThePlayer.h"
#include "content/ui/Screens.h"
#include "content/ui/Widgets.h"
#include "engine/core/PerRun.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Templates.h"
#include "game/characters/camera/CameraMovement.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/camera/RayCasterTransparencyController.h"
#include "game/characters/carrying/ObjShaker.h"
#include "game/characters/player/FiguresInFront.h"
#include "game/characters/player/JoystickPlayerMovement.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/SceneryInFront.h"
#include "game/characters/player/UIJoystick.h"
#include "game/characters/visitors/NavMeshAreaMaskModifier.h"
#include "game/characters/visitors/UsableObjController.h"
#include "game/characters/visitors/VisitorAnimController.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUI.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/characters/workers/CleanWorker.h"
#include "game/characters/workers/DeliveryWorker.h"
#include "game/characters/workers/MaintenanceWorker.h"
#include "game/characters/workers/ServeWorker.h"
#include "game/characters/workers/WorkerAttribute.h"
#include "game/characters/workers/WorkerSet.h"
#include "game/characters/workers/WorkerStaff.h"
#include "game/core/tables/GameInfo.h"
#include "game/core/tables/TriggerKeys.h"
#include "game/ui/widgets/CanvasSetCam.h"

using namespace engine;
using namespace VELMODEV;

namespace content {

namespace {

using namespace widgets;

constexpr float kVisitorSpeed = 1.9f;
constexpr float kMascotSpeed = 2.4f;
/// The bottom of a carried stack: on outstretched hands, clear of the head.
constexpr Vec3 kCarryPoint{0, 0.48f, 0.5f};

constexpr unsigned AreaMaskWith(Areas area) {
    return NavMeshAreaMaskModifier::GetAreaMask(Areas::Walkable) | NavMeshAreaMaskModifier::GetAreaMask(area);
}

Sprite Art(const char* name) { return PerRun<Sprites>().At(std::string("Characters/") + name); }

/// What walks into triggers.
Collider& AddBody(Node& character) {
    Collider& body = character.Add<SphereCollider>(kBodyRadius, kUp * kBodyRadius);
    body.isTrigger = false;
    body.isBody = true;
    return body;
}

/// Switched off until its owner has been placed.
NavAgent& AddAgent(Node& character, float speed, unsigned areaMask) {
    NavAgent& agent = character.Add<NavAgent>();
    agent.speed = speed;
    agent.areaMask = areaMask;
    agent.SetEnabled(false);
    return agent;
}

Emitter FootDust() {
    return {.loops = true,
            .rate = 14,
            .radius = 0.1f,
            .direction = {0, 0.7f, -1},
            .spread = 35,
            .life = {0.3f, 0.45f},
            .speed = {0.4f, 0.8f},
            .drag = 2,
            .size = {0.26f, 0.42f},
            .colors = {Rgb(0xfffaf0, 0.85f)},
            .sizeOverLife = {0.5f, 1, 0.8f, 0}};
}

/// What flies up from the top of the carried tower as something lands on it: bright enough to catch the eye at the
/// camera's distance, and rising over the head, so that it shows whichever way the player faces.
Emitter PickUpSparks() {
    return {.playsOnEnable = false,
            .radius = 0.12f,
            .spread = 40,
            .life = {0.5f, 0.75f},
            .speed = {3.0f, 4.2f},
            .gravity = 5,
            .drag = 1.5f,
            .size = {0.09f, 0.16f},
            .colors = {Rgb(0xfff3a0), Rgb(0xffd23f), kWhite},
            .sizeOverLife = {0.6f, 1, 1, 0}};
}

ObjShaker& AddShaker(Node& player) {
    Node& node = player.AddChild("Stack");
    node.AddChild("OnFoot", kCarryPoint);
    node.AddChild("OnKickScooter", kCarryPoint + Vec3{0, 0.16f, 0.08f});
    node.AddChild("OnSegway", kCarryPoint + Vec3{0, 0.24f, 0.06f});
    node.AddChild("OnBroom", kCarryPoint + Vec3{0, 0.14f, 0.12f});
    ObjShaker& shaker = node.Add<ObjShaker>();
    shaker.objHolder = node.Child(0);
    shaker.sparkle = node.AddChild("Sparks").Add<ParticleSystem>(PickUpSparks());
    return shaker;
}

CanvasSetCam& AddHeadSign(Node& player) {
    Node& canvas = WorldCanvas(player, "HeadSign", kZero, {170, 170});
    CanvasSetCam& sign = canvas.Add<CanvasSetCam>();
    sign.happy_icon = SharedSprite("Happy_Emoji");
    sign.max_icon = Art("Max");
    sign.iconImg = Icon(canvas, sign.max_icon, CenteredAt(kCenter, {0, 62}, {170, 170}));
    return sign;
}

Node& AddRideCamera(Node& player) {
    Node& node = player.AddChild("RideCamera", {0, 3, -3.4f}).SetLocalRotation(Euler(26, 0, 0));
    node.SetActive(false);
    Camera& camera = node.Add<Camera>();
    camera.orthographic = false;
    camera.fieldOfView = 70;
    camera.cullingMask = ~LayerMask::Of({"3DCam"});
    return node;
}

void BuildPlayer(Node& root, Vec3 position) {
    root.layer = LayerNamed("Player");
    root.SetLocalPosition(position).SetLocalRotation(Euler(0, 180 + CameraMovement::kYaw, 0));
    NavAgent& agent = AddAgent(root, 0, AreaMaskWith(Areas::OnlyPlayer));
    agent.updateRotation = false;
    agent.givesWay = false;
    agent.slidesAlongEdges = true;
    agent.SetEnabled(true);
    AddBody(root);
    root.Add<JoystickPlayerMovement>();

    Player& player = root.Add<Player>();
    player.objShaker = AddShaker(root);
    // Never lost behind a tree, a bin, a pile or a crowd; what it carries would only show through its own back.
    root.Add<ShowThrough>().leftOut = {player.objShaker->GetNode()};
    root.Add<FiguresInFront>();
    root.Add<SceneryInFront>();
    player._canvas = AddHeadSign(root);
    player.playerCamera = AddRideCamera(root);
    player.particleDust = root.AddChild("Dust", {0, 0.1f, -0.15f});
    player.particleDust->SetActive(false);
    player.particleDust->Add<ParticleSystem>(FootDust());
}

VisitorUI& AddMoodDisplay(Node& visitor) {
    Node& node = visitor.AddChild("Mood", {0, 1.3f, 0});
    Node& canvas = WorldCanvas(node, "Canvas", {0, 0.33f, 0}, {112, 112});
    canvas.SetLocalRotation(kNoRotation);
    // Drawn over everything, it never hides the player: one who walks in front of a visitor sees themselves.
    SeeThroughOverThePlayer(canvas);
    VisitorUI& mood = node.Add<VisitorUI>();
    mood.canvas = canvas.Get<Canvas>();
    mood.iconImg = Icon(canvas, {}, Stretched());
    return mood;
}

void BuildVisitor(Node& root) {
    root.layer = LayerNamed("Visitor");
    AddAgent(root, kVisitorSpeed, AreaMaskWith(Areas::OnlyGuest));
    // Only the walk-through rides switch it on.
    Collider& body = root.Add<BoxCollider>(Vec3{0.5f, 1.2f, 0.5f}, Vec3{0, 0.6f, 0});
    body.isTrigger = false;
    body.isBody = true;
    body.SetEnabled(false);
    root.Add<VisitorAnimController>();
    root.Add<UsableObjController>();
    root.Add<NavMeshAreaMaskModifier>();
    root.Add<VisitorUnit>()._visitorUI = AddMoodDisplay(root);
}

NavAgent& AddWorkerParts(Node& root, float speed) {
    root.layer = LayerNamed("Worker");
    root.Add<WorkerAttribute>().objHolder = root.AddChild("Holder", kCarryPoint);
    return AddAgent(root, speed, AreaMaskWith(Areas::OnlyPlayer));
}

template <class Kind>
void BuildMovingWorker(Node& root) {
    AddWorkerParts(root, 0).stoppingDistance = 0.2f;
    AddBody(root);
    root.Add<Kind>();
}

void BuildStaff(Node& root) {
    AddWorkerParts(root, kMascotSpeed);
    root.Add<WorkerStaff>();
}

} // namespace

float FigureReach(Enums::Stage stage) {
    // The wizard's hat stands tallest, and every other park's own figure is a head lower than the ringmaster's hat.
    constexpr std::array kReach{0.0f, 0.2f, -0.1f, -0.1f, -0.1f, -0.1f, -0.1f};
    return kReach.at(static_cast<std::size_t>(stage));
}

Player& AddPlayer(Node& parent, Vec3 position) {
    return *parent.AddChild("Player", [position](Node& root) { BuildPlayer(root, position); }).Get<Player>();
}

MainCamera& AddCameraRig(Node& parent) {
    // The ray to the player's feet ends here when nothing is in its way, so that a faded facility comes back.
    parent.AddChild("RayStop", [](Node& floor) {
        floor.layer = LayerNamed("Occluder");
        floor.Add<BoxCollider>(Vec3{1000, 1, 1000}, Vec3{0, -0.5f, 0});
    });
    const Node& rig = parent.AddChild("Main Camera", [](Node& root) {
        root.SetRotation(Euler(CameraMovement::kPitch, CameraMovement::kYaw, 0));
        Camera& camera = root.Add<Camera>();
        camera.orthographicSize = CameraMovement::kNormalSize;
        // A phone taller than most sees more above and below the player, where the buttons and the banner are, and
        // not less of what is beside the player.
        camera.narrowestAspect = 9.0f / 16;
        // Behind the lens, so that neither a tall ride nor the near ground of a wide view is cut off.
        camera.nearClip = -15;
        camera.cullingMask = ~LayerMask::Of({"3DCam"});
        root.Add<MainCamera>();
        root.Add<RayCasterTransparencyController>().raycastLayer = LayerMask::Of({"Occluder"});
    });
    return *rig.Get<MainCamera>();
}

VisitorSpawner& AddVisitorSpawner(Node& parent, Vec3 entrance, Vec3 exit) {
    VisitorSpawner& spawner = parent.AddChild("VisitorSpawner", entrance).Add<VisitorSpawner>();
    spawner._exitPos = parent.ToWorld(exit) - parent.ToWorld(entrance);
    return spawner;
}

WorkerSet& AddWorkerSlot(Node& parent, const WorkerPlot& plot) {
    const Node& slot = parent.AddChild(NameOf(plot.type) + NameOf(plot.slot), [&plot](Node& root) {
        root.SetLocalPosition(plot.position);
        WorkerSet& set = root.Add<WorkerSet>();
        set.workType = plot.type;
        set.workCount = plot.slot;
        set.workerCreatePos = plot.homeOffset;
        set.workerLookAtPos = root.Position() + plot.homeOffset + Flat(MainCamera::kOffset);
        set.workingArea = root;
        set.searchRadius = plot.searchRadius;
        // Each pad opens the next, so they take turns at two places side by side on the screen: none shows under
        // the player who has just paid the one before.
        const Vec3 beside =
            Euler(0, CameraMovement::kYaw, 0) * kRight * (plot.pairedOnTheLeft ? -kPadsAcross : kPadsAcross);
        for (int turn = 0; const TriggerType pad : {TriggerType::Worker_Unlock, TriggerType::Worker_Lv1,
                                                    TriggerType::Worker_Lv2, TriggerType::Worker_Lv3}) {
            const std::string key = TriggerKeyOf(WorkerSlot{plot.type, plot.slot}, pad);
            if (GameInfo::SelectedStageSetting().TriggerInfo.contains(key))
                AddPad(root, pad, static_cast<float>(turn % 2) * beside);
            ++turn;
        }
    });
    return *slot.Get<WorkerSet>();
}

UIJoystick& AddJoystick(Node& canvas) {
    Node& area = AddRect(canvas, "Joystick", Stretched());
    // Until the first touch it rests near the bottom, as a hint.
    Node& base = AddRect(area, "Base", CenteredAt(kBottom, {0, 470}, {300, 300}));
    Image& look = Icon(base, Art("JoystickBase"), Stretched());
    Node& knob = Icon(look.GetNode(), Art("JoystickKnob"), Sized(136, 136)).GetNode();
    // A press while a show holds the player finds the knob at rest with the camera in it.
    Node& held = Icon(knob, SharedSprite("Icon_Camera"), CenteredAt(kCenter, {0, 6}, {84, 84})).GetNode();
    held.SetActive(false);

    UIJoystick& joystick = area.Add<UIJoystick>();
    joystick.bgGroundRect = RectOf(base);
    joystick.handle = RectOf(knob);
    joystick.image = look.GetNode();
    joystick.baseImage = look;
    joystick.heldMark = held;
    joystick.fader = base.Add<CanvasGroup>();
    joystick.fader->alpha = 0.7f;
    return joystick;
}

void RegisterCharacters() {
    SetLayerMeetsOnly(LayerNamed("Item"), LayerMask::Of({"Player"}));
    SetLayerMeetsOnly(LayerNamed("Occluder"), LayerMask{0});

    Templates& templates = PerRun<Templates>();
    templates.Add("Pools/Obj/Visitor", BuildVisitor);
    templates.Add("Pools/Obj/MascotVisitor", BuildVisitor);
    templates.Add("Pools/Obj/Worker", BuildStaff);
    templates.Add("Pools/Obj/MascotWorker", BuildStaff);
    templates.Add("Pools/Obj/CleanWorker", BuildMovingWorker<CleanWorker>);
    templates.Add("Pools/Obj/RepairWorker", BuildMovingWorker<MaintenanceWorker>);
    templates.Add("Pools/Obj/DeliveryWorker", BuildMovingWorker<DeliveryWorker>);
    templates.Add("Pools/Obj/ServeWorker", BuildMovingWorker<ServeWorker>);

    RegisterPlayerSkins();
    RegisterVisitorSkins();
    RegisterWorkerSkins();
    RegisterMascots();
    RegisterItems();
}

} // namespace content
