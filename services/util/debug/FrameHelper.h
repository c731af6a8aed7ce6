#pragma once

#include <functional>

#include "engine/core/Event.h"

/// A frame-rate meter that writes the line "FPS" of the ScreenLogPrinter.
namespace Tamberlo::FrameHelper {

using OnChangeFrameAction = std::function<void(float averageFps)>;

/// Starts the meter. The averaging that is asked for before its first frame holds for good.
void Init(bool useAvg, int avgCount);
/// Starts the minimum and the maximum afresh.
void Clear();

/// Only stored.
bool& Visible();
float FPS();
float MinFPS();
float MaxFPS();
float AvgFPS();
/// The average that the listeners last heard of.
float OldAvgFPS();
/// Whether a whole window of frames has been averaged.
bool ValidAvgFPS();

/// Listeners hear when a valid average has moved by 1 or more.
engine::Subscription AddOnChangeFrameListener(OnChangeFrameAction listener);
void RemoveOnChangeFrameListener(engine::Subscription listener);
void RemoveallOnChangeFrameListeners();

} // namespace Tamberlo::FrameHelper
