#pragma once

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/Json.h"

namespace Tamberlo::Analytics {

/// A described record kept as indented JSON in the data folder. Include this from source files only.
template <class Record>
struct RecordFile {
    const char* fileName;
    /// What the log calls the record, and how loudly it reports a file that cannot be read.
    const char* title;
    engine::LogLevel failureLevel;

    /// Nothing when the file is missing. One that cannot be read, or for which `check` raises an exception, is moved
    /// aside.
    std::optional<Record> Load(void (*check)(const Record&) = nullptr) const {
        if (!engine::Files().Exists(fileName)) return std::nullopt;
        try {
            Record record = engine::Deserialize<Record>(engine::Files().Read(fileName).value_or(""));
            if (check) check(record);
            return record;
        } catch (const std::exception& error) {
            engine::WriteLog(failureLevel, fmt::format("Failed to load {}: {}: {}", title, fileName, error.what()));
            engine::Files().MoveAside(fileName);
            return std::nullopt;
        }
    }

    /// A failure is logged by the file store, once for as long as writes keep failing, and the file is tried again with
    /// the next write.
    void Save(const Record& record) const {
        constexpr int kIndent = 4;
        engine::Files().Write(fileName, engine::Serialize(record, kIndent), engine::Durability::Process,
                              fmt::format("Failed to save {}: ", title));
    }
};

} // namespace Tamberlo::Analytics
