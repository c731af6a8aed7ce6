/*
 * Sorts the bins registered in trashBoxes once at scene start, and lists the nodes of those that
 * are active.
 */
#include "game/facilities/upkeep/TrashManager.h"

#include <algorithm>

#include "game/facilities/upkeep/TrashBox.h"

using namespace engine;

namespace VELMODEV {

namespace {

/// The first run of digits in a bin's name, or 0.
int NumberOf(const Ref<TrashBox>& bin) {
    const std::string& name = bin->GetNode().name;
    const std::size_t digit = name.find_first_of("0123456789");
    // "Bin12_3" gives 12, as std::stoi stops at the underscore. Comparing numbers puts 2 before
    // 10, which comparing text would not.
    return digit == std::string::npos ? 0 : std::stoi(name.substr(digit));
}

} // namespace

void TrashManager::OnStart() { std::ranges::stable_sort(trashBoxes, {}, NumberOf); }

std::vector<Ref<Node>> TrashManager::OpenBins() const {
    std::vector<Ref<Node>> bins;
    for (const Ref<TrashBox>& bin : trashBoxes) {
        if (bin && bin->GetNode().IsActive()) bins.emplace_back(bin->GetNode());
    }
    return bins;
}

} // namespace VELMODEV
