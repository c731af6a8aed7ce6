#pragma once

namespace VELMODEV {

/// Writes the saves of the selected stage as if it had been played to its top star level, and skips the tutorial.
/// A stage that is there already stays as it is. The stage has to be loaded again to show it.
void CompleteSelectedStage();

} // namespace VELMODEV
