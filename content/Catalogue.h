#pragma once

namespace content {

/// Adds the game's templates, portraits and scenes to the current run.
void RegisterContent();

} // namespace content
