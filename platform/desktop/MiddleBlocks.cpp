#include "platform/desktop/MiddleBlocks.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>

#include <dlfcn.h>
#include <malloc.h>
#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define JUBILORA_HEAP_OF_ITS_OWN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define JUBILORA_HEAP_OF_ITS_OWN 1
#endif
#endif

namespace platform::middle_blocks {

#ifdef JUBILORA_HEAP_OF_ITS_OWN

void Open() {}
void EndFrame() {}
void GiveBackAll() {}
Counts Count() { return {}; }
bool InUse() { return false; }

} // namespace platform::middle_blocks

#else

} // namespace platform::middle_blocks

extern "C" void* __libc_malloc(std::size_t);
extern "C" void __libc_free(void*);
extern "C" void* __libc_calloc(std::size_t, std::size_t);
extern "C" void* __libc_realloc(void*, std::size_t);

namespace platform::middle_blocks {

namespace {

/// The allocator after this one: the C library's, or a tool's that was loaded before it. Until it is known (looking
/// it up may itself allocate) the C library's own is used.
struct Next {
    void* (*malloc)(std::size_t) = __libc_malloc;
    void (*free)(void*) = __libc_free;
    void* (*calloc)(std::size_t, std::size_t) = __libc_calloc;
    void* (*realloc)(void*, std::size_t) = __libc_realloc;
    std::size_t (*usableSize)(void*) = nullptr;
};

Next next;
bool lookedUp = false;
bool lookingUp = false;

template <typename F>
void LookUp(F& function, const char* name) {
    if (void* found = dlsym(RTLD_NEXT, name)) function = reinterpret_cast<F>(found);
}

const Next& TheNext() {
    if (!lookedUp && !lookingUp) {
        lookingUp = true;
        Next found;
        LookUp(found.malloc, "malloc");
        LookUp(found.free, "free");
        LookUp(found.calloc, "calloc");
        LookUp(found.realloc, "realloc");
        LookUp(found.usableSize, "malloc_usable_size");
        next = found;
        lookedUp = true;
        lookingUp = false;
    }
    return next;
}

struct Region {
    std::mutex lock;
    std::atomic<char*> base = nullptr; ///< Null until the region is opened.
    std::array<int, kSlots> stack{}; ///< The free slots: the one given back last is taken first.
    int freeCount = 0;
    std::array<std::size_t, kSlots> sizes{};
    std::array<bool, kSlots> resident{};
    int residentCount = 0;
    int taken = 0;
    int mostThisFrame = 0; ///< The most slots taken at once since the frame began.

    bool Holds(const void* block) const {
        const char* at = static_cast<const char*>(block);
        const char* start = base.load(std::memory_order_acquire);
        return start && at >= start && at < start + kSlot * kSlots;
    }
    int SlotOf(const void* block) const {
        return static_cast<int>((static_cast<const char*>(block) - base.load(std::memory_order_relaxed)) / kSlot);
    }
    char* BlockOf(int slot) const { return base.load(std::memory_order_relaxed) + kSlot * slot; }

    void* Take(std::size_t size) {
        if (!base.load(std::memory_order_acquire)) return nullptr;
        const std::scoped_lock held(lock);
        if (freeCount == 0) return nullptr;
        const int slot = stack[--freeCount];
        sizes[slot] = size;
        if (!resident[slot]) {
            resident[slot] = true;
            ++residentCount;
        }
        mostThisFrame = std::max(mostThisFrame, ++taken);
        return BlockOf(slot);
    }

    void GiveBack(void* block) {
        const std::scoped_lock held(lock);
        stack[freeCount++] = SlotOf(block);
        --taken;
    }

    /// Hands the pages of free slots back until no more than `keep` slots hold pages, those given back longest ago
    /// first: they lie at the bottom of the stack.
    void KeepResident(int keep) {
        for (int i = 0; i < freeCount && residentCount > keep; ++i) {
            const int slot = stack[i];
            if (!resident[slot]) continue;
            madvise(BlockOf(slot), kSlot, MADV_DONTNEED);
            resident[slot] = false;
            --residentCount;
        }
    }

    void Open() {
        const std::scoped_lock held(lock);
        if (base.load(std::memory_order_relaxed)) return;
        void* mapped =
            mmap(nullptr, kSlot * kSlots, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (mapped == MAP_FAILED) return;
        for (int i = 0; i < kSlots; ++i) stack[i] = kSlots - 1 - i;
        freeCount = kSlots;
        base.store(static_cast<char*>(mapped), std::memory_order_release);
    }
};

Region& TheRegion() {
    // Never destroyed: blocks are given back after every destructor has run.
    alignas(Region) static unsigned char room[sizeof(Region)];
    static Region* region = new (room) Region;
    return *region;
}

bool Middling(std::size_t size) { return size >= kSmallest && size < kSlot; }

} // namespace

void Open() { TheRegion().Open(); }

void EndFrame() {
    Region& region = TheRegion();
    const std::scoped_lock held(region.lock);
    region.KeepResident(region.mostThisFrame);
    region.mostThisFrame = region.taken;
}

void GiveBackAll() {
    Region& region = TheRegion();
    const std::scoped_lock held(region.lock);
    region.KeepResident(0);
}

Counts Count() {
    Region& region = TheRegion();
    const std::scoped_lock held(region.lock);
    return {region.taken, region.residentCount};
}

bool InUse() { return true; }

} // namespace platform::middle_blocks

using namespace platform::middle_blocks;

extern "C" {

void* malloc(std::size_t size) {
    if (Middling(size))
        if (void* block = TheRegion().Take(size)) return block;
    return TheNext().malloc(size);
}

void free(void* block) {
    if (TheRegion().Holds(block)) return TheRegion().GiveBack(block);
    TheNext().free(block);
}

void* calloc(std::size_t count, std::size_t size) {
    std::size_t bytes = 0;
    if (!__builtin_mul_overflow(count, size, &bytes) && Middling(bytes))
        if (void* block = TheRegion().Take(bytes)) return std::memset(block, 0, bytes);
    return TheNext().calloc(count, size);
}

void* realloc(void* block, std::size_t size) {
    if (!block) return malloc(size);
    Region& region = TheRegion();
    if (!region.Holds(block)) return TheNext().realloc(block, size);
    if (size == 0) {
        // As the heap does: the block is freed, and nothing is returned.
        region.GiveBack(block);
        return nullptr;
    }
    if (Middling(size)) {
        const std::scoped_lock held(region.lock);
        region.sizes[region.SlotOf(block)] = size;
        return block;
    }
    void* moved = TheNext().malloc(size);
    if (!moved) return nullptr;
    std::memcpy(moved, block, std::min(size, region.sizes[region.SlotOf(block)]));
    region.GiveBack(block);
    return moved;
}

void* reallocarray(void* block, std::size_t count, std::size_t size) {
    std::size_t bytes = 0;
    if (__builtin_mul_overflow(count, size, &bytes)) {
        errno = ENOMEM;
        return nullptr;
    }
    return realloc(block, bytes);
}

std::size_t malloc_usable_size(void* block) {
    if (!block) return 0;
    if (TheRegion().Holds(block)) return kSlot;
    const Next& after = TheNext();
    return after.usableSize ? after.usableSize(block) : 0;
}

} // extern "C"

#endif
