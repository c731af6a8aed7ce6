#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace Tamberlo::Util {

class LogClassPrinter;

/// Writes the progress of one function of a service. Silent without a parent.
class FuncLogPrinter {
public:
    explicit FuncLogPrinter(const LogClassPrinter* parent, std::string funcName = {});

    std::string FuncName;

    void Begin(std::string_view log = {}) const { Log("BEGIN", log); }
    void End(std::string_view log = {}) const { Log("END", log); }
    void Stop(std::string_view log = {}) const { Log("STOP", log); }
    void Proc(std::string_view log = {}) const { Log("PROC", log); }
    void Call(std::string_view callFuncName, std::string_view log = {}) const;
    void Callback(std::string_view callFuncName, std::string_view log = {}) const;

    void Log(std::string_view log) const;
    void Warning(std::string_view log) const;
    void Error(std::string_view log) const;

private:
    void Log(std::string_view type, std::string_view log) const;

    const LogClassPrinter* _parent;
};

/// Writes the lines of one service class, as "[Tamberlo.Class.Function] message".
class LogClassPrinter {
public:
    static constexpr std::string_view TamberloSign = "Tamberlo";

    LogClassPrinter(std::string className, std::string_view colorHex);
    LogClassPrinter(const LogClassPrinter&) = delete;
    LogClassPrinter& operator=(const LogClassPrinter&) = delete;

    std::string ClassName;
    /// With a leading '#'. For the owner's use; it enters no line.
    std::string ColorHex;
    bool Enable = true;

    void Log(std::string_view funcName, std::string_view log) const;
    void Warning(std::string_view funcName, std::string_view log) const;
    void Error(std::string_view funcName, std::string_view log) const;

    /// The same printer for the same name, for as long as this object lives.
    FuncLogPrinter& GetFuncPrinter(const std::string& funcName);

private:
    void Write(engine::LogLevel level, std::string_view funcName, std::string_view log) const;

    std::map<std::string, FuncLogPrinter> _funcPrinterSet;
};

} // namespace Tamberlo::Util
