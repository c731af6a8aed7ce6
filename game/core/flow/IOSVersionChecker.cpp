/*
 * Fetches the store's answer, takes the version out of its JSON and compares it part by part with
 * the running one. A failed fetch reaches the callback as false instead of as an exception, and
 * CheckVersion turns that, like an answer it cannot read, into Unknown.
 */
#include "game/core/flow/IOSVersionChecker.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "engine/storage/Json.h"
#include "engine/storage/UserSettings.h"

using namespace engine;

namespace VELMODEV {
namespace {

constexpr int kStatusOk = 200;

// Parts are compared as numbers from the left, and the first difference decides: store "1.10.0"
// against running "1.9.5" is Newer because 10 is greater than 9, where a comparison as text would
// say the opposite.
StoreVersion Compare(const std::string& store, const std::string& running) {
    if (store == running) return StoreVersion::Same;
    const std::vector<std::string> storeParts = text::Split(store, ".");
    std::vector<std::string> runningParts = text::Split(running, ".");
    // Fits the running version to the store's number of parts. Running "1.2" against store "1.2.1"
    // becomes 1.2.0 and gives Newer; running "1.2.1" against store "1.2" loses its last part and
    // gives NotNewer.
    runningParts.resize(storeParts.size(), "0");
    for (std::size_t i = 0; i < storeParts.size(); ++i) {
        const auto theirs = text::Parse<int>(storeParts[i]);
        const auto ours = text::Parse<int>(runningParts[i]);
        // Reached only while all earlier parts are equal, so store "2.x" against running "1.0" is
        // still Newer.
        if (!theirs || !ours) return StoreVersion::Unknown;
        if (*theirs != *ours) return *theirs > *ours ? StoreVersion::Newer : StoreVersion::NotNewer;
    }
    return StoreVersion::NotNewer;
}

std::optional<std::string> VersionIn(const std::string& answer) {
    try {
        return IOSVersionChecker::GetVersionFromJson(answer);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

std::string IOSVersionChecker::LookupUrl(const std::string& bundle) {
    const std::string address = PerRun<UserSettings>().Address("iosStoreLookupUrl");
    // An unset address stays empty instead of turning into the bare bundle code, so callers can
    // test for it.
    return address.empty() ? address : address + bundle;
}

// Both parameters are taken by value because the coroutine still needs them after the wait, when
// the caller's own may be gone.
Task IOSVersionChecker::GetJsonStringRoutine(std::string _url, std::function<void(bool, const std::string&)> _result) {
    Log("[WWW] URL : {}", _url);
    HttpResponse response;
    // Only the fetch is guarded, so an exception raised by the callback further down is not
    // mistaken for a network failure and does not cause a second call.
    try {
        response = co_await Fetch({.url = _url});
    } catch (const std::exception& error) {
        Log("[Exception]: {}", error.what());
        _result(false, error.what());
        co_return;
    }
    const bool success = response.Ok() && response.status == kStatusOk;
    if (!success) LogError("[Error]: {}{}", response.status, response.error);
    _result(success, success ? response.body : response.error);
}

std::string IOSVersionChecker::GetVersionFromJson(const std::string& json) {
    return ParseJson(json).at("results").at(0).at("version").get<std::string>();
}

StoreVersion IOSVersionChecker::CheckVersion(bool success, const std::string& result) {
    const auto store = success ? VersionIn(result) : std::nullopt;
    if (!store) {
        Log("버전 정보를 읽지 못함");
        return StoreVersion::Unknown;
    }
    const StoreVersion outcome = Compare(*store, Runtime::Current().Options().appVersion);
    if (outcome == StoreVersion::Newer) Log("업데이트 권유");
    if (outcome == StoreVersion::Unknown) LogError("Invalid version code detected");
    return outcome;
}

void iOSPluginCallBacks::OpenStore() {
    Use<Device>().OpenUrl(PerRun<UserSettings>().Address("iosStorePageUrl"));
    QuitApplication();
}

void iOSPluginCallBacks::QuitApplication() { Runtime::Current().RequestQuit(); }

} // namespace VELMODEV
