#pragma once

#include <string>

// Funnel steps of the category Tutorial, whatever they describe.
namespace Tamberlo::Kestrelin::Analytics::AnalyticsHelper {

void SendFunnel_Open(const std::string& eventLog);
void SendFunnel_Start(const std::string& eventLog);
void SendFunnel_End(const std::string& eventLog);

} // namespace Tamberlo::Kestrelin::Analytics::AnalyticsHelper
