/*
 * Hands out small blocks cut from large-page slabs, with one free list per 16-byte size class, and
 * sends larger requests to the global heap. Allocate first reuses a freed block of the class and
 * otherwise cuts from the newest slab, mapping a new one when its rest is too short. Free pushes a
 * block onto its class list, so it needs the same byte count the Allocate call got.
 */
#include "engine/p_node_pool.h"

#include <new>

#include "platform/os.h"

namespace p_engine {

SlabPool::~SlabPool() {
    for (void* slab : slabs_) platform::UnmapLargePages(slab, platform::kLargePage);
}

void* SlabPool::Allocate(size_t bytes) {
    // Zero is raised to 1 so that (bytes - 1) below does not wrap.
    if (bytes == 0) bytes = 1;
    if (bytes > kLargestBlock) return ::operator new(bytes);
    // Example: 40 bytes give index 2 and a 48-byte block; 2048 bytes give index 127, the last
    // list.
    const size_t index = (bytes - 1) / kStep;
    const size_t size = (index + 1) * kStep;
    std::lock_guard<std::mutex> lock(mutex_);
    if (FreeBlock* block = free_[index]) {
        free_[index] = block->next;
        return block;
    }
    // next_ and end_ start null, so the first call always maps a slab.
    if (static_cast<size_t>(end_ - next_) < size) {
        void* slab = platform::MapLargePages(platform::kLargePage);
        if (!slab) throw std::bad_alloc();
        // The old slab's tail is too short for this class: it goes to the
        // classes it fits, so nothing is lost.
        while (static_cast<size_t>(end_ - next_) >= kStep) {
            const size_t rest = static_cast<size_t>(end_ - next_);
            // Example: a 4960-byte tail becomes blocks of 2048, 2048 and 864 bytes, the last going
            // on list 53.
            const size_t piece = rest > kLargestBlock ? kLargestBlock : rest - rest % kStep;
            auto* block = reinterpret_cast<FreeBlock*>(next_);
            block->next = free_[piece / kStep - 1];
            free_[piece / kStep - 1] = block;
            next_ += piece;
        }
        slabs_.push_back(slab);
        next_ = static_cast<char*>(slab);
        end_ = next_ + platform::kLargePage;
    }
    void* block = next_;
    next_ += size;
    return block;
}

void SlabPool::Free(void* block, size_t bytes) {
    // A null block is ignored.
    if (!block) return;
    if (bytes == 0) bytes = 1;
    if (bytes > kLargestBlock) {
        ::operator delete(block);
        return;
    }
    const size_t index = (bytes - 1) / kStep;
    std::lock_guard<std::mutex> lock(mutex_);
    auto* freed = static_cast<FreeBlock*>(block);
    // Freed blocks go on the head of the list, so the most recently freed block of a class is the
    // next one handed out.
    freed->next = free_[index];
    free_[index] = freed;
}

size_t SlabPool::Slabs() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return slabs_.size();
}

SlabPool& NodePool() {
    // Never destroyed: nodes held by other statics are freed into it at exit.
    static SlabPool* pool = new SlabPool;
    return *pool;
}

}  // namespace p_engine
