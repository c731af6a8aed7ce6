#pragma once

#include "services/util/views/UIBase.h"

/// The application's one slot for a mounted view.
namespace Tamberlo::UIv2::AssignHelper {

/// Replaces the mounted view. Without a script it logs an error and changes nothing.
bool MountUI(IClickEventable* script);
/// Empties the slot if it holds that very script.
void UnmountUI(const IClickEventable* script);
/// Null when the slot is empty, or its script was an Object that has been destroyed.
IClickEventable* MountedScript();

} // namespace Tamberlo::UIv2::AssignHelper
