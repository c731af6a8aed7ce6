/*
 * Routes the JSON of the RemoteConfig table into DataBase; a table of another name is ignored.
 */
#include "services/app/statics/Parser.h"

#include "services/app/statics/DataBase.h"
#include "services/app/statics/RemoteConfig.h"

namespace Tamberlo::Statics {

void Parser::ParseStatic(const std::string& name, const std::string& json) {
    if (name == "RemoteConfig") DataBase::Parse<RemoteConfig>(json);
}

} // namespace Tamberlo::Statics
