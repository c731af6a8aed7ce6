/*
 * Builds log lines in two stages. A function printer puts a tag such as BEGIN before the message
 * and passes it to its class printer with the function's name. The class printer adds the prefix
 * and writes the line, unless it is disabled.
 */
#include "services/util/logging/LogClassPrinter.h"

using namespace engine;

namespace Tamberlo::Util {

// The parent is not owned and must outlive this printer.
FuncLogPrinter::FuncLogPrinter(const LogClassPrinter* parent, std::string funcName)
    : FuncName(std::move(funcName)), _parent(parent) {}

void FuncLogPrinter::Call(std::string_view callFuncName, std::string_view log) const {
    Log(fmt::format("CALL | {}", callFuncName), log);
}

void FuncLogPrinter::Callback(std::string_view callFuncName, std::string_view log) const {
    Log(fmt::format("CALLBACK | {}", callFuncName), log);
}

// With the type "CALL | Load", an empty log gives "CALL | Load" and the log "a" gives "CALL | Load
// | a".
void FuncLogPrinter::Log(std::string_view type, std::string_view log) const {
    Log(log.empty() ? std::string(type) : fmt::format("{} | {}", type, log));
}

void FuncLogPrinter::Log(std::string_view log) const {
    if (_parent) _parent->Log(FuncName, log);
}

void FuncLogPrinter::Warning(std::string_view log) const {
    if (_parent) _parent->Warning(FuncName, log);
}

void FuncLogPrinter::Error(std::string_view log) const {
    if (_parent) _parent->Error(FuncName, log);
}

// Both "ff0000" and "#ff0000" are stored as "#ff0000".
LogClassPrinter::LogClassPrinter(std::string className, std::string_view colorHex)
    : ClassName(std::move(className)), ColorHex(fmt::format("{}{}", colorHex.starts_with('#') ? "" : "#", colorHex)) {}

void LogClassPrinter::Log(std::string_view funcName, std::string_view log) const {
    Write(LogLevel::Info, funcName, log);
}

void LogClassPrinter::Warning(std::string_view funcName, std::string_view log) const {
    Write(LogLevel::Warning, funcName, log);
}

void LogClassPrinter::Error(std::string_view funcName, std::string_view log) const {
    Write(LogLevel::Error, funcName, log);
}

FuncLogPrinter& LogClassPrinter::GetFuncPrinter(const std::string& funcName) {
    // Builds a printer only for a new name. Map entries do not move, so references handed out
    // earlier survive later additions.
    return _funcPrinterSet.try_emplace(funcName, this, funcName).first->second;
}

// Every level passes through here, so Enable silences errors as well.
void LogClassPrinter::Write(LogLevel level, std::string_view funcName, std::string_view log) const {
    if (Enable) WriteLog(level, fmt::format("[{}.{}.{}] {}", TamberloSign, ClassName, funcName, log));
}

} // namespace Tamberlo::Util
