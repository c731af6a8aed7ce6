/*
 * Checks the text helpers: logging, lenient parsing, record coding, digests, dates and unit
 * notation. Most tests compare fixed inputs with known answers and pin down what happens to bad
 * input: a fallback, a zero or an error line. The last one strings random scraps together and
 * checks rules that must hold for any text, such as a round trip giving back what went in.
 */
#include <boost/describe/class.hpp>
#include <nlohmann/json.hpp>

#include "services/util/logging/LogClassPrinter.h"
#include "services/util/text/BigIntegerUtil.h"
#include "services/util/text/EnumUtil.h"
#include "services/util/text/RecordCoding.h"
#include "services/util/text/StringExtensions.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace Tamberlo;
using namespace Tamberlo::BigIntegerUtil;
using namespace Tamberlo::CollectionExtensions;
using namespace Tamberlo::StringExtensions;

namespace {

using TextKit = EngineTest;

BOOST_DEFINE_ENUM_CLASS(Flavour, Plain, Mint, Berry)

struct Snack {
    // The defaults differ from zero and empty where it matters, so a decode that resets a field
    // can be told from one that leaves it.
    bool isCold = false;
    int price = 9;
    Flavour flavour = Flavour::Plain;
    std::string name = "stale";
    double weight = 2.5;
};
BOOST_DESCRIBE_STRUCT(Snack, (), (isCold, price, flavour, name, weight))

TEST_F(TextKit, LoggerTagsItsLinesUntilItIsDisabled) {
    Util::LogClassPrinter printer("Ads.Banner", "ff8c00");
    const Util::FuncLogPrinter& show = printer.GetFuncPrinter("Show");
    // Drops whatever was logged while the printers were made, so the comparison below covers these
    // calls alone.
    logLines.clear();
    show.Begin();
    show.Call("Load", "top");
    // Disabling the class printer must also silence a function printer that was handed out
    // earlier.
    printer.Enable = false;
    show.Error("unheard");
    EXPECT_EQ(logLines, (std::vector<std::string>{"[Tamberlo.Ads.Banner.Show] BEGIN",
                                                  "[Tamberlo.Ads.Banner.Show] CALL | Load | top"}));
}

TEST_F(TextKit, WhatDoesNotParseGivesTheFallback) {
    EXPECT_EQ(IntValue(" +42 ", 7), 42);
    // In turn: empty, a fraction, a group separator, a number beyond the int range, and two signs.
    for (const char* text : {"", "4.2", "1,000", "99999999999", "+-1"}) EXPECT_EQ(IntValue(text, 7), 7) << text;
    EXPECT_EQ(FloatValue("2e3"), 2000);
    EXPECT_EQ(FloatValue("1,5", 7), 7);
    EXPECT_TRUE(BoolValue(" TRUE "));
    EXPECT_FALSE(BoolValue("1"));
    // Empty and "null" parts are left out, while "x" stays as 0. A string list keeps the empty
    // part, hence 3 below.
    EXPECT_EQ(ToIntList("1,,null,x"), (std::vector{1, 0}));
    EXPECT_EQ(ToStringList("a,,b").size(), 3);
}

TEST_F(TextKit, ShuffleSwapsHalvesAndAnImpossibleDrawIsReported) {
    std::vector order{1, 2, 3};
    // Half of three is 1, so one item from the front changes places with one behind it, and the
    // odd last item stays.
    ShuffleIntList(order);
    EXPECT_EQ(order, (std::vector{2, 1, 3}));

    // One value is left to draw, which makes the random result certain. With none left, the first
    // value comes back along with an error line.
    EXPECT_EQ(EnumUtil::GetRandomValueWithIgnoreValues<Flavour>({Flavour::Plain, Flavour::Mint}), Flavour::Berry);
    EXPECT_EQ(EnumUtil::GetRandomValueWithIgnoreValues<Flavour>({Flavour::Plain, Flavour::Mint, Flavour::Berry}),
              Flavour::Plain);
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(TextKit, RecordsDecodeLenientlyButOnlyFromObjects) {
    Snack snack;
    const JsonNode list = JsonNode::array();
    EXPECT_FALSE(DecodeTo(nullptr, snack));
    EXPECT_FALSE(DecodeTo(&list, snack));
    EXPECT_EQ(snack.price, 9);

    const JsonNode row = JsonNode::parse(R"({"isCold": 0, "price": 12.0, "flavour": "Berry", "weight": 1})");
    EXPECT_TRUE(DecodeTo(&row, snack));
    // 12.0 is not stored as a whole number, so price falls to 0 rather than keeping 9. "Berry" is
    // matched by name and written as its number, 2. weight stays at 2.5 although the row gives 1.
    EXPECT_EQ(EncodeToJsonClass(snack).dump(), R"({"isCold":true,"price":0,"flavour":2,"weight":2.5})");
}

TEST_F(TextKit, DigestsEncodingsAndDatesMatchKnownAnswers) {
    EXPECT_EQ(Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToSha256("abc"), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
    // The text is encoded as UTF-16 with the low byte first: "Hi" becomes the bytes 48 00 69 00.
    EXPECT_EQ(EncodeToBase64("Hi"), "SABpAA==");
    EXPECT_EQ(DecodeFromBase64(EncodeToBase64("놀이 🎡")), "놀이 🎡");
    EXPECT_EQ(UTF8("é\n"), "\\u00e9\\u000a");
    EXPECT_EQ(ConvertClassString("user__data"), "UserData");
    // The limit counts characters; each of these takes three bytes in UTF-8.
    EXPECT_EQ(Short("가나다라", 3), "가나다...");
    EXPECT_EQ(Join(std::vector<std::string>{"a", "", "b"}, "|"), "a||b");
    EXPECT_EQ(Join({}), "");
    std::u32string visited;
    const auto dropDashes = [&](char32_t c) -> std::optional<char32_t> {
        visited += c;
        return c == U'-' ? std::nullopt : std::optional(c == U'ㄱ' ? U'가' : c);
    };
    EXPECT_EQ(ReplaceChar("a-ㄱ-b", dropDashes), "a가b");
    // Characters are visited from the last to the first, and one that maps to nothing is dropped.
    EXPECT_EQ(visited, U"b-ㄱ-a");
    EXPECT_EQ(DateTimeToString(ToDateTime("2024/02/29 23:05:09")), "2024/02/29 23:05:09");
    // 2023 has no 29 February, so the default date comes back.
    EXPECT_EQ(DateTimeToString(ToDateTime("2023/02/29 23:05:09")), "0001/01/01 00:00:00");
}

TEST_F(TextKit, UnitNotationKeepsThreeDigitsAndRefusesNonsense) {
    EXPECT_EQ(ToUnitString(-999), "-999");
    // A stands for thousands: 12.345 is cut to three digits, 12.3. Each further letter is another
    // factor of 1000, so 10^81 is the 27th step, one past Z, and reads AA.
    EXPECT_EQ(ToUnitString(-12345), "-12.3A");
    EXPECT_EQ(ToUnitString(pow(BigInteger(10), 81)), "1.00AA");
    EXPECT_EQ(ParseFromUnitString("1.23B"), 1'230'000);
    EXPECT_EQ(ParseFromUnitString("1.5"), 1);
    for (const std::string text : {"1234", "A1", "1Ab", "1ZZZZZZZZ", ".A"}) {
        EXPECT_EQ(ParseFromUnitString(text), 0);
        EXPECT_TRUE(logLines.back().ends_with("Value: " + text));
    }
}

TEST_F(TextKit, NoTextUpsetsAParser) {
    // Some scraps join into valid input, such as the date and the time; others are broken UTF-8.
    // The braces around '\0' make a string of one null character, where a plain literal would be
    // empty.
    const std::vector<std::string> scraps{
        "",     "9",        "99999999999",  "-",  "+",   ".", "e", "ZZ", "=", ",", " ", "2024/12/31 ", "23:59:59",
        "\xff", "\xf0\x9f", "\xed\xa0\x80", "{}", {'\0'}};
    Random random;
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int i = random.Range(0, 5); i > 0; --i) text += random.Pick(scraps);
        // The texts are random, so a failure has to print the one that caused it.
        SCOPED_TRACE(testing::PrintToString(text));

        EXPECT_GE(ParseFromUnitString(text), 0);
        EXPECT_TRUE(std::isfinite(FloatValue(text)));
        EXPECT_EQ(ToLongList(text).size(), ToBoolList(text).size());
        // Compared with Unicode(text) because bytes that are not valid UTF-8 cannot pass through
        // UTF-16 unchanged.
        EXPECT_EQ(DecodeFromBase64(EncodeToBase64(text)), Unicode(text));
        // A date is either refused or read whole: what was accepted must print back as the same
        // text.
        EXPECT_TRUE(ToDateTime(text) == DateTime() || DateTimeToString(ToDateTime(text)) == text);
        const JsonNode row{{"name", text}, {"flavour", text}, {"price", text}};
        Snack snack;
        EXPECT_TRUE(DecodeTo(&row, snack));
    }
}

} // namespace
