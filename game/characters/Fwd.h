/*
 * Declares types without defining them, so that headers can refer to them without including one
 * another. The using lines lift nested names into VELMODEV, and the three enums called AnimState
 * get separate aliases there because their own names would clash. Code that uses a class's members
 * or size, or an enumerator, needs the defining header.
 */
#pragma once

namespace VELMODEV {

namespace Animation::Customer {
// A scoped enum declared without a base has int beneath it and is complete already, so it can be
// passed by value. Its definition must keep that same underlying type.
enum class AnimState;
class VisitorAnimController;
} // namespace Animation::Customer

namespace Component::Cameras {
class CameraMovement;
class MainCamera;
} // namespace Component::Cameras

namespace Component::Players {
enum class AnimState;
class Player;
class PlayerObjectTransportation;
} // namespace Component::Players

namespace Component::Stackable {
class ObjShaker;
class Trashes;
} // namespace Component::Stackable

namespace Component::Visitors {
class VisitorSpawner;
} // namespace Component::Visitors

namespace Component::Worker {
enum class AnimState;
class WorkerSet;
} // namespace Component::Worker

using Animation::Customer::VisitorAnimController;
using Component::Cameras::CameraMovement;
using Component::Cameras::MainCamera;
using Component::Players::Player;
using Component::Players::PlayerObjectTransportation;
using Component::Stackable::ObjShaker;
using Component::Stackable::Trashes;
using Component::Visitors::VisitorSpawner;
using Component::Worker::WorkerSet;

using PlayerAnimState = Component::Players::AnimState;
using VisitorAnimState = Animation::Customer::AnimState;
using WorkerAnimState = Component::Worker::AnimState;

enum class IconType;
enum class RideState;

class CharacterModel;
class FacilityBehindSubSystem;
class FacilityBehindSystem;
class JoystickPlayerMovement;
class MaintenanceWorker;
class MoveWorker;
class NavMeshAreaMaskModifier;
class PlayerRideAttractionTrigger;
class TargetAlphaController;
class UIJoystick;
class UsableObjController;
class VisitorUI;
class VisitorUnit;
class WorkerAreaManager;
class WorkerAttribute;
class WorkerStaff;
class ZoomInOut;

} // namespace VELMODEV
