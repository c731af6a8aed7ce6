#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/player/JoystickPlayerMovement.h"
#include "game/characters/player/PlayerRideAttractionTrigger.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/progression/ads/InterstitialAd.h"
#include "game/ui/developer/Cheat.h"
#include "tests/support/GameTest.h"
#include "tests/support/Hull.h"

/// Where on the ground whatever is drawn under `node` stands.
inline std::vector<engine::Vec3> DrawnUnder(const engine::Node& node) {
    std::vector<engine::Vec3> points;
    for (const engine::Ref<engine::MeshRenderer>& renderer : node.GetAllInChildren<engine::MeshRenderer>()) {
        if (!renderer->mesh) continue;
        for (const engine::PackedVertex& vertex : renderer->mesh->Vertices())
            points.push_back(engine::Flat(renderer->GetNode().ToWorld(vertex.position)));
    }
    return points;
}

/// The edge of what is drawn at `points` on the ground, seen from above: a point every `apart` along its outline.
inline std::vector<engine::Vec3> OutlineOf(const std::vector<engine::Vec3>& points, float apart) {
    if (points.empty()) return {};
    std::vector<engine::Vec2> plan;
    plan.reserve(points.size());
    for (const engine::Vec3& point : points) plan.emplace_back(point.x, point.z);
    const std::vector<engine::Vec2> hull = HullOf(plan);
    std::vector<engine::Vec3> outline;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const engine::Vec2 from = hull[i];
        const engine::Vec2 to = hull[(i + 1) % hull.size()];
        const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / apart)));
        for (int step = 0; step < steps; ++step) {
            const engine::Vec2 at = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
            outline.emplace_back(at.x, 0, at.y);
        }
    }
    return outline;
}

/// Whether `at` lies within an outline that `OutlineOf` gave.
inline bool Within(const std::vector<engine::Vec3>& outline, engine::Vec3 at) {
    if (outline.size() < 3) return false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const engine::Vec3 edge = outline[(i + 1) % outline.size()] - outline[i];
        const engine::Vec3 off = at - outline[i];
        if (edge.x * off.z - edge.z * off.x < 0) return false;
    }
    return true;
}

/// How far along a walk from `from` heading `push` the middle of a body of `radius` first comes within `radius` of
/// what is drawn at `points`; none when it never does.
inline std::optional<float> FirstMeets(const std::vector<engine::Vec3>& points, engine::Vec3 from, engine::Vec3 push,
                                       float radius) {
    std::optional<float> first;
    for (const engine::Vec3& point : points) {
        const engine::Vec3 off = point - from;
        const float along = glm::dot(off, push);
        const float across = glm::length(off - push * along);
        if (across >= radius) continue;
        const float meets = along - std::sqrt(radius * radius - across * across);
        if (meets >= 0 && (!first || meets < *first)) first = meets;
    }
    return first;
}

/// The flat distance from `at` to the nearest of `points`.
inline float Nearest(const std::vector<engine::Vec3>& points, engine::Vec3 at) {
    float nearest = std::numeric_limits<float>::max();
    for (const engine::Vec3& point : points) nearest = std::min(nearest, glm::distance(point, at));
    return nearest;
}

/// A park of the parameter's number, for walks that a test steers straight up to something.
class FinishedParkAlone : public GameTest, public testing::WithParamInterface<int> {
protected:
    /// What a pad or a table takes to answer a player who has come to it: its first still step, and a few frames to
    /// spare.
    static constexpr float kAnswer = 0.25f;

    /// The park with every pad paid, nobody else about, no ride to board on the way, no ad to come up in front of it
    /// and stand the park still halfway through a walk, the joystick's steering switched off. It gives one of the
    /// visitors that were about, switched off too, for a test that wants one.
    engine::Ref<VELMODEV::VisitorUnit> PlayFinished() {
        using namespace VELMODEV;
        framesPerSecond = 30;
        Play(Stage{GetParam()});
        Cheat::StageToMoveBTN(false);
        AwaitStage();
        Run(2);
        // The ads that come up every so often would hold a walk still where nothing holds it, and what a walk meets
        // would hang on how long the park had run before it.
        Ads::InterstitialAd::Instance().StopInterstitialAdLoop();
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
