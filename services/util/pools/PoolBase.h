#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "services/util/pools/IPoolBase.h"
#include "services/util/pools/OptimalCapacity.h"

namespace Tamberlo {

/// Reusable items, no more than Capacity of them. T is a handle, such as a Ref or a shared_ptr, and the items are made
/// from a Source. An exception in the generator, the terminator or a hook is logged and goes no further.
template <class T, class Source = T>
class PoolBase : public IPoolBase {
public:
    using Generator = std::function<T(const Source&)>;
    using Terminator = std::function<void(const T&)>;

    static constexpr int Limit = ArrayLimit;

    const Source Origin;

    int Capacity() const { return capacity; }
    int ActiveCount() const { return static_cast<int>(actives.size()); }
    int InactiveCount() const { return static_cast<int>(inactives.size()); }
    int Count() const { return ActiveCount() + InactiveCount(); }
    /// How many more could be handed out.
    int AvailableCount() const { return capacity - ActiveCount(); }
    /// How many more could be made.
    int EmptyCount() const { return capacity - Count(); }

    /// The item that came back last, else a new one; none when there is no room or the generator fails.
    T Get(bool increaseCapacity) {
        // An idle item may have been destroyed behind the pool's back.
        while (!inactives.empty() && !inactives.back()) inactives.pop_back();
        if (inactives.empty() && increaseCapacity) MakeRoomFor(1);
        if (inactives.empty() && EmptyCount() < 1) return {};
        T item = inactives.empty() ? TryGenerate() : TakeLastInactive();
        if (!item) return {};
        actives.push_back(item);
        RunHooks(item, &PoolBase::OnGet, &IPoolObject::OnGet);
        return item;
    }

    /// Ignores whatever is not out of this pool.
    void Return(T item) {
        if (Take(actives, item)) Shelve(item);
    }

    void ReturnAll() {
        const std::vector<T> returned = std::exchange(actives, {});
        for (const T& item : returned) RunReturnHooks(item);
        inactives.insert(inactives.end(), returned.begin(), returned.end());
    }

    /// Disposes of an item of this pool, out or idle.
    void Terminate(T item) {
        if (Take(actives, item)) {
            RunReturnHooks(item);
            Dispose(item);
        } else if (Take(inactives, item)) {
            Dispose(item);
        }
    }

    bool Contains(const T& item) const {
        return item && (std::count(actives.begin(), actives.end(), item) > 0 ||
                        std::count(inactives.begin(), inactives.end(), item) > 0);
    }

    bool Contains(const std::any& item) const final { return Contains(Typed(item)); }
    void Return(const std::any& item) final { Return(Typed(item)); }
    void Terminate(const std::any& item) final { Terminate(Typed(item)); }

    /// Makes `count` idle items, or none at all if they do not fit. A pool that grows for them grows by the whole
    /// count.
    void Prepare(int count, bool increaseCapacity) {
        if (count <= 0) return;
        if (increaseCapacity) MakeRoomFor(count);
        if (EmptyCount() < count) return;
        inactives.reserve(GetOptimalCapacity(inactives.size() + static_cast<std::size_t>(count)));
        for (int i = 0; i < count; ++i) {
            if (const T item = TryGenerate()) Shelve(item);
        }
    }

    /// Disposes of the idle items that no longer fit. Does nothing when more than that are out.
    virtual void Resize(int newCapacity, bool trimExcess) {
        if (newCapacity < 0) throw std::out_of_range("capacity");
        if (newCapacity > Limit) {
            engine::Log("Resize : capacity greater than Limit({}/{})", newCapacity, Limit);
            return;
        }
        if (newCapacity < ActiveCount()) return;
        const bool shrinks = newCapacity < std::exchange(capacity, newCapacity);
        while (EmptyCount() < 0 && !inactives.empty()) Dispose(TakeLastInactive());
        if (shrinks && trimExcess) TrimExcess();
    }

    /// Disposes of every item, those that are out too. The capacity stays.
    virtual void Clear(bool trimExcess) {
        for (const T& item : std::exchange(actives, {})) {
            RunReturnHooks(item);
            Dispose(item);
        }
        for (const T& item : std::exchange(inactives, {})) Dispose(item);
        if (trimExcess) TrimExcess();
    }

    /// Get takes from the end of that order.
    void SortInactives(const std::function<bool(const T&, const T&)>& isBefore) {
        std::stable_sort(inactives.begin(), inactives.end(), isBefore);
    }

    /// The live lists: use a clone to change the pool while going through one.
    const std::vector<T>& GetActives() const { return actives; }
    const std::vector<T>& GetInactives() const { return inactives; }
    std::vector<T> CloneActives() const { return actives; }
    std::vector<T> CloneInactives() const { return inactives; }

protected:
    PoolBase(Source origin, Generator generator, Terminator terminator)
        : Origin(std::move(origin)), generator(std::move(generator)), terminator(std::move(terminator)) {
        if (!this->generator) throw std::invalid_argument("PoolBase : generator is null");
        if (!this->terminator) throw std::invalid_argument("PoolBase : terminator is null");
    }

    /// A pool starts full. Its own constructor calls this, since its hooks cannot run from the one above.
    void Fill(int firstCapacity) {
        Resize(firstCapacity, false);
        Prepare(firstCapacity, true);
    }

    virtual void OnGenerate(const T& /*item*/) {}
    virtual void OnGet(const T& /*item*/) {}
    virtual void OnReturn(const T& /*item*/) {}
    virtual void OnTerminate(const T& /*item*/) {}

    void TrimExcess() {
        actives.shrink_to_fit();
        inactives.shrink_to_fit();
        inactives.reserve(GetOptimalCapacity(inactives.size()));
    }

private:
    static T Typed(const std::any& item) { return item.has_value() ? std::any_cast<T>(item) : T{}; }

    static IPoolObject* AsPoolObject(const T& item) {
        if constexpr (std::is_polymorphic_v<std::remove_reference_t<decltype(*item)>>) {
            if (item) return dynamic_cast<IPoolObject*>(&*item);
        }
        return nullptr;
    }

    static bool Take(std::vector<T>& items, const T& item) { return item && std::erase(items, item) > 0; }

    T TakeLastInactive() {
        T item = std::move(inactives.back());
        inactives.pop_back();
        return item;
    }

    void MakeRoomFor(int count) {
        if (EmptyCount() < count) Resize(engine::Truncate(static_cast<double>(capacity) + count), false);
    }

    T TryGenerate() {
        T item{};
        try {
            item = generator(Origin);
            if (!item) return {};
            IPoolObject* aware = AsPoolObject(item);
            if (aware) aware->OwnPool = this;
            OnGenerate(item);
            if (aware) aware->OnGenerate();
            return item;
        } catch (...) {
            engine::LogCurrentException();
            if (item) Dispose(item);
            return {};
        }
    }

    void Shelve(const T& item) {
        RunReturnHooks(item);
        inactives.push_back(item);
    }

    void Dispose(const T& item) {
        RunHooks(item, &PoolBase::OnTerminate, &IPoolObject::OnTerminate);
        if (IPoolObject* aware = AsPoolObject(item)) aware->OwnPool = nullptr;
        engine::Guarded([&] { terminator(item); });
    }

    void RunReturnHooks(const T& item) { RunHooks(item, &PoolBase::OnReturn, &IPoolObject::OnReturn); }

    void RunHooks(const T& item, void (PoolBase::*poolHook)(const T&), void (IPoolObject::*itemHook)()) {
        engine::Guarded([&] {
            (this->*poolHook)(item);
            if (IPoolObject* aware = AsPoolObject(item)) (aware->*itemHook)();
        });
    }

    Generator generator;
    Terminator terminator;
    std::vector<T> actives;
    std::vector<T> inactives;
    int capacity = 0;
};

} // namespace Tamberlo
