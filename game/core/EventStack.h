#pragma once

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace VELMODEV {

/// A stack that reports its new count after every push and pop.
template <class T>
class EventStack {
public:
    std::function<void(int)> OnStackCountChanged;

    void Push(T item) {
        items.push_back(std::move(item));
        Report();
    }
    /// Raises an exception when the stack is empty, as Peek does.
    T Pop() {
        T top = Peek();
        items.pop_back();
        Report();
        return top;
    }
    const T& Peek() const {
        if (items.empty()) throw std::out_of_range("The stack is empty.");
        return items.back();
    }
    /// Reports nothing.
    void Clear() { items.clear(); }

    int Count() const { return static_cast<int>(items.size()); }
    bool Empty() const { return items.empty(); }
    /// From the bottom up.
    const std::vector<T>& Items() const { return items; }

private:
    void Report() const {
        if (OnStackCountChanged) OnStackCountChanged(Count());
    }

    std::vector<T> items;
};

} // namespace VELMODEV
