#pragma once

#include <string>

#include "tools/soundbuilder/Signal.h"

// The bytes of sound files.
namespace soundbuilder {

/// 16-bit.
std::string EncodeWav(const Signal& signal);
std::string EncodeOgg(const Signal& signal);

} // namespace soundbuilder
