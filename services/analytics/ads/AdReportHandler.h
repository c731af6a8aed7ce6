#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/analytics/ads/IAdsEventHandler.h"

namespace Tamberlo::Core::AnalyticsV2::Handlers {

BOOST_DEFINE_ENUM_CLASS(AdStep, Load, FailedToLoad, Loaded, Prompt, Start, FailedToStart, Show, FailedToShow, Complete,
                        FailedToComplete, Click, RevenuePaid)

/// One call of IAdsEventHandler, as a value.
struct AdReport {
    AdStep step;
    /// The placement; for Click and RevenuePaid, the ad unit id.
    std::string subject;
    std::optional<ErrorInfo> error;
    std::optional<RevenuePaidInfo> revenue;

    /// For the log.
    std::string Describe() const;
};

/// Folds the twelve operations into one, since a service treats most of them alike.
class AdReportHandler : public IAdsEventHandler {
public:
    void Load(const std::string& placement) final { Handle({AdStep::Load, placement}); }
    void Loaded(const std::string& placement) final { Handle({AdStep::Loaded, placement}); }
    void Prompt(const std::string& placement) final { Handle({AdStep::Prompt, placement}); }
    void Start(const std::string& placement) final { Handle({AdStep::Start, placement}); }
    void Show(const std::string& placement) final { Handle({AdStep::Show, placement}); }
    void Complete(const std::string& placement) final { Handle({AdStep::Complete, placement}); }
    void Click(const std::string& adUnitId) final { Handle({AdStep::Click, adUnitId}); }
    void FailedToLoad(const std::string& placement, const ErrorInfo& errorInfo) final {
        Handle({AdStep::FailedToLoad, placement, errorInfo});
    }
    void FailedToStart(const std::string& placement, const ErrorInfo& errorInfo) final {
        Handle({AdStep::FailedToStart, placement, errorInfo});
    }
    void FailedToShow(const std::string& placement, const ErrorInfo& errorInfo) final {
        Handle({AdStep::FailedToShow, placement, errorInfo});
    }
    void FailedToComplete(const std::string& placement, const ErrorInfo& errorInfo) final {
        Handle({AdStep::FailedToComplete, placement, errorInfo});
    }
    void RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) final {
        Handle({AdStep::RevenuePaid, adUnitId, std::nullopt, info});
    }

protected:
    virtual void Handle(const AdReport& report) = 0;

    /// Writes the report to the analytics log, under the name of the handler's class.
    void Log(const AdReport& report, std::string_view more = {}) const;

    bool logsInEveryBuild = false;
};

} // namespace Tamberlo::Core::AnalyticsV2::Handlers
