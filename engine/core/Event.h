#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

enum class Subscription : std::uint64_t { None };

/// A list of callbacks. They run in subscription order on a snapshot, so a subscriber may raise or change the event.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    /// The callback is skipped once `owner` is destroyed.
    Subscription Subscribe(const Object& owner, Callback callback) {
        return Add(Ref<const Object>(owner), std::move(callback));
    }
    /// For a callback that refers to nothing shorter-lived than the event.
    Subscription Subscribe(Callback callback) { return Add(std::nullopt, std::move(callback)); }

    void Unsubscribe(Subscription id) {
        std::erase_if(subscribers, [id](const Subscriber& s) { return s.id == id; });
    }
    void Unsubscribe(const Object& owner) {
        std::erase_if(subscribers, [&owner](const Subscriber& s) { return s.owner && *s.owner == &owner; });
    }
    void Clear() { subscribers.clear(); }
    bool Empty() const { return subscribers.empty(); }

    void operator()(Args... args) const {
        for (const Subscriber& subscriber : std::vector(subscribers)) {
            if (!subscriber.Orphaned()) subscriber.callback(args...);
        }
    }

private:
    struct Subscriber {
        Subscription id;
        std::optional<Ref<const Object>> owner;
        Callback callback;

        bool Orphaned() const { return owner && !*owner; }
    };

    Subscription Add(std::optional<Ref<const Object>> owner, Callback callback) {
        std::erase_if(subscribers, [](const Subscriber& s) { return s.Orphaned(); });
        subscribers.push_back({Subscription{++issued}, std::move(owner), std::move(callback)});
        return subscribers.back().id;
    }

    std::vector<Subscriber> subscribers;
    std::uint64_t issued = 0;
};

} // namespace engine
