#include "engine/p_random_stream.h"

#include <gtest/gtest.h>

#include "engine/p_core.h"

using namespace p_engine;

// Draws inside a stream's scope (nested ones too) continue that stream's
// sequence and leave the shared one where it was.
TEST(RandomStream, DrawsInItsScopeLeaveTheSharedStreamAlone) {
    SeedRandom(1);
    RandomStream own;
    SeedRandomStream(own, 0);
    const uint32_t shared = Settings().randomState;
    {
        RandomStreamScope scope(own);
        EXPECT_EQ(9, RandomBetween(0, 9)) << "the shared generator's first draw from seed 1";
        {
            RandomStreamScope inner(own);
            EXPECT_EQ(2745024u, Settings().randomState) << "an inner scope goes on from the outer one's draws";
            RandomBetween(0, 9);
        }
        EXPECT_EQ(3357800067u, Settings().randomState) << "the inner scope's draw is not taken back";
        ReserveRandomDraws(5);
        RandomFloat(0.0f, 1.0f);
    }
    EXPECT_EQ(shared, Settings().randomState);
    EXPECT_FALSE(own.inUse);
    SeedRandom(1);
    for (int i = 0; i < 2; ++i) RandomBetween(0, 9);
    ReserveRandomDraws(5);
    RandomFloat(0.0f, 1.0f);
    EXPECT_EQ(Settings().randomState, own.state) << "the stream kept every draw made in its scopes";
    SeedRandomStream(own, 0x5a5au);
    EXPECT_EQ(Settings().randomState ^ 0x5a5au, own.state);
}
