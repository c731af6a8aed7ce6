// The guide arrow over what it leads to stands clear of it on the screen: a pickup's mascot, its vehicle or its money
// and the video badge over them, and a pile of takings heaped high, in every park.
#include <functional>
#include <optional>
#include <vector>

#include <gmock/gmock.h>

#include "content/kit/Theme.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/rewards/RVCreatePoint.h"
#include "game/progression/rewards/RVItem.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/ui/developer/Cheat.h"
#include "tests/support/WalkingTest.h"

using namespace engine;
using namespace VELMODEV;

namespace {

/// How much of what the arrow leads to it may lie over, at most, in pixels across: the rim of a box.
constexpr float kTouches = 2;

/// What the arrow is made to lead to.
enum class Target { AMascot, AVehicle, Money, AFullPile };

struct Case {
    const char* name;
    Target target;
};

constexpr Case kCases[] = {
    {"a pickup's mascot", Target::AMascot},
    {"a pickup's vehicle", Target::AVehicle},
    {"a pickup's money", Target::Money},
    {"a pile heaped as high as it goes", Target::AFullPile},
};

/// Where a sprite that faces the camera is drawn, as a box on the screen.
std::optional<Rect> SpriteOnScreen(const SpriteRenderer& sprite, const Camera& camera) {
    if (!sprite.IsEnabled() || !sprite.GetNode().IsActive()) return std::nullopt;
    const Node& eye = camera.GetNode();
    const Vec3 at = sprite.GetNode().Position();
    const Vec2 half = sprite.size * sprite.GetNode().WorldScale().x / 2.0f;
    Vec2 low{1e9f}, high{-1e9f};
    for (const float across : {-1.0f, 1.0f}) {
        for (const float up : {-1.0f, 1.0f}) {
            const Vec3 seen = camera.WorldToScreen(at + eye.Right() * (across * half.x) + eye.Up() * (up * half.y));
            low = glm::min(low, Vec2{seen.x, seen.y});
            high = glm::max(high, Vec2{seen.x, seen.y});
        }
    }
    return Rect{low, high - low};
}

/// How far two boxes lie over one another, the lesser of the two ways.
float Overlap(const Rect& a, const Rect& b) {
    const float across = std::min(a.Max().x, b.Max().x) - std::max(a.min.x, b.min.x);
    const float up = std::min(a.Max().y, b.Max().y) - std::max(a.min.y, b.min.y);
    return std::max(0.0f, std::min(across, up));
}

class ArrowClear : public WalkingTest, public testing::WithParamInterface<int> {
protected:
    /// Over a whole bob of the arrow, the most that it lies over any of `boxes`, as they are drawn each frame.
    float MostOver(const std::function<std::vector<Rect>()>& boxes) {
        const ProductionManager& director = ProductionManager::Instance();
        float most = 0;
        for (int frame = 0; frame < static_cast<int>(2.5f * framesPerSecond); ++frame) {
            Step();
            const std::optional<Rect> arrow = DrawnOnScreen(director.Arrow3DObj->Child(0), *Camera::Main());
            if (!arrow) continue;
            for (const Rect& box : boxes()) most = std::max(most, Overlap(*arrow, box));
        }
        return most;
    }
};

TEST_P(ArrowClear, TheArrowOverWhatItLeadsToIsDrawnClearOfIt) {
    Play(Stage{GetParam()});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    Run(2);
    ASSERT_TRUE(RunUntil(CanSteer));
    for (const Ref<VisitorSpawner>& spawner : CurrentScene().FindAll<VisitorSpawner>()) spawner->SetEnabled(false);
    for (const Ref<VisitorUnit>& visitor : CurrentScene().FindAll<VisitorUnit>()) visitor->GetNode().SetActive(false);
    ProductionManager& director = ProductionManager::Instance();
    RVCreatePoint& spawner = *TriggerManager::Instance().rvCreatPoint;
    const Camera& camera = *Camera::Main();

    for (const Case& row : kCases) {
        SCOPED_TRACE(row.name);
        Ref<Node> target;
        Ref<SpriteRenderer> badge;
        Ref<RVItem> pickup;
        if (row.target == Target::AFullPile) {
            // A facility's pile, as full as it fills.
            const Ref<Building> building = FacilityManager::Instance()._buildingDic.begin()->second;
            BuildingMoneySpawner& pile = building->_moneySpawner;
            while (pile.Money < BuildingMoneySpawner::LIMIT_AMOUNT) pile.Income();
            target = pile.GetNode();
        } else {
            const RVItemType kind = row.target == Target::AMascot ? RVItemType::Mascot
                                    : row.target == Target::Money ? RVItemType::Money
                                                                  : RVItemType::Speed;
            pickup = spawner.SetRV(kind, 0);
            target = pickup->GetNode();
            badge = target->Find("Badge")->Get<SpriteRenderer>();
        }
        // The player stands well off, where the camera follows them, and the target is in view.
        Player::Instance().Sibling<NavAgent>()->Warp(target->Position() + Flat(camera.GetNode().Forward()) * -4.0f);
        Run(1);
        director.TutorialArrow(target);
        Run(1.5f);
        ASSERT_TRUE(director.Arrow3DObj && director.Arrow3DObj->IsActive());
        const float over = MostOver([&] {
            std::vector<Rect> boxes;
            if (const std::optional<Rect> drawn = DrawnOnScreen(*target, camera)) boxes.push_back(*drawn);
            if (badge) {
                if (const std::optional<Rect> drawn = SpriteOnScreen(*badge, camera)) boxes.push_back(*drawn);
            }
            return boxes;
        });
        EXPECT_LE(over, kTouches) << "the arrow lies " << over << " px deep over " << row.name;
        director.TutorialArrow(nullptr);
        if (pickup) spawner.ReturnRvItemToPool(*pickup);
        Step();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStage, ArrowClear, testing::Range(0, content::kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

} // namespace
