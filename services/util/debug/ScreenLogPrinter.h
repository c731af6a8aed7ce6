#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/scene/Node.h"

namespace Tamberlo {

/// Lines of debug text in the top left corner of the screen. Developer builds show them from the start.
class ScreenLogPrinter {
public:
    /// One line. Write its Log at any time.
    struct PrinterHandler {
        std::string Key;
        std::string Log;
    };
    using IPrinterHandler = PrinterHandler;

    ScreenLogPrinter() { Init(); }
    static ScreenLogPrinter& Instance();

    void Init();
    bool UseDebugLogScreen() const { return _useDebugLogScreen; }
    /// A change makes or removes the overlay, in any build.
    void UseDebugLogScreen(bool use);
    /// The line of that key, added below the others if it is new. It lasts for the whole run.
    IPrinterHandler& GetPrinterHandler(const std::string& key);

private:
    class _Printer;

    void CreatePrinter();
    void DestroyPrinter();

    engine::Ref<engine::Node> _printer;
    bool _useDebugLogScreen = true;
    std::deque<PrinterHandler> _handlers;
    /// By the key a line was asked for, which holds even if its Key is rewritten.
    std::map<std::string, PrinterHandler*> _handlerSet;
};

} // namespace Tamberlo
