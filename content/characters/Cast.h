#pragma once

#include "engine/scene/Node.h"
#include "game/characters/Fwd.h"
#include "game/core/Enums.h"

// Puts the people of a park, and the camera that watches them, into a stage scene. Positions are in the parent's space.
namespace content {

/// The radius of the ball, resting on the ground, with which a character touches trigger volumes.
inline constexpr float kBodyRadius = 0.3f;

/// How much further in front of its feet than the first park's ringmaster the park's own figure stands over the ground
/// on the screen, in metres along the ground; less than nothing for a shorter figure. Whatever answers a figure that
/// stands over its picture from in front, and lets go of one clear of it, reaches that much further towards the camera.
float FigureReach(VELMODEV::Enums::Stage stage);

/// Add the player before the camera rig.
VELMODEV::Player& AddPlayer(engine::Node& parent, engine::Vec3 position);
/// The follow camera, and the fading of facilities that hide the player.
VELMODEV::MainCamera& AddCameraRig(engine::Node& parent);
/// Visitors appear at `entrance` and vanish at `exit`. Both must be on the navigation mesh, and should be out of sight.
VELMODEV::VisitorSpawner& AddVisitorSpawner(engine::Node& parent, engine::Vec3 entrance, engine::Vec3 exit);

struct WorkerPlot {
    VELMODEV::WorkType type{};
    VELMODEV::WorkCount slot{};
    /// Of its pads.
    engine::Vec3 position = engine::kZero;
    /// From the pads to where it rests, facing the camera.
    engine::Vec3 homeOffset{0, 0, 1.3f};
    /// It works anywhere within this distance of its pads. The default takes in a whole park.
    float searchRadius = 100;
    /// Its pads take turns at `position` and at a place beside it on the screen, to the right or else to the left.
    bool pairedOnTheLeft = false;
};

/// A hire slot with the pads that the selected stage's trigger table lists for it.
VELMODEV::WorkerSet& AddWorkerSlot(engine::Node& parent, const WorkerPlot& plot);

/// The floating joystick, which takes every touch that reaches it: make it the first child of an overlay canvas.
VELMODEV::UIJoystick& AddJoystick(engine::Node& canvas);

/// Every character, skin and carried thing, and the rules of which physics layers meet.
void RegisterCharacters();

} // namespace content
