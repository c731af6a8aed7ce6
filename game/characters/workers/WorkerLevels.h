#pragma once

#include <algorithm>
#include <vector>

#include "game/core/Enums.h"
#include "game/core/tables/GameInfo.h"

namespace VELMODEV {

/// The row of a kind of moving worker in the two worker tables.
constexpr int TableRowOf(WorkType type) { return static_cast<int>(type) - static_cast<int>(WorkType::Clean); }

inline const WorkerUpgradeInfo& UpgradesOf(WorkType type) { return GameInfo::WorkerUpgradeInfo().at(TableRowOf(type)); }

/// The nearest level that a list of values has. A save may hold a level beyond the table's last.
inline int ClampLevel(int level, const std::vector<int>& values) {
    return std::max(0, std::min(level, static_cast<int>(values.size()) - 1));
}

} // namespace VELMODEV
