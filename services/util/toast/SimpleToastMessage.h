#pragma once

#include <functional>
#include <string>

#include "engine/ui/TextStyle.h"

/// A one-line bubble that rises into view for two seconds. It is made on first use and outlives scene loads.
namespace Tamberlo::SimpleToastMessage {

/// An empty message does nothing. The callback of a toast that another one replaces is never called.
void Show(std::string message, std::function<void()> doneCallback = {});
void SetFont(const std::string& fontAsset, const engine::ui::Ink& fontMaterial);

} // namespace Tamberlo::SimpleToastMessage
