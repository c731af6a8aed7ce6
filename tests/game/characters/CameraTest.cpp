#include <functional>

#include "content/kit/Outlines.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/camera/FacilityBehindSystem.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/camera/TargetAlphaController.h"
#include "game/characters/camera/ZoomInOut.h"
#include "game/characters/player/Player.h"
#include "game/core/save/StageData.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/Facility.h"
#include "game/facilities/shops/StaffRoom.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "tests/game/characters/CastTest.h"

using namespace engine;
using namespace VELMODEV;

namespace {

class CameraWork : public CastTest {
protected:
    static MainCamera& Rig() { return ProductionManager::Instance().mainCamera; }
    static float Size() { return Camera::Main()->orthographicSize; }
    static bool IsLookingAt(Vec3 point) {
        return glm::distance(Rig().GetNode().Position(), point + MainCamera::kOffset) < 0.01f;
    }
    static Node& Marker(Vec3 fromPlayer) { return Node::Create("Marker").SetPosition(Here() + fromPlayer); }
};

TEST_F(CameraWork, ATourFreezesThePlayerVisitsItsPointAndComesBack) {
    Enter();
    Node& sight = Marker({10, 0, 0});
    const Task tour = Rig().CameraWork(1, 1, false, true, {sight});

    Run(1.2f);
    EXPECT_TRUE(IsLookingAt(sight.Position()));
    EXPECT_FLOAT_EQ(Size(), 4.5f);
    EXPECT_FALSE(CanSteer());

    Run(1.7f);
    EXPECT_TRUE(tour.IsRunning());
    Run(0.2f);
    EXPECT_FALSE(tour.IsRunning());
    EXPECT_TRUE(IsLookingAt(Here()));
    EXPECT_FLOAT_EQ(Size(), 5.5f);
    EXPECT_TRUE(CanSteer());
}

TEST_F(CameraWork, AThumbHeldOverATourWalksOnWhenItEndsWithTheCameraOnThePlayer) {
    constexpr Vec2 kUpTheScreen{0, 80};
    Enter();
    Node& sight = Marker({10, 0, 0});
    const auto tourWhile = [&](const std::function<void()>& meanwhile) {
        const Task tour = Rig().CameraWork(0.5f, 0.5f, false, false, {sight});
        Step();
        const Vec3 frozen = Here();
        meanwhile();
        ASSERT_TRUE(RunUntil([&] { return !tour.IsRunning(); }));
        EXPECT_EQ(Here(), frozen);
        // The thumb has not moved since the show began.
        ASSERT_TRUE(RunUntil(CanSteer, 0.1f));
        Run(0.5f);
        EXPECT_GT(glm::distance(Here(), frozen), 1);
        EXPECT_TRUE(IsLookingAt(Here()));
        Touch(Phase::Up);
    };

    Steer(kUpTheScreen);
    tourWhile([] {});
    tourWhile([&] {
        Run(0.3f);
        Steer(-kUpTheScreen);
    });
}

TEST_F(CameraWork, ATourThatTakesOverFromAnotherAsItComesHomeLeavesAHeldThumbAloneUntilItEnds) {
    constexpr Vec2 kUpTheScreen{0, 80};
    Enter();
    Steer(kUpTheScreen);
    Run(0.3f);
    const Task first = Rig().CameraWork(0.5f, 0.5f, false, false, {Marker({10, 0, 0})});
    const Task second = Rig().CameraWork(0.5f, 0.5f, false, false, {Marker({0, 0, 10})});
    Step(2);
    // The thumb swings round while the camera is away.
    Touch(Phase::Move, -kUpTheScreen);
    const Vec3 frozen = Here();
    const Vec3 facing = ThePlayer().GetNode().Forward();
    ASSERT_TRUE(RunUntil([&] { return !first.IsRunning(); }));
    ASSERT_TRUE(RunUntil([&] { return !second.IsRunning(); }));
    EXPECT_LT(glm::distance(ThePlayer().GetNode().Forward(), facing), 1e-4f) << "the player turned between the tours";
    EXPECT_LT(glm::distance(Here(), frozen), 1e-3f);

    ASSERT_TRUE(RunUntil(CanSteer, 0.1f));
    Run(0.5f);
    EXPECT_LT(glm::dot(Here() - frozen, facing), -1)
        << "the held thumb did not walk its new way once the camera was back";
    Touch(Phase::Up);
}

TEST_F(CameraWork, ToursWaitForARideAndForEachOther) {
    Enter();
    Node& first = Marker({10, 0, 0});
    Node& second = Marker({0, 0, 10});
    ThePlayer().PlayerRideAttraction(true);
    const Task firstTour = Rig().CameraWork(1, 1, false, false, {first});
    const Task secondTour = Rig().CameraWork(1, 1, false, false, {second});
    Run(1);
    EXPECT_TRUE(IsLookingAt(Here()));

    ThePlayer().PlayerRideAttraction(false);
    Run(1);
    EXPECT_TRUE(IsLookingAt(first.Position()));
    ASSERT_TRUE(RunUntil([&] { return !firstTour.IsRunning(); }));
    Run(1);
    EXPECT_TRUE(IsLookingAt(second.Position()));
    EXPECT_FALSE(CanSteer());
    ASSERT_TRUE(RunUntil(CanSteer));
    EXPECT_FALSE(secondTour.IsRunning());
}

TEST_F(CameraWork, AVisitFollowsAWorkerWhoMovesAndThenReturns) {
    Enter();
    Node& worker = Marker({5, 0, 5});
    Rig().TrackingCameraWork(worker);
    Run(0.5f);
    worker.SetPosition(worker.Position() + kRight);
    Step();
    EXPECT_TRUE(IsLookingAt(worker.Position()));
    EXPECT_FALSE(ProductionManager::Instance().staffCamMove);

    ASSERT_TRUE(RunUntil(CanSteer, 2));
    EXPECT_TRUE(IsLookingAt(Here()));
    EXPECT_TRUE(ProductionManager::Instance().staffCamMove);
}

TEST_F(CameraWork, ANewZoomReplacesTheRunningOne) {
    Enter();
    ZoomInOut& zoom = Node::Create("Zoom").Add<ZoomInOut>();
    zoom.ZoomOut();
    Run(3);
    EXPECT_FLOAT_EQ(Size(), 10.5f);
    zoom.Zoom(true);
    Run(9);
    EXPECT_FLOAT_EQ(Size(), 4.5f);
}

/// How much of the player's figure, as the camera draws it, the meshes of a model that are nearer the camera cover: of
/// each mesh, the outline round its vertices in front of the player.
float ShareOfThePlayerHiddenBy(const std::vector<Ref<MeshRenderer>>& meshes, Vec3 feet) {
    const Camera& camera = *Camera::Main();
    const Vec3 forward = camera.GetNode().Forward();
    std::vector<Vec2> figure;
    for (int corner = 0; corner < 8; ++corner) {
        const Bounds box{feet - Vec3{0.3f, 0, 0.3f}, feet + Vec3{0.3f, Player::kFigureHeight, 0.3f}};
        figure.emplace_back(camera.WorldToScreen(box.Corner(corner)));
    }
    const content::Outline drawn = content::ConvexHull(std::move(figure));
    float hidden = 0;
    for (const Ref<MeshRenderer>& mesh : meshes) {
        std::vector<Vec2> nearer;
        for (const PackedVertex& vertex : mesh->mesh->Vertices()) {
            const Vec3 at = mesh->GetNode().ToWorld(vertex.position);
            if (glm::dot(at - feet, forward) < 0) nearer.emplace_back(camera.WorldToScreen(at));
        }
        if (nearer.size() < 3) continue;
        hidden = std::max(hidden, content::SignedArea(content::ClippedTo(drawn, content::ConvexHull(nearer))));
    }
    return hidden / content::SignedArea(drawn);
}

// Wherever a facility or the storage's roof hides much of the player from the camera, at their feet or only their
// head, it fades, whether they walk there or stand still; well clear of it, it is whole again.
TEST_F(CameraWork, AFacilityWhoseSavedVariantItsModelsLackHasNothingToFade) {
    Enter({Key::Rail01});
    Building& hub = HubOf(Key::Rail01);
    FacilityBehindSystem& occluder = hub._facility->facilityBehindSys;
    BuildingData& record = *hub._buildingData;
    occluder.OnClear();
    ASSERT_FALSE(occluder.meshes.empty());
    for (const int variant : {hub._facility->VariantCount(record.Level), -1}) {
        record.ModelingIndex = variant;
        EXPECT_NO_THROW(occluder.OnClear()) << "variant " << variant;
        EXPECT_TRUE(occluder.meshes.empty()) << "variant " << variant;
    }
}

TEST_F(CameraWork, WhatHidesThePlayerFadesWhetherTheyWalkOrStandStill) {
    constexpr float kMuchHidden = 0.3f;
    Enter({Key::Rail01});
    FacilityBehindSystem& occluder = HubOf(Key::Rail01)._facility->facilityBehindSys;
    occluder.OnClear();
    const Ref<MeshRenderer> roof = StaffRoom::Instance().goodsStorageAlphaController->_meshRenderer;
    const struct {
        const char* what;
        std::vector<Ref<MeshRenderer>> meshes;
        Vec3 middle;
    } hiders[] = {
        {"the tower", occluder.meshes, HubOf(Key::Rail01).GetNode().Position()},
        {"the storage's roof", {roof}, roof->GetNode().Position()},
    };
    // Away from the camera, beyond it.
    const Vec3 away = Normalized(Flat(-MainCamera::kOffset));
    for (const auto& [what, meshes, middle] : hiders) {
        ASSERT_FALSE(meshes.empty());
        const auto alpha = [&meshes] { return meshes.front()->material.color.a; };
        int hiddenPlaces = 0;
        for (const bool walking : {true, false}) {
            for (float beyond = 0; beyond < 9; beyond += 0.5f) {
                // Clear of it, it comes back whole.
                StandAt(kAside);
                Run(0.5f);
                ASSERT_FLOAT_EQ(alpha(), 1) << what << " by the side after " << beyond - 0.5f << " m beyond";
                StandAt(middle + away * beyond);
                if (walking) ThePlayer().StartMoving();
                Run(0.6f);
                if (walking) ThePlayer().StopMoveing();
                const float hidden = ShareOfThePlayerHiddenBy(meshes, Here());
                if (hidden < kMuchHidden) continue;
                ++hiddenPlaces;
                EXPECT_FLOAT_EQ(alpha(), 0.3f) << what << (walking ? ", walking " : ", standing ") << beyond
                                               << " m beyond, " << hidden << " hidden";
            }
        }
        EXPECT_GT(hiddenPlaces, 4) << what;
    }
}

} // namespace
