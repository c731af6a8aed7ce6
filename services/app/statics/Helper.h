#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "services/app/statics/Parser.h"

namespace Tamberlo::Statics {

/// Loads the versioned tables: "text/statics/versions" names each table and the version of it to read.
struct Helper {
    using LoadingListener = std::function<void(bool success)>;

    static constexpr const char* POST_FIX = ".json";
    static constexpr const char* VERSION = "versions";
    static constexpr const char* DATA = "data";
    static constexpr const char* SEP = "/";

    /// Comes before any load.
    static void Init(std::unique_ptr<IParser> parser);
    static void Load(const LoadingListener& callback) { callback(LoadFromResources()); }
    /// False when the list of versions is missing or malformed. A missing table is skipped.
    static bool LoadFromResources();
    /// The text of a shipped table.
    static std::optional<std::string> LoadData(const std::string& name, int version);
    /// Takes the versions from the server, or the shipped ones if it has none, and downloads the tables that are not
    /// shipped. It fails if one of those cannot be had.
    static engine::Task Co_LoadFromServer(LoadingListener callback);
    /// Downloaded tables are not kept.
    static void SaveToLocal(const std::string& /*name*/, int /*version*/, const std::string& /*text*/) {}

    /// As JSON; empty before a load.
    static std::string staticVersions();
    /// Empty when no statics server is set.
    static std::string URL();
};

} // namespace Tamberlo::Statics
