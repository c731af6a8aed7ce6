#pragma once

#include "engine/render/Viewpoint.h"

namespace engine {

class Node;
struct View;

/// The orthographic viewpoint from which the meshes under a node fill the picture.
Viewpoint FrameModel(const Node& model, const Framing& framing);
/// Fills an empty view with a portrait's model, lit from over the viewer's left shoulder.
void ComposePortrait(const Sprite::Sitting& sitting, View& view);

} // namespace engine
