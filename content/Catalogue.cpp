#include "content/Catalogue.h"

namespace content {

void RegisterContent() {}

} // namespace content
