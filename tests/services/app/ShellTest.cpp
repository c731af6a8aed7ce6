/*
 * Starts the shell and checks consent, the version rule, event reporting, remote values, text
 * tables, reminders, the review prompt and the screen resolution. Settings and simulated replies
 * are put in place before the boot. StartShell leaves the boot under way, so that a test can
 * answer a form, while BootShell brings it to its end. Events and stored choices survive Relaunch,
 * so a test over several launches reads sums unless it calls ForgetEvents.
 */
#include "engine/storage/Preferences.h"
#include "platform/standins/SystemStandIns.h"
#include "services/app/consent/ConsentHelper.h"
#include "services/app/notifications/LocalPushMsg.h"
#include "services/app/review/InappReview.h"
#include "services/app/settings/BuildSetting.h"
#include "services/app/statics/DataBase.h"
#include "services/app/statics/Locale.h"
#include "services/app/statics/RemoteConfig.h"
#include "tests/support/ServicesTest.h"

using namespace engine;
using namespace testing;
using namespace platform;
using namespace Tamberlo;
using Core::App;
using Statics::DataBase;

namespace {

class Shell : public ServicesTest {
protected:
    /// The numbers of the consent steps reported.
    static std::string ConsentSteps() {
        constexpr std::string_view kPrefix = "GameStats Normal:consent_";
        std::string steps;
        // Takes the four characters after the prefix, so that consent_0100 and whatever follows
        // gives "0100 ". Each number is followed by a space, the last one too, and so the expected
        // strings end in one.
        for (const std::string& event : Events(kPrefix)) steps += event.substr(kPrefix.size(), 4) + " ";
        return steps;
    }

    void BootAndAnswer(const char* choice) {
        Setting("consent_required", "true");
        StartShell();
        // Three time-outs pass with the form open: the limit applies to loading the form, not to
        // the player's answer.
        Run(3 * Ads::ConsentHelper::kTimeoutSeconds);
        ASSERT_FALSE(App::IsInitialized()) << "The player is never hurried.";
        TapOn(*Shown(choice));
        ASSERT_TRUE(RunUntil(App::IsInitialized));
    }
};

TEST_F(Shell, BootsWithinHalfASecondAndReportsTheConsentStepsOnlyOnce) {
    StartShell();
    EXPECT_TRUE(RunUntil(App::IsInitialized, 0.5f));
    EXPECT_TRUE(App::IsInitedMobileAnalytics());
    Relaunch();
    BootShell();
    // Counted over both launches; the second adds nothing because the steps already reported are
    // remembered.
    EXPECT_EQ(ConsentSteps(), "0100 0110 0111 0113 0200 0220 0221 ");
    // One report of this step leaves two lines when the search is not limited to the GameStats
    // prefix, so 2 does not mean one per launch.
    EXPECT_THAT(Events("0221_notrequired"), SizeIs(2));
}

TEST_F(Shell, TheServicesHearOfConsentOnlyOnceItIsGiven) {
    BootAndAnswer("No thanks");
    EXPECT_EQ(ConsentSteps(), "0100 0110 0111 0113 0200 0300 0310 0330 0331 ");
    EXPECT_THAT(Events("0331_required"), SizeIs(2));
    Relaunch();
    BootAndAnswer("Agree");
    Relaunch();
    // Consent is required again, but the stored answer is enough, and the third launch boots
    // without a tap.
    Setting("consent_required", "true");
    BootShell();

    // One report for each launch: refused, agreed, and remembered.
    const auto told = ElementsAre(HasSubstr("false"), HasSubstr("true"), HasSubstr("true"));
    EXPECT_THAT(Events("user_consent"), told);
    EXPECT_THAT(Events("advertiser_tracking"), told);
}

TEST_F(Shell, AConsentAnswerAfterItsTimeOutChangesNothing) {
    Setting("consent_required", "true");
    // The form arrives at twice the time-out. The boot finishes without it, the steps stop at
    // 0320, and the late form is not opened.
    ReplyTo(Request::ConsentFormLoad).delaySeconds = 2 * Ads::ConsentHelper::kTimeoutSeconds;
    BootShell();
    Run(30);
    EXPECT_FALSE(Shown("ConsentForm"));
    EXPECT_EQ(ConsentSteps(), "0100 0110 0111 0113 0200 0300 0310 0320 ");
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("Failed to load or show consent form")));
}

TEST_F(Shell, OnlyAVersionOfThreePartsEndingInZeroMayRun) {
    for (const auto& [version, runs] :
         {std::pair{"1.4.0", true}, {"1.4.1", false}, {"1.4", false}, {"1.4.0.0", false}}) {
        // The option takes effect with the next launch, hence the Relaunch after it. Events
        // outlast a launch, so without ForgetEvents one version's invalid_ver would count for the
        // next.
        options.appVersion = version;
        Relaunch();
        ForgetEvents();
        BootShell();
        EXPECT_EQ(runtime->QuitRequested().has_value(), !runs) << version;
        EXPECT_EQ(Events("invalid_ver").empty(), runs) << version;
    }
}

TEST_F(Shell, ErrorsAndLongAbsencesArePassedOnButSecretsAreNot) {
    // The last number is the part to be kept out of the events. The signed event checked below
    // shows that the setting was really used, and not merely absent from the events because it was
    // ignored.
    Setting("attribution_secret", "(1, 22, 333, 4444, 987654321)");
    Setting("mediation_sdk_key", "987654321");
    BootShell();
    LogWarning("A wobble");
    LogError("A crash");
    TakeErrors();
    for (const double seconds : {4, 6}) {
        runtime->SetPaused(true);
        device->AdvanceCalendar(seconds);
        runtime->SetPaused(false);
    }

    // An exact list: the error is passed on and the warning is not.
    EXPECT_THAT(Events("CrashReporting"), ElementsAre(HasSubstr("A crash")));
    EXPECT_THAT(Events("activate_app"), SizeIs(2));
    EXPECT_THAT(Events(R"("signed":true)"), SizeIs(1));
    EXPECT_THAT(Events("987654321"), IsEmpty());
}

TEST_F(Shell, SecretsComeFromTheSettingsAloneAndEvenAFullLogNeverShowsThem) {
    EXPECT_EQ(BuildSetting::ATTRIBUTION_SECRET(), "") << "The shipped settings hold none.";
    // Like the other options, this one needs a new launch to take effect.
    options.developerBuild = true;
    Relaunch();
    const Texts secrets{"987654321", "sdk-key-271828", "device-314159", "token-161803"};
    Setting("attribution_secret", "(1, 22, 333, 4444, " + secrets[0] + ")");
    Setting("mediation_sdk_key", secrets[1]);
    Setting("consent_test_device_id", secrets[2]);
    Setting("chat_token", secrets[3]);
    StartShell();
    // Here the form comes up without consent_required being set, and the boot waits until it is
    // answered.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown("Agree")); }));
    TapOn(*Shown("Agree"));
    ASSERT_TRUE(RunUntil(App::IsInitialized));
    LogError("A crash");
    TakeErrors();

    // Without this, the checks below would also pass if the first secret had never been read.
    EXPECT_THAT(Events(R"("signed":true)"), SizeIs(1));
    for (const std::string& secret : secrets) {
        EXPECT_THAT(logLines, Not(Contains(HasSubstr(secret)))) << secret;
        EXPECT_THAT(Events(secret), IsEmpty()) << secret;
    }
}

TEST_F(Shell, RemoteValuesAreCleanedAndOnlyReplaceExistingRows) {
    // A space inside a value is dropped, so "5 0" becomes 50. The bare brackets leave IS_ON at 1,
    // and a key without a row in the table adds none.
    RemoteValues({{"IS_INTERVAL", "5 0"}, {"IS_ON", " [] "}, {"UNHEARD_OF", "1"}});
    int changes = 0;
    // Subscribed before the boot, so that the change made during it is seen. The three values
    // together bring a single notice.
    App::OnChangedRemoteConfig().Subscribe([&] { ++changes; });
    BootShell();

    EXPECT_EQ(RemoteConfigToString("IS_INTERVAL"), "50");
    EXPECT_EQ(RemoteConfigToString("IS_ON"), "1");
    EXPECT_FALSE(DataBase::ContainsKey<RemoteConfig>("UNHEARD_OF"));
    EXPECT_EQ(changes, 1);
}

TEST_F(Shell, TablesAreIndexedAsTheirHeaderSaysAndTextsFollowTheLanguage) {
    using Statics::Locale;
    // The first object is a header whose fields name the indexes: here key alone, so the id 3 is
    // not listed below. The 7 is no row and is passed over, and the later "hi" replaces the
    // earlier one.
    DataBase::Parse<Locale>(
        R"([{"key": 0}, {"key": "hi", "en": "Old"}, 7, {"id": 3, "key": "hi", "en": "Hi\\n{0}", "ko": "안녕"}])");
    // This header asks for ids alone: 5 is listed, the row with id 0 is not, and "unlisted" does
    // not join the keys.
    DataBase::Parse<Locale>(R"([{"id": 0}, {"id": 0}, {"id": 5, "key": "unlisted"}])");
    // A header without rows counts as an empty table. It is reported as an error and leaves the
    // earlier ids in place.
    DataBase::Parse<Locale>(R"([{"id": 0}])");
    EXPECT_THAT(TakeErrors(), ElementsAre("Static - Locale이 비어있습니다."));
    EXPECT_THAT(DataBase::GetKeys<Locale>(), ElementsAre("hi"));
    EXPECT_THAT(DataBase::GetIds<Locale>(), ElementsAre(5));

    // 99 is no known language, so the English text is used. The table holds a backslash and an n,
    // since the literal is raw; Locale turns them into a line break and puts "Mo" in place of {0}.
    Prefs().SetInt("ta_l", 99);
    EXPECT_EQ(Statics::ExtensionMethod::Locale("hi", "Mo"), "Hi\nMo");
    App::Language(SystemLanguage::Korean);
    EXPECT_EQ(Statics::ExtensionMethod::Locale("hi"), "안녕");
    // A key without a text comes back as it is.
    EXPECT_EQ(Statics::ExtensionMethod::Locale("bye"), "bye");
}

TEST_F(Shell, EveryLaunchReplacesTheFifteenRemindersAndOnlyTheFirstAsksPermission) {
    // From noon to 23:00 on 1 June, the time from which the reminders below are reckoned.
    device->AdvanceCalendar(11 * 3600);
    for (int launch = 0; launch < 2; ++launch) {
        // Emptied so that the size checked below counts this launch's requests alone.
        device->permissions.clear();
        Relaunch();
        Core::LocalPushMsg::RegistMobileNotifications();
        BootShell();
        EXPECT_EQ(device->permissions.size(), launch == 0 ? 1U : 0U);
    }

    std::string hours;
    std::set<std::string> titles;
    for (const Json& reminder : ParseJson(Files().Read(kNotificationsFileName).value())) {
        hours += reminder.at("time").get<std::string>().substr(8, 5) + " ";
        titles.insert(reminder.at("title"));
    }
    // Day and hour, cut from the ISO time. From 23:00 on the 1st come 3 and 12 hours later, then
    // noon on seven days, then 18:00 on every second day from the 4th to the 14th: 2 + 7 + 6 = 15.
    // Had the second launch added instead of replaced, there would be 30.
    EXPECT_EQ(hours, "02T02 02T11 02T12 03T12 04T12 05T12 06T12 07T12 08T12 04T18 06T18 08T18 10T18 12T18 14T18 ");
    EXPECT_THAT(titles, SizeIs(15));
}

TEST_F(Shell, AReviewIsCountedWhetherOrNotTheStoreShowsIt) {
    Core::InappReview::Show();
    Run(1);
    EXPECT_TRUE(Shown("ReviewNotice"));
    // Gives the first notice time to close, so that the check after the failed request cannot find
    // it still there.
    Run(3);
    ReplyTo(Request::ReviewRequest).fails = true;
    Core::InappReview::Show();
    Run(1);
    EXPECT_FALSE(Shown("ReviewNotice"));
    EXPECT_THAT(logLines, Contains("Review - ErrorCode : $StoreNotFound"));
    EXPECT_THAT(Events("prompt_ratings"), SizeIs(2));
}

TEST_F(Shell, AResolutionKeepsTheScreensShapeAndIsNeverFinerThanIt) {
    device->screenSize = {2400, 1080};
    App::SetResolution(App::ResolutionType::_720);
    // The height goes from 1080 to 720 and the width follows: 2400 * 720 / 1080 = 1600.
    EXPECT_EQ(device->screenSize, Vec2(1600, 720));
    App::SetResolution(App::ResolutionType::_900);
    // 900 lines would mean 2000 x 900, finer than the present 1600 x 720, so the size stays.
    EXPECT_EQ(device->screenSize, Vec2(1600, 720));
}

} // namespace
