#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/desktop/MiddleBlocks.h"

using namespace platform;

namespace {

/// What a software driver asks for with every frame it draws: a block of 64 kB and a little for its own.
constexpr std::size_t kFrameBlock = (64 << 10) + 16;

std::size_t HeapReserve() { return mallinfo2().arena; }

} // namespace

TEST(MiddleBlocks, BlocksThatComeAndGoEachFrameLeaveTheHeapAsSmallAsWhatStays) {
    if (!middle_blocks::InUse()) GTEST_SKIP() << "the sanitisers' heap sees every block";
    middle_blocks::Open();
    const std::size_t reserveBefore = HeapReserve();

    // A park that fills: each frame takes a few more blocks than the one before, and among them the game makes small
    // blocks that stay.
    std::vector<void*> staying;
    for (int frame = 0; frame < 40; ++frame) {
        std::vector<void*> blocks;
        for (int i = 0; i < 100 + 3 * frame; ++i) {
            blocks.push_back(std::malloc(kFrameBlock));
            std::memset(blocks.back(), frame, kFrameBlock);
            if (i % 10 == 0) staying.push_back(std::malloc(200));
        }
        for (void* block : blocks) std::free(block);
    }
    const std::size_t stayingBytes = staying.size() * 200;
    EXPECT_LT(HeapReserve(), reserveBefore + stayingBytes + (1 << 20))
        << "the heap grew to hold the busiest frame's blocks";

    // All the free slots give their pages back at once; those in use keep theirs.
    std::vector<void*> held = {std::malloc(kFrameBlock)};
    std::memset(held.front(), 1, kFrameBlock);
    middle_blocks::GiveBackAll();
    const middle_blocks::Counts after = middle_blocks::Count();
    EXPECT_GE(after.taken, 1);
    EXPECT_EQ(after.resident, after.taken);
    std::free(held.front());
    for (void* block : staying) std::free(block);
}

TEST(MiddleBlocks, AFrameEndsHoldingThePagesOnlyOfWhatItTookAtOnce) {
    if (!middle_blocks::InUse()) GTEST_SKIP() << "the sanitisers' heap sees every block";
    middle_blocks::Open();
    const long page = sysconf(_SC_PAGESIZE);
    const auto residentPages = [page](const std::vector<void*>& blocks) {
        int pages = 0;
        for (void* block : blocks) {
            // A block in the region begins a slot, and so a page.
            unsigned char in = 0;
            if (mincore(block, page, &in) == 0 && (in & 1)) ++pages;
        }
        return pages;
    };
    // Frames that take `count` blocks, fill them and give them back, as the driver does; the blocks of the last.
    const auto drawFrames = [](int frames, int count) {
        std::vector<void*> blocks;
        for (int frame = 0; frame < frames; ++frame) {
            blocks.clear();
            for (int i = 0; i < count; ++i) {
                blocks.push_back(std::malloc(kFrameBlock));
                std::memset(blocks.back(), frame + 1, kFrameBlock);
            }
            for (void* block : blocks) std::free(block);
            middle_blocks::EndFrame();
        }
        return blocks;
    };
    constexpr int kBusy = 200;
    constexpr int kQuiet = 50;

    // After a busy frame its slots keep their pages, so that the next busy frame does not fault them in again.
    const std::vector<void*> busy = drawFrames(3, kBusy);
    middle_blocks::Counts counts = middle_blocks::Count();
    EXPECT_GE(counts.resident, counts.taken + kBusy);
    EXPECT_EQ(residentPages(busy), kBusy);

    // After a quiet frame, only what it took keeps its pages.
    drawFrames(1, kQuiet);
    counts = middle_blocks::Count();
    EXPECT_LE(counts.resident, counts.taken + kQuiet) << "the busy frames' pages stayed";
    EXPECT_LE(residentPages(busy), kQuiet);
    middle_blocks::GiveBackAll();
}

TEST(MiddleBlocks, ABlockInTheRegionBehavesAsOneFromTheHeap) {
    if (!middle_blocks::InUse()) GTEST_SKIP() << "the sanitisers' heap sees every block";
    middle_blocks::Open();
    // Filled, given back and taken again zeroed: the same slot comes back first.
    auto* first = static_cast<unsigned char*>(std::malloc(kFrameBlock));
    std::memset(first, 0xFF, kFrameBlock);
    std::free(first);
    auto* zeroed = static_cast<unsigned char*>(std::calloc(kFrameBlock, 1));
    EXPECT_EQ(zeroed, first);
    EXPECT_EQ(std::count(zeroed, zeroed + kFrameBlock, 0), static_cast<std::ptrdiff_t>(kFrameBlock));
    EXPECT_GE(malloc_usable_size(zeroed), kFrameBlock);

    // Grown past the region and shrunk into it, a block keeps what it held.
    for (std::size_t i = 0; i < kFrameBlock; ++i) zeroed[i] = static_cast<unsigned char>(i * 7);
    auto* large = static_cast<unsigned char*>(std::realloc(zeroed, 4 * middle_blocks::kSlot));
    ASSERT_NE(large, nullptr);
    for (std::size_t i = 0; i < kFrameBlock; ++i) ASSERT_EQ(large[i], static_cast<unsigned char>(i * 7)) << i;
    auto* small = static_cast<unsigned char*>(std::realloc(large, 100));
    auto* middling = static_cast<unsigned char*>(std::realloc(small, middle_blocks::kSmallest));
    ASSERT_NE(middling, nullptr);
    for (std::size_t i = 0; i < 100; ++i) ASSERT_EQ(middling[i], static_cast<unsigned char>(i * 7)) << i;
    std::free(middling);

    // Shrunk to nothing, a block is freed, as the heap frees it.
    void* gone = std::malloc(kFrameBlock);
    EXPECT_EQ(std::realloc(gone, 0), nullptr);
    EXPECT_EQ(std::malloc(kFrameBlock), gone);
    std::free(gone);

    // A request too large to count is refused, as the heap refuses it.
    EXPECT_EQ(std::calloc(SIZE_MAX / 2, 4), nullptr);
}
