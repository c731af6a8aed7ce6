#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/core/PerRun.h"
#include "services/app/statics/Data.h"
#include "services/util/text/RecordCoding.h"

namespace Tamberlo::Statics {

/// The versioned tables in memory, one for each described record type T. Lists come in the order of first addition.
class DataBase {
public:
    enum class TYPE_BY { ID, KEY };

    template <class T>
    using Record = std::shared_ptr<T>;

    static bool Initialized();
    static void SetInitialized();

    /// Adds the rows of a JSON array, replacing those of the same id or key. The first element is the header: its
    /// members "id" and "key" say which indexes the table has.
    template <class T>
    static void Parse(const std::string& json) {
        ForEachRow(json, engine::ShortTypeName(typeid(T)), [](const Row& row) {
            const auto record = std::make_shared<T>();
            if (row.id > 0) TableOf<T>().object_set_by_id[row.id] = record;
            if (!row.key.empty()) TableOf<T>().object_set_by_key[row.key] = record;
            StringExtensions::DecodeTo(&row.json, *record);
            if constexpr (std::derived_from<T, Data>) record->ParseJson();
        });
    }

    /// Null when there is none.
    template <class T>
    static Record<T> Get(int id) {
        const auto& index = TableOf<T>().object_set_by_id;
        return index.contains(id) ? index.at(id) : nullptr;
    }
    template <class T>
    static Record<T> Get(const std::string& key) {
        return ContainsKey<T>(key) ? TableOf<T>().object_set_by_key.at(key) : nullptr;
    }
    template <class T>
    static bool ContainsKey(const std::string& key) {
        return TableOf<T>().object_set_by_key.contains(key);
    }
    /// Of the records that have an id.
    template <class T>
    static int GetCount() {
        return static_cast<int>(TableOf<T>().object_set_by_id.size());
    }

    template <class T>
    static std::vector<int> GetIds() {
        return Column<0, int>(TableOf<T>().object_set_by_id);
    }
    template <class T>
    static std::vector<std::string> GetKeys() {
        return Column<0, std::string>(TableOf<T>().object_set_by_key);
    }
    template <class T>
    static std::vector<Record<T>> GetValues(TYPE_BY by) {
        const Table<T>& table = TableOf<T>();
        return by == TYPE_BY::ID ? Column<1, Record<T>>(table.object_set_by_id)
                                 : Column<1, Record<T>>(table.object_set_by_key);
    }
    template <class T>
    static std::vector<Record<T>> GetValuesToList(TYPE_BY by) {
        return GetValues<T>(by);
    }

private:
    template <class T>
    struct Table {
        tsl::ordered_map<int, Record<T>> object_set_by_id;
        tsl::ordered_map<std::string, Record<T>> object_set_by_key;
    };

    /// The id is 0, and the key empty, where the table has no such index.
    struct Row {
        const StringExtensions::JsonNode& json;
        int id;
        std::string key;
    };

    template <class T>
    static Table<T>& TableOf() {
        return engine::PerRun<Table<T>>();
    }

    template <std::size_t side, class Value, class Index>
    static std::vector<Value> Column(const Index& index) {
        std::vector<Value> column;
        for (const auto& entry : index) column.push_back(std::get<side>(entry));
        return column;
    }

    static void ForEachRow(const std::string& json, const std::string& kind,
                           const std::function<void(const Row&)>& visit);
};

} // namespace Tamberlo::Statics
