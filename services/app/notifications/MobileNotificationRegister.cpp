/*
 * Asks for the Android notification permission and turns the messages queued in this run into
 * scheduled notifications. RegistMobileNotification clears what is there, then passes each queued
 * message through RegistNotification_Device, which may move its time, to
 * RegistNotification_Android, which hands it to the SDK. The queue is per-run state, so a message
 * must be in it before RegistMobileNotification is called.
 */
#include "services/app/notifications/MobileNotificationRegister.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/storage/Preferences.h"
#include "services/app/settings/BuildSetting.h"
#include "services/sdk/Notifications.h"

using namespace engine;

namespace Tamberlo::Core {
namespace {

constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
constexpr const char* kRequestedKey = "request_noti";
constexpr const char* kTestedKey = "PUSH_TEST";
constexpr const char* kChannelId = "game_channel0";
constexpr int kDefaultImportance = 3;

struct Queue {
    std::vector<MobileNotificationRegister::NotificationMessage> messages;
    // Starts out true, so a loop that polls isInitialized() goes on at once unless something has
    // cleared the flag.
    bool isInitialized = true;
};

void PrintLog(std::string_view function, std::string_view text) {
    Log("[Tamberlo.MobileNotiRegister.{}] {}", function, text);
}

} // namespace

std::vector<MobileNotificationRegister::NotificationMessage>& MobileNotificationRegister::notificationMessageList() {
    return PerRun<Queue>().messages;
}

bool& MobileNotificationRegister::isInitialized() { return PerRun<Queue>().isInitialized; }

void MobileNotificationRegister::Initilize() {
    PrintLog(__func__, "Begin");
    if (Use<Device>().HasPermission(kPermission)) {
        PrintLog(__func__, "Has Permission True");
    } else if (Prefs().GetInt(kRequestedKey) != 0) {
        PrintLog(__func__, "Already Requested");
    } else {
        // The mark is stored before the question is put, so a refused or unanswered request is not
        // repeated at the next start.
        Prefs().SetInt(kRequestedKey, 1);
        Use<Device>().RequestPermission(kPermission);
        PrintLog(__func__, "Request");
    }
    PrintLog(__func__, "End");
}

void MobileNotificationRegister::RegistMobileNotification() {
    PrintLog(__func__, "Begin");
    // Without this, messages from an earlier registration would stay beside the new ones.
    CancelAllNotifications();
    for (const auto& [title, msg, tm] : notificationMessageList()) RegistNotification_Device(title, msg, tm);
    // Set after the loop, so that the whole first batch gets the test time and not just its first
    // message.
    if (BuildSetting::IS_DEV()) Prefs().SetInt(kTestedKey, 1);
    PrintLog(__func__, "End");
}

void MobileNotificationRegister::CancelAllNotifications() {
    PrintLog(__func__, "Begin");
    Sdk::Notifications& notifications = Use<Sdk::Notifications>();
    notifications.CancelDisplayed();
    notifications.CancelScheduled();
    notifications.CancelAll();
    PrintLog(__func__, "End");
}

void MobileNotificationRegister::RegistNotification_Device(const std::string& title, const std::string& msg,
                                                           DateTime time) {
    PrintLog(__func__, fmt::format("Begin. title: {},  msg: {},  time: {}", title, msg, time.ToString()));
    // A message queued for 18:00 and registered at 09:00:00 goes out at 09:01:00. `time` is a
    // copy, so the queue keeps 18:00.
    if (BuildSetting::IS_DEV() && Prefs().GetInt(kTestedKey) == 0) time = DateTime::Now().AddSeconds(60);
    RegistNotification_Android(title, msg, time);
    PrintLog(__func__, "End");
}

void MobileNotificationRegister::RegistNotification_Android(const std::string& title, const std::string& msg,
                                                            DateTime time) {
    Sdk::Notifications& notifications = Use<Sdk::Notifications>();
    // Android wants a channel to exist before a notification is posted to it, so it is registered
    // ahead of each send, under the same id.
    notifications.RegisterChannel({kChannelId, "Default Channel", "Generic notifications", kDefaultImportance});
    const int id = notifications.Send({title, msg, time.ToRoundTrip()}, kChannelId);
    PrintLog(__func__,
             fmt::format("Result. title: {}, msg: {}, time: {}, result: {}", title, msg, time.ToString(), id));
}

} // namespace Tamberlo::Core
