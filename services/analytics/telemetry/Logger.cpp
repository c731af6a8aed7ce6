#include "services/analytics/telemetry/Logger.h"

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/storage/Json.h"
#include "services/app/settings/BuildSetting.h"
#include "services/app/settings/Configuration.h"

using namespace engine;

namespace Tamberlo::Analytics::Server {

struct LogRespose {
    int code = 0;
    std::string msg;
};
BOOST_DESCRIBE_STRUCT(LogRespose, (), (code, msg))

namespace {

bool IsAccepted(const HttpResponse& response) {
    try {
        return response.Ok() && Deserialize<LogRespose>(response.body).code == 200;
    } catch (const std::exception&) {
        return false;
    }
}

Task Post(HttpRequest request, std::shared_ptr<std::optional<std::string>> unaccepted) {
    constexpr int kAttempts = 3;
    co_await AcrossScenes();
    for (int attempt = 0; attempt < kAttempts && *unaccepted; ++attempt) {
        if (IsAccepted(co_await Fetch(request))) unaccepted->reset();
        if (*unaccepted) co_await RealDelay(1);
    }
}

} // namespace

Logger::Logger() : _url(Configuration::TelemetryUrl("write_to_bigquery")) {}

void Logger::Log(const Model::IaaData& data) { Log(JsonText({{"t_id", "_iaa"}, {"data", ToJson(data)}})); }

void Logger::Log(const std::string& json) {
    if (BuildSetting::IS_DEV()) engine::Log("[Tamberlo.Analytics.Server.Logger] - {}", json);
    *_log = json;
    if (_url.empty()) return;
    Post({.method = HttpMethod::Post, .url = _url, .contentType = "application/json; charset=utf-8", .body = json},
         _log);
}

} // namespace Tamberlo::Analytics::Server
