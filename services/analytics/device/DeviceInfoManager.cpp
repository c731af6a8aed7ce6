/*
 * Collects the facts that describe a device, fills the gaps and keeps them in one record file.
 * Initialize loads the record, supplies a missing id and system name, saves, and starts a web
 * lookup when no valid country is stored. The setter, the lookup and the getters of stored facts
 * share one per-run record through Facts(), and a change reaches the disk only when the whole
 * record is saved.
 */
#include "services/analytics/device/DeviceInfoManager.h"

#include <cctype>

#include <boost/describe/class.hpp>

#include "engine/core/Device.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "services/analytics/RandomId.h"
#include "services/analytics/RecordFile.h"
#include "services/app/settings/AppVersion.h"
#include "services/app/settings/BuildSetting.h"
#include "services/app/settings/Configuration.h"

using namespace engine;

namespace Tamberlo::Analytics::DeviceInfo {

struct DeviceInfoData {
    std::string countryCode;
    std::string deviceId;
    std::string operatingSystem;
    std::string googleAdId;
};
BOOST_DESCRIBE_STRUCT(DeviceInfoData, (), (countryCode, deviceId, operatingSystem, googleAdId))

namespace {

constexpr RecordFile<DeviceInfoData> kFile{DeviceInfoManager::InfoFileName, "device info", LogLevel::Error};
constexpr float kLookupSeconds = 10;

DeviceInfoData& Facts() { return PerRun<DeviceInfoData>(); }

// Takes letters only, so "US" passes while "U1", "USA" and "Unknown" fail. The unsigned char
// matters because std::isalpha is undefined for negative values.
bool IsCountryCode(std::string_view text) {
    return text.size() == 2 && std::ranges::all_of(text, [](unsigned char c) { return std::isalpha(c) != 0; });
}

Task LookUpCountry(std::function<void()> done) {
    co_await AcrossScenes();
    const std::string url = Configuration::CountryServiceUrl();
    const HttpResponse answer = co_await Fetch({.url = url, .timeoutSeconds = kLookupSeconds});

    if (const std::string_view code = text::Trim(answer.body); answer.Ok() && IsCountryCode(code)) {
        Facts().countryCode = code;
        kFile.Save(Facts());
        Log("Country code fetched and saved: {}", code);
    } else {
        // Not saved here, and no valid code either, so even if a later save stores it the next run
        // looks the country up again.
        Facts().countryCode = "Unknown";
        if (!url.empty())
            LogError("Error fetching country code: {}", answer.Ok() ? "the answer is no country code" : answer.error);
    }
    if (done) done();
}

} // namespace

void DeviceInfoManager::Initialize(std::function<void()> onInitialized) {
    DeviceInfoData& facts = Facts();
    // When nothing can be loaded, the record keeps what it already holds in this run.
    facts = kFile.Load().value_or(facts);
    if (facts.deviceId.empty()) facts.deviceId = RandomId();
    if (facts.operatingSystem.empty()) facts.operatingSystem = Use<Device>().SystemName();
    // Saved before the lookup begins, so a new device id is kept even if the lookup never
    // finishes.
    kFile.Save(facts);

    if (!IsCountryCode(facts.countryCode)) {
        LookUpCountry(std::move(onInitialized));
    } else if (onInitialized) {
        onInitialized();
    }
}

void DeviceInfoManager::SetGoogleAdId(const std::string& googleAdId) {
    Facts().googleAdId = googleAdId;
    kFile.Save(Facts());
}

std::string DeviceInfoManager::FilePath() { return Files().PathOf(InfoFileName); }
const std::string& DeviceInfoManager::CountryCode() { return Facts().countryCode; }
const std::string& DeviceInfoManager::DeviceId() { return Facts().deviceId; }
const std::string& DeviceInfoManager::OperatingSystem() { return Facts().operatingSystem; }
const std::string& DeviceInfoManager::GoogleAdId() { return Facts().googleAdId; }
const std::string& DeviceInfoManager::BuildVersion() { return AppVersion(); }

bool DeviceInfoManager::IsVaildBuildVersion() {
    const std::vector<std::string> parts = AppVersionParts();
    // The size is tested before at(), which would throw on a shorter version. "3.0.0" passes,
    // "3.1.0" and "3.0" do not.
    return !BuildSetting::IS_DEV() && parts.size() == 3 && parts.at(1) == "0" && parts.at(2) == "0";
}

} // namespace Tamberlo::Analytics::DeviceInfo
