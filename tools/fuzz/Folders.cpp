#include <filesystem>
#include <sstream>

#include "engine/core/PerRun.h"
#include "engine/core/Runtime.h"
#include "engine/storage/FileStore.h"
#include "platform/headless/TemporaryFolder.h"
#include "tools/fuzz/FuzzedRun.h"

using namespace engine;
namespace fs = std::filesystem;

// Each line of the input plants something in an empty data folder, or names a file to write once the store has been
// opened on it: "d" a folder, "f" a file, "l" a link to a file outside, "s" a staged file beside the path, "j" a line
// of the journal, as it stands, and "w" a file to write and then "a" one to append to.
namespace fuzz {
namespace {

constexpr std::size_t kLongestName = 16;
constexpr std::size_t kDeepest = 4;

/// A path inside the folder, or nothing.
std::optional<fs::path> Inside(const std::string& text) {
    fs::path path;
    std::istringstream parts(text);
    std::size_t depth = 0;
    for (std::string part; std::getline(parts, part, '/');) {
        if (part.empty() || part == "." || part == ".." || part.size() > kLongestName || part.find('\0') != part.npos)
            continue;
        if (++depth > kDeepest) break;
        path /= part;
    }
    return path.empty() ? std::nullopt : std::optional(path);
}

/// Planting may find its own way blocked.
void PlantFile(const fs::path& at, std::string_view content) {
    try {
        Disk().Write(at, content, Durability::Process);
    } catch (const std::exception&) {
    }
}

void Plant(char kind, const fs::path& at, const fs::path& victim) {
    std::error_code ignored;
    fs::create_directories(at.parent_path(), ignored);
    if (kind == 'd') fs::create_directories(at, ignored);
    if (kind == 'l') fs::create_symlink(victim, at, ignored);
    if (kind == 'f') PlantFile(at, "planted");
    if (kind == 's') PlantFile(fs::path(at) += ".staged", "planted");
}

/// Empties the folder. The last input's store may still be freeing a replaced file in it on a thread of its own, so an
/// entry can vanish under the clearing: it clears until nothing is left.
void Clear(const fs::path& folder) {
    constexpr int kTries = 10;
    std::error_code vanished;
    for (int tries = 0; tries < kTries && !fs::is_empty(folder, vanished); ++tries) {
        for (const auto& entry : fs::directory_iterator(folder, vanished)) fs::remove_all(entry, vanished);
    }
}

} // namespace

void Read(std::string_view input) {
    static const platform::TemporaryFolder outside;
    const fs::path folder = Runtime::Current().Options().dataFolder;
    const fs::path victim = fs::path(outside.Path()) / "victim";
    Clear(folder);
    Disk().Write(victim, "untouched", Durability::Process);

    std::string journal;
    std::vector<std::pair<char, fs::path>> writes;
    std::istringstream lines{std::string(input)};
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        const char kind = line.front();
        if (kind == 'j') journal += line.substr(1) + '\n';
        const auto path = Inside(line.substr(1));
        if (!path) continue;
        if (kind == 'w' || kind == 'a') writes.emplace_back(kind, *path);
        if (kind != 'w' && kind != 'a' && kind != 'j') Plant(kind, folder / *path, victim);
    }
    if (!journal.empty()) PlantFile(folder / "save.journal", journal);

    // A new store finishes the journal that it finds.
    Provide(std::make_shared<FileStore>());
    for (const auto& [kind, path] : writes) {
        const bool written = kind == 'w' ? Files().Write(path, "saved") : Files().Append(path, "line\n");
        Require(written, "what stands in the way is moved aside and the file is written");
        const auto content = Files().Read(path);
        Require(content && content->ends_with(kind == 'w' ? "saved" : "line\n"), "a written file reads back");
    }
    Require(ReadFile(victim) == "untouched", "nothing is written through a link");
}

} // namespace fuzz
