/*
 * Fills a repair gauge while someone able to repair stands on the pad. Entering puts them on a
 * list, each stay call adds progress by skill and frame time, and a full gauge hides the pad and
 * reports the repair to MaintenanceSystem. Leaving does not empty the gauge, so a half-done repair
 * can be continued later.
 */
#include "game/facilities/upkeep/MaintenanceTrigger.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/characters/player/Player.h"
#include "game/characters/workers/MaintenanceWorker.h"
#include "game/core/Vibration.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/Facility.h"
#include "game/facilities/upkeep/MaintenanceSystem.h"

using namespace engine;

namespace VELMODEV {

namespace {

/// How fast someone repairs, the player being 1.
float SkillOf(const Collider& other) {
    if (Player::Owns(other)) return 1;
    // Zero marks a collider that cannot repair: it is kept off the list and adds nothing to the
    // gauge.
    return other.Sibling<MaintenanceWorker>() ? 0.4f : 0.0f;
}

} // namespace

void MaintenanceTrigger::OnCreate() {
    const Node& root = GetNode().Parent()->Parent();
    maintenanceSystem = root.Get<MaintenanceSystem>();
    _facility = root.Get<Facility>();
    RememberShadowScale();
}

void MaintenanceTrigger::OnEnable() {
    // With a _maxWaitingVisitor of 4 this is 1.5 + 0.5 * 3 = 3 seconds for the player, or 3 / 0.4
    // = 7.5 for a lone worker.
    repairTime = baseTime + perPersonIncrement * static_cast<float>(_facility->_building->_maxWaitingVisitor - 1);
}

void MaintenanceTrigger::OnDisable() {
    // A hidden pad hears of nobody leaving.
    triggeredList.clear();
    vibrationTimer = 0;
    ResetShadow();
}

void MaintenanceTrigger::ResetGauge() { _gaugeImage->fillAmount = 0; }

void MaintenanceTrigger::OnTriggerEnter(Collider& other) {
    if (SkillOf(other) == 0) return;
    // Keeps one entry per node, even if several colliders of the same node enter.
    if (std::ranges::count(triggeredList, Ref(other.GetNode())) == 0) triggeredList.emplace_back(other.GetNode());
    if (Player::Owns(other)) SwellShadow();
}

void MaintenanceTrigger::OnTriggerStay(Collider& other) {
    if (triggeredList.empty()) return;
    if (Player::Owns(other)) TickVibration();

    // Each repairer's call adds its own share, so the player and one worker together fill it at
    // 1.4 times the player's speed.
    _gaugeImage->fillAmount = std::min(_gaugeImage->fillAmount + SkillOf(other) * DeltaTime() / repairTime, 1.0f);
    if (_gaugeImage->fillAmount < 1) return;
    GetNode().SetActive(false);
    maintenanceSystem->MaintenanceClear();
}

void MaintenanceTrigger::TickVibration() {
    vibrationTimer += DeltaTime();
    if (vibrationTimer < Vibration::vibrationInterval) return;
    vibrationTimer = 0;
    Vibration::Vibrate();
}

void MaintenanceTrigger::OnTriggerExit(Collider& other) {
    std::erase(triggeredList, &other.GetNode());
    if (Player::Owns(other)) RelaxShadow();
    if (triggeredList.empty()) vibrationTimer = 0;
}

} // namespace VELMODEV
