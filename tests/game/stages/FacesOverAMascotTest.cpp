// What is written or shown in the park over a mascot waiting on its pickup turns see-through, as it does over the
// player, and comes back once the mascot has gone: the start board, a lock sign's face, in every park as it opens.
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "content/kit/Theme.h"
#include "content/ui/ClearOfThePlayer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/rewards/RVCreatePoint.h"
#include "game/progression/rewards/RVItem.h"
#include "tests/support/WalkingTest.h"

using namespace engine;
using namespace VELMODEV;

namespace {

/// As much more than its least as a face may show while it gives way.
constexpr float kGivenWay = 0.05f;

class FacesOverAMascot : public WalkingTest, public testing::WithParamInterface<int> {
protected:
    /// The spot on the park's ground that the camera sees under the middle of `face`.
    static Vec3 GroundUnder(const content::ClearOfThePlayer& face, float ground) {
        const Ray ray = Camera::Main()->ScreenToRay(ui::RectOf(face).ScreenRect().Center());
        return ray.origin + ray.direction * ((ground - ray.origin.y) / ray.direction.y);
    }
};

TEST_P(FacesOverAMascot, AFaceOverAMascotIsSeenThroughAndWholeOnceItHasGone) {
    SkipTutorial();
    Play(Stage{GetParam()});
    Run(2);
    ASSERT_TRUE(RunUntil(CanSteer));
    for (const Ref<VisitorSpawner>& spawner : CurrentScene().FindAll<VisitorSpawner>()) spawner->SetEnabled(false);
    for (const Ref<VisitorUnit>& visitor : CurrentScene().FindAll<VisitorUnit>()) visitor->GetNode().SetActive(false);
    RVCreatePoint& spawner = *TriggerManager::Instance().rvCreatPoint;
    const float ground = Here().y;

    std::vector<Ref<content::ClearOfThePlayer>> faces;
    for (const Ref<content::ClearOfThePlayer>& face : CurrentScene().FindAll<content::ClearOfThePlayer>())
        if (face->Sibling<ui::CanvasGroup>()) faces.push_back(face);
    ASSERT_THAT(faces, testing::Not(testing::IsEmpty())) << "nothing is written in the park as it opens";
    int tried = 0;
    for (const Ref<content::ClearOfThePlayer>& face : faces) {
        const std::string name = face->GetNode().Parent()->name + "/" + face->GetNode().name;
        SCOPED_TRACE(name);
        const ui::CanvasGroup& group = *face->Sibling<ui::CanvasGroup>();
        // The player stands off to one side of it, where the camera shows it and they are not under it.
        const Vec3 under = GroundUnder(*face, ground);
        PlayerAgent().Warp(under + Normalized(Flat(Camera::Main()->GetNode().Right())) * 3.5f);
        Run(1.5f);
        if (face->Hides() || group.alpha < 1) continue;
        ++tried;
        RVItem& pickup = spawner.SetRV(RVItemType::Mascot, 0);
        pickup.GetNode().SetPosition(GroundUnder(*face, ground));
        Run(0.6f);
        EXPECT_LE(group.alpha, face->EachSeeThrough() + kGivenWay) << name << " stays whole over the mascot";
        spawner.ReturnRvItemToPool(pickup);
        Run(0.6f);
        EXPECT_EQ(group.alpha, 1) << name << " stays faint once the mascot has gone";
    }
    EXPECT_GT(tried, 0) << "no face could be tried with the player clear of it";
}

INSTANTIATE_TEST_SUITE_P(EveryStage, FacesOverAMascot, testing::Range(0, content::kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

} // namespace
