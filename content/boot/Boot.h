#pragma once

namespace engine {
class Node;
} // namespace engine

namespace content {

/// The boot scene "Loader", and the views of the service layer: the update popups and the ad-test panel.
void RegisterBoot();

/// The boot scene without its screen: the application shell and the game's own objects.
void AddBootServices(engine::Node& root);

} // namespace content
