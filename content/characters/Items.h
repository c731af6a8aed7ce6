#pragma once

#include "content/kit/Theme.h"

namespace content {

/// A bundle of the park's notes, 0.42 by 0.24 and 0.035 thick: thin, because the game stretches it upwards.
Model Banknotes(const Theme& theme);
/// The park's snack on its tray, under 0.3 high.
Model Snack(const Theme& theme);

/// The pooled things that are carried or collected: "Trash", "Goods", "Money", "TriggerMoney" and "Wand".
void RegisterItems();

} // namespace content
