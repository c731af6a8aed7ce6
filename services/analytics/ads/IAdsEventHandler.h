/*
 * Defines the calls through which the steps of an ad's life are reported, and the plain data that
 * goes with them. Failure calls carry an ErrorInfo and paid revenue carries a RevenuePaidInfo,
 * while the other calls carry only a string. An implementation must override every call, since all
 * but the destructor are pure virtual.
 */
#pragma once

#include <string>

#include <boost/describe/enum.hpp>

namespace Tamberlo::Core::AnalyticsV2 {

enum class EErrorFromType { Unknown, MediationSdk, AppOpenSdk, AltMediation };
// Boost.Describe needs the enumerators listed again here, so a new one has to be added on both
// lines to be found by reflection.
BOOST_DESCRIBE_ENUM(EErrorFromType, Unknown, MediationSdk, AppOpenSdk, AltMediation)

struct ErrorInfo {
    EErrorFromType ErrorFromType = EErrorFromType::Unknown;
    int ErrorCode = 0;
    std::string ErrorStr;
};

struct RevenuePaidInfo {
    std::string NetworkName;
    std::string AdUnitId;
    std::string Placement;
    std::string NetworkPlacement;
    double Revenue = 0; ///< US dollars.
};

/// Hears of every step in the life of one kind of ad.
class IAdsEventHandler {
public:
    virtual ~IAdsEventHandler() = default;

    virtual void Load(const std::string& placement) = 0;
    virtual void FailedToLoad(const std::string& placement, const ErrorInfo& errorInfo) = 0;
    virtual void Loaded(const std::string& placement) = 0;
    virtual void Prompt(const std::string& placement) = 0;
    virtual void Start(const std::string& placement) = 0;
    virtual void FailedToStart(const std::string& placement, const ErrorInfo& errorInfo) = 0;
    virtual void Show(const std::string& placement) = 0;
    virtual void FailedToShow(const std::string& placement, const ErrorInfo& errorInfo) = 0;
    virtual void Complete(const std::string& placement) = 0;
    virtual void FailedToComplete(const std::string& placement, const ErrorInfo& errorInfo) = 0;
    // From here on the string is an ad unit id, not a placement as in the calls above.
    virtual void Click(const std::string& adUnitId) = 0;
    virtual void RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) = 0;
};

} // namespace Tamberlo::Core::AnalyticsV2
