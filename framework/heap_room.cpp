// Large blocks come straight from the address space and are never touched, so asking costs a
// mapping and its release, not the memory.
#include "framework/heap_room.h"

#include <cstdlib>
#include <limits>

bool HeapHasRoomFor(const uint64_t* sizes, size_t count) {
    constexpr size_t kMostBlocks = 16;
    void* taken[kMostBlocks] = {};
    size_t held = 0;
    bool room = count <= kMostBlocks;
    for (size_t i = 0; room && i < count; ++i) {
        if (sizes[i] == 0)
            continue;
        void* block = sizes[i] <= std::numeric_limits<size_t>::max() / 2
                          ? std::malloc(static_cast<size_t>(sizes[i]))
                          : nullptr;
        room = block != nullptr;
        if (block)
            taken[held++] = block;
    }
    for (size_t i = 0; i < held; ++i)
        std::free(taken[i]);
    return room;
}
