#pragma once

#include <array>
#include <cmath>
#include <limits>

#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/UIJoystick.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/bot/Thumb.h"

/// The real game, with the player walked by the joystick as a thumb would.
class WalkingTest : public GameTest {
protected:
    static engine::Vec3 Here() { return VELMODEV::Player::Instance().GetNode().Position(); }

    /// From a standstill at `start`, holds the joystick along `heading` for `frames` frames, or until the player has
    /// gone `far` from where it started or has not stirred for `still` frames running, and lets go. It says where the
    /// player ended. A walk that the joystick did not take up at all, under a passing toast, is tried again.
    engine::Vec3 Walk(engine::Vec3 start, engine::Vec3 heading, int frames,
                      float far = std::numeric_limits<float>::infinity(), int still = -1) {
        for (int attempt = 0;; ++attempt) {
            thumb.Lift();
            Step();
            VELMODEV::Player::Instance().Sibling<engine::NavAgent>()->Warp(start);
            Step();
            const engine::Vec3 from = Here();
            engine::Vec3 last = from;
            int unstirred = 0;
            bool taken = false;
            for (int frame = 0;
                 frame < frames && glm::distance(engine::Flat(Here()), engine::Flat(from)) < far && unstirred != still;
                 ++frame) {
                thumb.Steer(heading);
                Step();
                taken = taken || VELMODEV::UIJoystick::Instance().isDragging;
                unstirred = glm::distance(Here(), last) < 1e-4f ? unstirred + 1 : 0;
                last = Here();
            }
            thumb.Lift();
            Step();
            if (taken || attempt == kAttempts) return Here();
            Run(0.5f);
        }
    }

    /// The ways a thumb drags by habit, on the ground: along the screen's axes and its diagonals, in turn round the
    /// screen, starting with right.
    static std::array<engine::Vec3, 8> ScreenDrags() {
        const engine::Node& camera = engine::Camera::Main()->GetNode();
        const engine::Vec3 right = engine::Normalized(engine::Flat(camera.Right()));
        const engine::Vec3 up = engine::Normalized(engine::Flat(camera.Forward()));
        std::array<engine::Vec3, 8> drags;
        for (std::size_t turn = 0; turn < drags.size(); ++turn) {
            const float angle = static_cast<float>(turn) * glm::radians(45.0f);
            drags[turn] = engine::Normalized(right * std::cos(angle) + up * std::sin(angle));
        }
        return drags;
    }

    static constexpr int kAttempts = 4;

    playtest::Thumb thumb;
};
