/*
 * Checks the component that moves, turns and scales a target towards named markers along named
 * curves. OnLaunch fills the component with markers and curves, the tests start a change by key
 * and step the frames, and the done counter tells how often the callback ran. Refused changes also
 * call back, while disabling the component ends a change without a call.
 */
#include "services/util/transformer/SimpleTransformer2.h"
#include "tests/services/util/CollidingKeys.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace Tamberlo;

namespace {

using enum SimpleTransformer2::EOption;
using enum SimpleTransformer2::EUpdateOption;

class Transformer : public EngineTest {
protected:
    void OnLaunch() override {
        // A sixteenth of a second is exact in binary, so 16 steps add up to exactly one second and
        // end positions can be compared without tolerance.
        framesPerSecond = 16;
        target = Node::Create("Target");
        poses = Node::Create("Poses").Add<SimpleTransformer2>();
        // "over" has a single key and is therefore 1.25 at all times, past the end of the way from
        // the first frame on.
        poses->_curves = {{"line", AnimationCurve::Linear()}, {"over", {{{0, 1.25f}}}}};
        // Overridden by the second "end" below; when a key occurs twice, the later marker must
        // win.
        Mark("end", {9, 9, 9});
        Mark("high", {2, 8, 0});
        end = Mark("end", {4, 0, 0}).SetRotation(Euler(0, 80, 0)).SetLocalScale(3);
    }

    Node& Mark(const std::string& key, Vec3 position) const {
        Node& marker = Node::Create(key).SetPosition(position);
        poses->_infos.emplace_back(marker.Add<SimpleTransformInfo>(key));
        return marker;
    }

    Ref<Node> target;
    Ref<Node> end;
    Ref<SimpleTransformer2> poses;
    int done = 0;
    std::function<void()> count = [this] { ++done; };
};

TEST_F(Transformer, ChangesTheChosenPartsAndFollowsTheMarker) {
    poses->Change(target, Position | Scale, 1, "end", "line", count);
    Step(8);
    EXPECT_NEAR(target->Position().x, 2, 1e-4f);
    // The marker moves halfway through, and the target must arrive at its new place, not where it
    // stood at the start.
    end->SetPosition({6, 0, 0});
    Step(8);
    EXPECT_EQ(target->Position().x, 6);
    EXPECT_EQ(target->LocalScale().x, 3);
    EXPECT_EQ(target->Rotation(), kNoRotation);
    EXPECT_EQ(done, 1);

    poses->ChangeImmediate(target, Rotation, "end");
    EXPECT_NEAR(EulerAngles(target->Rotation()).y, 80, 0.01f);
}

TEST_F(Transformer, KeysWhoseHashCodesAgreeNameTheirOwnPosesAndCurves) {
    // Were the keys compared by short hash code, one marker and one curve would answer for both
    // texts.
    const auto [one, other] = CollidingKeys();
    Mark(one, {1, 0, 0});
    Mark(other, {2, 0, 0});
    poses->_curves.push_back({one, AnimationCurve::Linear()});
    poses->_curves.push_back({other, {{{0, 0.5f}}}});
    EXPECT_EQ(poses->GetPosition(one), Vec3(1, 0, 0));
    EXPECT_EQ(poses->GetPosition(other), Vec3(2, 0, 0));
    EXPECT_EQ(poses->GetCurve(one)->Evaluate(0), 0);
    EXPECT_EQ(poses->GetCurve(other)->Evaluate(0), 0.5f);
}

TEST_F(Transformer, OvershootsOnlyWhenUnclampedAndStopsWhenDisabled) {
    poses->Change(target, Position, 1, "high", "end", "over", count);
    EXPECT_EQ(target->Position(), end->Position());
    poses->Change(target, Position | Rotation, 1, "high", "end", "over", count, false);
    // From (2, 8) to (4, 0) at 1.25: x = 2 + 1.25 * 2 = 4.5 and y = 8 - 1.25 * 8 = -2. The turn is
    // 1.25 * 80 = 100 degrees. With clamping, the call above stops at the marker.
    EXPECT_EQ(target->Position(), (Vec3{4.5f, -2, 0}));
    EXPECT_NEAR(EulerAngles(target->Rotation()).y, 100, 0.01f);

    poses->SetEnabled(false);
    Run(2);
    EXPECT_EQ(done, 0);
}

TEST_F(Transformer, RefusalIsLoggedAndStillCallsBack) {
    poses->Change(nullptr, Position, 1, "", "", count);
    poses->Change(target, Position, 1, "nowhere", "end", "", count);
    poses->Change(target, SimpleTransformer2::EOption{8}, 1, "end", "line", count);
    poses->ChangePositionBezier(target, EveryFrame, 1, "nowhere", "end", "line", count);
    // Each refusal calls back at once, without a Step, so a caller that waits for the end is not
    // left hanging.
    EXPECT_EQ(done, 4);
    // An unknown key gives zero here and adds no error line.
    EXPECT_EQ(poses->GetPosition("nowhere"), kZero);
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{
                                "[SimpleTransformer2.Change] 타겟을 찾을 수 없습니다.",
                                "[SimpleTransformer2.Change] 커브 정보의 키가 없습니다.",
                                "[SimpleTransformer2.Change] 해당 옵션을 실행할 수 없습니다. option: 8",
                                "[SimpleTransformer2.ChangeBezier] 중간 정보를 찾을 수 없습니다. key: nowhere",
                            }));
}

TEST_F(Transformer, FlightArcsToAScatteredPointFixedAtTheStart) {
    poses->ChangeRangePositionBezier(target, EveryPhysicsStep, 1, "high", kZero, "end", {2, 0, 2}, "line", count);
    end->SetPosition({50, 50, 50});
    Step(8);
    // Halfway along the curve the middle point counts for half: 0.5 * 8 = 4, while both ends lie
    // at height 0.
    EXPECT_NEAR(target->Position().y, 4, 0.01f);
    // One frame more than the second needs, as the flight advances on physics steps rather than
    // with each frame.
    Step(9);
    EXPECT_EQ(done, 1);
    // The landing point was drawn around the marker's old place, so moving the marker to 50
    // changes nothing. A range of 2 allows 1 to either side, and the height has a range of 0.
    EXPECT_NEAR(target->Position().x, 4, 1);
    EXPECT_EQ(target->Position().y, 0);
    EXPECT_NE(target->Position().z, 0);
}

TEST_F(Transformer, ShakeDiesDownAndComesBack) {
    framesPerSecond = 256;
    poses->Shake(target, 3, 3, 1);
    // Each reach is three quarters of the one before, 1, 0.75, 0.5625, and then the target is back
    // where it began.
    for (const float range : {1.0f, 0.75f, 0.5625f, 0.0f}) {
        Step(256);
        EXPECT_NEAR(glm::length(target->Position()), range, 0.01f);
        EXPECT_EQ(target->Position().y, 0);
    }
}

} // namespace
