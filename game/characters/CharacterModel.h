#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "game/characters/Fwd.h"

namespace engine {
class Animator;
}

namespace VELMODEV {

/// The places on a body where things are worn or held.
struct AttachPoints {
    engine::Ref<engine::Node> attachPoint_origin;
    engine::Ref<engine::Node> attachPoint_Head;
    engine::Ref<engine::Node> attachPoint_Chest;
    engine::Ref<engine::Node> attachPoint_RHand;
    engine::Ref<engine::Node> attachPoint_LHand;
    engine::Ref<engine::Node> attachPoint_RFoot;
    engine::Ref<engine::Node> attachPoint_LFoot;
};

/// On the root of every pooled body that a player, a visitor or a worker can wear.
class CharacterModel : public engine::Component, public AttachPoints {
public:
    engine::Ref<engine::Animator> anim;

    /// Finds the animator and the attach points of a finished model by their names.
    void Reset();

    /// Takes the named model from the pool and shows it on `wearer`.
    static CharacterModel& PutOn(engine::Node& wearer, const std::string& templateName);
    /// Gives the model that `anim` moves back to the pool, and clears `anim`. A model that a stage load has already
    /// taken back is left alone, since somebody else may be wearing it by now.
    static void TakeOff(const engine::Node& wearer, engine::Ref<engine::Animator>& anim);
    /// Visits every body that is shown.
    static void ForEachShown(const std::function<void(CharacterModel&)>& visit);

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace VELMODEV
