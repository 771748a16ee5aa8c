// Scene nodes and their FX are made from slabs of large pages: a frame
// reads every node of the scene two or three times, and twenty thousand
// nodes on small pages span some five thousand of them, more than the
// processor keeps translations for; after the driver's drawing has pushed
// them out, finding the pages again costs more than the nodes' own work.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace p_engine {

// Blocks of up to kLargestBlock bytes in classes of 16-byte steps, each
// class reusing its freed blocks; bigger ones from the heap. Slabs are kept
// for the program's life.
class SlabPool {
public:
    static constexpr size_t kStep = 16;
    static constexpr size_t kLargestBlock = 2048;

    SlabPool() = default;
    ~SlabPool();
    SlabPool(const SlabPool&) = delete;
    SlabPool& operator=(const SlabPool&) = delete;

    void* Allocate(size_t bytes);
    void Free(void* block, size_t bytes);
    // Slabs taken so far.
    size_t Slabs() const;

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    mutable std::mutex mutex_;
    FreeBlock* free_[kLargestBlock / kStep] = {};
    std::vector<void*> slabs_;
    char* next_ = nullptr;  // the rest of the newest slab
    char* end_ = nullptr;
};

// The pool the scene's nodes come from.
SlabPool& NodePool();

// A standard allocator over NodePool().
template <class T>
struct NodeAllocator {
    using value_type = T;
    NodeAllocator() = default;
    template <class U>
    NodeAllocator(const NodeAllocator<U>&) {}
    T* allocate(size_t n);
    void deallocate(T* p, size_t n);
    template <class U>
    bool operator==(const NodeAllocator<U>&) const { return true; }
    template <class U>
    bool operator!=(const NodeAllocator<U>&) const { return false; }
};

// make_shared for scene objects.
template <class T, class... Args>
std::shared_ptr<T> MakePooled(Args&&... args) {
    return std::allocate_shared<T>(NodeAllocator<T>(), std::forward<Args>(args)...);
}

// The address sanitizer watches heap blocks, not the pool's: under it
// (g++ or clang) nodes stay on the heap.
#if defined(__SANITIZE_ADDRESS__)
#define P_NODES_ON_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define P_NODES_ON_HEAP 1
#endif
#endif

#if defined(P_NODES_ON_HEAP)
template <class T>
T* NodeAllocator<T>::allocate(size_t n) {
    return static_cast<T*>(::operator new(n * sizeof(T)));
}
template <class T>
void NodeAllocator<T>::deallocate(T* p, size_t) {
    ::operator delete(p);
}
#else
template <class T>
T* NodeAllocator<T>::allocate(size_t n) {
    static_assert(alignof(T) <= SlabPool::kStep, "pool blocks are aligned to 16 bytes");
    return static_cast<T*>(NodePool().Allocate(n * sizeof(T)));
}
template <class T>
void NodeAllocator<T>::deallocate(T* p, size_t n) {
    NodePool().Free(p, n * sizeof(T));
}
#endif

}  // namespace p_engine
