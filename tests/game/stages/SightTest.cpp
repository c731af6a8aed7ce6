// What the player needs to see in a park stays in sight and reads for what it is: what they would walk into, the
// player themselves among others, and how much a pile of takings holds.
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/kit/Theme.h"
#include "content/rides/RideModel.h"
#include "engine/core/EnumNames.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Bitmap.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/CharacterModel.h"
#include "game/characters/camera/CameraMovement.h"
#include "game/characters/camera/FacilityBehindSystem.h"
#include "game/characters/player/Player.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/facilities/hub/Facility.h"
#include "game/ui/developer/Cheat.h"
#include "tests/support/GameTest.h"
#include "tests/support/Screenshot.h"

using namespace engine;
using namespace VELMODEV;

namespace {

class Sight : public GameTest, public testing::WithParamInterface<int> {};

bool IsRide(const Building& hub) {
    return hub._attraction_type1 || hub._attraction_type2 || hub._attraction_type3 || hub._attraction_type4;
}

/// The points of what is drawn under a model, in the model's own space.
std::vector<Vec3> PointsOf(const MeshRenderer& renderer, const Node& model) {
    std::vector<Vec3> points;
    for (const PackedVertex& vertex : renderer.mesh->Vertices())
        points.push_back(model.ToLocal(renderer.GetNode().ToWorld(vertex.position)));
    return points;
}

// A ride fades while it hides the player; what stands round its deck, which the player walks into, stays whole, so
// that they see it and walk round it.
TEST_P(Sight, ARideThatFadesOverThePlayerKeepsItsFenceWhole) {
    // Where a ride's fence stands: along the edges of its deck, a little above it.
    constexpr float kRim = 0.18f;
    constexpr float kLow = content::kDeckHeight + 0.1f;
    constexpr float kHigh = content::kDeckHeight + 0.45f;
    Play(Stage{GetParam()});
    int rides = 0;
    for (const Ref<Building>& hub : CurrentScene().FindAll<Building>(Include::Inactive)) {
        if (!IsRide(*hub) || !hub->_facility) continue;
        FacilityBehindSystem& fading = hub->_facility->facilityBehindSys;
        const Node& levels = hub->GetNode();
        for (int level = 0; level < levels.ChildCount(); ++level) {
            for (int variant = 0; variant < levels.Child(level).ChildCount(); ++variant) {
                const Node& model = levels.Child(level).Child(variant);
                // A ride's works turn on a deck; a photo spot has none.
                if (!model.Find("Works")) continue;
                SCOPED_TRACE(fmt::format("{} at level {}, variant {}", NameOf(hub->_facilityKey), level, variant));
                ++rides;
                // The deck, from the lowest of what is drawn.
                Vec2 low{1e9f};
                Vec2 high{-1e9f};
                const auto all = model.GetAllInChildren<MeshRenderer>(Include::Inactive);
                for (const Ref<MeshRenderer>& renderer : all) {
                    if (!renderer->mesh) continue;
                    for (const Vec3 point : PointsOf(*renderer, model)) {
                        if (point.y > content::kDeckHeight / 2) continue;
                        low = glm::min(low, Vec2{point.x, point.z});
                        high = glm::max(high, Vec2{point.x, point.z});
                    }
                }
                ASSERT_LT(low.x, high.x);
                const auto onTheRim = [&](Vec3 point) {
                    const Vec2 flat{point.x, point.z};
                    const Vec2 in = glm::min(flat - low, high - flat);
                    return point.y > kLow && point.y < kHigh && glm::all(glm::greaterThan(in, Vec2{-0.05f})) &&
                           std::min(in.x, in.y) < kRim;
                };
                fading.meshes.clear();
                fading.FindMeshRenderers(model);
                int whole = 0;
                int faded = 0;
                for (const Ref<MeshRenderer>& renderer : all) {
                    if (!renderer->mesh) continue;
                    const std::vector<Vec3> points = PointsOf(*renderer, model);
                    const int there = static_cast<int>(std::ranges::count_if(points, onTheRim));
                    (std::ranges::find(fading.meshes, renderer) != fading.meshes.end() ? faded : whole) += there;
                }
                // Some of the works may stand at the deck's edge too.
                EXPECT_GT(whole, 9 * faded)
                    << "Of what stands round the deck, " << faded << " points fade and " << whole << " stay whole";
            }
        }
        fading.OnClear();
    }
    EXPECT_GT(rides, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryStage, Sight, testing::Range(0, content::kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

} // namespace
