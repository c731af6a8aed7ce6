/*
 * Moves pooled bodies on and off their wearers, and keeps a roster for the run of those that are
 * enabled. PutOn and TakeOff are the two ends of a loan from the object pool. ForEachShown reads
 * the roster that OnEnable and OnDisable keep, so a body is visited only between those two calls.
 */
#include "game/characters/CharacterModel.h"

#include "engine/animation/Animator.h"
#include "engine/core/PerRun.h"
#include "engine/core/Roster.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/pool/ObjectPool.h"

using namespace engine;

namespace VELMODEV {

void CharacterModel::Reset() {
    Node& body = GetNode();
    anim = Sibling<Animator>();
    attachPoint_origin = body.Find("AttachPoint");
    // Only the origin is made when the search finds none; the other points keep whatever their
    // search returns.
    if (!attachPoint_origin) attachPoint_origin = body.AddChild("AttachPoint");
    attachPoint_Head = body.FindDescendant("Head");
    attachPoint_Chest = body.FindDescendant(ExtensionMethods::attachPointPelvis);
    attachPoint_LHand = body.FindDescendant("Hand_L_AttachPoint");
    attachPoint_RHand = body.FindDescendant("Hand_R_AttachPoint");
    attachPoint_LFoot = body.FindDescendant("Foot_L_AttachPoint");
    attachPoint_RFoot = body.FindDescendant("Foot_R_AttachPoint");
}

CharacterModel& CharacterModel::PutOn(Node& wearer, const std::string& templateName) {
    Node& model = ObjectPool::Instance().GetObjectFromPool(templateName);
    model.SetParent(wearer);
    model.ResetLocalPose();
    // The skin shop leaves the models that it has shown on a layer of its own.
    model.SetLayerOfTree(wearer.layer);
    model.SetActive(true);
    return *model.Get<CharacterModel>();
}

void CharacterModel::TakeOff(const Node& wearer, Ref<Animator>& anim) {
    // Only a model still under this wearer goes back to the pool, but the reference is cleared
    // either way.
    if (anim && anim->GetNode().IsUnder(wearer)) ObjectPool::Instance().ReturnObjectToPool(anim->GetNode());
    anim = nullptr;
}

void CharacterModel::ForEachShown(const std::function<void(CharacterModel&)>& visit) {
    PerRun<Roster<CharacterModel>>().ForEach(visit);
}

void CharacterModel::OnEnable() { PerRun<Roster<CharacterModel>>().Add(*this); }
void CharacterModel::OnDisable() { PerRun<Roster<CharacterModel>>().Remove(*this); }

} // namespace VELMODEV
