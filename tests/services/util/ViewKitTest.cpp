/*
 * Checks the view helpers through real widgets: taps and touches go in, and the tests read back
 * what the widgets, the device and the error log show. Errors that a test provokes have to be
 * claimed with TakeErrors, or the fixture fails the test. Timing matters for the animation and the
 * fast button, so those tests count frames or seconds between inputs.
 */
#include <gmock/gmock.h>

#include "engine/ui/Toggle.h"
#include "services/util/views/AssignHelper.h"
#include "services/util/views/FastButton.h"
#include "services/util/views/SimpleClickAnimation.h"
#include "services/util/views/SimpleOpenURLBtn.h"
#include "services/util/views/UIComponentUtil.h"
#include "tests/support/InterfaceTest.h"

using namespace engine;
using namespace engine::ui;
using namespace Tamberlo::UIv2;
using testing::ElementsAre;

namespace {

using ViewKit = InterfaceTest;

TEST_F(ViewKit, AViewHearsItsOwnWidgetsAndStaysMountedUntilItIsUnmountedOrGone) {
    struct View : UIBase {
        Ref<Toggle> flipped;
        void OnToggleEvent(Toggle& toggle) override { flipped = toggle; }
    };
    auto& view = Widget<View>(Stretched());
    auto& toggle = Widget<Toggle>(Stretched());
    view.BindToggle(toggle);
    Tap();
    EXPECT_EQ(view.flipped, &toggle);

    EXPECT_TRUE(AssignHelper::MountUI(&view));
    EXPECT_FALSE(AssignHelper::MountUI(nullptr));
    // Unmounting a view that is not the mounted one leaves the mounted one in place. This call and
    // the null mount above leave one error between them.
    AssignHelper::UnmountUI(&Widget<View>({}));
    EXPECT_EQ(AssignHelper::MountedScript(), &view);
    EXPECT_EQ(TakeErrors().size(), 1U);
    view.GetNode().Destroy();
    Step();
    EXPECT_EQ(AssignHelper::MountedScript(), nullptr);
}

TEST_F(ViewKit, OnlyAMissingChildIsAnError) {
    Button& button = Widget<Button>({});
    EXPECT_EQ(UIComponentUtil::FindComponent<Button>(input, "Widget"), &button);
    // The node exists but has no Toggle, which gives an empty result without an error; only the
    // path that leads to no node is logged.
    EXPECT_FALSE(UIComponentUtil::FindComponent<Toggle>(screen, "Widget"));
    EXPECT_FALSE(UIComponentUtil::FindComponent<Button>(screen, "Widget/Ok"));
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre("[UIv2.UIComponentUtil.FindComponent<Button>] 오브젝트를 찾지 못했습니다. path: Widget/Ok"));
}

TEST_F(ViewKit, ABounceSwellsByAFifthRestartsAndNeverSticks) {
    Button& button = Widget<Button>({});
    Node& node = button.GetNode().SetLocalScale(2);
    auto& bounce = node.Add<SimpleClickAnimation>();
    bounce.OnClickButton(button);
    Step(5);
    EXPECT_NEAR(node.LocalScale().x, 2.4f, 0.01f);
    // A second click goes back to the resting size of 2 before it swells again. Growing from the
    // current 2.4 would make the button larger with every quick click.
    bounce.OnClickButton(button);
    EXPECT_EQ(node.LocalScale().x, 2);

    Step(5);
    // Switching the node off in mid-swell must not leave the enlarged size behind.
    node.SetActive(false);
    node.SetActive(true);
    Step();
    EXPECT_EQ(node.LocalScale().x, 2);
}

TEST_F(ViewKit, AFastButtonOpensItsLinkOnThePressAtMostTwiceASecond) {
    auto& button = Widget<FastButton>(Stretched());
    auto& link = button.GetNode().Add<SimpleOpenURLBtn>();
    link._url = "https://example.com";
    link._button = button;
    button.onClick.Subscribe(link, [&] { link.OnClickButton_OpenUrlEvent(button); });
    // A click that comes from a button other than the linked one opens nothing, so the first count
    // below is still 0.
    link.OnClickButton_OpenUrlEvent(Widget<Button>(At(kTopLeft, {0, 0}, {10, 10})));

    std::vector<std::size_t> opened;
    for (int i = 0; i < 4; ++i) {
        Run(0.3f);
        Touch(Phase::Down, kMiddle);
        // Counted before the finger lifts, so the press itself must have opened the link. The
        // presses come about 0.3 seconds apart: the second opens it, the third follows too soon
        // and is dropped, and the fourth opens it again.
        opened.push_back(device->openedUrls.size());
        Touch(Phase::Up, kMiddle);
    }
    EXPECT_THAT(opened, ElementsAre(0, 1, 1, 2));
}

} // namespace
