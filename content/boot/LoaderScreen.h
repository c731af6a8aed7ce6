#pragma once

namespace engine {
class Node;
} // namespace engine

namespace content {

/// Above the stage that loads behind it, curtain and all.
inline constexpr int kLoaderDepth = 1000;

/// The publisher's logo, which fades to the game's title over a fairground, with the loading bar and a tip.
void BuildLoaderScreen(engine::Node& root);

} // namespace content
