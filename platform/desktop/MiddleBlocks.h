#pragma once

#include <cstddef>

namespace platform {

/// Blocks of a middling size, from `kSmallest` up to the size at which the heap maps a block apart, live in a region
/// of their own rather than in the heap. A software driver takes a hundred or more of them for every frame it draws
/// and gives them back at its end; in the heap, small blocks that stay would settle above the highest of them, and
/// the heap would keep the room of its busiest frame for good. Here each takes a slot of `kSlot` bytes, a slot given
/// back is the first taken again, and at the end of a frame the pages of the slots that it did not need go back to the
/// system.
/// Whatever the region cannot take, the heap takes as before.
namespace middle_blocks {

constexpr std::size_t kSmallest = 32 << 10;
constexpr std::size_t kSlot = 128 << 10;
constexpr int kSlots = 1024;

struct Counts {
    int taken = 0; ///< Slots in use now.
    int resident = 0; ///< Slots whose pages the process still holds, in use or not.
};

/// Makes the region: from then on, middling blocks go there. The device opens it, so a program that draws nothing
/// keeps them in the heap. A block taken before stays in the heap.
void Open();
/// Ends a frame: the pages of the free slots beyond the most that the frame took at once go back to the system. So the
/// region holds what one frame needs, and a frame no busier than the one before takes its slots without a fault.
void EndFrame();
/// Gives back the pages of every free slot.
void GiveBackAll();
Counts Count();
/// False where the region is left out (under the sanitisers, whose own heap must see every block).
bool InUse();

} // namespace middle_blocks

} // namespace platform
