/*
 * Gates the device's haptic tick behind a switch in per-run state, which callers read and flip
 * through the returned reference.
 */
#include "game/core/Vibration.h"

#include "engine/core/Device.h"
#include "engine/core/PerRun.h"

using namespace engine;

namespace VELMODEV {
namespace {

struct Haptics {
    bool on = true;
};

} // namespace

bool& Vibration::isHapticOn() { return PerRun<Haptics>().on; }

void Vibration::Vibrate() {
    if (isHapticOn()) Use<Device>().HapticTick();
}

} // namespace VELMODEV
