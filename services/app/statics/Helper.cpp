/*
 * Finds out which tables exist and in which version, then feeds their text to the parser given to
 * Init. Both loads pass the version list through Adopt, which stores it for staticVersions and
 * gives the tables in order. The shipped load reads assets alone; the server load tries the asset
 * first and downloads what is not there.
 */
#include "services/app/statics/Helper.h"

#include <cctype>

#include "engine/core/PerRun.h"
#include "engine/net/Http.h"
#include "engine/storage/Assets.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/Json.h"
#include "services/app/settings/BuildSetting.h"
#include "services/util/text/RecordCoding.h"

using namespace engine;

namespace Tamberlo::Statics {
namespace {

struct Loading {
    Json staticVersionSet;
};

/// Names become parts of paths and addresses, and may come from the server.
bool IsTableName(std::string_view name) {
    return !name.empty() &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

std::optional<std::string> ReadStatic(const std::string& name) {
    return ReadAsset(fmt::format("text{0}statics{0}{1}{2}", Helper::SEP, name, Helper::POST_FIX));
}

TaskOf<HttpResponse> Download(const std::string& path) {
    const std::string server = Helper::URL();
    return Fetch({.url = server.empty() ? "" : server + Helper::SEP + path + Helper::POST_FIX});
}

/// Makes `versions` the current set, and answers its tables in order.
std::vector<std::pair<std::string, int>> Adopt(const Json& versions) {
    // Stored before any table is read, so staticVersions reports this set even if some tables then
    // fail.
    PerRun<Loading>().staticVersionSet = versions;
    std::vector<std::pair<std::string, int>> tables;
    for (const auto& member : versions.items()) {
        tables.emplace_back(member.key(),
                            CollectionExtensions::IntValue(StringExtensions::MemberText(versions, member.key())));
    }
    return tables;
}

// False means no such asset. LoadFromResources ignores that, while Co_LoadFromServer takes it as
// the sign to download.
bool ParseShipped(const std::string& name, int version) {
    const std::optional<std::string> text = Helper::LoadData(name, version);
    if (text) Use<IParser>().ParseStatic(name, *text);
    return text.has_value();
}

TaskOf<bool> ParseDownloaded(std::string name, int version) {
    co_await AcrossScenes();
    if (!IsTableName(name)) co_return false;
    // The version is not part of the address: a table stage is fetched from stage/data.json under
    // URL().
    const HttpResponse table = co_await Download(name + Helper::SEP + Helper::DATA);
    // An answer with a good status may still not be a table, so anything but an array is refused
    // before it reaches the parser.
    if (!table.Ok() || !TryParseJson(table.body).is_array()) co_return false;
    Helper::SaveToLocal(name, version, table.body);
    Use<IParser>().ParseStatic(name, table.body);
    co_return true;
}

} // namespace

void Helper::Init(std::unique_ptr<IParser> parser) { Provide<IParser>(std::move(parser)); }

bool Helper::LoadFromResources() {
    const Json versions = TryParseJson(ReadStatic(VERSION).value_or(""));
    if (!versions.is_object()) return false;
    for (const auto& [name, version] : Adopt(versions)) ParseShipped(name, version);
    return true;
}

std::optional<std::string> Helper::LoadData(const std::string& name, int version) {
    // A table stage in version 3 is read from text/statics/stage_3.json.
    return IsTableName(name) ? ReadStatic(fmt::format("{}_{}", name, version)) : std::nullopt;
}

Task Helper::Co_LoadFromServer(LoadingListener callback) {
    constexpr const char* kVersionsFile = "versions.txt";
    co_await AcrossScenes();
    const HttpResponse answer = co_await Download(VERSION);
    const Json versions = TryParseJson(answer.Ok() ? answer.body : "");
    // Load calls the callback itself, so it is called once on this path as well.
    if (!versions.is_object()) co_return Load(callback);

    Log("path {}", Files().PathOf(kVersionsFile));
    // Written only after the answer has parsed as an object, so a bad answer does not replace the
    // stored list.
    Files().Write(kVersionsFile, answer.body);
    bool complete = true;
    for (const auto& [name, version] : Adopt(versions)) {
        // A table that fails does not stop the loop; the rest are still loaded and the callback
        // gets false at the end.
        if (!ParseShipped(name, version) && !co_await ParseDownloaded(name, version)) complete = false;
    }
    callback(complete);
}

std::string Helper::staticVersions() {
    const Json& versions = PerRun<Loading>().staticVersionSet;
    return versions.is_null() ? "" : JsonText(versions);
}

std::string Helper::URL() {
    const std::string server = BuildSetting::MOBILEANALYTICS_URL();
    return server.empty() ? "" : server + SEP + BuildSetting::CODE();
}

} // namespace Tamberlo::Statics
