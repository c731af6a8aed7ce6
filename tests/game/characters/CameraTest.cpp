#include <algorithm>
#include <functional>

#include "engine/core/EnumNames.h"
#include "engine/physics/Collider.h"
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
#include "game/progression/ads/InterstitialAd.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "tests/game/characters/CastTest.h"
#include "tests/support/HiddenShare.h"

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

/// ShareOfThePlayerHiddenBy of a model's meshes as they stand.
float ShareOfThePlayerHiddenBy(const MeshList& meshes, Vec3 feet) {
    std::vector<ShownMesh> placed;
    for (const Ref<MeshRenderer>& mesh : meshes) placed.push_back({mesh->mesh, mesh->GetNode().WorldMatrix()});
    return ShareOfThePlayerHiddenBy(placed, feet);
}

class Fading : public CameraWork {
protected:
    /// Away from the camera, beyond what stands in front.
    static Vec3 Away() { return Normalized(Flat(-MainCamera::kOffset)); }
    static FacilityBehindSystem& SystemOf(Key key) { return HubOf(key)._facility->facilityBehindSys; }
    /// A copy of the see-through meshes of a facility's model, which fading does not change.
    static MeshList MeshesOf(Key key) {
        FacilityBehindSystem& system = SystemOf(key);
        system.OnClear();
        return *system.meshes;
    }
    static Vec3 Behind(Key key, float beyond = 1.5f) { return HubOf(key).GetNode().Position() + Away() * beyond; }
    static std::vector<float> AlphasOf(const MeshList& meshes) {
        std::vector<float> alphas;
        for (const Ref<MeshRenderer>& mesh : meshes) alphas.push_back(mesh->material.color.a);
        return alphas;
    }
    static std::vector<float> All(const MeshList& meshes, float alpha) {
        return std::vector<float>(meshes.size(), alpha);
    }

    /// The player walks on the spot there a while, and stops. False when something held them meanwhile, which stops
    /// the camera's checks as a stop does.
    bool WalkAt(Vec3 place) {
        StandAt(place);
        ThePlayer().StartMoving();
        Run(0.7f);
        const bool walked = ThePlayer().moving;
        ThePlayer().StopMoveing();
        Run(0.3f);
        return walked;
    }
};

TEST_F(CameraWork, AFacilityWhoseSavedVariantItsModelsLackHasNothingToFade) {
    Enter({Key::Rail01});
    Building& hub = HubOf(Key::Rail01);
    FacilityBehindSystem& occluder = hub._facility->facilityBehindSys;
    BuildingData& record = *hub._buildingData;
    occluder.OnClear();
    ASSERT_FALSE(occluder.meshes->empty());
    for (const int variant : {hub._facility->VariantCount(record.Level), -1}) {
        record.ModelingIndex = variant;
        EXPECT_NO_THROW(occluder.OnClear()) << "variant " << variant;
        EXPECT_TRUE(occluder.meshes->empty()) << "variant " << variant;
    }
}

// Only a walk changes what is faded: a player who stops behind a facility keeps it faded, and one who stops clear of it
// leaves it faded until they walk on.
TEST_F(Fading, AFacilityFadesWhileThePlayerWalksBehindItAndNothingChangesWhileTheyStandStill) {
    Enter({Key::Rail01});
    const MeshList tower = MeshesOf(Key::Rail01);
    ASSERT_FALSE(tower.empty());

    WalkAt(Behind(Key::Rail01));
    EXPECT_EQ(AlphasOf(tower), All(tower, 0.3f));
    Run(2);
    EXPECT_EQ(AlphasOf(tower), All(tower, 0.3f)) << "standing behind it";
    StandAt(kAside);
    Run(2);
    EXPECT_EQ(AlphasOf(tower), All(tower, 0.3f)) << "standing clear of it, having not walked there";
    WalkAt(kAside);
    EXPECT_EQ(AlphasOf(tower), All(tower, 1)) << "having walked clear of it";
}

// One facility is faded at a time: the one the ray meets last, or none once it meets the ground. What has no model to
// fade, or nothing see-through in it, changes nothing.
TEST_F(Fading, OneFacilityAtATimeFadesAndWhatHasNothingToFadeChangesNothing) {
    Plan({Key::Rail01, Key::KidsRide01, Key::Roller01});
    for (const Key key : {Key::TicketOffice, Key::Rail01, Key::KidsRide01}) RecordOf(key) = {.Level = 0};
    Play();
    ASSERT_TRUE(RunUntil(CanSteer));
    ASSERT_TRUE(RecordOf(Key::Roller01).Islocked());
    const MeshList tower = MeshesOf(Key::Rail01);
    const MeshList rocker = MeshesOf(Key::KidsRide01);
    ASSERT_FALSE(tower.empty());
    ASSERT_FALSE(rocker.empty());

    const struct {
        const char* walk;
        Vec3 place;
        float tower;
        float rocker;
    } walks[] = {
        {"behind the tower", Behind(Key::Rail01), 0.3f, 1},
        {"behind the rocker", Behind(Key::KidsRide01, 1), 1, 0.3f},
        {"behind the flume, which is not built", Behind(Key::Roller01, 0), 1, 0.3f},
        {"behind the tower again", Behind(Key::Rail01), 0.3f, 1},
        {"clear of everything", kAside, 1, 1},
    };
    for (const auto& [walk, place, towerAlpha, rockerAlpha] : walks) {
        WalkAt(place);
        EXPECT_EQ(AlphasOf(tower), All(tower, towerAlpha)) << "the tower, after a walk " << walk;
        EXPECT_EQ(AlphasOf(rocker), All(rocker, rockerAlpha)) << "the rocker, after a walk " << walk;
    }
}

// Of a facility's meshes only those drawn see-through with a shader that can fade take part.
TEST_F(Fading, OnlySeeThroughMaterialsThatCanFadeEverFade) {
    Enter({Key::Rail01});
    const MeshList tower = MeshesOf(Key::Rail01);
    ASSERT_FALSE(tower.empty());
    const struct {
        const char* what;
        Material material;
    } cases[] = {
        {"opaque", {.renderQueue = kOpaqueQueue}},
        {"without a rendering mode", {.shader = kUnlitShader, .renderQueue = kTransparentQueue}},
    };
    for (const auto& [what, material] : cases) {
        for (const Ref<MeshRenderer>& mesh : tower) mesh->material = material;
        WalkAt(Behind(Key::Rail01));
        EXPECT_EQ(AlphasOf(tower), All(tower, 1)) << what;
        WalkAt(kAside);
    }
}

TEST_F(Fading, TheHitVolumeTakesTheSizeOfItsLevelUnlessItHasNone) {
    Enter({Key::Rail01});
    FacilityBehindSystem& system = SystemOf(Key::Rail01);
    BoxCollider& box = system.Sibling<BoxCollider>();
    ASSERT_FALSE(system.levelColSizes.empty());
    RecordOf(Key::Rail01).Level = 1;
    system.ColSizeUp();
    EXPECT_EQ(box.size, system.levelColSizes.at(1));
    const Vec3 before = box.size;
    system.levelColSizes.clear();
    RecordOf(Key::Rail01).Level = 2;
    system.ColSizeUp();
    EXPECT_EQ(box.size, before);
}

// Wherever the tower hides much of the walking player from the camera, at their feet or only their head, it fades;
// clear of it, it is whole again.
TEST_F(Fading, WhereverATowerHidesMuchOfTheWalkingPlayerItFades) {
    constexpr float kMuchHidden = 0.3f;
    Enter({Key::Rail01});
    const MeshList tower = MeshesOf(Key::Rail01);
    ASSERT_FALSE(tower.empty());
    int hiddenPlaces = 0;
    for (float beyond = 0; beyond < 9; beyond += 0.5f) {
        WalkAt(kAside);
        ASSERT_EQ(AlphasOf(tower), All(tower, 1)) << "by the side after " << beyond - 0.5f << " m beyond";
        WalkAt(Behind(Key::Rail01, beyond));
        const float hidden = ShareOfThePlayerHiddenBy(tower, Here());
        if (hidden < kMuchHidden) continue;
        ++hiddenPlaces;
        EXPECT_EQ(AlphasOf(tower).front(), 0.3f) << beyond << " m beyond, " << hidden << " hidden";
    }
    EXPECT_GT(hiddenPlaces, 4);
}

/// The small park with every facility built at one level.
class FadingAtALevel : public Fading, public testing::WithParamInterface<int> {};

// Whichever facility hides much of the walking player from the camera, a roof or a tower's top as well as what stands
// on the ground, it fades; where nothing of it lies over the player, beside a tower or under a wheel, it stays whole.
// The player walks away from the camera behind it along lines across its whole width, at each level.
TEST_P(FadingAtALevel, WhereverAFacilityHidesMuchOfTheWalkingPlayerItFades) {
    constexpr float kMuchHidden = 0.3f;
    constexpr float kStep = 0.4f;
    constexpr float kFurthest = 10;
    const std::vector<Key> keys{Key::KidsRide01, Key::KidsDropTower01, Key::Rail01,    Key::Roller01,
                                Key::Roller02,   Key::SnackShop,       Key::PhotoZone, Key::GoodsShop_01};
    Plan(keys);
    for (const content::FacilityPlot& plot : plots) RecordOf(plot.key) = {.Level = GetParam()};
    Play();
    ASSERT_TRUE(RunUntil(CanSteer));
    // An interstitial would hold the player in the middle of a walk.
    Ads::InterstitialAd::Instance().StopInterstitialAdLoop();
    const Vec3 side = glm::cross(kUp, Away());
    std::vector<Key> all = keys;
    all.push_back(Key::TicketOffice);
    for (const Key key : all) {
        const MeshList meshes = MeshesOf(key);
        ASSERT_FALSE(meshes.empty()) << NameOf(key);
        const Vec3 middle = HubOf(key).GetNode().Position();
        // Its width across the camera's view.
        float left = 0;
        float right = 0;
        for (const Ref<MeshRenderer>& mesh : meshes) {
            for (const PackedVertex& vertex : mesh->mesh->Vertices()) {
                const float across = glm::dot(mesh->GetNode().ToWorld(vertex.position) - middle, side);
                left = std::min(left, across);
                right = std::max(right, across);
            }
        }
        int hiddenPlaces = 0;
        int clearPlaces = 0;
        bool faded = true;
        for (float across = left + kStep / 2; across < right; across += 2 * kStep) {
            for (float beyond = 0; beyond < kFurthest; beyond += kStep) {
                const Vec3 place = middle + side * across + Away() * beyond;
                if (faded) {
                    // Clear of it: by the side, or else at a corner of the park, where another may hide the player.
                    for (const Vec3 clear : {kAside, Vec3{15, 0, -10}, Vec3{-20, 0, 25}, Vec3{15, 0, 25}}) {
                        if (AlphasOf(meshes) == All(meshes, 1)) break;
                        WalkAt(clear);
                    }
                    ASSERT_EQ(AlphasOf(meshes), All(meshes, 1)) << NameOf(key) << " clear of it";
                }
                // What the walk sets off may hold the player, and no check runs while they stand: that place says
                // nothing.
                if (!WalkAt(place)) {
                    faded = true;
                    continue;
                }
                const float hidden = ShareOfThePlayerHiddenBy(meshes, Here());
                faded = AlphasOf(meshes).front() < 1;
                if (glm::distance(Flat(Here()), Flat(place)) > 0.1f) continue;
                if (hidden == 0) {
                    ++clearPlaces;
                    EXPECT_FALSE(faded) << NameOf(key) << " at level " << GetParam() << ", " << across
                                        << " m across and " << beyond << " m beyond, hiding nothing of the player";
                }
                if (hidden < kMuchHidden) continue;
                ++hiddenPlaces;
                EXPECT_TRUE(faded) << NameOf(key) << " at level " << GetParam() << ", " << across << " m across and "
                                   << beyond << " m beyond, " << hidden << " hidden";
            }
        }
        EXPECT_GT(hiddenPlaces, 0) << NameOf(key);
        EXPECT_GT(clearPlaces, 0) << NameOf(key);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, FadingAtALevel, testing::Range(0, 3));

// The storage's roof fades while the player is inside the room or behind it, where it would hide them; entering and
// leaving at once leaves it whole, since the last fade decides.
TEST_F(Fading, TheStoragesRoofFadesWhileThePlayerIsInsideTheRoomOrBehindIt) {
    Enter();
    const TargetAlphaController& fading = StaffRoom::Instance().goodsStorageAlphaController;
    const Ref<MeshRenderer> roof = fading._meshRenderer;
    const Vec3 room = fading.GetNode().Position();
    const auto alpha = [&roof] { return roof->material.color.a; };
    const struct {
        const char* where;
        Vec3 place;
        float alpha;
    } places[] = {
        {"inside", room, 0.3f},
        {"behind", room + Away() * 3.5f, 0.3f},
        {"in front", room - Away() * 3.5f, 1},
        {"aside", kAside, 1},
    };
    for (const auto& [where, place, expected] : places) {
        StandAt(place);
        Run(0.5f);
        EXPECT_FLOAT_EQ(alpha(), expected) << where;
    }
    StandAt(room);
    StandAt(kAside);
    Run(0.5f);
    EXPECT_FLOAT_EQ(alpha(), 1) << "in and out at once";
}

} // namespace
