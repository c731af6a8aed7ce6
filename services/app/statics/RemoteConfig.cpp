/*
 * Reads a RemoteConfig row by key and converts its text to the wanted number type. The numeric
 * readers go through RemoteConfigToString, so a missing row reaches the converters as an empty
 * string. Nothing is cached here; each call looks the row up again.
 */
#include "services/app/statics/RemoteConfig.h"

#include "services/app/statics/DataBase.h"

using namespace Tamberlo::CollectionExtensions;

namespace Tamberlo::Kestrelin::Util::StringExtension {

std::string RemoteConfigToString(const std::string& key) {
    const auto row = Statics::DataBase::Get<RemoteConfig>(key);
    return row ? row->value : std::string();
}

int RemoteConfigToInt(const std::string& key) { return IntValue(RemoteConfigToString(key)); }
std::int64_t RemoteConfigToLong(const std::string& key) { return LongValue(RemoteConfigToString(key)); }
float RemoteConfigToFloat(const std::string& key) { return FloatValue(RemoteConfigToString(key)); }
double RemoteConfigToDouble(const std::string& key) { return DoubleValue(RemoteConfigToString(key)); }

} // namespace Tamberlo::Kestrelin::Util::StringExtension
