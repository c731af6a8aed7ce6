#pragma once

#include <string>

namespace Tamberlo::UIv2 {

/// An entry of the token lists from which view classes are generated.
struct TokenData {
    std::string Key;
    std::string ClassName;
    std::string Namespace;
};

} // namespace Tamberlo::UIv2
