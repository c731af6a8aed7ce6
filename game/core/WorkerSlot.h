#pragma once

#include <cstddef>
#include <functional>

#include "game/core/Enums.h"

namespace VELMODEV {

/// One place for a hired worker, such as the second cleaner.
struct WorkerSlot {
    WorkType workType = WorkType::None;
    WorkCount workCount = WorkCount::Worker01;

    bool operator==(const WorkerSlot&) const = default;
};

} // namespace VELMODEV

template <>
struct std::hash<VELMODEV::WorkerSlot> {
    std::size_t operator()(const VELMODEV::WorkerSlot& slot) const {
        return static_cast<std::size_t>(slot.workType) << 2U ^ static_cast<std::size_t>(slot.workCount);
    }
};
