/*
 * Swings a door open when a player or worker enters its trigger and shuts it when they are gone.
 * OnTriggerEnter starts the swing, the end of the swing starts CloseWhenClear, and that routine
 * searches around the hinge until it finds nobody.
 */
#include "game/facilities/Door.h"

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/physics/Queries.h"
#include "game/core/sound/SFX.h"
#include "game/core/sound/SoundManager.h"

using namespace engine;

namespace VELMODEV {

void Door::OnTriggerEnter(Collider& other) {
    constexpr float kOpenYaw = 120;
    const Node& walker = other.GetNode();
    const bool isPlayer = walker.layer == LayerNamed("Player");
    if (!isPlayer && walker.layer != LayerNamed("Worker")) return;

    Node& hinge = GetNode();
    SoundManager::PlaySFXOneShot(SFX::SE_Door_v2, hinge.Position());
    const float side = glm::dot(hinge.Forward(), Normalized(walker.Position() - hinge.Position()));
    // The sign tells which side the walker is on: in front of the hinge it turns to 120 degrees,
    // behind it to -120.
    if (side == 0) return;

    hinge.layer = LayerNamed("DoorOpen");
    const LayerMask watched = LayerMask::Of({isPlayer ? "Player" : "Worker"});
    SwingTo(side > 0 ? kOpenYaw : -kOpenYaw).OnComplete([this, watched] {
        // Ends an earlier watch, so that two cannot close the same door.
        ie.Stop();
        ie = CloseWhenClear(watched);
    });
}

tween::Tween Door::SwingTo(float yaw) {
    swing.Kill();
    swing = tween::LocalRotate(GetNode(), {0, yaw, 0}, 0.2f).SetEase(Ease::Linear);
    return swing;
}

Routine Door::CloseWhenClear(LayerMask watched) {
    do {
        while ((elapsedTime += DeltaTime()) < detectionInterval) co_await NextFrame();
        elapsedTime = 0;
        // Looks for the watched layer once per interval, not in every frame.
        co_await NextFrame();
    } while (!OverlapSphere(GetNode().Position(), searchRadius, watched, 1).empty());

    GetNode().layer = LayerNamed("Door");
    SoundManager::PlaySFXOneShot(SFX::SE_DoorClose_v1, GetNode().Position());
    SwingTo(0);
}

} // namespace VELMODEV
