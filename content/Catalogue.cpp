/*
 * Runs one register function for each content area, in a fixed order from core to stages. The work
 * is done in those functions; a new area needs its call here.
 */
#include "content/Catalogue.h"

#include "content/boot/Boot.h"
#include "content/characters/Cast.h"
#include "content/core/Core.h"
#include "content/facilities/Facilities.h"
#include "content/progression/StageProgression.h"
#include "content/stage/Stages.h"
#include "content/ui/KitViews.h"
#include "content/ui/Screens.h"

namespace content {

void RegisterContent() {
    RegisterCore();
    RegisterBoot();
    RegisterCharacters();
    RegisterFacilities();
    RegisterProgression();
    RegisterScreens();
    RegisterKitViews();
    RegisterStages();
}

} // namespace content
