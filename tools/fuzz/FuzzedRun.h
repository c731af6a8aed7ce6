#pragma once

#include <cstdint>
#include <string_view>

namespace fuzz {

/// Each fuzzer defines this. A reader may refuse its input in the way that it documents; any other exception, a
/// logged error and whatever the sanitisers report are findings.
void Read(std::string_view input);

/// A finding unless `holds`.
void Require(bool holds, std::string_view promise);

} // namespace fuzz
