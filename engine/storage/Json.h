#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"

// JSON for records that list their members with BOOST_DESCRIBE_STRUCT; a member left off that list is not stored.
// Members are written in the listed order, enumerations as numbers, but as names where they key a map.
// This header is slow to compile: include it from source files only.
namespace engine {

using Json = nlohmann::ordered_json;

/// Raises an exception for malformed or absurdly nested text.
Json ParseJson(std::string_view text);
/// Null for such text.
Json TryParseJson(std::string_view text);
/// Compact unless an indentation is given.
std::string JsonText(const Json& json, int indent = -1);
/// The member of exactly that name or, failing that, of that name in any letter case. Null when there is none.
const Json* FindMember(const Json& object, std::string_view name);

namespace detail {

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept List = !std::same_as<T, std::string> && requires(T list) { list.emplace_back(); };
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T, class Visitor>
void ForEachMember(Visitor&& visit) {
    namespace describe = boost::describe;
    boost::mp11::mp_for_each<describe::describe_members<T, describe::mod_public | describe::mod_inherited>>(visit);
}

/// Raises an exception that says what was expected unless `holds`.
void Expect(bool holds, std::string_view expected);
/// The double with the fewest digits that reads back as the same float.
double Widened(float value);
float FloatFrom(const Json& json);
long long WholeFrom(const Json& json);

template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
        return NameOf(key);
    } else {
        return key;
    }
}

template <class Key>
std::optional<Key> KeyFrom(const std::string& text) {
    if constexpr (std::is_enum_v<Key>) {
        return EnumNamed<Key>(text);
    } else {
        return text;
    }
}

} // namespace detail

template <class T>
Json ToJson(const T& value) {
    if constexpr (detail::Record<T>) {
        Json object = Json::object();
        detail::ForEachMember<T>([&](auto member) { object[member.name] = ToJson(value.*member.pointer); });
        return object;
    } else if constexpr (detail::Map<T>) {
        Json object = Json::object();
        for (const auto& [key, item] : value) object[detail::KeyText(key)] = ToJson(item);
        return object;
    } else if constexpr (detail::List<T>) {
        Json array = Json::array();
        for (const auto& item : value) array.push_back(ToJson(item));
        return array;
    } else if constexpr (detail::Optional<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (std::is_enum_v<T>) {
        return IntOf(value);
    } else if constexpr (std::same_as<T, float>) {
        return detail::Widened(value);
    } else {
        return Json(value);
    }
}

/// Fills in what the JSON holds. A missing or null member keeps its value, unknown members and keys are ignored, and a
/// value of the wrong type or size raises an exception.
template <class T>
void FromJson(const Json& json, T& value) {
    if (json.is_null()) return;
    if constexpr (detail::Record<T>) {
        detail::Expect(json.is_object(), "an object");
        detail::ForEachMember<T>([&](auto member) {
            if (const Json* stored = FindMember(json, member.name)) FromJson(*stored, value.*member.pointer);
        });
    } else if constexpr (detail::Map<T>) {
        detail::Expect(json.is_object(), "an object");
        value.clear();
        for (const auto& [text, item] : json.items()) {
            const auto key = detail::KeyFrom<typename T::key_type>(text);
            if (key && !item.is_null()) FromJson(item, value[*key]);
        }
    } else if constexpr (detail::List<T>) {
        detail::Expect(json.is_array(), "an array");
        value.clear();
        for (const Json& item : json) {
            typename T::value_type element{};
            FromJson(item, element);
            value.push_back(std::move(element));
        }
    } else if constexpr (detail::Optional<T>) {
        FromJson(json, value.emplace(typename T::value_type{}));
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        FromJson(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::same_as<T, float>) {
        value = detail::FloatFrom(json);
    } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
        const long long number = detail::WholeFrom(json);
        detail::Expect(std::in_range<T>(number), "a smaller number");
        value = static_cast<T>(number);
    } else {
        json.get_to(value);
    }
}

template <class T>
std::string Serialize(const T& record, int indent = -1) {
    return JsonText(ToJson(record), indent);
}

/// Raises an exception when the text is no such record, or is null.
template <class T>
T Deserialize(std::string_view text) {
    const Json json = ParseJson(text);
    detail::Expect(!json.is_null(), "a record");
    T record{};
    FromJson(json, record);
    return record;
}

} // namespace engine
