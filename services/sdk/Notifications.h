#pragma once

#include <string>

namespace Tamberlo::Sdk {

/// The system's local notifications.
class Notifications {
public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        int importance = 0;
    };

    struct Notification {
        std::string title;
        std::string text;
        std::string fireTime; ///< ISO 8601, with the offset of the local time zone.
    };

    virtual ~Notifications() = default;

    virtual void RegisterChannel(const Channel& channel) = 0;
    /// Answers the notification's identifier.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    virtual void CancelDisplayed() = 0;
    virtual void CancelScheduled() = 0;
    virtual void CancelAll() = 0;
};

} // namespace Tamberlo::Sdk
