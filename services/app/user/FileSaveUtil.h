#pragma once

#include <optional>
#include <string>

#include "services/util/text/StringExtensions.h"

namespace Tamberlo::Core {

namespace ExtensionMethod {
using StringExtensions::DecodeFromBase64;
using StringExtensions::EncodeToBase64;
} // namespace ExtensionMethod

/// Whole files in the data folder; names and texts can be stored as Base64 of UTF-16. Failures are only logged.
namespace FileSaveUtil {

/// Whether the file was written.
bool Save(const std::string& fileName, const std::string& data, bool useEncodeFileName, bool useEncodeData);
/// Writes nothing when there are no bytes.
bool SaveBytes(const std::string& fileName, const std::string& data, bool useEncodeFileName);
/// Empty when the file is missing, or cannot be decoded and has been moved aside.
std::string Load(const std::string& fileName, bool useEncodeFileName, bool useEncodeData);
std::optional<std::string> LoadBytes(const std::string& fileName, bool useEncodeFileName);
/// Keeps an unreadable file under another name, so that the next save does not destroy it.
void MoveAside(const std::string& fileName, bool useEncodeFileName);
void Delete(const std::string& fileName, bool useEncodeFileName);

} // namespace FileSaveUtil
} // namespace Tamberlo::Core
