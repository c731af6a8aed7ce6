/*
 * Checks how the game's data is turned into text and read back: JSON records, Base64, preferences
 * and user settings. The JSON tests send one small record through Serialize and Deserialize, while
 * the settings tests go through files in the store. Damaged or foreign text is tried as well, and
 * has to be refused, replaced by defaults or reported without quoting it.
 */
#include <boost/describe/class.hpp>
#include <gmock/gmock.h>
#include <tsl/ordered_map.h>

#include "engine/storage/Base64.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/UserSettings.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

BOOST_DEFINE_ENUM_CLASS(Flavour, Plain, Sweet);

// The scalar defaults differ from zero, so a member that kept its default can be told from one
// that was cleared.
struct Order {
    float price = 0.1f;
    int count = 3;
    Flavour flavour = Flavour::Sweet;
    tsl::ordered_map<Flavour, std::vector<int>> scoops;
    std::optional<std::string> note;
};
// The serializer learns the members from this list, and the text expected below follows its order.
BOOST_DESCRIBE_STRUCT(Order, (), (price, count, flavour, scoops, note))

TEST(Json, WritesMembersInOrderAndEnumerationsByNameOnlyAsKeys) {
    Order order;
    // Sweet goes in first though Plain is declared first, and the ordered map must keep it so.
    order.scoops[Flavour::Sweet] = {1, 2};
    order.scoops[Flavour::Plain] = {};
    // An enumeration is written as its number when it is a value and by name when it is a key; an
    // empty optional becomes null.
    const std::string text = R"({"price":0.1,"count":3,"flavour":1,"scoops":{"Sweet":[1,2],"Plain":[]},"note":null})";
    EXPECT_EQ(Serialize(order), text);
    EXPECT_EQ(Serialize(Deserialize<Order>(text)), text);
}

TEST(Json, ReadsAnyLetterCaseAndKeepsDefaultsForWhatIsNullOrMissing) {
    // The exact name wins over NOTE, PRICE still finds its member, and other, which matches none,
    // is skipped.
    const auto order = Deserialize<Order>(R"({"NOTE":"loose","note":"exact","PRICE":2,"count":null,"other":[]})");
    EXPECT_EQ(order.note, "exact");
    EXPECT_EQ(order.price, 2);
    EXPECT_EQ(order.count, 3);
    EXPECT_EQ(order.flavour, Flavour::Sweet);
}

TEST(Json, RefusesWhatIsNoSuchRecord) {
    // Deep enough that a reader recursing without a limit could run out of stack. It sits under a
    // key that is no member, so skipping has to be bounded too.
    const std::string abyss = R"({"a":)" + std::string(200'000, '[') + std::string(200'000, ']') + R"(,"b":1})";
    // Among the numbers, 1e12 does not fit an int and 1.5 is not whole; neither may be rounded or
    // cut to fit.
    for (const std::string& text : std::vector<std::string>{"", "null", "[]", R"({"count":"3"})", R"({"count":1e12})",
                                                            R"({"count":1.5})", R"({"scoops":[]})", abyss}) {
        EXPECT_ANY_THROW(Deserialize<Order>(text)) << text.substr(0, 20);
    }
}

TEST(Base64, CarriesAnyBytesAndRefusesOtherText) {
    const std::vector<std::pair<std::string, std::string>> pairs{
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\xff\0\0\0", 4), "/wAAAA=="}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        // A line break after the text is tolerated.
        EXPECT_EQ(DecodeBase64(text + '\n'), bytes);
    }
    // Missing padding, too few digits, padding alone, padding in the middle, a character outside
    // the alphabet, and JSON.
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9*", "{\"a\":10}"})
        EXPECT_FALSE(DecodeBase64(text)) << text;
}

using SettingsTest = EngineTest;

TEST_F(SettingsTest, PreferencesOutliveTheRunUnlessTheirFileIsDamaged) {
    Prefs().SetInt("number", -4);
    Prefs().SetString("text", "놀이");
    Relaunch();
    EXPECT_EQ(Prefs().GetInt("number"), -4);
    EXPECT_EQ(Prefs().GetString("text"), "놀이");
    // A key that holds a string gives the fallback when it is read as a number.
    EXPECT_EQ(Prefs().GetInt("text", 7), 7);

    Files().Write("preferences.json", "{\"number\":");
    Relaunch();
    EXPECT_FALSE(Prefs().HasKey("number"));
    EXPECT_TRUE(Files().Exists("preferences.json.damaged"));
}

TEST_F(SettingsTest, MalformedUserSettingsAreReportedWithoutTheirSecrets) {
    UserSettings settings;
    // The string is never closed, and a parse error could easily quote the text around it.
    Files().Write("settings.json", R"({"token":"hunter2)");
    settings.Load(Files().PathOf("settings.json"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::Not(testing::HasSubstr("hunter2"))));

    Files().Write("settings.json", R"({"token":"hunter2"})");
    settings.Load(Files().PathOf("settings.json"));
    EXPECT_EQ(settings.Get("token"), "hunter2");
}

TEST_F(SettingsTest, AnAddressIsHttpsInAnyLetterCaseAndTheBrowserAgreesWithTheSettings) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"https://example.com", true},
        {"HTTPS://example.com", true},
        {"HtTpS://example.com/a", true},
        {"http://example.com", false},
        {"https://", false},
        {"ftp://example.com", false},
        {"example.com", false},
        {"javascript:https://x", false},
    };
    UserSettings settings;
    device->hasBrowser = true;
    for (const auto& [address, secure] : cases) {
        settings.Set("page", address);
        EXPECT_EQ(settings.Address("page"), secure ? address : "") << address;
        EXPECT_EQ(device->OpenUrl(address), secure) << address;
    }
    // Refused once, by the key alone.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("setting page is not used"),
                                                                  testing::Not(testing::HasSubstr("example")))));
}

} // namespace
