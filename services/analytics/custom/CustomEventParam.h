/*
 * Pairs a name with a value of one type and gives short names to the text, 64-bit integer and
 * double forms, with a small collector to build a list of each.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tamberlo::Core::AnalyticsV2 {

template <class T>
struct CustomEventParam {
    std::string Name;
    // Value-initialized, so a number starts at 0 instead of being undefined.
    T Value{};
};

using CustomEventStringParam = CustomEventParam<std::string>;
using CustomEventLongParam = CustomEventParam<std::int64_t>;
using CustomEventDoubleParam = CustomEventParam<double>;

using StringParams = std::vector<CustomEventStringParam>;
using LongParams = std::vector<CustomEventLongParam>;
using DoubleParams = std::vector<CustomEventDoubleParam>;

/// Collects parameters of one type.
template <class TParam, class TValue>
class CustomEventParamGroup {
public:
    void Add(std::string name, TValue value) { _list.push_back({std::move(name), std::move(value)}); }
    // Hands out the group's own list, not a copy: changes made through it stay in the group, and
    // it must not be used once the group is gone.
    std::vector<TParam>& ToList() { return _list; }

private:
    std::vector<TParam> _list;
};

using CustomEventStringParamGroup = CustomEventParamGroup<CustomEventStringParam, std::string>;
using CustomEventLongParamGroup = CustomEventParamGroup<CustomEventLongParam, std::int64_t>;
using CustomEventDoubleParamGroup = CustomEventParamGroup<CustomEventDoubleParam, double>;

} // namespace Tamberlo::Core::AnalyticsV2
