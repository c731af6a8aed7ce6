#pragma once

#include <string>

#include "engine/scene/Node.h"

// What anybody looking at the game can tell. Nothing here changes it.
namespace playtest {

/// A stage is loaded and takes input.
bool InPark();
/// From 1 to 7.
int StageNumber();
/// Every pad but "End" is paid, the top star level reached and its popup closed.
bool IsStageFinished();

/// Where a thumb rests on the screen, clear of the HUD's buttons.
engine::Vec2 ThumbSpot();
/// The canvas that keeps the thumb from the joystick, or none: a popup, an ad, the curtain.
engine::Ref<engine::Node> CoveringScreen();
/// For a report: the scene, the canvases drawn over it from front to back, and whether a show holds the camera.
std::string DescribeScreen();

} // namespace playtest
