/*
 * Checks each debris break table: how many fragments it throws, the first and last picture and
 * flight names when the draw is pinned to its lowest and highest value, and its burst node and
 * sound. A second test counts the draws, one picture draw and one flight draw per fragment, each
 * over its own range. A third follows the counter that lets plain monolith breaks sound only three
 * times per release, while power hits always sound and leave the counter alone.
 */
#include "game/field/g_debris.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace game::field;

TEST(DebrisThrown, EachBreakThrowsItsFragments) {
    const struct {
        const DebrisBreak* row;
        int fragments;
        const char* first;
        const char* last;
        const char* burst;
        const char* sound;
    } cases[] = {
        {&StoneBreak(), 40, "oskolok_kam_1", "oskolok_kam_6", nullptr, "g_stone_destroy"},
        {&LockBreak(), 20, "oskolok_zam_1", "oskolok_zam_6", nullptr, "g_lock_destroy"},
        {MonolithBreak(0), 27, "oskolok_mono_0_1", "oskolok_mono_0_13", "g_monolith_expl", "g_monolith_1_destroy"},
        {MonolithBreak(1), 36, "oskolok_mono_1_1", "oskolok_mono_1_4", nullptr, "g_monolith_2_destroy"},
        {MonolithBreak(2), 36, "oskolok_mono_2_1", "oskolok_mono_2_8", nullptr, "g_monolith_2_destroy"},
        {&MegaMonolithBreak(), 27, "oskolok_megamono_1", "oskolok_megamono_17", "g_monolith_expl",
         "g_megamonolith_destroy"},
        {&BlackChipBreak(), 60, "oskolok_ch_f_1", "oskolok_ch_f_14", "g_blackchip_dis", "g_black_chip_destroy"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(nullptr, c.row);
        // The lowest draws, then the highest: the first and last pictures and flights.
        const auto low = DrawDebris(*c.row, [](int lo, int) { return lo; });
        // The draw range is treated as half-open, so hi - 1 is the highest value and picks the
        // last picture and flight of the last fragment.
        const auto high = DrawDebris(*c.row, [](int, int hi) { return hi - 1; });
        ASSERT_EQ(static_cast<size_t>(c.fragments), low.size()) << c.row->name;
        EXPECT_EQ(c.first, low.front().node) << c.row->name;
        EXPECT_EQ("g_debris_lock_1", low.front().fx) << c.row->name;
        EXPECT_EQ(c.last, high.back().node) << c.row->name;
        EXPECT_EQ("g_debris_lock_10", high.back().fx) << c.row->name;
        // burstNode may be null, so both sides turn null into an empty string; a null expectation
        // then matches only a null or empty field.
        EXPECT_EQ(std::string(c.burst ? c.burst : ""), std::string(c.row->burstNode ? c.row->burstNode : ""));
        EXPECT_STREQ(c.sound, c.row->sound);
    }
    // Only monolith levels 0 to 2 have a break table; indices outside that give null.
    EXPECT_EQ(nullptr, MonolithBreak(-1));
    EXPECT_EQ(nullptr, MonolithBreak(3));
}

TEST(DebrisThrown, PictureThenFlightAreDrawnForEachFragment) {
    int calls = 0;
    std::set<int> ranges;
    const auto pieces = DrawDebris(LockBreak(), [&](int lo, int hi) {
        ranges.insert(hi - lo);
        // Alternating picture and flight draws.
        EXPECT_EQ(calls % 2 == 0 ? 6 : 10, hi - lo) << "draw " << calls;
        ++calls;
        // The value stays in 0 to hi - lo - 1, so the draws vary without leaving either range.
        return (calls / 2) % (hi - lo);
    });
    // 20 fragments times two draws each gives 40 calls.
    EXPECT_EQ(40, calls);
    EXPECT_EQ(20u, pieces.size());
}

TEST(DebrisThrown, PlainMonolithBreaksSoundThreeTimesAfterARelease) {
    int count = 0;
    const bool expected[] = {true, true, true, false, false};
    // count starts at 0; the first three plain breaks sound and raise it to 3, and the two after
    // that stay silent.
    for (bool e : expected) EXPECT_EQ(e, MonolithBreakSounds(0, false, count));
    EXPECT_EQ(3, count);
    // A bolt or bomb hit, or a hero power, always sounds and is not counted.
    EXPECT_TRUE(MonolithBreakSounds(150, false, count));
    EXPECT_TRUE(MonolithBreakSounds(0, true, count));
    // count is still 3, so neither forced sound was counted.
    EXPECT_EQ(3, count);
    count = 0;  // the next release
    EXPECT_TRUE(MonolithBreakSounds(0, false, count));
}
