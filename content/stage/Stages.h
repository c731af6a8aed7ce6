#pragma once

namespace content {

/// The scenes "Stage1" to "Stage7", each built from its layout, theme and tables, and their facilities' pictures.
void RegisterStages();

} // namespace content
