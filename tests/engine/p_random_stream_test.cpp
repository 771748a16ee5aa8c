/*
 * Checks that draws made while a RandomStreamScope is active advance that stream's own state and
 * leave the shared Settings().randomState alone, and that engine effects draw from a separate
 * effects stream. The first test replays the scoped calls on the shared generator to show the
 * stream kept each draw. The second reseeds before each effect case and compares the next shared
 * draw with a reference taken without the effect.
 */
#include "engine/p_random_stream.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/p_anim_param.h"
#include "engine/p_core.h"
#include "engine/p_counter.h"
#include "engine/p_lua.h"
#include "engine/p_motion_modules.h"
#include "engine/p_particle_node.h"

using namespace p_engine;

// Draws inside a stream's scope (nested ones too) continue that stream's
// sequence and leave the shared one where it was.
TEST(RandomStream, DrawsInItsScopeLeaveTheSharedStreamAlone) {
    SeedRandom(1);
    RandomStream own;
    // Seeding with 0 leaves the stream equal to the shared state after SeedRandom(1), because
    // seeding XORs the seed into the shared state, as the last check shows; so its first draw
    // matches the shared generator's.
    SeedRandomStream(own, 0);
    // Saved to prove the scopes leave the shared state as it was once they close.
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
    // Checked after both scopes have closed: opening the same stream twice, nested, still leaves
    // it marked unused.
    EXPECT_FALSE(own.inUse);
    // Replays the scoped calls on the shared generator in the same order: the outer and inner
    // RandomBetween, then the reserve and the float.
    SeedRandom(1);
    for (int i = 0; i < 2; ++i) RandomBetween(0, 9);
    ReserveRandomDraws(5);
    RandomFloat(0.0f, 1.0f);
    EXPECT_EQ(Settings().randomState, own.state) << "the stream kept every draw made in its scopes";
    // A nonzero seed shows the derivation: the stream state is the current shared state XOR the
    // seed, here 0x5a5a.
    SeedRandomStream(own, 0x5a5au);
    EXPECT_EQ(Settings().randomState ^ 0x5a5au, own.state);
}

// The engine's effects (particles, random motions and curves, a counter's
// frame times) draw from the effects' stream: what the boards draw next from
// the shared one is what it would have been without them.
TEST(RandomStream, EffectsLeaveTheSharedStreamAlone) {
    struct Case {
        const char* what;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"particles emitted",
         [] {
             ParticleFileData data;
             data.settings.emission = 60;
             data.settings.lifetime = -1;
             data.settings.lifeMin = data.settings.lifeMax = 10;
             ParticleSystem system;
             system.SetFileData(data);
             system.FireAt(10, 10);
             // Five updates of 1/60 s each, so the fired system runs and emits.
             for (int i = 0; i < 5; ++i) system.Update(1.0f / 60);
         }},
        {"a random motion made",
         [] {
             Lua::State lua;
             ASSERT_EQ(0, lua.DoString("m = {type = 4, data = {rmin = 0.1, rmax = 0.9, angle_spread = 90}}", "motion"));
             ASSERT_NE(nullptr, CreateMotionModule(lua.GetGlobal("m")));
         }},
        {"a curve of drawn points",
         [] {
             Lua::State lua;
             ASSERT_EQ(0, lua.DoString("t = {type = 1, data = {0, 0, 10, 1000, 20, 30}}", "param"));
             ASSERT_TRUE(ParseFxParameter(lua.GetGlobal("t")).IsSet());
         }},
        {"a counter's frame times",
         [] {
             ASSERT_EQ(0, Lua::GetEngineLuaState()->DoString(
                              "COUNTER = { ranged = {0, 0, 0, 5, 0, -10000, 0, 1, true, 10, 40} }", "counters"));
             Counter counter;
             counter.Load("ranged");
             // Twenty advances of 50, 1000 in all.
             for (int i = 0; i < 20; ++i) counter.Advance(50);
         }},
    };
    // Reference values: wanted is the shared generator's first draw after seed 21, and
    // effectsFirst is the effects stream's draw taken right after it.
    SeedRandom(21);
    const int wanted = RandomBetween(0, 1000000);
    const int effectsFirst = EffectRandomBetween(0, 1000000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reseeded for each case so every effect starts from the same shared state as the
        // reference.
        SeedRandom(21);
        c.run();
        EXPECT_EQ(wanted, RandomBetween(0, 1000000));
        EXPECT_NE(effectsFirst, EffectRandomBetween(0, 1000000)) << "the effect drew from its stream";
    }
}
