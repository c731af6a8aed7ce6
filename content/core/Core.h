#pragma once

namespace engine {
class Node;
} // namespace engine

namespace content {

/// The pooled templates of the game's core.
void RegisterCore();

/// The game's part of the boot scene: the loader of tables and saves, the pool and the sprite cache.
void AddGameBootObjects(engine::Node& root);
/// A stage's music, and ears that hear what is in the middle of its camera's view.
void AddStageSound(engine::Node& root, engine::Node& camera);

} // namespace content
