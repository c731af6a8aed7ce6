#pragma once

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "game/characters/player/JoystickPlayerMovement.h"
#include "game/characters/player/PlayerRideAttractionTrigger.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/ui/developer/Cheat.h"
#include "tests/support/GameTest.h"

/// A park of the parameter's number, for walks that a test steers straight up to something.
class FinishedParkAlone : public GameTest, public testing::WithParamInterface<int> {
protected:
    /// What a pad or a table takes to answer a player who has come to it: its first still step, and a few frames to
    /// spare.
    static constexpr float kAnswer = 0.25f;

    /// The park with every pad paid, nobody else about, no ride to board on the way, the joystick's steering
    /// switched off. It gives one of the visitors that were about, switched off too, for a test that wants one.
    engine::Ref<VELMODEV::VisitorUnit> PlayFinished() {
        using namespace VELMODEV;
        framesPerSecond = 30;
        Play(Stage{GetParam()});
        Cheat::StageToMoveBTN(false);
        AwaitStage();
        Run(2);
        for (const engine::Ref<VisitorSpawner>& spawner : engine::CurrentScene().FindAll<VisitorSpawner>())
            spawner->SetEnabled(false);
        engine::Ref<VisitorUnit> kept;
        for (const engine::Ref<VisitorUnit>& visitor : engine::CurrentScene().FindAll<VisitorUnit>()) {
            visitor->GetNode().SetActive(false);
            if (!kept) kept = visitor;
        }
        for (const engine::Ref<PlayerRideAttractionTrigger>& pad :
             engine::CurrentScene().FindAll<PlayerRideAttractionTrigger>())
            if (const engine::Ref<engine::Collider> volume = pad->Sibling<engine::Collider>())
                volume->SetEnabled(false);
        Player::Instance().Sibling<JoystickPlayerMovement>()->SetEnabled(false);
        return kept;
    }
};
