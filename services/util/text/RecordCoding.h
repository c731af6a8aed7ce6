#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "services/util/text/CollectionExtensions.h"

// Records to and from JSON objects by field name, for types declared with BOOST_DESCRIBE_STRUCT.
namespace Tamberlo::StringExtensions {

using JsonNode = nlohmann::ordered_json;

bool IsObject(const JsonNode* node);
/// A member's text, whether it was written as a string, a number or a flag; otherwise empty.
std::string MemberText(const JsonNode& object, std::string_view name);

namespace detail {

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

template <class T>
concept IntEnum = std::is_enum_v<T> && sizeof(T) == sizeof(int);

template <class Record, class Visitor>
void ForEachField(Record& record, Visitor visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<std::remove_const_t<Record>, mod_public | mod_inherited>>(
        [&](auto field) { visit(field.name, record.*field.pointer); });
}

/// A member's name, several names joined by commas, or a number.
template <class Enum>
Enum ReadEnum(std::string_view text) {
    int flags = 0;
    for (const std::string& name : engine::text::Split(text, ",")) {
        const std::optional<Enum> member = engine::EnumNamed<Enum>(engine::text::Trim(name));
        if (!member) return static_cast<Enum>(CollectionExtensions::IntValue(text));
        flags |= engine::IntOf(*member);
    }
    return static_cast<Enum>(flags);
}

} // namespace detail

/// Fills the record's bool, int, 64-bit, float, text and enumeration fields; a missing member gives zero or nothing,
/// and any text but "false" is true. Fields of other kinds keep their values. False when there is no object.
template <class T>
bool DecodeTo(const JsonNode* jsonNode, T& record) {
    if (!IsObject(jsonNode)) {
        engine::Log("Not JsonClass!!!");
        return false;
    }
    detail::ForEachField(record, [jsonNode]<class Field>(const char* name, Field& field) {
        const std::string text = MemberText(*jsonNode, name);
        if constexpr (std::same_as<Field, bool>) {
            field = CollectionExtensions::BoolValue(text, !text.empty());
        } else if constexpr (detail::IntEnum<Field>) {
            field = detail::ReadEnum<Field>(text);
        } else if constexpr (detail::OneOf<Field, std::int32_t, std::int64_t, float>) {
            field = CollectionExtensions::ValueReader<Field>{}(text);
        } else if constexpr (std::same_as<Field, std::string>) {
            field = text;
        }
    });
    return true;
}

/// The record's bool, int, enumeration, float and double fields, and its texts that are not empty or "null". The
/// caller includes the JSON library.
template <class T, class Json = JsonNode>
Json EncodeToJsonClass(const T& o) {
    Json object = Json::object();
    detail::ForEachField(o, [&object]<class Field>(const char* name, const Field& field) {
        if constexpr (detail::IntEnum<Field>) {
            object[name] = engine::IntOf(field);
        } else if constexpr (detail::OneOf<Field, bool, int, float, double>) {
            object[name] = field;
        } else if constexpr (std::same_as<Field, std::string>) {
            if (!CollectionExtensions::IsNullOrEmpty(field)) object[name] = field;
        }
    });
    return object;
}

/// The type's name, then a "name:value" line for each field.
template <class T>
std::string Obj2String(const T& o) {
    std::string dump = engine::ShortTypeName(typeid(T)) + "\n";
    detail::ForEachField(o, [&dump]<class Field>(const char* name, const Field& field) {
        if constexpr (std::is_enum_v<Field>) {
            dump += fmt::format("{}:{}\n", name, engine::NameOf(field));
        } else if constexpr (std::is_arithmetic_v<Field> || std::same_as<Field, std::string>) {
            dump += fmt::format("{}:{}\n", name, field);
        } else {
            dump += fmt::format("{}:{}\n", name, engine::ShortTypeName(typeid(Field)));
        }
    });
    return dump;
}

} // namespace Tamberlo::StringExtensions
