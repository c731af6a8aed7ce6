/*
 * Stores one value per slot for the single live run and remembers the order in which slots were
 * filled.
 */
#include "engine/core/PerRun.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {
namespace {

RunStore* current = nullptr;

} // namespace

RunStore::RunStore() {
    if (current) throw std::logic_error("Only one Runtime can exist at a time");
    current = this;
}

RunStore::~RunStore() {
    while (!order.empty()) {
        // Values go newest first, each leaving its slot before it is destroyed. `current` is
        // cleared last, so their destructors can still reach the store.
        const std::shared_ptr<void> value = std::move(slots[order.back()]);
        order.pop_back();
    }
    current = nullptr;
}

RunStore& RunStore::Current() {
    if (!current) throw std::logic_error("There is no Runtime");
    return *current;
}

bool RunStore::Exists() { return current != nullptr; }

void RunStore::Put(std::size_t slot, std::shared_ptr<void> value) {
    if (slot >= slots.size()) slots.resize(slot + 1);
    if (!slots[slot]) order.push_back(slot);
    // After the swap the parameter holds any replaced value, which is released only once the new
    // one is in place.
    slots[slot].swap(value);
}

std::size_t RunStore::NewSlot() {
    static std::size_t count = 0;
    return count++;
}

void ThrowNotProvided(const std::type_info& type) {
    throw std::logic_error("No " + ShortTypeName(type) + " has been provided");
}

} // namespace engine
