/*
 * Builds the sign from two posts and a canvas with two lines of text, all under one node, so that
 * hiding this node once the ticket office is built removes everything together.
 */
#include "content/stage/LessonSign.h"

#include "content/kit/Shapes.h"
#include "content/progression/StageProgression.h"
#include "content/ui/ClearOfThePlayer.h"
#include "content/ui/Widgets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace content {

void AddLessonSign(Node& parent, Vec3 position, const Theme& theme) {
    using namespace widgets;
    Node& sign = parent.AddChild("Lesson", position);
    HideWhenBuilt(sign, VELMODEV::FacilityKeys::TicketOffice);
    // One post at x = 1.1 is mirrored to -1.1, then the pair is turned.
    AddModel(sign, "Posts", Cylinder(0.09f, 1.2f, theme.wood, 8).At(1.1f, 0, 0).MirroredX().Yaw(45));

    // At this scale the board is about 3.5 wide and 1.75 high in the world.
    Node& board = WorldCanvas(sign, "Board", {0, 1.7f, 0}, {760, 380}, Facing::Camera, 0.0046f);
    // The board is drawn over the park, so it turns see-through while the player is anywhere under it.
    SeeThroughOverThePlayer(board);
    Node& panel = Panel(board, Stretched()).GetNode();
    Text(panel, "Drag anywhere to walk", kLargeType, CenteredAt(kTop, {0, -100}, {670, 90})).color =
        ColorOf(Tone::Yellow);
    Caption(panel, "Stand still on a pad\nto pay for it and build!", CenteredAt(kBottom, {0, 140}, {670, 150}), 52);
}

} // namespace content
