/*
 * Measures the frame rate once per frame and writes it to a line of the on-screen log. Init makes
 * one persistent component, whose updates fill a Meter that is shared for the run; the free
 * functions read and reset that same Meter. With averaging on, a ring of the latest rates gives a
 * moving average, and listeners are told of its larger moves.
 */
#include "services/util/debug/FrameHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Scene.h"
#include "services/util/debug/ScreenLogPrinter.h"

using namespace engine;

namespace Tamberlo::FrameHelper {
namespace {

struct Meter {
    Ref<Component> _comp;
    bool _useAvg = false;
    int _avgCount = 0;
    Event<float> _onChangeFrameAction;
    ScreenLogPrinter::IPrinterHandler* _printer = nullptr;

    bool visible = false;
    float fps = 0;
    // Starts at the top of the range, so that the first measured frame replaces it.
    float minFps = std::numeric_limits<float>::max();
    float maxFps = 0;
    float avgFps = 0;
    float oldAvgFps = 0;
    bool validAvg = false;
};

double ToTenths(float value) { return std::nearbyint(value * 10.0) / 10; }

class _Comp : public Component {
    void OnStart() override {
        const Meter& meter = PerRun<Meter>();
        // The window gets its size once, here. If it stays empty, OnUpdate shows the plain rate
        // instead of an average.
        if (meter._useAvg && meter._avgCount > 0) _avgFpsList.resize(meter._avgCount);
    }

    void OnUpdate() override {
        // A frame without elapsed time has no rate, and would divide by zero below.
        if (RealDeltaTime() <= 0) return;
        Meter& meter = PerRun<Meter>();
        meter.fps = 1 / RealDeltaTime();
        meter.maxFps = std::max(meter.maxFps, meter.fps);
        meter.minFps = std::min(meter.minFps, meter.fps);

        const bool averages = !_avgFpsList.empty();
        if (averages) Average(meter);
        meter._printer->Log = fmt::format("MIN: {},  MAX: {},  {}: {}", ToTenths(meter.minFps), ToTenths(meter.maxFps),
                                          averages ? "AVG" : "FPS", ToTenths(averages ? meter.avgFps : meter.fps));
    }

    void Average(Meter& meter) {
        // The new rate replaces the oldest in both ring and sum, so no frame adds up the whole
        // window. With three slots of 60, a frame at 30 turns 180 into 150 and the average into
        // 50.
        _sumFps += meter.fps - std::exchange(_avgFpsList[_avgIndex], meter.fps);
        meter.avgFps = static_cast<float>(_sumFps / static_cast<double>(_avgFpsList.size()));
        _avgIndex = (_avgIndex + 1) % _avgFpsList.size();
        // Unfilled slots count as 0 and pull the average down, so it becomes valid only when the
        // ring first comes round. The minimum and maximum then start afresh, and this first
        // average becomes the baseline without a call to the listeners.
        if (_avgIndex == 0 && !meter.validAvg) {
            Clear();
            meter.validAvg = true;
            meter.oldAvgFps = meter.avgFps;
        }
        // Compared with the last reported average, not the last frame's, so a slow drift adds up:
        // from 60, 59.5 is silent and 58.9 is reported.
        if (meter.validAvg && std::abs(meter.avgFps - meter.oldAvgFps) >= 1) {
            meter.oldAvgFps = meter.avgFps;
            meter._onChangeFrameAction(meter.avgFps);
        }
    }

    std::vector<float> _avgFpsList;
    std::size_t _avgIndex = 0;
    // A double, since the rounding errors of endless adding and subtracting would pile up faster
    // in a float.
    double _sumFps = 0;
};

} // namespace

void Init(bool useAvg, int avgCount) {
    Meter& meter = PerRun<Meter>();
    meter._useAvg = useAvg;
    meter._avgCount = avgCount;
    if (meter._comp) return;
    // Must be set before the component's first update, which writes through it.
    meter._printer = &ScreenLogPrinter::Instance().GetPrinterHandler("FPS");
    meter._comp = CurrentScene().PersistentRoot().AddChild("[FrameHelper]").Add<_Comp>();
}

void Clear() {
    constexpr float kAboveAnyFrameRate = 300;
    Meter& meter = PerRun<Meter>();
    meter.fps = 0;
    meter.maxFps = 0;
    meter.minFps = kAboveAnyFrameRate;
}

bool& Visible() { return PerRun<Meter>().visible; }
float FPS() { return PerRun<Meter>().fps; }
float MinFPS() { return PerRun<Meter>().minFps; }
float MaxFPS() { return PerRun<Meter>().maxFps; }
float AvgFPS() { return PerRun<Meter>().avgFps; }
float OldAvgFPS() { return PerRun<Meter>().oldAvgFps; }
bool ValidAvgFPS() { return PerRun<Meter>().validAvg; }

Subscription AddOnChangeFrameListener(OnChangeFrameAction listener) {
    return PerRun<Meter>()._onChangeFrameAction.Subscribe(std::move(listener));
}

void RemoveOnChangeFrameListener(Subscription listener) { PerRun<Meter>()._onChangeFrameAction.Unsubscribe(listener); }

void RemoveallOnChangeFrameListeners() { PerRun<Meter>()._onChangeFrameAction.Clear(); }

} // namespace Tamberlo::FrameHelper
