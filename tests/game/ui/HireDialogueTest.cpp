/*
 * Checks the speech bubble that hire areas share: whose head it hangs over, how its text grows,
 * and which area may close it. Lines come from a table in GameInfo, which a test fills before the
 * area that speaks them pops up.
 */
#include "game/ui/hire/UIHireWorker.h"
#include "game/ui/hire/UIScription.h"
#include "tests/game/ui/HudTest.h"

using namespace engine;
using namespace VELMODEV;

namespace {

class HireDialogue : public HudTest {
protected:
    static UIHireWorker& NewArea() { return Node::Create("HireArea").Add<UIHireWorker>(); }
    static void AddLine(const std::string& text, const std::string& speaker) {
        auto& table = GameInfo::hireWorkerScriptsDatas();
        // The size is a free id only while the ids run from 0 without gaps: an empty table gives
        // 0, then 1.
        const int id = static_cast<int>(table.size());
        table[id] = {.num = id, .context = {text, text}, .transformStr = speaker};
    }
};

TEST_F(HireDialogue, EachLineIsTypedOverItsSpeakerInWholeCharacters) {
    Play();
    AddLine("안녕!", "Player");
    AddLine("Hi", "Worker");
    UIHireWorker& area = NewArea();
    area.PopUpUI();
    const UIScription& bubble = The<UIScription>();
    EXPECT_TRUE(bubble.GetNode().IsUnder(Player::Instance().GetNode()));

    // Starts with the empty text and grows only on a change, so a text that stays for several
    // frames counts once.
    std::vector<std::string> shown{""};
    ASSERT_TRUE(RunUntil([&] {
        if (shown.back() != bubble.dialogueText->Text()) shown.push_back(bubble.dialogueText->Text());
        if (shown.back() == "H") EXPECT_TRUE(bubble.GetNode().IsUnder(area.GetNode()));
        return !bubble.IsLive();
    }));
    EXPECT_THAT(shown, testing::ElementsAre("", "안", "안녕", "안녕!", "", "H", "Hi"));
}

TEST_F(HireDialogue, LeavingOneAreaDoesNotCloseTheBubbleOfAnother) {
    Play();
    UIHireWorker& first = NewArea();
    first.PopUpUI();
    Run(0.3f);
    ASSERT_TRUE(Showing<UIScription>().empty()) << "With no lines it shrinks away.";

    AddLine("Looking for help?", "Worker");
    UIHireWorker& second = NewArea();
    second.PopUpUI();
    first.CloseUI();
    // The same wait saw the empty bubble away above, so one wrongly closed by the first area would
    // be gone by now.
    Run(0.3f);
    EXPECT_EQ(Showing<UIScription>().size(), 1U);

    second.CloseUI();
    EXPECT_TRUE(Showing<UIScription>().empty());
}

} // namespace
