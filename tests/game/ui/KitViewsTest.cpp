/*
 * Checks the loading cover and the toasts through callbacks that each append a letter to one
 * string, so a single comparison shows which ran, how often and in what order. Two tests register
 * the views first; the last leaves that out.
 */
#include "content/ui/KitViews.h"
#include "engine/core/Clock.h"
#include "services/util/loading/SimpleLoading.h"
#include "services/util/toast/SimpleToastMessage.h"
#include "tests/support/InterfaceTest.h"

using namespace engine;
using namespace Tamberlo;

namespace {

class KitViews : public InterfaceTest {
protected:
    std::function<void()> Say(char letter) {
        return [this, letter] { heard += letter; };
    }

    std::string heard;
};

TEST_F(KitViews, EveryCallbackOfTheCoverIsCalledOnceAndTheCoverBeatsTheSpinner) {
    content::RegisterKitViews();
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_TRUE(SimpleLoading::IsVisiblePartsOfScreen());
    SimpleLoading::ShowFullOfScreen(Say('a'));
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
    EXPECT_TRUE(ui::HitAt(kMiddle));

    SimpleLoading::ShowFullOfScreen(Say('b'));
    SimpleLoading::HideFullOfScreen(Say('c'));
    // The later "b" is heard before "a", while "c" waits for the cover to go.
    EXPECT_EQ(heard, "ba");
    Run(0.3f);
    EXPECT_EQ(heard, "bac");
    EXPECT_FALSE(ui::HitAt(kMiddle));
}

TEST_F(KitViews, AToastTakesTwoAndAHalfSecondsUnlessAnotherReplacesIt) {
    content::RegisterKitViews();
    SimpleToastMessage::Show("First", Say('a'));
    Run(1);
    SimpleToastMessage::Show("Second", Say('b'));
    SimpleToastMessage::Show("", Say('c'));
    // "First" has used 1 of its 2.5 seconds, so a clock carried over would end after 1.5.
    const double start = GameTime();
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, "b");
    EXPECT_NEAR(GameTime() - start, 2.5, 0.06);
}

TEST_F(KitViews, WithoutTemplatesTheCoverStillAnswersAndToastsComplainOnce) {
    SimpleLoading::ShowFullOfScreen(Say('a'));
    SimpleToastMessage::Show("First", Say('b'));
    SimpleToastMessage::Show("Second", Say('c'));
    // Outlasts a toast's 2.5 seconds, so a late "b" or "c" would be heard.
    Run(3);
    EXPECT_EQ(heard, "a");
    EXPECT_EQ(TakeErrors().size(), 2U);
}

} // namespace
