/*
 * Builds the trigger keys of pads and takes them apart again. Reading tries a facility first and
 * falls back to a worker slot; parts that cannot be matched stay empty, or None for the kind, and
 * raise no fault.
 */
#include "game/core/tables/TriggerKeys.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"

using namespace engine;

namespace VELMODEV {
namespace {

/// From a text that begins like "Clean01".
std::optional<WorkerSlot> SlotNamed(const std::string& name) {
    const std::size_t zero = name.find('0');
    if (zero == std::string::npos) return std::nullopt;
    const auto type = EnumNamed<WorkType>(name.substr(0, zero));
    // "Clean01Worker" has its zero at 5, which gives the type "Clean" and the count "Worker01".
    const auto count = EnumNamed<WorkCount>("Worker" + name.substr(zero, 2));
    if (!type || !count) return std::nullopt;
    return WorkerSlot{*type, *count};
}

TriggerType KindNamed(const std::string& name) { return EnumNamed<TriggerType>(name).value_or(TriggerType::None); }

} // namespace

std::string TriggerKeyOf(FacilityKeys facility, TriggerType kind) { return NameOf(facility) + NameOf(kind); }

std::string TriggerKeyOf(WorkerSlot slot, TriggerType kind) {
    // Counts start at 0 but keys at 1, so workCount 0 gives "Clean01". The fixed 0 keeps two
    // digits up to workCount 8.
    return fmt::format("{}0{}{}", NameOf(slot.workType), IntOf(slot.workCount) + 1, NameOf(kind));
}

TriggerKeyParts ReadTriggerKey(const std::string& key) {
    const std::vector<std::string> parts = text::Split(key, "_");
    const std::string second = parts.size() > 1 ? parts[1] : "";
    auto facility = EnumNamed<FacilityKeys>(parts[0]);
    // The goods shops have an underscore in their names.
    if (!facility) facility = EnumNamed<FacilityKeys>(parts[0] + '_' + second);
    // The kind is the last part, since a shop's own name may take up the first two.
    if (facility) return {.facility = facility, .kind = KindNamed('_' + parts.back())};
    return {.worker = SlotNamed(parts[0]), .kind = KindNamed("Worker_" + second)};
}

} // namespace VELMODEV
