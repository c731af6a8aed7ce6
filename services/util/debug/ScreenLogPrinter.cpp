/*
 * Collects keyed lines of debug text and draws them on an overlay. Callers get a line from
 * GetPrinterHandler and write to it whenever they like; while the overlay exists, its component
 * copies the lines into labels late in each frame. Lines live in the printer, not in the overlay,
 * so they outlast its removal.
 */
#include "services/util/debug/ScreenLogPrinter.h"

#include <array>

#include "engine/core/Device.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "services/app/settings/BuildSetting.h"

using namespace engine;

namespace Tamberlo {

/// Keeps one label for each line.
class ScreenLogPrinter::_Printer : public Component {
    static constexpr std::array _colors{Rgb(0xFFEB04), Rgb(0x00FFFF), Rgb(0x00FF00),
                                        Rgb(0xFF00FF), Rgb(0xFFFFFF), Rgb(0x0000FF)};
    /// In pixels.
    static constexpr float kTypeSize = 25;
    static constexpr float kShadow = 2;
    static constexpr float kMargin = 15;
    /// In fractions of the screen.
    static constexpr float kLineStep = 0.025f;
    static constexpr Vec2 kBox{0.1f, 0.02f};

    void OnLateUpdate() override {
        const Vec2 screen = Use<Device>().ScreenSize();
        // Measured down from the screen's top edge to below the safe area. On a screen 2000 high
        // whose safe area ends at 1900 this is 115, and the third line starts at 115 + 2 * 50 =
        // 215.
        const float top = screen.y - Use<Device>().SafeArea().Max().y + kMargin;
        // Sizes are worked out in pixels and divided by this, so that the canvas's own scaling
        // brings them back to pixels.
        const float scale = ui::OverlayScale();
        const ui::TextStyle style{
            .size = kTypeSize / scale, .align = ui::kTopLeft, .shrink = false, .ink = {.outline = kShadow / kTypeSize}};

        std::size_t index = 0;
        for (const PrinterHandler& line : Instance()._handlers) {
            // Labels are added as lines appear. Lines are not removed, so a label keeps its line.
            if (index == labels.size()) labels.emplace_back(ui::AddRect(GetNode(), line.Key).Add<ui::Label>());
            ui::Label& label = labels[index];
            const Vec2 corner{kMargin, -top - screen.y * kLineStep * static_cast<float>(index)};
            ui::RectOf(label).Place(ui::At(ui::kTopLeft, corner / scale, screen * kBox / scale));
            label.SetStyle(style).SetText("[" + line.Key + "] " + line.Log);
            // The colours repeat from the seventh line on. The index moves on only here, after its
            // other uses.
            label.color = _colors.at(index++ % _colors.size());
        }
    }

    std::vector<Ref<ui::Label>> labels;
};

ScreenLogPrinter& ScreenLogPrinter::Instance() { return PerRun<ScreenLogPrinter>(); }

void ScreenLogPrinter::Init() {
    if (BuildSetting::IS_DEV()) CreatePrinter();
}

void ScreenLogPrinter::UseDebugLogScreen(bool use) {
    // The flag is stored before the overlay is made, because CreatePrinter refuses while it is
    // false.
    if (std::exchange(_useDebugLogScreen, use) == use) return;
    use ? CreatePrinter() : DestroyPrinter();
}

ScreenLogPrinter::IPrinterHandler& ScreenLogPrinter::GetPrinterHandler(const std::string& key) {
    PrinterHandler*& line = _handlerSet[key];
    // Growing a deque at its end leaves its elements in place, so the pointers in the map and the
    // references held by callers stay valid. A vector would break them.
    if (!line) line = &_handlers.emplace_back(PrinterHandler{key});
    return *line;
}

void ScreenLogPrinter::CreatePrinter() {
    static constexpr int kAboveEverything = 30'000;
    if (_printer || !_useDebugLogScreen) return;
    _printer = CurrentScene().PersistentRoot().AddChild("KVXDebugScreenPrinter", [](Node& node) {
        node.Add<ui::Canvas>(Placement::Overlay, kAboveEverything);
        node.Add<_Printer>();
    });
}

void ScreenLogPrinter::DestroyPrinter() {
    // The reference is emptied first, so that a new overlay can be made straight away.
    if (_printer) std::exchange(_printer, nullptr)->Destroy();
}

} // namespace Tamberlo
