#pragma once

#include <string>
#include <utility>

#include <fmt/core.h>

namespace Tamberlo {

/// A value that remembers whether it has changed since it was last confirmed. A new one counts as changed.
template <class T>
class BufferedValue {
public:
    explicit BufferedValue(T value) : value(std::move(value)) {}

    const T& Value() const { return value; }
    void Value(T newValue) {
        if (newValue == value) return;
        value = std::move(newValue);
        isChanged = true;
    }

    bool IsChanged() const { return isChanged; }
    const T& Confirm() {
        isChanged = false;
        return value;
    }

    std::string ToString() const { return fmt::format("{0}, {1}", value, isChanged ? "True" : "False"); }

private:
    T value;
    bool isChanged = true;
};

} // namespace Tamberlo
