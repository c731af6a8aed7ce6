/*
 * Converts big integers to and from a number of at most three digits plus a letter unit that
 * counts thousands. UnitOf and ThousandsOf are inverses, and the two public functions build on
 * them. Writing keeps only the leading digits, so 1234567 becomes 1.23B and reads back as 1230000.
 */
#include "services/util/text/BigIntegerUtil.h"

#include "engine/core/Log.h"

using namespace engine;

namespace Tamberlo::BigIntegerUtil {
namespace {

constexpr char ALPHABET_START_CHAR = 'A';
constexpr unsigned ALPHABET_COUNT = 26;
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::size_t kDigits = 3;
constexpr std::size_t kLongestUnit = 3;

/// Bijective base 26: 1 is A, 26 is Z, 27 is AA.
std::string UnitOf(std::size_t thousands) {
    std::string unit;
    // Subtracting 1 first makes up for the missing zero digit: 28 gives B, then (28 - 1) / 26 = 1
    // puts A in front, so AB. Zero gives no letters.
    for (; thousands > 0; thousands = (thousands - 1) / ALPHABET_COUNT) {
        unit.insert(unit.begin(), kLetters.at((thousands - 1) % ALPHABET_COUNT));
    }
    return unit;
}

unsigned ThousandsOf(std::string_view unit) {
    unsigned thousands = 0;
    for (const char letter : unit) {
        thousands = thousands * ALPHABET_COUNT + static_cast<unsigned>(letter - ALPHABET_START_CHAR + 1);
    }
    return thousands;
}

} // namespace

std::string ToUnitString(const BigInteger& value) {
    if (value < 0) return "-" + ToUnitString(-value);
    std::string digits = value.str();
    if (digits.size() <= kDigits) return digits;

    std::string shown = digits.substr(0, kDigits);
    // The remainder is how many digits stand before the point; at 0 all three do.
    if (const std::size_t lead = digits.size() % kDigits; lead != 0) shown.insert(lead, ".");
    return shown + UnitOf((digits.size() - 1) / kDigits);
}

BigInteger ParseFromUnitString(std::string_view str) {
    if (str.empty()) return 0;
    const std::string_view number = str.substr(0, str.find_first_not_of("0123456789."));
    const std::string_view unit = str.substr(number.size());
    const auto digitsOf = [](std::string_view text) {
        std::string digits(text);
        std::erase(digits, '.');
        return digits;
    };
    const std::string digits = digitsOf(number);

    if (number.empty() || digits.size() > kDigits || unit.size() > kLongestUnit ||
        unit.find_first_not_of(kLetters) != std::string_view::npos) {
        LogWarning("[ParseFromDigitString] Is Not Unit String!\n\nValue: {}", str);
        return 0;
    }
    // A lone point passes the check above but would make std::stoi throw.
    if (digits.empty()) {
        LogWarning("[ParseFromDigitString] Failed to Parse!\n\nValue: {}", str);
        return 0;
    }

    // Multiplying before dividing keeps the fraction: 1.23A is 123 * 1000 / 100 = 1230. Without a
    // unit the division drops it, so 1.23 gives 1.
    const std::size_t fractionDigits = digitsOf(number.substr(std::min(number.find('.'), number.size()))).size();
    return std::stoi(digits) * pow(BigInteger(1000), ThousandsOf(unit)) /
           pow(BigInteger(10), static_cast<unsigned>(fractionDigits));
}

} // namespace Tamberlo::BigIntegerUtil
