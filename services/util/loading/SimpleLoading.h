#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Tamberlo {

/// A loading overlay that is made on first use and outlives scene loads.
namespace SimpleLoading {

inline constexpr const char* SettingsPath = "Tamberlo/SimpleLoadingSettings";

bool IsVisibleFullOfScreen();
bool IsVisiblePartsOfScreen();

/// A callback is called exactly once: when its fade ends or is interrupted, or at once if there is nothing to do.
void ShowFullOfScreen(std::function<void()> doneCallback = {});
void HideFullOfScreen(std::function<void()> doneCallback = {});
/// The spinner. Nothing happens while the cover is visible.
void ShowPartsOfScreen();
void HidePartsOfScreen();

} // namespace SimpleLoading

/// Marks a scene made for trying the overlay out.
class SimpleLoadingTestMain : public engine::Component {};

} // namespace Tamberlo
