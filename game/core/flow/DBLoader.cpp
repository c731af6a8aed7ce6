/*
 * Runs the first steps of the boot in a fixed order: permissions, the statistics service, the
 * launch event, then the game data and, once that has loaded, the language.
 */
#include "game/core/flow/DBLoader.h"

#include "engine/core/Device.h"
#include "engine/core/Runtime.h"
#include "game/core/analytics/FunnelEvent.h"
#include "game/core/save/DataManager.h"
#include "game/core/tables/CSVParse.h"
#include "game/core/text/LanguageManager.h"
#include "services/sdk/GameStats.h"

using namespace engine;

namespace VELMODEV {

void DBLoader::OnCreate() {
    auto& device = Use<Device>();
    for (const char* permission :
         {"android.permission.READ_EXTERNAL_STORAGE", "android.permission.WRITE_EXTERNAL_STORAGE"}) {
        // The answer is not looked at, so the boot goes on whether or not the permission is
        // granted.
        if (!device.HasPermission(permission)) device.RequestPermission(permission);
    }
    Use<Tamberlo::Sdk::GameStats>().Initialize();
    FunnelEvent::FirstOpen();

    try {
        DataManager::Instance();
    } catch (const TableFault& fault) {
        Runtime::Current().RequestQuit({.exitCode = 1, .message = fault.what()});
        // RequestQuit only asks for the end of the run, so this return is what keeps the language
        // step from following a failed load.
        return;
    }
    LanguageManager::SetAppLanguage();
}

} // namespace VELMODEV
