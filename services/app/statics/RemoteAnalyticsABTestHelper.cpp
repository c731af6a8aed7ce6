/*
 * Starts the remote-analytics service and copies its answers over the RemoteConfig rows already in
 * DataBase. An update asks the service to refresh, and in that reply the rows are walked, changed
 * in place and the outcome handed to the caller. DataBase therefore has to hold the rows before
 * the reply comes, or nothing is overridden.
 */
#include "services/app/statics/RemoteAnalyticsABTestHelper.h"

#include <cctype>

#include "engine/scene/Templates.h"
#include "services/app/statics/DataBase.h"
#include "services/app/statics/RemoteConfig.h"
#include "services/sdk/RemoteAnalytics.h"
#include "services/util/logging/LogClassPrinter.h"

using namespace engine;
using Tamberlo::Statics::DataBase;

namespace Tamberlo::Core::ABTestHelper {
namespace {

struct Logging {
    Util::LogClassPrinter _logPrinter{"RemoteAnalyticsABTestHelper", "#ee82ee"};
};

const Util::FuncLogPrinter& PrinterOf(const std::string& function) {
    return PerRun<Logging>()._logPrinter.GetFuncPrinter(function);
}

// Drops spaces, quotes, control characters and whatever else is neither alphanumeric nor in the
// list. A value of 30;2 with a space before it and a line end after it becomes 30;2, its semicolon
// kept.
std::string Cleaned(std::string value) {
    constexpr std::string_view kPunctuation = ",./<>?;:~!@#$%^&*()_+-=`";
    std::erase_if(value, [&](char c) {
        return !std::isalnum(static_cast<unsigned char>(c)) && kPunctuation.find(c) == std::string_view::npos;
    });
    return value;
}

bool OverrideRows(const Util::FuncLogPrinter& log) {
    const auto rows = DataBase::GetValues<RemoteConfig>(DataBase::TYPE_BY::KEY);
    if (rows.empty()) {
        log.End("not found remoteconfig. isChanged: FALSE");
        return false;
    }

    bool changed = false;
    for (const auto& row : rows) {
        const std::string value = Cleaned(Use<Sdk::RemoteAnalytics>().RemoteValue(row->key));
        log.Log(fmt::format("key: {},  cur: {},  new: {}", row->key, row->value, value));
        // An empty answer keeps the value the row has, and an equal one does not count as a
        // change.
        if (value.empty() || value == row->value) continue;
        row->value = value;
        changed = true;
    }
    log.End(fmt::format("isChanged: {}", changed));
    return changed;
}

} // namespace

void RemoteAnalyticsABTestHelper::Init() {
    const auto& log = PrinterOf("Init");
    log.Begin();
    const Template* settings = PerRun<Templates>().Find(Sdk::RemoteAnalytics::kSettingsTemplate);
    if (!settings) return log.Error("The service's settings template is missing.");
    // A failure to make the settings returns before Start is reached.
    try {
        settings->Instantiate().KeepAcrossScenes();
    } catch (const std::exception& error) {
        return log.Error(fmt::format("The service's settings cannot be made: {}", error.what()));
    }
    Use<Sdk::RemoteAnalytics>().Start();
    log.End(fmt::format("result: {}", IsInited()));
}

bool RemoteAnalyticsABTestHelper::IsInited() { return Use<Sdk::RemoteAnalytics>().IsStarted(); }

void RemoteAnalyticsABTestHelper::UpdateRemoveConfig(std::function<void(bool)> doneCallback) {
    const auto& log = PrinterOf("UpdateRemoveConfig");
    log.Begin();
    log.Call("RefreshRemoteValues");
    // The reply may come after this method has returned, so the callback is moved into the lambda,
    // while the printer is held by reference and must outlive the request.
    Use<Sdk::RemoteAnalytics>().RefreshRemoteValues([&log, doneCallback = std::move(doneCallback)] {
        log.Callback("RefreshRemoteValues");
        const bool changed = OverrideRows(log);
        if (doneCallback) doneCallback(changed);
    });
}

} // namespace Tamberlo::Core::ABTestHelper
