/*
 * Reads one member of a JSON object as plain text, for callers that convert it by type.
 */
#include "services/util/text/RecordCoding.h"

#include <nlohmann/json.hpp>

namespace Tamberlo::StringExtensions {

bool IsObject(const JsonNode* node) { return node && node->is_object(); }

std::string MemberText(const JsonNode& object, std::string_view name) {
    const auto member = object.find(name);
    if (member == object.end()) return {};
    // dump() would keep a string's quotes, so strings are taken out with get.
    if (member->is_string()) return member->get<std::string>();
    return member->is_number() || member->is_boolean() ? member->dump() : std::string();
}

} // namespace Tamberlo::StringExtensions
