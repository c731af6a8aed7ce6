/*
 * Reads keys and addresses from the user's settings and builds full addresses from them. A missing
 * base stays empty instead of becoming a bare path, so callers can recognize a service that is not
 * set up.
 */
#include "services/app/settings/Configuration.h"

#include "engine/core/PerRun.h"
#include "engine/storage/UserSettings.h"

using namespace engine;

namespace Tamberlo::Configuration {
namespace {

std::string Setting(const std::string& key) { return PerRun<UserSettings>().Get(key); }
std::string Address(const std::string& key) { return PerRun<UserSettings>().Address(key); }

// Puts one slash between the two, whether or not the base ends in one: "host" and "host/" with
// "statics" both give "host/statics". The path should not begin with a slash.
std::string Under(const std::string& key, const std::string& path) {
    const std::string base = Address(key);
    if (base.empty()) return {};
    return base + (base.ends_with('/') ? "" : "/") + path;
}

} // namespace

std::string MediationSdkKey() { return Setting("mediation_sdk_key"); }
std::string AttributionSecret() { return Setting("attribution_secret"); }
std::string ConsentTestDeviceId() { return Setting("consent_test_device_id"); }
std::string CountryServiceUrl() { return Address("country_service_url"); }
std::string StorePageUrl() {
    const std::string base = Address("store_details_url");
    // No separator is added, so the setting must end exactly where the identifier is to begin.
    return base.empty() ? std::string() : base + kBundleId;
}
std::string TelemetryUrl(const std::string& path) { return Under("telemetry_host", path); }
std::string RealtimeDatabaseUrl(const std::string& path) { return Under("realtime_database_url", path); }
std::string ChatUrl(const std::string& method) { return Under("chat_api_url", method); }
std::string ChatToken() { return Setting("chat_token"); }
std::string ChatIgnoreWord() { return Setting("chat_ignore_word"); }

} // namespace Tamberlo::Configuration
