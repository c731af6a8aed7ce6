/*
 * Sends tutorial funnel steps through the shared funnel sender; the three public functions differ
 * only in the action they pass to Send.
 */
#include "services/analytics/funnel/AnalyticsHelper.h"

#include "services/analytics/bus/AnalyticsSender.h"

using namespace Tamberlo::Core::AnalyticsV2;

namespace Tamberlo::Kestrelin::Analytics::AnalyticsHelper {
namespace {

// Fixes the category in one place; eventLog is handed on unchanged.
void Send(EFunnelAction action, const std::string& eventLog) {
    AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Tutorial, action, eventLog);
}

} // namespace

void SendFunnel_Open(const std::string& eventLog) { Send(EFunnelAction::Open, eventLog); }
void SendFunnel_Start(const std::string& eventLog) { Send(EFunnelAction::Start, eventLog); }
void SendFunnel_End(const std::string& eventLog) { Send(EFunnelAction::End, eventLog); }

} // namespace Tamberlo::Kestrelin::Analytics::AnalyticsHelper
