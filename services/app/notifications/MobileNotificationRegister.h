#pragma once

#include <string>
#include <vector>

#include "services/util/text/DateTime.h"

namespace Tamberlo::Core {

/// Replaces the app's local notifications with the ones queued in this run.
struct MobileNotificationRegister {
    struct NotificationMessage {
        std::string title;
        std::string msg;
        DateTime tm;
    };

    static std::vector<NotificationMessage>& notificationMessageList();
    static bool& isInitialized();

    /// Asks for the permission, once in the life of an installation, and does not wait for the answer.
    static void Initilize();
    static void RegistMobileNotification();
    static void CancelAllNotifications();
    /// The very first ones of a developer build fire a minute from now, whatever `time` says.
    static void RegistNotification_Device(const std::string& title, const std::string& msg, DateTime time);
    static void RegistNotification_Android(const std::string& title, const std::string& msg, DateTime time);

    static bool IsGranted() { return true; }
    static std::string GetRequestInfo() { return "The notification permission is requested once, during the boot."; }
};

} // namespace Tamberlo::Core
