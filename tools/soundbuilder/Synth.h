#pragma once

#include <initializer_list>
#include <string_view>

#include "tools/soundbuilder/Signal.h"

// The toy instruments that the effects are played on. Each gives a mono signal that starts and ends in silence.
namespace soundbuilder {

using Instrument = Signal (*)(double hertz, double seconds);

Signal Bell(double hertz, double seconds);
Signal Marimba(double hertz, double seconds);
Signal Coin(double hertz, double seconds);
Signal Horn(double hertz, double seconds);

/// A tone that slides from one pitch to another: a bubble going up, a thud going down.
Signal Slide(double fromHertz, double toHertz, double seconds);
/// Noise that swells and fades as its pitch slides.
Signal Whoosh(double fromHertz, double toHertz, double seconds);
/// Noise that starts at once and dies away.
Signal Click(double hertz, double seconds);

/// Notes one after another, `step` seconds apart; with a step of 0, a chord.
Signal Notes(Instrument instrument, std::initializer_list<std::string_view> notes, double step, double seconds);
/// The sound with a few soft echoes.
Signal InARoom(const Signal& dry);

} // namespace soundbuilder
