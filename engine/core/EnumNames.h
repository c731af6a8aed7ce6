#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

// Names of enumerations that are declared with BOOST_DESCRIBE_ENUM or BOOST_DEFINE_ENUM_CLASS.
namespace engine {

template <class Enum>
struct Enumerator {
    Enum value;
    std::string_view name;
};

/// The members in declaration order.
template <class Enum>
constexpr auto EnumeratorsOf() {
    return []<template <class...> class List, class... Members>(List<Members...>) {
        return std::array{Enumerator<Enum>{Members::value, Members::name}...};
    }(boost::describe::describe_enumerators<Enum>{});
}

/// The member's name, or the number of a value that has none.
template <class Enum>
std::string NameOf(Enum value) {
    for (const auto& member : EnumeratorsOf<Enum>()) {
        if (member.value == value) return std::string(member.name);
    }
    return std::to_string(static_cast<long long>(value));
}

/// The member of exactly that name.
template <class Enum>
std::optional<Enum> EnumNamed(std::string_view name) {
    for (const auto& member : EnumeratorsOf<Enum>()) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

template <class Enum>
constexpr int IntOf(Enum value) {
    return static_cast<int>(value);
}

} // namespace engine
