#include "content/Catalogue.h"

#include "content/characters/Cast.h"
#include "content/core/Core.h"
#include "content/progression/StageProgression.h"
#include "content/ui/KitViews.h"
#include "content/ui/Screens.h"

namespace content {

void RegisterContent() {
    RegisterCore();
    RegisterCharacters();
    RegisterProgression();
    RegisterScreens();
    RegisterKitViews();
}

} // namespace content
