/*
 * Lays out a node's tree at once; the label version passes on the label's own node.
 */
#include "game/core/text/TextRebuilder.h"

#include "engine/ui/Layout.h"

using namespace engine;

namespace VELMODEV {

void TextRebuilder::TextRebuild(const Component& _text) { ui::RebuildLayout(_text.GetNode()); }

void TextRebuilder::LayoutRootRebuild(Node& _trf) { ui::RebuildLayout(_trf); }

} // namespace VELMODEV
