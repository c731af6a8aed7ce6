#include "engine/audio/AudioSource.h"
#include "engine/storage/UserSettings.h"
#include "game/core/Vibration.h"
#include "game/core/sound/SoundManager.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/ui/settings/NoticeCard.h"
#include "game/ui/settings/SnsBtn.h"
#include "game/ui/settings/UISetting.h"
#include "tests/game/ui/HudTest.h"

using namespace engine;
using namespace VELMODEV;

namespace {

class Settings : public HudTest {
protected:
    static bool IsDailyOfferShowing() {
        return std::ranges::any_of(Showing<SnsPopUp>(), [](const auto& popup) {
            return popup->setSnsPopupUI && popup->setSnsPopupUI->IsActive();
        });
    }
};

TEST_F(Settings, TheSwitchesShowTheTruthOnEveryStage) {
    PlayFinishedPark();
    Tap(Hud(), "Settings");
    UISetting& panel = The<UISetting>();
    const auto isOn = [&](const Ref<ui::Image>& picture) { return picture->sprite == panel.soundOnOffSprs.front(); };
    for (const char* name : {"Sound", "Music", "Vibration"}) Tap(panel, name);
    EXPECT_TRUE(SoundManager::Instance().Mute());
    EXPECT_FALSE(Vibration::isHapticOn());
    EXPECT_FALSE(isOn(panel.sfxFuncBTNImg) || isOn(panel.bgmFuncBTNImg) || isOn(panel.hapticFuncBTNImg));
    Tap(panel, "Close");

    FinishStage(true);
    Hud().PushSettingBTN();
    EXPECT_FALSE(SoundManager::Instance().Mute());
    EXPECT_TRUE(std::ranges::none_of(Showing<AudioSource>(), [](const auto& source) { return source->mute; }));
    EXPECT_TRUE(isOn(panel.sfxFuncBTNImg));
    EXPECT_TRUE(isOn(panel.bgmFuncBTNImg));
    EXPECT_FALSE(isOn(panel.hapticFuncBTNImg));
}

TEST_F(Settings, APageWithNoAddressOpensAsANoticeAndPaysOnce) {
    Play();
    const float money = Record().StageMoney();
    Tap(Hud(), "Settings");
    for (int visit = 0; visit < 2; ++visit) {
        QueueTap(Widget(The<UISetting>(), "TikTok"));
        Tap(The<UISetting>(), "TikTok");
        ASSERT_EQ(Showing<NoticeCard>().size(), 1U);
        Tap(The<NoticeCard>(), "Close");
    }

    EXPECT_TRUE(device->openedUrls.empty());
    Relaunch();
    EXPECT_TRUE(Record().TikTokClick);
    EXPECT_EQ(Record().StageMoney(), money + 300);
}

TEST_F(Settings, TwoFingersOnTwoPagesOpenOneNotice) {
    Play();
    Tap(Hud(), "Settings");
    QueueTaps(Widget(The<UISetting>(), "TikTok"), Widget(The<UISetting>(), "YouTube"));
    Run(0.6f);
    EXPECT_EQ(Showing<NoticeCard>().size(), 1U);
}

TEST_F(Settings, OnlyAPageThatOpensPays) {
    Play();
    PerRun<UserSettings>().Set("youtube_url", "https://example.com/videos");
    PerRun<UserSettings>().Set("tiktok_url", "file:///etc/passwd");
    Tap(Hud(), "Settings");
    Tap(The<UISetting>(), "YouTube");
    Tap(The<UISetting>(), "TikTok");

    EXPECT_THAT(device->openedUrls, testing::ElementsAre("https://example.com/videos"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Error opening URL")));
    EXPECT_THAT(SnsPopUp::followClickBool(), testing::ElementsAre(true, false, false));
}

TEST_F(Settings, TheSocialButtonWaitsForItsPadOnlyWhereThereIsOne) {
    Play();
    TriggerManager::Instance().Sns_Setting();
    Node& button = SnsPopUp::Instance().snsBtn->GetNode();
    EXPECT_FALSE(button.IsActive());
    TriggerManager::Instance().FindPad("KidsRide01_Lv1")->_triggeronFullFilled("KidsRide01_Lv1");
    EXPECT_TRUE(button.IsActive());

    TriggerManager::Instance()._ref_triggerDict.erase("KidsRide01_Lv1");
    TriggerManager::Instance().Sns_Setting();
    EXPECT_TRUE(button.IsActive());
}

TEST_F(Settings, TheDailyOfferComesAfterNinetySecondsOfALaterDay) {
    framesPerSecond = 10;
    Play();
    TriggerManager::Instance().Sns_Setting();
    Run(95);
    EXPECT_FALSE(IsDailyOfferShowing());

    device->AdvanceCalendar(24 * 3600);
    Relaunch();
    Record().YoutubeClick = true;
    Play();
    TriggerManager::Instance().Sns_Setting();
    Run(88);
    EXPECT_FALSE(IsDailyOfferShowing());
    Run(3);
    ASSERT_TRUE(IsDailyOfferShowing());

    Tap(*Showing<SnsPopUp>().front(), "Follow");
    EXPECT_FALSE(IsDailyOfferShowing());
    EXPECT_THAT(SnsPopUp::followClickBool(), testing::ElementsAre(true, true, false));
}

} // namespace
