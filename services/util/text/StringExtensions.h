#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "services/util/text/DateTime.h"

// Texts are UTF-8; a malformed byte counts as U+FFFD. The operations on records are in RecordCoding.h.
namespace Tamberlo::StringExtensions {

inline constexpr std::string_view DefaultFormatForDateTime = "yyyy/MM/dd HH:mm:ss";

/// In lower-case hexadecimal.
std::string Md5Sum(std::string_view strToEncrypt);
/// In Base64.
std::string ToSha256(std::string_view strOrg);
/// The Base64 of the text's UTF-16LE bytes.
std::string EncodeToBase64(std::string_view txt);
/// Raises an exception for a text that is not Base64.
std::string DecodeFromBase64(std::string_view base64);

/// The text as well-formed UTF-8.
std::string Unicode(std::string_view o);
/// Writes every UTF-16 unit outside printable ASCII as a \uxxxx escape.
std::string UTF8(std::string_view str);
/// ASCII letters only.
std::string ToLower(std::string_view text);
/// snake_case to PascalCase.
std::string ConvertClassString(std::string_view inValue);
/// Cuts a text of more than `length` characters and adds "...".
std::string Short(std::string_view o, std::size_t length = 7);
std::string Join(std::span<const std::string> items, std::string_view delemiter = ",");
/// Visits the characters from the last to the first; the callback gives the replacement, or nothing to remove one.
std::string ReplaceChar(std::string_view value, const std::function<std::optional<char32_t>(char32_t)>& callback);

/// The earliest date-time when the text does not match.
DateTime ToDateTime(std::string_view s, std::string_view format = DefaultFormatForDateTime);
std::string DateTimeToString(DateTime t);

} // namespace Tamberlo::StringExtensions
