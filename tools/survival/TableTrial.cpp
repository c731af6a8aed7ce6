/*
 * Makes spoilt copies of the shipped tables, each paired with the exact message that the game must
 * give for it. Every case gets a fresh copy of tables and saves. The game is launched on the
 * spoilt table first and must stop without changing a file, then on the shipped tables with the
 * same saves, which must lose nothing. Each expected message is derived from the position that was
 * damaged, so damage and message have to be changed together.
 */
#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/storage/FileStore.h"
#include "launcher/Launcher.h"
#include "tools/survival/Launch.h"
#include "tools/survival/Ledger.h"
#include "tools/survival/Trials.h"

using namespace engine;
namespace fs = std::filesystem;

namespace survival {
namespace {

constexpr int kPlaySeconds = 20;

/// A spoilt table, and what the game must say about it.
struct TableCase {
    std::string table;
    std::string damage;
    // The whole content of the file, not just the damaged part.
    std::string bytes;
    // Looked for as a substring of the output, so it must match to the letter.
    std::string message;
};

/// Cells that some rows leave unread: the premium income of level 0, the rewards of rows that define no level, the
/// star points of pads that open no area, and the levels above a facility's last.
bool IsReadInEveryRow(const std::string& table, const std::string& column) {
    static const std::set<std::string> kSometimes{"Lv0_Pr_Income", "MaxStarPoint", "RewardMoney", "LimitStarPoint"};
    if (kSometimes.contains(column)) return false;
    // In a facility table only the columns of level 0 are certain to be read, among those that
    // start with "Lv".
    return !table.ends_with("FacilityInfo") || !column.starts_with("Lv") || column.starts_with("Lv0_");
}

/// A cell at random of a column that holds numbers in every row and is read in every row: its line and column,
/// counted from 0. The ids are left alone.
std::optional<std::pair<std::size_t, std::size_t>> PickNumberCell(const std::string& table,
                                                                  const std::vector<std::string>& lines,
                                                                  Random& random) {
    const std::vector<std::string> header = text::Split(lines.front(), ",");
    std::vector<std::size_t> columns;
    // Starts at 1 to pass over the ids in the first column.
    for (std::size_t column = 1; column < header.size(); ++column) {
        // The range leaves out the header and the last piece, which is what follows the final line
        // feed.
        const bool numbers = std::all_of(lines.begin() + 1, lines.end() - 1, [column](const std::string& line) {
            const std::vector<std::string> row = text::Split(line, ",");
            return column < row.size() && text::Parse<double>(row[column]);
        });
        if (numbers && IsReadInEveryRow(table, header[column])) columns.push_back(column);
    }
    // A table without rows would pass the test above for each column, since there is nothing to
    // fail it, so the number of lines is checked as well.
    if (columns.empty() || lines.size() < 3) return std::nullopt;
    // Range leaves out its upper bound. A header, three rows and the piece after the last line
    // feed make five lines, so the draw is from 1 to 3.
    return std::pair(static_cast<std::size_t>(random.Range(1, static_cast<int>(lines.size()) - 1)),
                     columns[static_cast<std::size_t>(random.Range(0, static_cast<int>(columns.size())))]);
}

std::vector<TableCase> CasesOf(const std::string& table, const std::string& shipped, Random& random) {
    const std::string file = fmt::format("StageData/{}.csv: ", table);
    std::vector<TableCase> cases{
        {table, "with a header and no row", shipped.substr(0, shipped.find('\n') + 1),
         file + "there is a header but no row"},
        {table, "without its last line feed", shipped.substr(0, shipped.size() - 1),
         file + fmt::format("line {}: the file ends", std::ranges::count(shipped, '\n'))},
    };
    // The NUL case gives its length, as a plain literal would end at the NUL. Its literal is in
    // two parts because "\00" in one piece would be read as a single octal escape.
    for (const auto& [damage, cell] :
         std::vector<std::pair<std::string, std::string>>{{"with a word", "abc"},
                                                          {"with a number beyond any type", "1e400"},
                                                          {"with a negative number", "-50"},
                                                          {"with an empty cell", ""},
                                                          {"with a NUL byte", std::string("5\0"
                                                                                          "0",
                                                                                          3)}}) {
        std::vector<std::string> lines = text::Split(shipped, "\n");
        const auto picked = PickNumberCell(table, lines, random);
        // A table without a suitable column gets no damaged cells, but keeps its other cases.
        if (!picked) continue;
        const auto [line, column] = *picked;
        std::vector<std::string> row = text::Split(lines[line], ",");
        const std::string name = text::Split(lines.front(), ",").at(column);
        row[column] = cell;
        lines[line] = fmt::format("{}", fmt::join(row, ","));
        const std::string where = fmt::format("line {}, column {} ({}): ", line + 1, column + 1, name);
        // The message is expected to show the NUL byte as the four characters \x00, so that cell
        // appears as 5\x000.
        const std::string shown = text::Replace(cell, std::string(1, '\0'), "\\x00");
        cases.push_back({table, fmt::format("{} in {}", damage, name), fmt::format("{}", fmt::join(lines, "\n")),
                         fmt::format("{}{}\"{}\"", file, where, shown)});
    }
    // A row that stops short of the header's last column, where every row has that cell read.
    const std::vector<std::string> lines = text::Split(shipped, "\n");
    // Trimmed so that white space at the end of the line does not become part of the last column's
    // name.
    const std::vector<std::string> header = text::Split(text::Trim(lines.front()), ",");
    if (lines.size() >= 3 && IsReadInEveryRow(table, header.back())) {
        const auto line = static_cast<std::size_t>(random.Range(1, static_cast<int>(lines.size()) - 1));
        std::vector<std::string> cut = lines;
        // Cutting at the last comma takes away the last cell with its comma: "a,b,c" becomes
        // "a,b", and column 3 must be reported missing.
        cut[line] = cut[line].substr(0, text::Trim(cut[line]).rfind(','));
        cases.push_back({table, "with a short row", fmt::format("{}", fmt::join(cut, "\n")),
                         fmt::format("{}line {}, column {} ({}): the cell is missing", file, line + 1, header.size(),
                                     header.back())});
    }
    return cases;
}

// Maps paths to contents, so comparing two results reveals files that were added, removed or
// altered. A file that cannot be read counts as empty.
std::map<Path, std::string> SavesIn(const Path& folder) {
    std::map<Path, std::string> saves;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // The stand-ins' outboxes are not saves.
        if (entry.is_regular_file() && entry.path().extension() != ".jsonl")
            saves[entry.path()] = ReadFile(entry.path()).value_or("");
    }
    return saves;
}

} // namespace

void TableTrial(Bench& bench, const Path& original, const DamagePlan& plan) {
    const Path shipped = launcher::DefaultOptions().assetFolder;
    std::vector<TableCase> cases;
    for (const auto& entry : fs::directory_iterator(shipped / "StageData")) {
        const std::string table = entry.path().stem().string();
        if (entry.path().extension() != ".csv" ||
            entry.path().filename().string().find(plan.files) == std::string::npos)
            continue;
        std::ranges::move(CasesOf(table, ReadFile(entry.path()).value(), bench.random), std::back_inserter(cases));
    }
    // A directory is listed in no particular order, so sorting is what makes the cases run by
    // table and damage.
    std::ranges::sort(cases, {}, [](const TableCase& c) { return std::pair(c.table, c.damage); });
    // Cases are struck out one at a time at random: of 40 with a sample of 10, 30 go. The rest
    // stay sorted.
    while (plan.sample && std::ssize(cases) > *plan.sample)
        cases.erase(cases.begin() + bench.random.Range(0, static_cast<int>(cases.size())));

    const Path assets = bench.Folder("assets");
    const Path folder = bench.Folder("game");
    for (const TableCase& spoilt : cases) {
        CopyFolder(shipped, assets);
        WriteBytes(assets / "StageData" / (spoilt.table + ".csv"), spoilt.bytes);
        CopyFolder(original, folder);
        bench.Check(fmt::format("{}.csv {}", spoilt.table, spoilt.damage), folder, [&] {
            const auto before = SavesIn(folder);
            Launch game({.folder = folder, .assets = assets, .seconds = kPlaySeconds});
            game.Finish();
            game.Expect(game.ExitCode() == 1 && game.Said(spoilt.message) && !game.ReachedAPark(),
                        "the game did not stop at once with \"" + spoilt.message + "\"");
            // Has to come before the second launch, which may write saves of its own.
            game.Expect(SavesIn(folder) == before, "a save was written");
            // No assets are given this time, so the game runs on its shipped tables. The temporary
            // lives to the end of the statement, which keeps the reference from Finish valid.
            Launch({.folder = folder, .seconds = kPlaySeconds}).Finish().ExpectSuccess();
            Ledger(folder).ExpectNothingLostSince(Ledger(original));
        });
    }
}

} // namespace survival
