#include "content/Catalogue.h"

#include "content/progression/StageProgression.h"
#include "content/ui/Screens.h"

namespace content {

void RegisterContent() {
    RegisterProgression();
    RegisterScreens();
}

} // namespace content
