// The hero panel on a level started through the launcher: the slots' set-up
// from the level's heroes, the fill images, charging by chips in flight,
// the clicks that use a hero, the refusals, the strike and the level clock.
#include "game/level/g_int_hero.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/p_input.h"
#include "engine/p_lua.h"
#include "engine/p_sound.h"
#include "game/field/g_gamefield.h"
#include "game/field/g_hero_powers.h"
#include "game/field/g_hex_grid.h"
#include "game/level/g_int_timer.h"
#include "game/level/g_level.h"
#include "game/level/g_level_stat.h"
#include "game/level/level_tables.h"
#include "game/shell/entry.h"
#include "game/shell/intersects.h"
#include "level_screen_fixture.h"
#include "platform/headless/headless_graphics.h"

using namespace game;
using levelscreen::Level;
namespace H = _G_INT_HERO;

namespace {

// Fixture for the hero panel on level_0_basic_01; each test opens the level with its own hero
// table, drives the slots through H and closes the level when a test loops over cases.
class HeroSlots : public levelscreen::LevelScreenTest {
protected:
    // The first level with these heroes in slots 1..3 (Lua table body).
    void OpenWithHeroes(const std::string& heroes) {
        // Replaces the level's hero table; "hero_1 = 'zeus'" becomes "{ hero_1 = 'zeus' }", which
        // puts zeus in slot 1 and leaves the other two slots empty.
        Configure("levels_hero.level_0_basic_01 = { " + heroes + " }");
        Open(Level::Normal);
        BeginPlay();
        // Marks the field idle once play has begun, as Frames does again before every frame step.
        _G_LEVEL_STAT::fieldIdle = true;
    }
    // The same, collecting the errors the set-up logs instead of failing.
    std::vector<std::string> OpenLogging(const std::string& heroes) {
        Configure("levels_hero.level_0_basic_01 = { " + heroes + " }");
        // Chapter 0, level type 0 and basic level 0 select the level_0_basic_01 configured above;
        // the open is done by hand so that logged errors are returned rather than ending the test.
        _PROFILE& p = Profile();
        p.chapter = 0;
        p.level_type = 0;
        p.level_basic = 0;
        // Errors are marked before the open, so NewErrors holds only the lines logged by this
        // set-up.
        env.MarkErrors();
        _LEVEL_SESSION::LevelFileState().Reset();
        _G_LEVEL::Open();
        return env.NewErrors();
    }
    // i counts from 0, so Slot(2) holds the level's hero_3.
    H::_G_INT_HERO_SLOT& Slot(int i = 0) { return H::panel.slots[i]; }

    // The pictured fill images as (ring, image) pairs.
    std::set<std::pair<int, int>> Shown(const H::_G_INT_HERO_SLOT& s) {
        // Pairs count from 1: a visible fill[0][3] is reported as (1, 4), and a null image counts
        // as not shown.
        std::set<std::pair<int, int>> out;
        for (int r = 0; r < H::kRings; ++r)
            for (int n = 0; n < H::kFillImages; ++n)
                if (s.fill[r][n] && s.fill[r][n]->IsVisible()) out.insert({r + 1, n + 1});
        return out;
    }
    // A chip's flight lands: its pool node goes and the frame step counts it.
    void LandFlights(H::_G_INT_HERO_SLOT& s) {
        // Each active flight's pool node is removed first, so the following frame step finds the
        // flight gone and counts its chip into the slot.
        for (int i = 0; i < H::kFlights; ++i)
            if (s.flight_active[i]) _G_LEVEL::Level().interfacePool.Remove(s.flight_id[i]);
        s.Update(20);
    }
    // One frame of input: the mouse moved, then buttons going down or up.
    void Input(float x, float y, std::initializer_list<std::pair<int, bool>> keys) {
        // The mouse moves before the keys change, so a press is latched at the new position when
        // UpdateInput reads the frame.
        platform::HeadlessGraphics* g = platform::CurrentHeadless();
        g->MoveMouse(x, y);
        for (const auto& k : keys) g->SetKey(k.first, k.second);
        p_engine::UpdateInput();
    }
    // Frames of the level's panels passes, input included or held back.
    void Frames(int n, bool input) {
        // Every frame is 20 ms, so 20 frames make 400 ms of strike time.
        for (int i = 0; i < n; ++i) {
            _G_LEVEL_STAT::fieldIdle = true;
            // With input, the mouse rests at (500, 700) with no keys, and only a used, firing slot
            // steps its strike; without input, H::Update is the only step that runs.
            if (input) {
                Input(500, 700, {});
                for (H::_G_INT_HERO_SLOT& s : H::panel.slots)
                    if (s.used && s.firing) s.StepFire(20);
            }
            H::Update(20);
        }
    }
    // A name with no node in the g_heroes group gives a negative index and counts as disabled.
    bool CoverEnabled(const std::string& name) {
        const int i = H::Covers().IndexOf("g_heroes", name);
        return i >= 0 && H::Covers().nodes[i].enabled;
    }
};

// hero_N fills slot N - 1, so the missing hero_2 leaves the middle slot unused while hero_3 gets
// hero_index 2 and area hero_slot_3.
TEST_F(HeroSlots, SetUpFromTheLevelsHeroes) {
    OpenWithHeroes("hero_1 = 'zeus', hero_3 = 'athena'");
    EXPECT_TRUE(Slot(0).used);
    EXPECT_EQ("zeus", Slot(0).hero);
    EXPECT_EQ(0, Slot(0).hero_index);
    EXPECT_FALSE(Slot(1).used);
    EXPECT_TRUE(Slot(2).used);
    EXPECT_EQ(2, Slot(2).hero_index);
    EXPECT_EQ("hero_slot_3", Slot(2).area);
    // At rank 0 with no chips collected, no fill image is pictured.
    EXPECT_TRUE(Shown(Slot(0)).empty());
    // Only the rank-0 description answers the pointer.
    EXPECT_TRUE(CoverEnabled("zeus_cover_0"));
    for (const char* off : {"zeus_cover_1", "zeus_cover_3", "zeus_click", "zeus_click_notarget", "athena_cover_1"})
        EXPECT_FALSE(CoverEnabled(off)) << off;
    // The start of play has shown the used slots.
    EXPECT_FALSE(Slot(0).hidden);
}

// With collect { 5, 7, 9 }, every full ring below the rank shows its last image (its collect
// count), and the ring being filled shows the image for count; {2, 6} gives (1, 5), (2, 7), (3,
// 6).
TEST_F(HeroSlots, FillShowsOneImagePerRing) {
    Configure("g_heroes.zeus.collect = { 5, 7, 9 }");
    OpenWithHeroes("hero_1 = 'zeus'");
    using Set = std::set<std::pair<int, int>>;
    struct Case {
        int rank, count;
        Set shown;
    } cases[] = {
        {0, 0, {}},
        {0, 4, {{1, 4}}},
        {1, 0, {{1, 5}}},
        {1, 3, {{1, 5}, {2, 3}}},
        {2, 6, {{1, 5}, {2, 7}, {3, 6}}},
        {3, 0, {{1, 5}, {2, 7}, {3, 9}}},
        {3, 4, {{1, 5}, {2, 7}, {3, 9}}},
    };
    // At rank 3 every ring is full, so a count of 4 changes nothing.
    for (const Case& c : cases) {
        Slot().rank = c.rank;
        Slot().count = c.count;
        Slot().ShowFill();
        EXPECT_EQ(c.shown, Shown(Slot())) << c.rank << "/" << c.count;
    }
}

// With collect { 3, 4, 5 }, the rank rises at chips 3, 3 + 4 = 7 and 7 + 5 = 12.
TEST_F(HeroSlots, ChipsRaiseTheRankRingByRing) {
    Configure("g_heroes.zeus.collect = { 3, 4, 5 }");
    OpenWithHeroes("hero_1 = 'zeus'");
    H::_G_INT_HERO_SLOT& s = Slot();
    std::vector<int> rankUps;
    std::vector<std::string> sounds;
    for (int chip = 1; chip <= 12; ++chip) {
        // Both rank sounds are stopped before each chip, so a sound found playing afterwards
        // belongs to this chip's rank-up.
        p_engine::StopSound("g_hero_rank_1");
        p_engine::StopSound("g_hero_rank_23");
        const int before = s.rank;
        ASSERT_TRUE(H::CollectChip(s.chip, 500, 400)) << chip;
        LandFlights(s);
        if (s.rank == before) continue;
        rankUps.push_back(chip);
        // The first rank-up plays g_hero_rank_1; the second and third play g_hero_rank_23.
        sounds.push_back(p_engine::IsSoundPlaying("g_hero_rank_1")    ? "g_hero_rank_1"
                         : p_engine::IsSoundPlaying("g_hero_rank_23") ? "g_hero_rank_23"
                                                                      : "");
    }
    EXPECT_EQ((std::vector<int>{3, 7, 12}), rankUps);
    EXPECT_EQ((std::vector<std::string>{"g_hero_rank_1", "g_hero_rank_23", "g_hero_rank_23"}), sounds);
    EXPECT_EQ(3, s.rank);
    // A full slot takes no chip, and no other slot collects the colour.
    EXPECT_FALSE(H::CollectChip(s.chip, 500, 400));
    EXPECT_FALSE(H::CollectChip(s.chip + 1, 500, 400));
}

// Athena takes zeus's chip colour, and zeus needs one chip per ring, so three chips fill slot 1.
TEST_F(HeroSlots, TwoSlotsOfOneColourFillInOrder) {
    Configure("g_heroes.zeus.collect = { 1, 1, 1 }; g_heroes.athena.chip = g_heroes.zeus.chip");
    OpenWithHeroes("hero_1 = 'zeus', hero_2 = 'athena'");
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(H::CollectChip(Slot(0).chip, 400, 400));
        LandFlights(Slot(0));
    }
    EXPECT_EQ(3, Slot(0).rank);
    // The fourth chip of that colour passes the full slot 1 and starts charging slot 2.
    ASSERT_TRUE(H::CollectChip(Slot(0).chip, 400, 400));
    EXPECT_TRUE(Slot(1).IsCollecting());
}

TEST_F(HeroSlots, BusyFlightsQueueChipsUntilTheQueueIsFull) {
    OpenWithHeroes("hero_1 = 'zeus'");
    H::_G_INT_HERO_SLOT& s = Slot();
    // With 25 chips thrown at once, 20 fly and the last 5 wait in the queue at x = 100 + i.
    for (int i = 0; i < 25; ++i) ASSERT_TRUE(H::CollectChip(s.chip, 100 + i, 400)) << i;
    int flying = 0;
    for (bool a : s.flight_active) flying += a ? 1 : 0;
    EXPECT_EQ(20, flying);
    EXPECT_EQ(5, s.waiting);
    EXPECT_TRUE(H::IsCollecting());
    // Beyond the queue the field keeps its chip.
    for (int i = 25; i < H::kFlights + H::kWaitingChips; ++i) ASSERT_TRUE(H::CollectChip(s.chip, 100, 400)) << i;
    EXPECT_FALSE(H::CollectChip(s.chip, 100, 400));
    // Landed flights free their places for the chips that waited, oldest first.
    _G_LEVEL::Level().interfacePool.Remove(s.flight_id[0]);
    _G_LEVEL::Level().interfacePool.Remove(s.flight_id[1]);
    s.Update(20);
    EXPECT_EQ(H::kWaitingChips - 2, s.waiting);
    EXPECT_FLOAT_EQ(122.0f, s.waiting_x[0]);
    EXPECT_EQ(2, s.count);
}

// Poseidon needs a stone and cyclop a monolith to strike; zeus strikes with neither.
TEST_F(HeroSlots, RefusedWithoutAnythingToStrike) {
    struct Case {
        const char* hero;
        bool stone, monolith;
        bool fires;
    } cases[] = {
        {"poseidon", false, false, false}, {"poseidon", true, false, true}, {"cyclop", false, false, false},
        {"cyclop", false, true, true},     {"zeus", false, false, true},
    };
    for (const Case& c : cases) {
        OpenWithHeroes(std::string("hero_1 = '") + c.hero + "'");
        FieldBoard& b = _G_GAMEFIELD::State().board;
        // Every stone, monolith and lock is cleared first, so the only target is the one placed
        // below.
        for (int i = 0; i < kCellCount; ++i) {
            if (b.elements[i].kind == EL_STONE) b.elements[i].kind = 0;
            b.cells[i].monolith = -1;
            b.cells[i].lock = 0;
        }
        // The stone or monolith goes on the first cell that exists and is occupied.
        for (int i = 0; i < kCellCount; ++i) {
            if (!b.cells[i].exists || !b.cells[i].occupied) continue;
            if (c.stone) b.elements[i].kind = EL_STONE;
            if (c.monolith) b.cells[i].monolith = 0;
            break;
        }
        H::_G_INT_HERO_SLOT& s = Slot();
        s.rank = 2;
        s.Activate();
        // A refusal keeps rank 2, enables the hero's _click_notarget cover and leaves the level
        // clock running; a strike pauses the clock.
        EXPECT_EQ(c.fires, s.firing) << c.hero;
        EXPECT_EQ(2, s.rank) << c.hero;
        EXPECT_EQ(!c.fires, CoverEnabled(std::string(c.hero) + "_click_notarget")) << c.hero;
        EXPECT_EQ(c.fires, _G_INT_TIMER::paused) << c.hero;
        // The level is closed here so the next case opens with a fresh board and slots.
        _G_LEVEL::Close();
    }
}

// (36, 150) lies on slot 1 and (36, 600) lies off it, as the outcomes below show.
TEST_F(HeroSlots, OnlyAPressAndReleaseOnTheSlotUsesIt) {
    const float onX = 36, onY = 150, offX = 36, offY = 600;
    struct Case {
        float pressX, pressY, releaseX, releaseY;
        int rank;
        bool fires, clickCover;
    } cases[] = {
        {onX, onY, onX, onY, 1, true, false},     {offX, offY, onX, onY, 1, false, false},
        {onX, onY, offX, offY, 1, false, false},  {onX, onY, onX, onY, 0, false, true},
        {offX, offY, onX, onY, 0, false, false},
    };
    for (const Case& c : cases) {
        OpenWithHeroes("hero_1 = 'zeus'");
        H::_G_INT_HERO_SLOT& s = Slot();
        s.rank = c.rank;
        // Four frames, each followed by Control: move to the press point, press key 1, move to the
        // release point, release.
        Input(c.pressX, c.pressY, {});
        s.Control();
        Input(c.pressX, c.pressY, {{1, true}});
        s.Control();
        Input(c.releaseX, c.releaseY, {});
        s.Control();
        Input(c.releaseX, c.releaseY, {{1, false}});
        s.Control();
        // A strike needs both the press and the release on the slot and at least rank 1; at rank 0
        // the same click only enables the zeus_click cover.
        EXPECT_EQ(c.fires, s.firing) << c.pressY << "->" << c.releaseY << " rank " << c.rank;
        EXPECT_EQ(c.clickCover, CoverEnabled("zeus_click")) << c.pressY << "->" << c.releaseY;
        // pressed is cleared after the release in every case, whether the slot was used or not.
        EXPECT_FALSE(s.pressed);
        _G_LEVEL::Close();
    }
}

TEST_F(HeroSlots, TheClockStandsStillFromStrikeToEndOfStrike) {
    Configure("g_heroes.zeus.fire_time = 400; g_heroes.heracles.fire_time = 400");
    for (const char* hero : {"zeus", "heracles"}) {
        OpenWithHeroes(std::string("hero_1 = '") + hero + "'");
        H::_G_INT_HERO_SLOT& s = Slot();
        s.rank = 1;
        // While no slot is busy, the busy position is (0, 0).
        EXPECT_EQ(std::make_pair(0.0f, 0.0f), H::GetBusySlotPos());
        s.Activate();
        // A hero that is ready after Activate aims first: it is active and reports pos_show as the
        // busy position, and the clock stops only when FireActiveHero starts the strike.
        if (s.is_ready) {
            // Aiming: the clock runs until the field reports the target.
            EXPECT_TRUE(s.active);
            EXPECT_FALSE(_G_INT_TIMER::paused);
            EXPECT_EQ(std::make_pair(s.pos_show.x, s.pos_show.y), H::GetBusySlotPos());
            H::FireActiveHero();
        }
        EXPECT_TRUE(s.firing) << hero;
        EXPECT_TRUE(_G_INT_TIMER::paused) << hero;
        // After 20 frames of 20 ms the 400 ms strike is on its last frame, so the clock is still
        // paused; the 21st frame ends the strike.
        Frames(20, true);  // 400 ms: the strike's last frame
        EXPECT_TRUE(_G_INT_TIMER::paused) << hero;
        Frames(1, true);
        EXPECT_FALSE(s.firing) << hero;
        EXPECT_TRUE(s.resetting) << hero;
        EXPECT_FALSE(_G_INT_TIMER::paused) << hero;
        // The reset that follows the strike ends within 26 more frames and leaves the slot at rank
        // 0.
        Frames(26, true);
        EXPECT_FALSE(s.resetting) << hero;
        EXPECT_EQ(0, s.rank) << hero;
        EXPECT_FALSE(_G_INT_TIMER::paused) << hero;
        _G_LEVEL::Close();
    }
}

TEST_F(HeroSlots, AStrikeEndsWhileInputIsHeldBack) {
    Configure("g_heroes.zeus.fire_time = 400");
    OpenWithHeroes("hero_1 = 'zeus'");
    H::_G_INT_HERO_SLOT& s = Slot();
    s.rank = 1;
    s.Activate();
    ASSERT_TRUE(s.firing);
    // A tip holds the level's input: only the frame step runs.
    Frames(21, false);
    EXPECT_FALSE(s.firing);
    EXPECT_FALSE(_G_INT_TIMER::paused);
}

TEST_F(HeroSlots, RegainedFocusKeepsTheClockStillDuringAStrike) {
    OpenWithHeroes("hero_1 = 'zeus'");
    H::_G_INT_HERO_SLOT& s = Slot();
    s.rank = 1;
    s.Activate();
    // Regaining focus during a strike does not restart the clock, and once EndFire has run it does
    // not pause the clock again.
    OnFocusLost();
    OnFocusGained();
    EXPECT_TRUE(_G_INT_TIMER::paused);
    s.EndFire();
    EXPECT_FALSE(_G_INT_TIMER::paused);
    OnFocusLost();
    OnFocusGained();
    EXPECT_FALSE(_G_INT_TIMER::paused);
}

TEST_F(HeroSlots, TargetSelectionCancelledKeepsTheCharge) {
    OpenWithHeroes("hero_1 = 'heracles'");
    H::_G_INT_HERO_SLOT& s = Slot();
    s.rank = 2;
    s.count = 1;
    // With no slot aiming, FireActiveHero starts nothing.
    H::FireActiveHero();  // nobody aims yet
    EXPECT_FALSE(s.firing);
    s.Activate();
    ASSERT_TRUE(s.active);
    EXPECT_TRUE(H::IsPowerActive());
    // Pressing and releasing key 2 while aiming cancels the aim; rank 2, count 1 and the rank-2
    // cover stay, and the field no longer marks a hero power active.
    Input(500, 400, {{2, true}});
    s.Control();
    Input(500, 400, {{2, false}});
    s.Control();
    EXPECT_FALSE(s.active);
    EXPECT_FALSE(s.firing);
    EXPECT_EQ(2, s.rank);
    EXPECT_EQ(1, s.count);
    EXPECT_FALSE(_G_GAMEFIELD::State().hero_power_active);
    EXPECT_TRUE(CoverEnabled("heracles_cover_2"));
}

// An unknown name, a removed hero table or a non-string entry leaves that slot unused and logs the
// slot number; an out-of-range collect value is logged, but the slot stays used.
TEST_F(HeroSlots, BadEntriesLeaveTheSlotEmptyWithAnError) {
    struct Case {
        const char* config;
        const char* heroes;
        const char* error;
        bool used[3];
    } cases[] = {
        {"", "hero_1 = 'nobody', hero_2 = 'zeus'", "hero [nobody] of slot 1", {false, true, false}},
        {"g_heroes.athena = nil", "hero_2 = 'athena'", "hero [athena] of slot 2", {false, false, false}},
        {"g_heroes.zeus.collect = { 0, 4, 12 }", "hero_1 = 'zeus'", "collect[3] = 12", {true, false, false}},
        {"", "hero_1 = 7", "hero [7] of slot 1", {false, false, false}},
    };
    for (const Case& c : cases) {
        // An empty config adds nothing to the level set-up.
        if (*c.config) Configure(c.config);
        const std::vector<std::string> errors = OpenLogging(c.heroes);
        bool found = false;
        for (const std::string& e : errors) found = found || e.find(c.error) != std::string::npos;
        EXPECT_TRUE(found) << c.error;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(c.used[i], Slot(i).used) << c.heroes << " slot " << i;
        _G_LEVEL::Close();
    }
    // The clamped rings hold what their images can show.
    Configure("g_heroes.zeus.collect = { 0, 4, 12 }");
    OpenLogging("hero_1 = 'zeus'");
    EXPECT_EQ(1, Slot().collect[0]);
    EXPECT_EQ(4, Slot().collect[1]);
    EXPECT_EQ(10, Slot().collect[2]);
}

TEST_F(HeroSlots, SlotShapesStayOffTheBoardsFirstColumn) {
    Open(Level::Normal);
    const FieldBoard& b = _G_GAMEFIELD::State().board;
    int tested = 0;
    for (int y = 0; y < kRows; ++y) {
        // Centre pixel of the row's cell in column 0; every point inside its hex within a 71 by 63
        // box is tested against each slot's shape.
        const int px = CellPixelX(b.start_x, 0), py = CellPixelY(b.start_y, 0, y);
        for (int my = py - 31; my <= py + 31; ++my)
            for (int mx = px - 35; mx <= px + 35; ++mx) {
                if (!HexHolds(px, py, mx, my)) continue;
                ++tested;
                for (int i = 1; i <= 3; ++i)
                    ASSERT_FALSE(PointInIntersect("g_int", "hero_slot_" + std::to_string(i), mx, my, -10000, -10000))
                        << "slot " << i << " at " << mx << "," << my;
            }
    }
    // More than 1000 points inside the hexes shows that the scan really covered the cells.
    EXPECT_GT(tested, 1000);
    // The slots themselves answer at their centres.
    for (int i = 1; i <= 3; ++i) {
        const hgeVector p = InterfacePoint("pos_show_hero_slot_" + std::to_string(i));
        EXPECT_TRUE(PointInIntersect("g_int", "hero_slot_" + std::to_string(i), static_cast<int>(p.x),
                                     static_cast<int>(p.y), -10000, -10000));
    }
}

// A shown slot's whole picture, ring and beads, lies on the screen: none is
// cut off at its left edge.
TEST_F(HeroSlots, ShownSlotsLieWhollyOnTheScreen) {
    Open(Level::Normal);
    p_engine::Lua::State& engine = *p_engine::Lua::GetEngineLuaState();
    // The hot spot of g_hero_back is read from the engine's Lua tables, where hot_spot[1] is x and
    // hot_spot[2] is y.
    ASSERT_EQ(0, engine.DoString("local im = IMAGES[NODES.g_hero_back.image] "
                                 "slot_hot_x, slot_hot_y = im.hot_spot[1], im.hot_spot[2]",
                                 "slot"));
    const int hotX = engine.GetGlobal("slot_hot_x").ToInt(), hotY = engine.GetGlobal("slot_hot_y").ToInt();
    // The read must give a positive x before the edge checks below are run.
    ASSERT_GT(hotX, 0);
    for (int i = 1; i <= 3; ++i) {
        // pos_show minus the hot spot is the image's top-left corner, which must not be left of or
        // above the screen's origin.
        const hgeVector p = InterfacePoint("pos_show_hero_slot_" + std::to_string(i));
        EXPECT_GE(static_cast<int>(p.x) - hotX, 0) << "slot " << i;
        EXPECT_GE(static_cast<int>(p.y) - hotY, 0) << "slot " << i;
    }
}

}  // namespace
