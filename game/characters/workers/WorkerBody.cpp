/*
 * Changes a worker's model and keeps its pose across the change. SetAnim remembers the state even
 * when there is no animator, and Wear applies it again to the animator of the new model.
 */
#include "game/characters/workers/WorkerBody.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/characters/CharacterModel.h"
#include "game/characters/workers/WorkerAttribute.h"
#include "game/core/save/DataManager.h"
#include "game/core/tables/GameInfo.h"

using namespace engine;

namespace VELMODEV {

void WorkerBody::OnCreate() {
    navMeshAgent = Sibling<NavAgent>();
    attribute = Sibling<WorkerAttribute>();
    // An animator that is already set wins over the one from the attribute.
    if (!anim) anim = attribute->anim;
}

void WorkerBody::SetAnim(WorkerAnimState _state) {
    currentAnimState = _state;
    if (!anim) return;
    anim->SetFloat(kAnimStateParameter, static_cast<float>(_state));
    anim->SetBool(kCarriageStateParameter, _isCarriage);
}

void WorkerBody::InitailizeAnim() { CharacterModel::TakeOff(GetNode(), anim); }

Node& WorkerBody::Wear(const std::string& modelName) {
    InitailizeAnim();
    anim = CharacterModel::PutOn(GetNode(), modelName).anim;
    SetAnim(currentAnimState);
    return anim->GetNode();
}

std::string WorkerBody::ModelNameOf(int row) {
    // Both lookups use at(), so a row or stage outside the table throws instead of reading past
    // its end.
    return GameInfo::workerStatDatas().at(row).modelings.at(
        static_cast<std::size_t>(DataManager::user().SelectedStage));
}

} // namespace VELMODEV
