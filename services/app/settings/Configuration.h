#pragma once

#include <string>

// What the service layer knows about this app and the services it is wired to.
namespace Tamberlo::Configuration {

inline constexpr const char* kProductName = "Jubilora";
inline constexpr const char* kBundleId = "com.velmodev.jubilora";
inline constexpr const char* kMediationName = "mediation";
/// The names under which the attribution service knows where revenue came from.
inline constexpr const char* kMediationRevenueSource = "mediation_sdk";
inline constexpr const char* kAppOpenRevenueSource = "app_open_sdk";
inline constexpr const char* kAppOpenNetwork = "app_open_network";

// From the user's settings.json, under the keys given. All are empty by default; an empty address means no request,
// and an address that is not https is taken as empty.

/// "mediation_sdk_key"
std::string MediationSdkKey();
/// "attribution_secret"
std::string AttributionSecret();
/// "consent_test_device_id"
std::string ConsentTestDeviceId();
/// "country_service_url": answers a GET with a two-letter country code.
std::string CountryServiceUrl();
/// "store_details_url": the bundle identifier is appended to it.
std::string StorePageUrl();
/// A path under "telemetry_host".
std::string TelemetryUrl(const std::string& path);
/// A path under "realtime_database_url".
std::string RealtimeDatabaseUrl(const std::string& path);
/// A method under "chat_api_url".
std::string ChatUrl(const std::string& method);
/// "chat_token"
std::string ChatToken();
/// "chat_ignore_word": an error that contains it is not counted in the realtime database.
std::string ChatIgnoreWord();

} // namespace Tamberlo::Configuration
