/*
 * Checks the scrolling pager, the safe-area fitters and the small animated widgets on a simulated
 * screen. Pager builds a scroll view and records what it announces, and the tests then drag,
 * release or jump and compare the resting position with those records. Touches are in screen
 * pixels while sizes are in canvas units, two to the pixel. Changes to the device or the content
 * are read back after a step or an explicit reset.
 */
#include <gmock/gmock.h>

#include "engine/render/ParticleSystem.h"
#include "services/util/widgets/FlowingRawImage.h"
#include "services/util/widgets/SafeAreaFitter.h"
#include "services/util/widgets/SnapScrollView.h"
#include "services/util/widgets/UIParticle.h"
#include "services/util/widgets/UISimpleRectMatchScaler.h"
#include "services/util/widgets/UISimpleRotation.h"
#include "tests/support/InterfaceTest.h"

using namespace engine;
using namespace engine::ui;
using namespace Tamberlo;
using testing::ElementsAre;

namespace {

class WidgetKit : public InterfaceTest {
protected:
    // With the defaults, a page is 300 + 60 = 360 units from the next, and the padding of 50
    // centres a 300-unit item in the 400-unit view. Five items make 1840 units, so 1440 can scroll
    // and each page is a quarter of the range. The events are subscribed before Init, so anything
    // announced during set-up would be recorded too.
    SnapScrollView& Pager(int items, float itemWidth = 300, float spacing = 60) {
        auto& view = Widget<SnapScrollView>(Sized(400, 400));
        Node& row = AddRect(view.GetNode(), "Row", At(kMiddleLeft, {0, 0}, {0, 400}));
        view.content = RectOf(row);
        view.HLG_Contents = row.Add<Layout>(LayoutRules{.spacing = spacing, .padding = {50, 50}, .fit = Fit::Width});
        for (int i = 0; i < items; ++i) view.RTF_Item = RectOf(AddRect(row, "Item", Sized(itemWidth, 300)));
        view.OnChangeItemIndexEvent.Subscribe([this](int page) { pages.push_back(page); });
        view.OnEndedScrollEvent.Subscribe([this] { ++snaps; });
        view.Init();
        view.ResetItemNormals();
        return view;
    }

    std::vector<int> pages;
    int snaps = 0;
};

TEST_F(WidgetKit, ASlowReleaseAndAFlingBothComeToRestOnAPage) {
    SnapScrollView& view = Pager(5);
    ASSERT_EQ(view.TotalItemCount(), 5);
    Drag(kMiddle, kMiddle - Vec2{130, 0});
    // Holding still for a second takes the speed out of the release. The drag of 130 pixels is 260
    // units, more than half a page, so the view settles on page 1.
    Run(1);
    Touch(Phase::Up, kMiddle - Vec2{130, 0});
    EXPECT_THAT(pages, ElementsAre(1));
    Run(1);
    EXPECT_FLOAT_EQ(view.NormalizedPosition(), 0.25f);

    Drag(kMiddle, kMiddle - Vec2{100, 0});
    // Released without a pause, the view keeps its speed, so the test asks only that it passes
    // page 1 and rests exactly on some page.
    Touch(Phase::Up, kMiddle - Vec2{100, 0});
    Run(3);
    EXPECT_GT(view.ItemIndex(), 1);
    EXPECT_FLOAT_EQ(view.NormalizedPosition(), static_cast<float>(view.ItemIndex()) / 4);
    EXPECT_EQ(snaps, 2);
}

TEST_F(WidgetKit, GoingToAPageStartsNoSnapAndALockedViewCannotBeDragged) {
    SnapScrollView& view = Pager(5);
    view.GoItemPos(1, true);
    view.GoItemPos(4, false);
    // The pages are 0 to 4, so this call changes nothing and announces nothing.
    view.GoItemPos(5, true);
    Run(1);
    view.DragLock = true;
    Drag(kMiddle, {540, 480});
    EXPECT_FLOAT_EQ(view.NormalizedPosition(), 1);
    EXPECT_THAT(pages, ElementsAre(1, 4));
    EXPECT_EQ(snaps, 0);
}

TEST_F(WidgetKit, ContentThatCannotScrollOrItemsOfNoWidthMakeNoPages) {
    EXPECT_EQ(Pager(1).TotalItemCount(), 0);
    SnapScrollView& flat = Pager(3, 0, 0);
    // One 300-unit item with its padding just fills the view, so nothing scrolls. Here the wide
    // child makes the content scroll, but the pages lie 0 units apart, which must give no pages
    // rather than a division by zero.
    AddRect(flat.content->GetNode(), "Wide", Sized(900, 10));
    flat.ResetItemNormals();
    EXPECT_EQ(flat.TotalItemCount(), 0);
}

TEST_F(WidgetKit, FittersKeepClearOfTheNotchOrCoverItAndFollowAChange) {
    auto& inner = Widget<SafeAreaFitter>(Stretched());
    auto& outer = Widget<SafeAreaFitter>(Stretched());
    outer.isOuter = true;
    outer.type = SafeAreaFitter::AreaType::Top;
    Step();
    // The notch appears after both fitters have settled, so they have to notice the change by
    // themselves on the next step.
    device->notchHeight = 60;
    Step();
    EXPECT_EQ(RectOf(inner).ScreenRect(), (Rect{{0, 0}, {540, 900}}));
    EXPECT_EQ(RectOf(outer).ScreenRect(), (Rect{{0, 900}, {540, 60}}));
}

TEST_F(WidgetKit, ScalerSpinnerAndFlowingImageDoTheirJobs) {
    const Node& scaled = Widget<UISimpleRectMatchScaler>(Sized(1000, 2000)).GetNode();
    Node::Create("Orphan").Add<UISimpleRectMatchScaler>();
    auto& spinner = Widget<UISimpleRotation>({});
    spinner.RotationSpeed = -90;
    Image& image = Widget<Image>({});
    image.GetNode().Add<FlowingRawImage>()._rawImage = image;
    Step(60);

    // The smaller of 1080 / 1000 and 1920 / 2000 is taken, so the whole rectangle fits, and it is
    // applied to all three axes.
    EXPECT_FLOAT_EQ(scaled.LocalScale().z, 0.96f);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::EndsWith("name: Orphan")));
    EXPECT_NEAR(EulerAngles(spinner.GetNode().LocalRotation()).z, 270, 0.1f);
    EXPECT_NEAR(image.uvRect.min.x, -0.1f, 1e-4);
}

TEST_F(WidgetKit, ParticlesAreDrawnByTheCanvasAtTheirOwnPaceAndCanBeReplayed) {
    Node& node = AddRect(screen, "Sparks");
    node.Add<ParticleSystem>(Emitter{.bursts = {{0, 3}}, .life = 1, .followsNode = true});
    auto& graphic = node.Add<UIParticle>();
    // Advances time, then lets both the canvas and the particle system paint into one list, four
    // vertices to a quad. If both drew the particles, the three would count as 6.
    const auto quadsAfter = [&](float seconds) {
        Run(seconds);
        DrawList list;
        screen->Get<Canvas>()->Paint(list, kNoRotation);
        graphic.Particle()->Paint(list, kNoRotation);
        return list.Vertices().size() / 4;
    };
    EXPECT_EQ(quadsAfter(0.8f), 3U);
    // 1.2 seconds in all have passed, more than the life of 1.
    EXPECT_EQ(quadsAfter(0.4f), 0U);
    graphic.Replay();
    EXPECT_EQ(quadsAfter(0.1f), 3U);
}

} // namespace
