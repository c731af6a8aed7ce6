#pragma once

#include "engine/async/Task.h"
#include "game/characters/Fwd.h"
#include "game/facilities/PadShadow.h"
#include "game/facilities/TrashType.h"
#include "game/ui/hud/UIMessege.h"

namespace VELMODEV {

/// A bin. It takes everything that is carried to it except goods boxes.
class TrashBox : public engine::Component, public PadShadow {
public:
    static constexpr const char* playerLayer = "Player";
    /// The name of a bin's picture among the stage's sprites.
    static constexpr const char* kPicture = "TrashBox_Icon";

    /// From the bin to where workers stand.
    engine::Vec3 _clearPosition = engine::kZero;

    /// Whether a player's stack of this kind goes into a bin: everything but goods boxes.
    static bool Takes(TrashType kind) { return kind != TrashType::None && kind != TrashType::GoodsBox; }

    engine::Vec3 GetClearPosition() const { return GetNode().Position() + _clearPosition; }
    /// Empties a worker's stack, which is shown under `trf`.
    engine::Task ClearAllTowel(engine::Ref<engine::Node> trf, engine::Ref<MoveWorker> worker);

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Task Dump(TrashType kind);
    engine::Task Swallow(engine::Node& item);

    bool isStop = false;
    Refusal refusal = Refusal::Lasting();
};

} // namespace VELMODEV
