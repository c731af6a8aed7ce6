/*
 * Gives each kind of event a list of handlers and a way to call the same method on all of them.
 * Init fills the list through virtual hooks that derived delegators override, FanOut walks it in
 * the order the handlers were added, and Release empties it so that Init can run again. Before
 * Init, FanOut does nothing.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace Tamberlo::Core::AnalyticsV2 {

class IEventDelegator {
public:
    virtual ~IEventDelegator() = default;

    virtual void Init() = 0;
    virtual void Release() = 0;
};

/// Passes each report of one kind to a handler per analytics service, in the order of the hooks below.
template <class T>
class EventDelegator : public IEventDelegator {
public:
    void Init() override {
        // Sets the flag and tests its old value in one step, so a second Init adds no duplicate
        // handlers.
        if (std::exchange(inited, true)) return;
        TryAddDummyHandler();
        TryAddGameStatsHandler();
        TryAddMobileAnalyticsHandler();
        TryAddAttribution();
        TryAddFunnel();
        TryAddRemoteAnalytics();
    }

    void Release() override {
        _handlers.clear();
        inited = false;
    }

protected:
    virtual void TryAddDummyHandler() {}
    virtual void TryAddGameStatsHandler() {}
    virtual void TryAddMobileAnalyticsHandler() {}
    virtual void TryAddAttribution() {}
    virtual void TryAddFunnel() {}
    virtual void TryAddRemoteAnalytics() {}

    template <class Handler>
    void Add() {
        _handlers.push_back(std::make_unique<Handler>());
    }

    // Operation is a pointer to a member of T. Arguments go by const reference because each
    // handler in turn needs them intact.
    template <class Operation, class... Args>
    void FanOut(Operation operation, const Args&... args) const {
        for (const auto& handler : _handlers) ((*handler).*operation)(args...);
    }

private:
    std::vector<std::unique_ptr<T>> _handlers;
    bool inited = false;
};

} // namespace Tamberlo::Core::AnalyticsV2
