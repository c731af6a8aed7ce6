#pragma once

namespace content {

/// Each park in miniature on an island, as "Interface/Map/Stage1" and so on, and pale as "Stage1_Locked".
void RegisterStagePictures();

} // namespace content
