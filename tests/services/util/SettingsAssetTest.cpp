/*
 * Checks that settings are read from JSON assets. The first test loads the real loading-overlay
 * asset; the others point the asset folder at a temporary one and write Toast.json themselves. A
 * file may leave fields out, but a field that is there and wrong makes the whole load fail.
 */
#include <fstream>

#include "services/util/loading/SimpleLoading.h"
#include "services/util/loading/SimpleLoadingSettings.h"
#include "services/util/toast/SimpleToastMessageSettings.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace Tamberlo;

namespace {

using ShippedSettings = EngineTest;

TEST_F(ShippedSettings, TheLoadingOverlayHasBothItsSectionsAndTheirSprites) {
    const auto settings = SimpleLoadingSettings::Load(SimpleLoading::SettingsPath).value();
    EXPECT_EQ(settings.FullOfScreenInfo.value().Thumbnail.Name(), "Tent");
    EXPECT_EQ(settings.PartsOfScreenInfo.value().LoadingIcon.Name(), "Pinwheel");
}

class SettingsAsset : public EngineTest {
protected:
    // Members are built before this body runs, so the temporary folder exists by now, and the path
    // is set before SetUp.
    SettingsAsset() { options.assetFolder = assets.Path(); }

    std::optional<SimpleToastMessageSettings> Read(const char* json) {
        // The unnamed stream closes at the end of the statement, so the text is on disk before
        // Load opens the file.
        std::ofstream(options.assetFolder + "/Toast.json") << json;
        return SimpleToastMessageSettings::Load("Toast");
    }

    platform::TemporaryFolder assets;
};

TEST_F(SettingsAsset, WhatTheFileLeavesOutKeepsItsDefault) {
    const auto settings =
        Read(R"({"_bgColor": [1, 0, 0.5, 0.25], "_posOffset": [3, -4], "_fontMaterial": {"drop": 0.125}})").value();
    EXPECT_EQ(settings.BgColor(), (Color{1, 0, 0.5f, 0.25f}));
    EXPECT_EQ(settings.PositionOffset(), Vec2(3, -4));
    EXPECT_EQ(settings.FontMaterial(), ui::Ink{.drop = 0.125f});
    EXPECT_EQ(settings.SortingOrder(), 20);
}

TEST_F(SettingsAsset, AMissingFileGivesNothingAndAFaultyOneAnErrorLineToo) {
    // No file is a normal case and gives no error line; a file with faults does.
    EXPECT_FALSE(SimpleToastMessageSettings::Load("Toast"));
    EXPECT_TRUE(TakeErrors().empty());

    // Broken syntax, a colour with two numbers, and a sprite that does not exist.
    for (const char* json : {"{", R"({"_bgColor": [1, 0]})", R"({"_bgSprite": "Nowhere"})"}) {
        EXPECT_FALSE(Read(json)) << json;
        EXPECT_EQ(TakeErrors().size(), 1U) << json;
    }
}

} // namespace
