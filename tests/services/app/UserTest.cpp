/*
 * Checks how the user record gets to disk and back: when it is written, what a failed write leaves
 * pending, and how short, damaged or unreadable files are taken. The tests change values through
 * User and FileSaveUtil, then look at the raw files through Files() or read the values back after
 * Relaunch. Expected error lines are drained with TakeErrors and compared as a whole list, so one
 * line too many fails a test as surely as a missing one.
 */
#include <filesystem>
#include <system_error>

#include "services/app/user/BigCoin.h"
#include "services/app/user/FileSaveUtil.h"
#include "tests/support/ServicesTest.h"

using namespace engine;
using namespace testing;
using namespace Tamberlo::Core;

namespace {

using ServiceUser = ServicesTest;

/// Refuses to write anything.
class FullDisk : public Disk {
    void Write(const std::string& path, std::string_view, Durability) override {
        throw std::system_error(ENOSPC, std::generic_category(), path);
    }
};

// File names are encoded as well as contents, so a test that goes straight to Files() needs this
// form of the name.
constexpr const char* kStoredName = "VQBzAGUAcgBEAGEAdABhAA==";

TEST_F(ServiceUser, ANewRecordIsWrittenAtOnceInItsEncodedForm) {
    User::Init(true);
    const std::string json = ExtensionMethod::DecodeFromBase64(Files().Read(kStoredName).value());
    EXPECT_THAT(json, StartsWith(R"({"score":0,"last_ranking":0,"fb_id":"","color":-1,)"));
    EXPECT_THAT(json, HasSubstr(R"("country":"US","createTime":"6/1/2025 12:00:00 PM")"));

    // With the file taken away, a Save that wrote would bring it back. Setting a flag to the value
    // it already has must not count as a change.
    Files().Remove(kStoredName);
    User::IsOnOpenAppAds(false);
    User::Save();
    EXPECT_FALSE(Files().Exists(kStoredName)) << "Nothing changed.";
}

TEST_F(ServiceUser, ChangesSurviveARestartEvenIfTheFirstWriteFails) {
    const Tamberlo::BigInteger fortune("123456789012345678901234567890");
    User::NickName("놀이 🎡");
    // A negative amount is kept as 0, as the check after the relaunch shows.
    User::Coin(-5);
    User::BigCoin::Value(fortune);
    User::IncreaseSkinCnt(120, 2);
    User::SetSkinFound(7);

    // The failed Save must leave the changes pending. Had it marked them as saved, the second Save
    // would write nothing and the relaunch would lose them.
    Files().Remove(kStoredName);
    Provide<Disk>(std::make_shared<FullDisk>());
    User::Save();
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[FileSaveUtil - Save] ")));
    Provide(std::make_shared<Disk>());
    User::Save();
    Relaunch();

    EXPECT_EQ(User::NickName(), "놀이 🎡");
    EXPECT_EQ(User::Coin(), 0);
    EXPECT_EQ(User::BigCoin::Value(), fortune);
    EXPECT_EQ(User::GetSkinCnt(120), 2);
    EXPECT_TRUE(User::IsSkinFound(7));
}

TEST_F(ServiceUser, ShortBannerListsAreMadeWholeAndDailyCountsStartOver) {
    // The stored lists hold two, no and one entries. A count for 10 is kept while one for 11 stays
    // 0, so the lists must be lengthened to end at index 10. The total at index 1 goes from 4 to 5
    // and outlives the day; the daily count does not.
    FileSaveUtil::Save("UserData", R"({"banner_total_cnt": [4, 4], "banner_daily_cnt": [], "banner_daily_time": [1]})",
                       true, true);
    User::IncreaseBannerCount(1);
    User::IncreaseBannerCount(10);
    User::IncreaseBannerCount(11);
    EXPECT_EQ(User::GetDailyBannerCount(10), 1);
    EXPECT_EQ(User::GetBannerCount(11), 0);

    device->AdvanceCalendar(24 * 3600);
    EXPECT_EQ(User::GetDailyBannerCount(1), 0);
    EXPECT_EQ(User::GetBannerCount(1), 5);
}

TEST_F(ServiceUser, WhatCannotBeReadOrDeletedIsReportedButAMissingFileIsNot) {
    Files().Write("folder/file", "content");
    // All three error lines come from "folder", a directory with a file in it, which can neither
    // be read as bytes nor deleted.
    for (const char* name : {"missing", "folder"}) {
        EXPECT_FALSE(FileSaveUtil::LoadBytes(name, false));
        FileSaveUtil::Delete(name, false);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[FileSaveUtil - Load] "), StartsWith("Could not delete"),
                                          StartsWith("[FileSaveUtil - Delete] ")));
}

TEST_F(ServiceUser, BigCoinsThatAreNoNumberCountAsZeroWithALineNamingTheFile) {
    FileSaveUtil::Save(User::FILENAME_BIGCOIN, "12x4", User::USE_ENCODE_BIGCOIN, User::USE_ENCODE_BIGCOIN);
    EXPECT_EQ(User::BigCoin::Value(), 0);
    EXPECT_THAT(logLines, Contains(StartsWith(Files().PathOf(ExtensionMethod::EncodeToBase64(User::FILENAME_BIGCOIN)) +
                                              " holds no whole number")));
}

TEST_F(ServiceUser, ADamagedFileGivesAFreshRecord) {
    // The bad text is moved to a ".damaged" copy rather than lost, and a readable record takes its
    // place, so the later Load adds no second error.
    Files().Write(kStoredName, "not Base64!");
    EXPECT_EQ(User::Stage(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("[FileSaveUtil - Load] "), HasSubstr(kStoredName))));
    EXPECT_THAT(FileSaveUtil::Load("UserData", true, true), StartsWith("{"));
    EXPECT_EQ(Files().Read(std::string(kStoredName) + ".damaged"), "not Base64!");
}

} // namespace
