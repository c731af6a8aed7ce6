/*
 * Draws random enumerators by collecting the values of T, which must be described with
 * Boost.Describe, and redrawing while the pick is on the ignore list.
 */
#pragma once

#include <algorithm>
#include <typeinfo>
#include <vector>

#include <boost/mp11/algorithm.hpp>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

// Random members of described enumerations. When there is none to draw, an error is logged and the answer is zero.
namespace Tamberlo::EnumUtil {

template <class T>
T GetRandomValueWithIgnoreValues(const std::vector<T>& ignoreValues) {
    constexpr int kDraws = 20;
    std::vector<T> values;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
        [&](auto member) { values.push_back(member.value); });
    // Sorting makes a pick depend on the values and not on the order they are declared in.
    std::ranges::sort(values);

    // The cap ends the search when ignoreValues covers every member, and the empty check keeps
    // Pick from an empty list.
    for (int draw = 0; draw < kDraws && !values.empty(); ++draw) {
        const T value = engine::Dice().Pick(values);
        if (std::ranges::count(ignoreValues, value) == 0) return value;
    }
    engine::LogError("[EnumUtil.GetRandomValue] 해당 enum 은 값이 하나도 없습니다. enum: {}",
                     engine::ShortTypeName(typeid(T)));
    return T{};
}

template <class T>
T GetRandomValueWithIgnoreValue(T ignoreValue) {
    return GetRandomValueWithIgnoreValues<T>({ignoreValue});
}

template <class T>
T GetRandomValue() {
    return GetRandomValueWithIgnoreValues<T>({});
}

} // namespace Tamberlo::EnumUtil
