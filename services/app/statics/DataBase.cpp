/*
 * Walks a table's JSON for DataBase::Parse, passing each object after the header to a visitor, and
 * keeps the per-run loaded flag.
 */
#include "services/app/statics/DataBase.h"

#include "engine/storage/Json.h"

using namespace engine;

namespace Tamberlo::Statics {
namespace {

struct LoadFlag {
    bool _initialized = false;
};

} // namespace

bool DataBase::Initialized() { return PerRun<LoadFlag>()._initialized; }
void DataBase::SetInitialized() { PerRun<LoadFlag>()._initialized = true; }

void DataBase::ForEachRow(const std::string& json, const std::string& kind,
                          const std::function<void(const Row&)>& visit) {
    if (json.empty()) return;
    const Json table = TryParseJson(json);
    // Empty text was passed over silently above, but a header without rows is logged as an error.
    if (!table.is_array() || table.size() < 2) return LogError("Static - {}이 비어있습니다.", kind);

    const auto indexText = [&table](const Json& row, const char* name) {
        // The header decides: a row's own id is ignored if the header lacks one, leaving 0.
        return table.front().contains(name) ? StringExtensions::MemberText(row, name) : std::string();
    };
    for (auto row = table.begin() + 1; row != table.end(); ++row) {
        if (row->is_object())
            visit({*row, CollectionExtensions::IntValue(indexText(*row, "id")), indexText(*row, "key")});
    }
}

} // namespace Tamberlo::Statics
