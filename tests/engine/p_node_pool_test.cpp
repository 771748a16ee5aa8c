#include "engine/p_node_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/p_image_node.h"
#include "platform/os.h"

using namespace p_engine;

namespace {

// Blocks of every size a class covers, more than a slab holds: each is
// aligned, apart from every other live block, and keeps what was written
// in it while the others are written.
TEST(SlabPool, BlocksAreAlignedApartAndKeepTheirBytes) {
    SlabPool pool;
    struct Block {
        unsigned char* at;
        size_t size;
    };
    std::vector<Block> blocks;
    size_t total = 0;
    for (size_t i = 0; total < 3 * platform::kLargePage; ++i) {
        const size_t size = 1 + (i * 37) % SlabPool::kLargestBlock;
        auto* at = static_cast<unsigned char*>(pool.Allocate(size));
        ASSERT_NE(at, nullptr);
        ASSERT_EQ(0u, reinterpret_cast<uintptr_t>(at) % SlabPool::kStep) << size;
        std::memset(at, static_cast<int>(i & 0xFF), size);
        blocks.push_back({at, size});
        total += size;
    }
    EXPECT_GE(pool.Slabs(), 3u);
    std::vector<std::pair<uintptr_t, uintptr_t>> spans;
    for (size_t i = 0; i < blocks.size(); ++i) {
        const Block& b = blocks[i];
        EXPECT_TRUE(std::all_of(b.at, b.at + b.size, [i](unsigned char c) { return c == (i & 0xFF); }))
            << "block " << i << " was written over";
        spans.push_back({reinterpret_cast<uintptr_t>(b.at), reinterpret_cast<uintptr_t>(b.at) + b.size});
    }
    std::sort(spans.begin(), spans.end());
    for (size_t i = 1; i < spans.size(); ++i) ASSERT_LE(spans[i - 1].second, spans[i].first) << "blocks overlap";
    for (const Block& b : blocks) pool.Free(b.at, b.size);
}

// A freed block serves the next request of its class and no other; a
// slab's tail too short for a request is not lost; blocks past the largest
// class come from the heap.
TEST(SlabPool, FreedBlocksServeTheirClassAgain) {
    SlabPool pool;
    void* a = pool.Allocate(100);  // the 112-byte class
    void* b = pool.Allocate(100);
    pool.Free(a, 100);
    void* other = pool.Allocate(200);
    EXPECT_NE(other, a) << "a block of another class";
    EXPECT_EQ(a, pool.Allocate(112)) << "the freed block of its class";
    pool.Free(b, 100);
    pool.Free(other, 200);

    // Fill the first slab to within 48 bytes of its end, then ask for more.
    SlabPool tail;
    const size_t big = SlabPool::kLargestBlock;
    size_t used = 0;
    std::vector<void*> taken;
    while (platform::kLargePage - used >= big + 48) {
        taken.push_back(tail.Allocate(big));
        used += big;
    }
    const size_t rest = platform::kLargePage - used - 48;
    if (rest > 0) taken.push_back(tail.Allocate(rest));
    EXPECT_EQ(1u, tail.Slabs());
    void* fresh = tail.Allocate(64);  // 48 bytes left: a new slab
    EXPECT_EQ(2u, tail.Slabs());
    void* left = tail.Allocate(48);
    EXPECT_EQ(static_cast<char*>(taken.front()) + platform::kLargePage - 48, left) << "the old slab's tail";
    EXPECT_EQ(2u, tail.Slabs());
    tail.Free(fresh, 64);
    tail.Free(left, 48);

    void* huge = pool.Allocate(SlabPool::kLargestBlock + 1);
    std::memset(huge, 1, SlabPool::kLargestBlock + 1);
    pool.Free(huge, SlabPool::kLargestBlock + 1);
}

// Nodes and their FX made through the pool live and die as shared objects.
TEST(NodePool, PooledNodesAreOrdinarySharedObjects) {
    std::weak_ptr<Node> gone;
    {
        NodePtr node = MakePooled<AnimatedImageNode>();
        node->SetPosition(3, 4, false);
        NodePtr copy = node->Duplicate(true);
        EXPECT_EQ(3.0f, copy->GetPosition().x);
        EXPECT_NE(node.get(), copy.get());
        gone = copy;
    }
    EXPECT_TRUE(gone.expired());
}

}  // namespace
