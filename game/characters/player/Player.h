#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "game/characters/AnimStates.h"
#include "game/core/Enums.h"
#include "game/core/Fwd.h"
#include "game/core/Singleton.h"
#include "game/facilities/Fwd.h"
#include "game/ui/Fwd.h"

namespace engine {
class Animator;
class Camera;
} // namespace engine

namespace VELMODEV::Component::Players {

/// The character that the user steers: its speed, what it carries, its skin and its pose.
class Player : public Singleton<Player> {
public:
    Player();
    ~Player() override;

    /// How tall the figure is drawn from its feet, in the tallest of its skins and on the tallest of its rides.
    static constexpr float kFigureHeight = 1.8f;

    /// The multiplier of a speed boost.
    float itemSpeed = 1;
    RideState rideState = RideState::None;
    /// Of the skin model now worn.
    engine::Ref<engine::Animator> anim;
    engine::Ref<ObjShaker> objShaker;
    engine::Ref<engine::Node> particleDust;
    engine::Ref<CanvasSetCam> _canvas;
    /// The over-the-shoulder view of a ride.
    engine::Ref<engine::Node> playerCamera;
    /// Whether a ride offers that view.
    bool CamChange = true;
    engine::Ref<JoystickPlayerMovement> _playermovement;
    bool moving = false;
    std::unique_ptr<PlayerObjectTransportation> _transportation;
    /// On a ride: touches, steering, PlayerMove and the camera's scripted moves all wait.
    bool playerAllStop = false;
    bool _isCarriage = false;

    /// Whether a collider is the player's.
    static bool Owns(const engine::Collider& collider);
    /// Whether a volume, as it is now, holds the player. A contact alone may be one that the physics step found
    /// along the way a walk has just come, past the volume and on.
    static bool StandsIn(const engine::Collider& volume);
    /// Whether the player has stopped in a volume. Whatever answers a player who stops on it asks this.
    static bool StoppedIn(const engine::Collider& volume);
    /// Where the figure is drawn on the screen, without the tower of what it carries over the head; none when it is
    /// not in front of the camera.
    std::optional<engine::Rect> BodyOnScreen(const engine::Camera& camera) const;

    float movingSpeed() const { return _movingSpeed; }
    void movingSpeed(float speed);
    int maxCount() const { return _maxCount; }
    void maxCount(int count);

    /// Switches steering on or off in the next frame in which the player is not riding. The last call wins, except
    /// that nothing switches it on while the choice of a variant is open or a show holds the camera: those free the
    /// player themselves when they end.
    engine::Task PlayerMove(bool move);
    void PlayerRideAttraction(bool play);
    void PlayerRideCamChange();

    /// The duration has no effect.
    void SetAnim(AnimState state, float duration = 0);
    /// Walking or idle, whichever is true. A rider keeps the pose that the ride gave.
    void SetAnimState();
    void ShowHappy();
    void StartMoving();
    void StopMoveing();

    void PlayerSpeedSetting();
    void PlayerPowerSetting();
    /// The part of the speed that the office's upgrades give.
    float DefaultSpeed() const;
    void PlayerStateLevelUp(Enums::Upgrade type);
    void PlayerCheat(int speed, int maxpower);

    bool PickUpObject(TrashType type, engine::Node& item);
    /// Pops the top item when the stack is of that kind.
    bool GetObject(TrashType type, engine::Ref<engine::Node>& item);
    bool GetAllObject(TrashType type, std::vector<engine::Ref<engine::Node>>& items);
    TrashType GetTransportableObjectType() const;
    int GetObjectCount() const;
    /// The same count; an empty stack also drops the carrying pose.
    int GetTransportableObjectCount();

private:
    void OnCreate() override;
    void OnStart() override;

    void ModelingInit();

    float _movingSpeed = 0;
    int _maxCount = 0;
    AnimState pose = AnimState::isIdle;
};

} // namespace VELMODEV::Component::Players
