#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Tamberlo::Statics {

/// Knows which record type a table's name stands for.
class IParser {
public:
    virtual ~IParser() = default;

    virtual void ParseStatic(const std::string& name, const std::string& json) = 0;
};

/// This game's tables: "RemoteConfig" alone.
class Parser : public IParser {
public:
    static constexpr const char* kTypeName = "Tamberlo.Statics.Parser";

    void ParseStatic(const std::string& name, const std::string& json) override;
};

/// The parsers that the shell can make, by type name: engine::PerRun<ParserTypes>().
struct ParserTypes {
    std::map<std::string, std::function<std::unique_ptr<IParser>()>> byName{
        {Parser::kTypeName, [] { return std::make_unique<Parser>(); }}};
};

} // namespace Tamberlo::Statics
