/*
 * Defines the handler interface for design events and the delegator that callers use. The
 * SendEvent overloads differ in how many categories they take; each packs them into a vector, main
 * category first, and calls Send. Send fans the event out to the installed handlers.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/analytics/bus/EventDelegator.h"

namespace Tamberlo::Core::AnalyticsV2 {

class IDesignEventHandler {
public:
    virtual ~IDesignEventHandler() = default;

    /// Up to three categories, the main one first.
    virtual void SendEvent(const std::vector<std::string>& categories, const std::string& eventName,
                           std::optional<float> eventValue) = 0;
};

/// Reports an event of the designer's choosing, filed under up to three categories, with or without a value.
class DesignEventDelegator : public EventDelegator<IDesignEventHandler> {
public:
    using Text = const std::string&;
    using Value = std::optional<float>;

    // The last text is the event name and those before it are categories: SendEvent("buy") has
    // none, while SendEvent("shop", "buy") files "buy" under "shop".
    void SendEvent(Text eventName, Value eventValue = {}) const { Send({}, eventName, eventValue); }
    void SendEvent(Text category, Text eventName, Value eventValue = {}) const {
        Send({category}, eventName, eventValue);
    }
    void SendEvent(Text mainCategory, Text subCategory, Text eventName, Value eventValue = {}) const {
        Send({mainCategory, subCategory}, eventName, eventValue);
    }
    void SendEvent(Text mainCategory, Text subCategory1, Text subCategory2, Text eventName,
                   Value eventValue = {}) const {
        Send({mainCategory, subCategory1, subCategory2}, eventName, eventValue);
    }

private:
    // The overloads meet here, so handlers see a single form: no categories is an empty vector,
    // and no value is an empty optional.
    void Send(const std::vector<std::string>& categories, Text eventName, Value eventValue) const {
        FanOut(&IDesignEventHandler::SendEvent, categories, eventName, eventValue);
    }

    void TryAddGameStatsHandler() override;
    void TryAddRemoteAnalytics() override;
};

} // namespace Tamberlo::Core::AnalyticsV2
