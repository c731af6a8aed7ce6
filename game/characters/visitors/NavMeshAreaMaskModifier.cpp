/*
 * Sets or clears one area's bit in the sibling agent's mask: Water, value 3, is 1 << 3, or 8.
 * Without an agent nothing happens.
 */
#include "game/characters/visitors/NavMeshAreaMaskModifier.h"

#include "engine/navigation/NavAgent.h"

using namespace engine;

namespace VELMODEV {

void NavMeshAreaMaskModifier::OnCreate() { _navMeshAgent = Sibling<NavAgent>(); }

void NavMeshAreaMaskModifier::AddAreaToMask(Areas area) {
    if (_navMeshAgent) _navMeshAgent->areaMask |= GetAreaMask(area);
}

void NavMeshAreaMaskModifier::RemoveAreaFromMask(Areas area) {
    if (_navMeshAgent) _navMeshAgent->areaMask &= ~GetAreaMask(area);
}

} // namespace VELMODEV
