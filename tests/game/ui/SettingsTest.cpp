/*
 * Drives the settings panel and the social pages through the game's own widgets: a test starts a
 * stage, taps widgets by name, lets time run and compares pictures, flags and the saved record.
 * Page addresses are written to the per-run settings, and a test that watches the social button
 * calls Sns_Setting afterwards so that the button is worked out again.
 */
#include "engine/audio/AudioSource.h"
#include "engine/storage/UserSettings.h"
#include "game/core/Vibration.h"
#include "game/core/sound/SoundManager.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/ui/settings/SnsBtn.h"
#include "game/ui/settings/UISetting.h"
#include "tests/game/ui/HudTest.h"

using namespace engine;
using namespace VELMODEV;

namespace {

class Settings : public HudTest {
protected:
    // Several SnsPopUp objects can be on screen at once and setSnsPopupUI may be empty, so the
    // pointer is tested first and only an active panel counts as the offer.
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
    // The front sprite of soundOnOffSprs stands for on, for the haptic picture too.
    const auto isOn = [&](const Ref<ui::Image>& picture) { return picture->sprite == panel.soundOnOffSprs.front(); };
    for (const char* name : {"Sound", "Music", "Vibration"}) Tap(panel, name);
    EXPECT_TRUE(SoundManager::Instance().Mute());
    EXPECT_FALSE(Vibration::isHapticOn());
    EXPECT_FALSE(isOn(panel.sfxFuncBTNImg) || isOn(panel.bgmFuncBTNImg) || isOn(panel.hapticFuncBTNImg));
    Tap(panel, "Close");

    // Sound and music come back on with the next stage while vibration stays off. The reference to
    // the panel was taken before the change, so the panel has to outlive it.
    FinishStage(true);
    Hud().PushSettingBTN();
    EXPECT_FALSE(SoundManager::Instance().Mute());
    EXPECT_TRUE(std::ranges::none_of(Showing<AudioSource>(), [](const auto& source) { return source->mute; }));
    EXPECT_TRUE(isOn(panel.sfxFuncBTNImg));
    EXPECT_TRUE(isOn(panel.bgmFuncBTNImg));
    EXPECT_FALSE(isOn(panel.hapticFuncBTNImg));
}

TEST_F(Settings, APageWithNoAddressIsLeftOutAndWithoutAnyTheSocialButtonIsToo) {
    Play();
    TriggerManager::Instance().Sns_Setting();
    Node& button = SnsPopUp::Instance().snsBtn->GetNode();
    EXPECT_FALSE(button.IsActive());
    TriggerManager::Instance().FindPad("KidsRide01_Lv1")->_triggeronFullFilled("KidsRide01_Lv1");
    EXPECT_FALSE(button.IsActive());
    Tap(Hud(), "Settings");
    for (const char* name : {"YouTube", "TikTok", "Instagram"}) EXPECT_FALSE(Widget(The<UISetting>(), name).IsActive());
    EXPECT_FALSE(The<UISetting>().snsFollowTitle->IsActive());
    Tap(The<UISetting>(), "Close");

    PerRun<UserSettings>().Set("tiktok_url", "https://example.com/clips");
    TriggerManager::Instance().Sns_Setting();
    TriggerManager::Instance().FindPad("KidsRide01_Lv1")->_triggeronFullFilled("KidsRide01_Lv1");
    Hud().PushSNSPopUpBTN();
    Run(0.6f);
    const auto popups = Showing<SnsPopUp>();
    // The list needs a name: ranges::find_if on a temporary vector returns std::ranges::dangling,
    // which cannot be dereferenced.
    const SnsPopUp& panel =
        **std::ranges::find_if(popups, [](const auto& popup) { return static_cast<bool>(popup->allSnsPopupUI); });
    EXPECT_TRUE(button.IsActive());
    EXPECT_THAT(std::vector<bool>({Widget(panel, "YouTube").IsActive(), Widget(panel, "TikTok").IsActive(),
                                   Widget(panel, "Instagram").IsActive()}),
                testing::ElementsAre(false, true, false));
}

TEST_F(Settings, OnlyAPageThatReallyOpensPaysAndOnlyOnce) {
    Play();
    const float money = Record().StageMoney();
    PerRun<UserSettings>().Set("youtube_url", "https://example.com/videos");
    PerRun<UserSettings>().Set("tiktok_url", "file:///etc/passwd");
    // The scheme in capitals is still https: the page is offered, and it opens.
    PerRun<UserSettings>().Set("instagram_url", "HTTPS://example.com/photos");
    // With no browser the tap logs an error and leaves the follow flag unset, so a later tap can
    // still earn the reward.
    device->hasBrowser = false;
    Tap(Hud(), "Settings");
    EXPECT_FALSE(Widget(The<UISetting>(), "TikTok").IsActive());
    Tap(The<UISetting>(), "YouTube");
    EXPECT_THAT(TakeErrors(), testing::IsSupersetOf({testing::HasSubstr("Error opening URL"),
                                                     testing::HasSubstr("setting tiktok_url is not used")}));
    EXPECT_THAT(SnsPopUp::followClickBool(), testing::ElementsAre(false, false, false));

    device->hasBrowser = true;
    Tap(The<UISetting>(), "YouTube");
    Tap(The<UISetting>(), "YouTube");
    Tap(The<UISetting>(), "Instagram");
    EXPECT_THAT(device->openedUrls, testing::ElementsAre("https://example.com/videos", "https://example.com/videos",
                                                         "HTTPS://example.com/photos"));
    Relaunch();
    EXPECT_THAT(SnsPopUp::followClickBool(), testing::ElementsAre(true, false, true));
    // The 600 covers one payment for YouTube and one for Instagram, although YouTube opened twice;
    // reading it after Relaunch shows that it was saved.
    EXPECT_EQ(Record().StageMoney(), money + 600);
}

TEST_F(Settings, TheSocialButtonWaitsForItsPadOnlyWhereThereIsOne) {
    Play();
    PerRun<UserSettings>().Set("instagram_url", "https://example.com/photos");
    TriggerManager::Instance().Sns_Setting();
    Node& button = SnsPopUp::Instance().snsBtn->GetNode();
    EXPECT_FALSE(button.IsActive());
    TriggerManager::Instance().FindPad("KidsRide01_Lv1")->_triggeronFullFilled("KidsRide01_Lv1");
    EXPECT_TRUE(button.IsActive());

    // Without an entry for the pad there is nothing to wait for, so Sns_Setting has to leave the
    // button visible.
    TriggerManager::Instance()._ref_triggerDict.erase("KidsRide01_Lv1");
    TriggerManager::Instance().Sns_Setting();
    EXPECT_TRUE(button.IsActive());
}

TEST_F(Settings, TheDailyOfferComesAfterNinetySecondsOfALaterDay) {
    // Coarse frames keep the long waits short: 95 seconds take about 950 steps.
    framesPerSecond = 10;
    Play();
    PerRun<UserSettings>().Set("youtube_url", "https://example.com/videos");
    TriggerManager::Instance().Sns_Setting();
    Run(95);
    EXPECT_FALSE(IsDailyOfferShowing());

    // The 95 seconds above showed that waiting alone brings no offer; now a whole day passes
    // before the next launch.
    device->AdvanceCalendar(24 * 3600);
    Relaunch();
    Record().YoutubeClick = true;
    // A page without an address is passed over.
    PerRun<UserSettings>().Set("youtube_url", "https://example.com/videos");
    PerRun<UserSettings>().Set("instagram_url", "https://example.com/photos");
    Play();
    TriggerManager::Instance().Sns_Setting();
    // The two waits bracket the limit: 88 seconds is short of ninety, and 88 + 3 = 91 is past it.
    Run(88);
    EXPECT_FALSE(IsDailyOfferShowing());
    Run(3);
    ASSERT_TRUE(IsDailyOfferShowing());

    Tap(*Showing<SnsPopUp>().front(), "Follow");
    EXPECT_FALSE(IsDailyOfferShowing());
    // The first flag was set by hand above and TikTok has no address, which leaves Instagram as
    // the page the offer followed.
    EXPECT_THAT(SnsPopUp::followClickBool(), testing::ElementsAre(true, false, true));
}

} // namespace
