#include "content/Catalogue.h"

#include "content/progression/StageProgression.h"

namespace content {

void RegisterContent() { RegisterProgression(); }

} // namespace content
