#pragma once

namespace Tamberlo {

/// The system's language numbers run from 0 to Unknown; these are the ones that the service layer has texts for.
enum class SystemLanguage {
    Arabic = 1,
    English = 10,
    French = 14,
    German = 15,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Thai = 36,
    Turkish = 37,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 43,
};

} // namespace Tamberlo
