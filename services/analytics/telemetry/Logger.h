#pragma once

#include <memory>
#include <optional>
#include <string>

#include "services/analytics/telemetry/IaaData.h"

namespace Tamberlo::Analytics::Server {

/// Posts records to the data-collection endpoint: three attempts at most, a second apart, and no word of failure.
/// Posting goes on after the logger is gone. The first record that is accepted ends the retries of all its records.
class Logger {
public:
    Logger();

    void SetUrl(std::string url) { _url = std::move(url); }
    void Log(const Model::IaaData& data);
    void Log(const std::string& json);

private:
    std::string _url;
    /// The body handed over last, until the endpoint accepts one.
    std::shared_ptr<std::optional<std::string>> _log = std::make_shared<std::optional<std::string>>();
};

} // namespace Tamberlo::Analytics::Server
