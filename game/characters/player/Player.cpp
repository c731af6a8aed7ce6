/*
 * Ties the joystick's navigation agent, the carried stack, the skin model and the animator into
 * one steerable character. OnCreate makes the stack's handler and readies the agent, and OnStart
 * then dresses the figure, so that later calls find both in place. Speed and capacity are worked
 * out afresh from the office's upgrade levels and the skins, then pushed to the agent and the
 * stack. A ride raises playerAllStop, which holds steering and keeps the rider's pose until the
 * ride ends.
 */
#include "game/characters/player/Player.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/core/EnumNames.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "game/characters/CharacterModel.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/carrying/ObjShaker.h"
#include "game/characters/carrying/PlayerObjectTransportation.h"
#include "game/characters/player/JoystickPlayerMovement.h"
#include "game/characters/player/UIJoystick.h"
#include "game/core/save/DataManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/ui/hud/UI2DArrow.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/shop/UserSkinStat.h"
#include "game/ui/widgets/CanvasSetCam.h"

using namespace engine;

namespace VELMODEV::Component::Players {

namespace {

/// Towards the camera as well as up, so that nothing comes between it and the eye.
constexpr Vec3 kHeadCanvasOffset{-1.9f, 3.2f, -1.9f};
constexpr float kHeadCanvasYaw = 43.9f;

bool IsFree(const PlayerSkinData& skin) { return skin.costVideo == 0 && skin.costDia == 0; }

// The key of the free skin that goes with a stage, or 0 when the table has none. Two stages have
// fixed keys and skip the search; the others take the first free skin met whose key is no lower
// than the stage's number.
int FreeSkinOf(Stage stage) {
    constexpr int kStage6Skin = 5;
    constexpr int kStage7Skin = 8;
    if (stage == Stage::Stage6) return kStage6Skin;
    if (stage == Stage::Stage7) return kStage7Skin;
    for (const auto& [key, skin] : GameInfo::skinPackageDatas()) {
        if (key >= IntOf(stage) && skin.requireStage == stage && IsFree(skin)) return key;
    }
    return 0;
}

int OfficeValue(Upgrade type) {
    return GameInfo::GetUpgradeValue(type, DataManager::stageData().upgradeOfficeData.GetLevel(type));
}

} // namespace

// Defined here, where PlayerObjectTransportation is a complete type, as the unique_ptr to it needs
// for its deletion.
Player::Player() = default;
Player::~Player() = default;

bool Player::Owns(const Collider& collider) { return static_cast<bool>(collider.Sibling<Player>()); }

std::optional<Rect> Player::BodyOnScreen(const Camera& camera) const {
    std::optional<Rect> body;
    for (const Ref<Node>& part : GetNode().Children()) {
        // The carried stack hangs under the player like the body does, and would stretch the
        // rectangle upwards.
        if (objShaker && part == &objShaker->GetNode()) continue;
        const std::optional<Rect> drawn = DrawnOnScreen(*part, camera);
        if (!drawn) continue;
        const Vec2 low = body ? glm::min(body->min, drawn->min) : drawn->min;
        const Vec2 high = body ? glm::max(body->Max(), drawn->Max()) : drawn->Max();
        // A Rect takes its corner and its size: parts from (10, 20) to (30, 60) and from (5, 40)
        // to (25, 90) give the corner (5, 20) and the size (25, 70).
        body = Rect{low, high - low};
    }
    return body;
}

bool Player::StandsIn(const Collider& volume) {
    // The colliders of one node make one volume, as they do for its contacts: a counter is its front and its kerb.
    const Node& node = volume.GetNode();
    for (int index = 0; index < node.ComponentCount(); ++index) {
        const auto* part = dynamic_cast<const Collider*>(&node.ComponentAt(index));
        if (!part || !part->IsEnabled() || !part->isTrigger) continue;
        if (std::ranges::any_of(OverlapShape(part->WorldShape()),
                                [](const Ref<Collider>& collider) { return Owns(*collider); }))
            return true;
    }
    return false;
}

// The joystick is asked first, so the overlap queries run only once the player has stopped.
bool Player::StoppedIn(const Collider& volume) { return UIJoystick::Instance().Stopped() && StandsIn(volume); }

void Player::OnCreate() {
    _canvas->GetNode().SetPosition(GetNode().Position() + kHeadCanvasOffset).SetRotation(Euler(0, kHeadCanvasYaw, 0));
    _transportation = std::make_unique<PlayerObjectTransportation>(*this, objShaker, _canvas);
    _playermovement = Sibling<JoystickPlayerMovement>();
    _playermovement->Movement_Init(*this);
    playerCamera->SetActive(false);
}

void Player::OnStart() {
    _transportation->InitializeOnStart();
    // The skin may change here, and the bonuses are to be those of the one that is worn.
    ModelingInit();
    UserSkinStat::StatUpdate();
}

void Player::ModelingInit() {
    User& user = DataManager::user();
    const auto& skins = GameInfo::skinPackageDatas();
    // A paid skin stays on in any stage; a free one gives way to the free skin of the selected
    // stage.
    if (IsFree(skins.at(user.currentSkinNum))) {
        user.currentSkinNum = FreeSkinOf(user.SelectedStage);
        DataManager::SaveUser_Data(false);
    }
    CharacterModel::TakeOff(GetNode(), anim);
    anim = CharacterModel::PutOn(GetNode(), skins.at(user.currentSkinNum).skinCode).anim;
}

// Without an agent nothing is stored either, so movingSpeed() tells the speed last given to the
// agent.
void Player::movingSpeed(float speed) {
    if (!_playermovement || !_playermovement->_agent) return;
    _playermovement->_agent->speed = speed;
    _movingSpeed = speed;
}

void Player::maxCount(int count) {
    _maxCount = count;
    _transportation->MaxCount = count;
}

Task Player::PlayerMove(bool move) {
    co_await Until([this] { return !playerAllStop; });
    // Whatever else ends meanwhile, an interstitial for one, only the choice of a variant frees a player who faces it.
    const Ref<ProductionManager> director = ProductionManager::Existing();
    // The checks come after the wait, so they judge the moment the ride ends and not that of the
    // call. An open choice turns the call into switching off; a show that holds the camera leaves
    // the stick as it is.
    if (move && director && !director->isBuildingChoise) move = false;
    // Nor does anything free a player while a show holds the camera, such as the next tour that took it over as the
    // last one came home: the show frees them at its end, and a thumb held meanwhile would only turn them for a frame.
    if (move && director && director->mainCamera && director->mainCamera->MainCameraCanMove()) co_return;
    UIJoystick::Instance().MoveStick(move);
}

void Player::PlayerRideAttraction(bool play) {
    playerAllStop = play;
    _playermovement->PlayerRideAttraction(play);
    // When boarding, this call waits for playerAllStop to clear; until then that flag itself holds
    // the steering.
    PlayerMove(!play);

    const UIIndicator& hud = UIIndicator::Instance();
    hud._arrow2DObj->ArrowOff(play);
    if (CamChange) hud.CamChange->SetActive(play);
    // The rider may have left the shoulder view on, so it goes off with the ride whichever view
    // was chosen.
    if (!play) playerCamera->SetActive(false);
}

void Player::PlayerRideCamChange() { playerCamera->SetActive(!playerCamera->IsActiveSelf()); }

void Player::SetAnim(AnimState state, float /*duration*/) {
    // Kept even without an animator, since SetAnimState gives it again during a ride. The carriage
    // and ride parameters are read afresh here, so a change to either field shows only at the next
    // call.
    pose = state;
    if (!anim) return;
    anim->SetFloat(kAnimStateParameter, static_cast<float>(state));
    anim->SetBool(kCarriageStateParameter, _isCarriage);
    anim->SetFloat(kRideStateParameter, static_cast<float>(rideState));
}

void Player::SetAnimState() {
    // A speed boost can end during a ride, and must not stand the player up in the seat.
    if (playerAllStop) return SetAnim(pose);
    SetAnim(moving ? AnimState::isWalking : AnimState::isIdle);
}

void Player::ShowHappy() { SetAnim(AnimState::isDancing); }

void Player::StartMoving() {
    moving = true;
    SetAnimState();
}

void Player::StopMoveing() {
    moving = false;
    SetAnimState();
}

float Player::DefaultSpeed() const { return static_cast<float>(OfficeValue(Upgrade::Speed)) * 0.01f; }

void Player::PlayerSpeedSetting() {
    float passive = 0;
    for (const PlayerSkinData* owned : UserSkinStat::passivedatas()) passive += owned->passivePlayerSpeed;
    const float skin = UserSkinStat::GetPlayerSpeedUp(DataManager::user().currentSkinNum);
    // Upgrades count in hundredths and skins in percent points, all added before the boost
    // multiplies them: an upgrade value of 300, passives of 15 together, a worn skin of 20 and a
    // boost of 1.5 give 1.5 * (0.15 + 3 + 0.2) = 5.025. A new itemSpeed therefore needs another
    // call.
    movingSpeed(itemSpeed * (passive / 100 + (DefaultSpeed() + skin / 100)));
    SetAnimState();
}

void Player::PlayerPowerSetting() {
    maxCount(OfficeValue(Upgrade::Power) +
             Truncate(UserSkinStat::GetPlayerPowerUp(DataManager::user().currentSkinNum)));
    _transportation->SetMaxIcon(GetObjectCount());
    SetAnimState();
}

void Player::PlayerStateLevelUp(Upgrade type) {
    // The level goes up first, because the settings below read the new level's value.
    DataManager::stageData().upgradeOfficeData.Upgrade(type);
    if (type == Upgrade::Power) PlayerPowerSetting();
    if (type == Upgrade::Speed) PlayerSpeedSetting();
}

// Here the speed is in whole units, not hundredths. Both values last until PlayerSpeedSetting or
// PlayerPowerSetting works them out again.
void Player::PlayerCheat(int speed, int maxpower) {
    movingSpeed(itemSpeed * static_cast<float>(speed));
    _transportation->MaxCount = maxpower;
}

bool Player::PickUpObject(TrashType type, Node& item) { return _transportation->PickUpObject(type, item); }

bool Player::GetObject(TrashType type, Ref<Node>& item) { return _transportation->GetObject(type, item); }

bool Player::GetAllObject(TrashType type, std::vector<Ref<Node>>& items) {
    return _transportation->GetAllObject(type, items);
}

TrashType Player::GetTransportableObjectType() const { return _transportation->GetTransportableObjectType(); }

int Player::GetObjectCount() const { return _transportation->GetObjectCount(); }

int Player::GetTransportableObjectCount() {
    const int count = GetObjectCount();
    // SetAnimState passes _isCarriage on as it stands, so the carrying pose ends only if that flag
    // is already cleared.
    if (count == 0) SetAnimState();
    return count;
}

} // namespace VELMODEV::Component::Players
