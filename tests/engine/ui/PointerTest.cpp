#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "tests/support/InterfaceTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

struct Recorder : Component, DragHandler {
    std::string story;

    void OnPointerDown(const Pointer&) override { story += "down "; }
    void OnPointerUp(const Pointer&) override { story += "up "; }
    void OnPointerClick(const Pointer&) override { story += "click "; }
    void OnBeginDrag(const Pointer&) override { story += "begin "; }
    void OnDrag(const Pointer&) override { story += "drag "; }
    void OnEndDrag(const Pointer&) override { story += "end "; }
};

class Pointers : public InterfaceTest {
protected:
    Button& CountedButton(const Ref<Node>& parent = {}) {
        Button& button = Widget<Button>(Sized(200, 200), parent);
        button.onClick.Subscribe([this] { ++clicks; });
        return button;
    }

    ScrollView& List() {
        ScrollView& view = Widget<ScrollView>(Sized(600, 600));
        view.GetNode().Add<Mask>();
        view.content = RectOf(AddRect(view.GetNode(), "Content", Across(1, 0, 2600)));
        return view;
    }

    int clicks = 0;
};

TEST_F(Pointers, AButtonClicksOnlyWhenPressedAndReleasedOverIt) {
    Button& button = CountedButton();
    Widget<Image>(Sized(50, 50), button.GetNode()).blocksPointer = true;
    Tap();
    EXPECT_EQ(clicks, 1);

    Drag(kMiddle, {0, 0});
    Touch(Phase::Up, {0, 0});
    Drag({0, 0}, kMiddle);
    Touch(Phase::Up, kMiddle);
    Touch(Phase::Down, kMiddle);
    Touch(Phase::Cancel, kMiddle);
    button.interactable = false;
    Tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(Pointers, ADragStartsPastTheThresholdStaysWithItsWidgetAndAlwaysEnds) {
    Recorder& stick = Widget<Recorder>(Sized(100, 100));
    Touch(Phase::Down, kMiddle);
    Touch(Phase::Move, kMiddle + Vec2{5, 0});
    EXPECT_EQ(stick.story, "down ");

    Touch(Phase::Move, {10, 10});
    stick.GetNode().SetActive(false);
    input->SetEnabled(false);
    Touch(Phase::Up, {20, 20});
    EXPECT_EQ(stick.story, "down begin drag up end ");
}

// A held finger whose widget goes away, hidden or destroyed, ends there and goes on as a drag of what lies beneath, as
// though it had gone down on it; a button beneath never clicks for a press it did not see.
TEST_F(Pointers, AFingerWhoseWidgetGoesAwayGoesOnAsADragOfWhatIsBeneath) {
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "hidden");
        Recorder& beneath = Widget<Recorder>(Stretched());
        Node& popup = Node::Create("Popup");
        popup.Add<Canvas>(Placement::Overlay, 5);
        Recorder& front = Widget<Recorder>(Stretched(), popup);
        Touch(Phase::Down, kMiddle);
        Touch(Phase::Move, kMiddle + Vec2{0, 100});
        EXPECT_EQ(front.story, "down begin drag ");
        destroyed ? popup.Destroy() : popup.SetActive(false);
        Step(2);
        if (!destroyed) EXPECT_EQ(front.story, "down begin drag up end ");
        EXPECT_EQ(beneath.story, "down begin drag ");
        Touch(Phase::Up, kMiddle + Vec2{0, 100});
        EXPECT_EQ(beneath.story, "down begin drag up end ");
        beneath.GetNode().Destroy();
    }

    Node& popup = Node::Create("Popup");
    popup.Add<Canvas>(Placement::Overlay, 5);
    CountedButton(popup);
    CountedButton();
    Touch(Phase::Down, kMiddle);
    popup.SetActive(false);
    Step();
    Touch(Phase::Up, kMiddle);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Pointers, ASecondFingerTapsWhileTheFirstDragsAndAWidgetMayDieUnderOne) {
    Recorder& stick = Widget<Recorder>(Stretched());
    CountedButton();
    Drag({10, 10}, {10, 100});
    Touch(Phase::Down, kMiddle, 1);
    Touch(Phase::Up, kMiddle, 1);
    const PointerInput& pointers = PerRun<PointerInput>();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(pointers.IsHeld());
    EXPECT_FALSE(pointers.WentUp());

    stick.GetNode().Destroy();
    Step();
    Touch(Phase::Up, {10, 200});
    EXPECT_TRUE(pointers.WentUp());
    EXPECT_FALSE(pointers.IsOverInterface());
}

TEST_F(Pointers, TheFrontmostCanvasThatTakesInputGetsTheTap) {
    Node& popup = Node::Create("Popup");
    Canvas& canvas = popup.Add<Canvas>(Placement::Overlay, 5);
    Toggle& toggle = Widget<Toggle>(Stretched(), popup);
    Button& button = CountedButton();
    Run(PointerInput::kSettleSeconds + 0.1f);
    Tap();
    EXPECT_TRUE(toggle.IsOn());

    input->SetEnabled(false);
    EXPECT_FALSE(TapTargetAt(kMiddle));
    canvas.ownInput = true;
    EXPECT_EQ(TapTargetAt(kMiddle), &toggle.GetNode());

    input->SetEnabled(true);
    popup.Add<CanvasGroup>().blocksPointer = false;
    EXPECT_EQ(TapTargetAt(kMiddle), &button.GetNode());
    button.GetNode().SetLocalScale(0);
    EXPECT_FALSE(TapTargetAt(kMiddle));
}

// A widget that lets the pointer through but takes taps is clicked by a tap, and what lies beneath takes a drag from
// it, hearing the press go down only as the drag begins; no click follows it.
TEST_F(Pointers, AGroupThatTakesTapsLetsADragThroughToWhatLiesBeneath) {
    Recorder& stick = Widget<Recorder>(Stretched());
    Node& faint = AddRect(screen, "Faint", Stretched());
    CanvasGroup& group = faint.Add<CanvasGroup>();
    group.blocksPointer = false;
    group.takesTaps = true;
    Button& button = CountedButton(faint);
    Run(PointerInput::kSettleSeconds + 0.1f);
    EXPECT_EQ(TapTargetAt(kMiddle), &button.GetNode());

    Tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(stick.story, "");

    Drag(kMiddle, kMiddle + Vec2{0, -150});
    EXPECT_FALSE(button.IsPressed()) << "The drag still holds the button.";
    Touch(Phase::Up, kMiddle + Vec2{0, -150});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(stick.story, testing::StartsWith("down begin drag "));
    EXPECT_THAT(stick.story, testing::EndsWith("up end "));

    // Nor does a group that takes no taps pass one to its button.
    group.takesTaps = false;
    stick.story.clear();
    Tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(stick.story, "down up click ");
}

// A canvas that has only just come up over another takes a press as the beginning of a drag but not as a tap, which
// was meant for what lay there before; nor does anything for a moment after the screen is settled anew. A canvas that
// comes up over nothing, and any after that moment, takes a tap at once.
TEST_F(Pointers, ACanvasJustShownOverAnotherTakesADragButNoTapForAMoment) {
    Button& beneath = CountedButton();
    Tap();
    ASSERT_EQ(clicks, 1) << "over nothing";
    Node& popup = Node::Create("Popup");
    popup.Add<Canvas>(Placement::Overlay, 5);
    int popupClicks = 0;
    Button& front = Widget<Button>(Stretched(), popup);
    front.onClick.Subscribe([&] { ++popupClicks; });
    Recorder& strip = Widget<Recorder>(At(kBottom, {0, 0}, {1080, 200}), popup);
    EXPECT_EQ(front.Tint(), front.settlingTint) << "drawn as taking no press while it takes none";
    Tap();
    Drag({270, 20}, {270, 120});
    Touch(Phase::Up, {270, 120});
    EXPECT_EQ(popupClicks, 0);
    EXPECT_TRUE(strip.story.starts_with("down begin drag ")) << strip.story;
    EXPECT_TRUE(strip.story.ends_with(" up end ")) << strip.story;
    Run(PointerInput::kSettleSeconds + 0.1f);
    EXPECT_EQ(front.Tint(), kWhite);
    Tap();
    EXPECT_EQ(popupClicks, 1);

    popup.SetActive(false);
    PerRun<PointerInput>().Settle();
    Tap();
    EXPECT_EQ(clicks, 1) << "while the screen settles";
    Run(PointerInput::kSettleSeconds + 0.1f);
    Tap();
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(beneath.IsPressed());

    // A game held still between two frames went on showing its screen: that time was there to see it in.
    popup.SetActive(true);
    device->AdvanceCalendar(1);
    Tap();
    EXPECT_EQ(popupClicks, 2) << "shown a second before, with the game held still";
    popup.SetActive(false);
    PerRun<PointerInput>().Settle();
    device->AdvanceCalendar(1);
    Tap();
    EXPECT_EQ(clicks, 3) << "settled a second before, with the game held still";
}

// A card that grows in moves its buttons out from under a finger that holds still: the press was on the button as it
// was drawn, and so is the release, which clicks it. Not once the finger has moved off, nor where another button, or
// another canvas, has come under it.
TEST_F(Pointers, AButtonThatACardGrowingInMovesFromUnderAStillFingerClicks) {
    Node& popup = Node::Create("Popup");
    popup.Add<Canvas>(Placement::Overlay, 5);
    Node& card = AddRect(popup, "Card", Sized(800, 1200));
    Widget<Image>(Stretched(), card).blocksPointer = true;
    CountedButton(card).GetNode().Get<RectTransform>()->Place(At(kBottom, {0, 100}, {300, 150}));
    int others = 0;
    Button& other = Widget<Button>(At(kBottom, {0, 400}, {300, 150}), card);
    other.onClick.Subscribe([&] { ++others; });
    Run(PointerInput::kSettleSeconds + 0.1f);
    // Where the button is drawn while the card is at this size, in pixels.
    const auto buttonAt = [&](float scale) {
        card.SetLocalScale(scale);
        return RectOf(card.Child(1)).ScreenRect().Center();
    };
    const Vec2 small = buttonAt(0.6f);
    ASSERT_FALSE(RectOf(card.Child(1)).ScreenRect().Contains(buttonAt(1))) << "the button stays under the finger";
    card.SetLocalScale(0.6f);
    Touch(Phase::Down, small);
    card.SetLocalScale(1);
    Touch(Phase::Up, small);
    EXPECT_EQ(clicks, 1) << "a still finger";

    card.SetLocalScale(0.6f);
    Touch(Phase::Down, small);
    card.SetLocalScale(1);
    Touch(Phase::Move, small + Vec2{0, 40});
    Touch(Phase::Up, small + Vec2{0, 40});
    EXPECT_EQ(clicks, 1) << "a finger that moved off";

    // Grown, the card brings the other button under the finger.
    const Vec2 otherAt = RectOf(other.GetNode()).ScreenRect().Center();
    const Vec2 middle = RectOf(card).ScreenRect().Center();
    const float grown = glm::length(small - middle) / glm::length(otherAt - middle);
    card.SetLocalScale(0.6f);
    const Vec2 press = buttonAt(0.6f);
    Touch(Phase::Down, press);
    card.SetLocalScale(grown);
    ASSERT_EQ(TapTargetAt(press), &other.GetNode());
    Touch(Phase::Up, press);
    EXPECT_EQ(clicks, 1) << "released on another button";
    EXPECT_EQ(others, 0);

    Node& front = Node::Create("Front");
    front.Add<Canvas>(Placement::Overlay, 6);
    Widget<Image>(Stretched(), front).blocksPointer = true;
    card.SetLocalScale(0.6f);
    front.SetActive(false);
    Touch(Phase::Down, small);
    front.SetActive(true);
    card.SetLocalScale(1);
    Touch(Phase::Up, small);
    EXPECT_EQ(clicks, 1) << "released on another canvas";
}

TEST_F(Pointers, AButtonInTheWorldIsTouchedThroughTheCamera) {
    Node& camera = Node::Create("Camera").SetPosition({-9, 12, -9});
    camera.LookAt(kZero);
    camera.Add<Camera>();
    Node& sign = Node::Create("Sign").SetPosition({1, 2, 0}).SetRotation(Euler(45, 45, 0)).SetLocalScale(0.005f);
    sign.Add<Canvas>(Placement::World);
    const Rect onScreen = RectOf(CountedButton(sign)).ScreenRect();

    Tap(onScreen.Max() + 2.0f);
    EXPECT_EQ(clicks, 0);
    Tap(onScreen.Max() - 2.0f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointers, DraggingAListByItsButtonScrollsAndFlingsWithoutAClick) {
    ScrollView& view = List();
    Button& button = CountedButton(view.content->GetNode());
    EXPECT_FALSE(TapTargetAt(RectOf(button).ScreenRect().Center())) << "masked out";
    view.SetNormalizedPosition(0.5f);
    EXPECT_EQ(view.content->AnchoredPosition().y, 1000);

    Drag(kMiddle, kMiddle + Vec2{0, 100});
    Touch(Phase::Up, kMiddle + Vec2{0, 100});
    const float released = view.NormalizedPosition();
    Run(5);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_LT(released, 0.45f);
    EXPECT_LT(view.NormalizedPosition(), released - 0.1f);
    EXPECT_EQ(view.velocity, Vec2(0, 0));
}

TEST_F(Pointers, AListPulledPastItsEndSpringsBack) {
    ScrollView& view = List();
    Drag(kMiddle, {270, 0});
    EXPECT_GT(view.NormalizedPosition(), 1.05f);
    Touch(Phase::Up, {270, 0});
    Run(2);
    EXPECT_NEAR(view.NormalizedPosition(), 1, 1e-4);
}

} // namespace
