// Hero powers on text boards: what each hero picks when fired, the aim and
// the firing release, and the strikes played frame by frame to the end.
// Flights land when their pool lets them go (`Land`), as when their FX end.
#include "game/field/g_hero_powers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "engine/p_fx.h"
#include "game/field/g_chain_search.h"
#include "game/field/g_element_kind.h"
#include "game/field/g_field_autoplay.h"
#include "game/field/g_field_update.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_int_timer.h"
#include "game/shell/game_config.h"
#include "game/shell/level_session.h"
#include "support/engine/engine_fixture.h"

using namespace game;
using fieldtest::LevelText;
namespace F = _G_GAMEFIELD;

namespace {

const char* const kHeroes = R"(
g_heroes = {
    zeus = { fire_num = { 30, 30, 30 }, fire_pause = { 100, 101 }, fire_move_pause = { 300, 1, 2 },
             fire_lasttimeout = 50 },
    prometheus = { fire_time = 40, fire_pause = 60, fire_dpos = { 100, -50 }, fire_lasttimeout = 50 },
    athena = { fire_num = { 1, 3, 4 }, fire_timeout = { 10, 11 }, fire_pause = 20, fire_dpos = { 0, -50 },
               fire_lasttimeout = 50 },
    poseidon = { fire_num = { 1, 2, 4 }, fire_timeout = { 10, 11 }, fire_pause = 20, fire_dpos = { 10, -50 },
                 fire_lasttimeout = 50 },
    cyclop = { fire_num = { 1, 2, 4 }, fire_timeout = { 10, 11 }, fire_pause = 20, fire_dpos = { 10, -50 },
               fire_lasttimeout = 50 },
    heracles = { fire_num = { 3, 5, 8 }, fire_timeout = { 10, 11 }, fire_pause = 20, fire_dpos = { 10, -50 },
                 fire_lasttimeout = 50 },
    aphrodite = { fire_num = { 3, 6, 8 }, fire_timeout = { 30, 31 }, fire_lasttimeout = 50 },
}
)";

// The hero panel's calls, recorded; `takeSkin` is collected by a slot.
struct RecordingPanel {
    std::vector<int> collected;
    int fired = 0;
    std::vector<std::pair<float, float>> notified;
    int takeSkin = -1;

    void Install() {
        F::HeroPanelCalls& calls = F::HeroPanel();
        calls.collectChip = [this](int skin, float, float) {
            collected.push_back(skin);
            return skin == takeSkin;
        };
        calls.fireActiveHero = [this] { ++fired; };
        calls.getBusySlotPos = [] { return std::make_pair(500.5f, 20.9f); };
        calls.notifyBusySlot = [this](float x, float y) { notified.emplace_back(x, y); };
    }
};

class HeroPowers : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0, GameConfigState().DoString("g_interface = { score_monolith = 10 }", "scores"));
        ASSERT_EQ(0, GameConfigState().DoString(kHeroes, "heroes"));
        ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString("NODES = {} FX = {} SOUNDS = {}", "tables"));
        fieldtest::ResetReportedScore();
        _LEVEL_SESSION::levelMode = "normal";
        panel.Install();
    }
    void TearDown() override {
        F::ResetHeroPanel();
        Land();
    }
    void Use(const std::string& board) {
        fieldtest::ScriptedRandom random;
        level = fieldtest::LoadText(LevelText{board}, random.Source());
        ASSERT_TRUE(level->loaded);
        fieldtest::PutInField(*level);
        F::State().hero_power = 0;
        F::State().aim_shown = 0;
    }
    // Every flight and explosion under way arrives.
    static void Land() {
        F::InterfacePool().RemoveAll();
        F::State().effect_pool_2.RemoveAll();
    }
    // Frames of the running power, landing whatever flies, until it ends.
    static int RunToEnd(int maxFrames = 400) {
        for (int n = 0; n < maxFrames; ++n) {
            if (!F::State().hero_power_active) return n;
            F::UpdateHeroFire(10);
            Land();
        }
        return -1;
    }
    // Frames until the power reaches its end wait (before the refill).
    static bool RunToPhase(int phase, int maxFrames = 400) {
        for (int n = 0; n < maxFrames; ++n) {
            if (F::State().power_phase == phase) return true;
            F::UpdateHeroFire(10);
            Land();
        }
        return false;
    }
    static void Frame(bool down, int x, int y, bool released = false) {
        fieldtest::PointerFrame(down, x, y, released);
    }
    static void ClickCell(int x, int y) {
        const _G_FIELD_CELL& c = F::State().board.Cell(x, y);
        Frame(false, c.px, c.py - 5);
        Frame(false, c.px, c.py - 5, true);
    }
    static int Count(bool (*test)(const _G_FIELD_CELL&, const _G_FIELD_ELEMENT&)) {
        int n = 0;
        for (int i = 0; i < kCellCount; ++i)
            if (test(F::State().board.cells[i], F::State().board.elements[i])) ++n;
        return n;
    }
    static bool Struck(const _G_FIELD_CELL& c, const _G_FIELD_ELEMENT& e) { return c.exists && e.hero_struck; }
    static bool Aimed(const _G_FIELD_CELL& c, const _G_FIELD_ELEMENT& e) { return c.exists && e.hero_aimed; }

    RecordingPanel panel;
    std::unique_ptr<fieldtest::LoadedLevel> level;
};

// 30 % of the free chips, in pairs: 7 chips make one pair, 6 none. Locked
// and coated chips are not free.
TEST_F(HeroPowers, ZeusTakesAPercentOfTheFreeChipsInPairs) {
    struct Case {
        const char* board;
        int pairs;
    };
    for (const Case& c : {Case{"R G B R G B R", 1}, Case{"R G B R G B", 0}, Case{"R G B R G B RL1 G*", 0}}) {
        SCOPED_TRACE(c.board);
        Use(c.board);
        F::FireHero("zeus", 0, 1);
        const F::FieldState& f = F::State();
        EXPECT_EQ(1, f.hero_power_active);
        EXPECT_EQ(F::POWER_ZEUS, f.hero_power);
        EXPECT_EQ(c.pairs, f.power_count);
        EXPECT_EQ(2 * c.pairs, Count(Struck));
        EXPECT_EQ(1, f.blinks_off);
        EXPECT_NE(-1, RunToEnd());
        EXPECT_EQ(0, f.blinks_off) << "the end of the power lets the blinks go on";
    }
}

// Both chips of the pair swap their looks and come back when the flights
// land; a pair of one skin ends with the looks it had.
TEST_F(HeroPowers, ZeusSwapsThePairAndEnds) {
    for (const char* board : {"R R R R R R G", "R G B Y P R G"}) {
        SCOPED_TRACE(board);
        Use(board);
        F::FireHero("zeus", 0, 1);
        std::vector<int> pair;
        for (int x = 0; x < 7; ++x)
            if (F::State().board.Element(x, 0).zeus_marked) pair.push_back(x);
        ASSERT_EQ(2u, pair.size());
        const _G_FIELD_ELEMENT& a = F::State().board.Element(pair[0], 0);
        const _G_FIELD_ELEMENT& b = F::State().board.Element(pair[1], 0);
        EXPECT_EQ(a.strike_delay_1, b.strike_delay_1);
        EXPECT_EQ(a.zeus_pair, b.zeus_pair);
        const int kindA = a.kind, kindB = b.kind;
        for (int n = 0; n < 30 && a.strike_state != 2; ++n) F::UpdateHeroFire(10);
        ASSERT_EQ(2, a.strike_state);
        EXPECT_EQ(2, b.strike_state);
        EXPECT_EQ(0, a.present) << "in flight";
        EXPECT_EQ(kindB, a.kind);
        EXPECT_EQ(kindA, b.kind);
        EXPECT_NE(-1, RunToEnd());
        EXPECT_EQ(1, a.present);
        EXPECT_EQ(1, F::State().board.Cell(pair[0], 0).occupied);
        EXPECT_EQ(0, a.hero_struck + b.hero_struck + a.zeus_marked + b.zeus_marked);
    }
}

// With no open task athena works down her list: keys, then chests (their
// neighbours are struck), then cells with gold tiles, then chips.
TEST_F(HeroPowers, AthenaWithoutTasksPicksKeyThenChestThenTileThenChip) {
    Use("R k1 G c B +1 Y P");
    F::FireHero("athena", 0, 3);  // four strikes
    const FieldBoard& b = F::State().board;
    EXPECT_EQ(4, Count(Struck));
    EXPECT_EQ(0, b.Element(1, 0).hero_struck) << "the key is a target, released after";
    EXPECT_EQ(0, b.Element(3, 0).hero_struck) << "so is the chest";
    EXPECT_EQ(1, b.Element(2, 0).hero_struck) << "the key's neighbour up-right (no cell below)";
    EXPECT_EQ(1, b.Element(4, 0).hero_struck) << "the chest's neighbour up-right";
    EXPECT_EQ(1, b.Element(5, 0).hero_struck) << "the gold tile's cell";
    EXPECT_EQ(1, b.Element(0, 0).hero_struck + b.Element(6, 0).hero_struck + b.Element(7, 0).hero_struck)
        << "then one plain chip";
    ASSERT_TRUE(RunToPhase(1));
    EXPECT_EQ(0, b.Element(2, 0).present);
    EXPECT_EQ(0, b.Cell(5, 0).tile_layers) << "the tile is hit";
    EXPECT_EQ(1, b.Element(1, 0).present) << "the key stays";
    EXPECT_NE(-1, RunToEnd());
    EXPECT_EQ(1, b.Cell(2, 0).occupied) << "the field is refilled";
}

// Athena runs out of targets before her strikes: she stops there.
TEST_F(HeroPowers, AthenaStopsWhenNothingIsLeftToStrike) {
    Use("s R* s");
    F::FireHero("athena", 0, 3);
    EXPECT_EQ(0, Count(Struck));
    EXPECT_NE(-1, RunToEnd()) << "ends after its wait";
}

// Athena's strike on a locked chip takes one lock level and leaves the
// chip.
TEST_F(HeroPowers, AthenaBreaksOneLockLevel) {
    Use("RL2");
    F::FireHero("athena", 0, 1);
    // A locked chip is no candidate of her own; a neighbour strike is.
    F::State().board.Element(0, 0).hero_struck = 1;
    F::State().board.Element(0, 0).strike_delay_1 = 5;
    EXPECT_NE(-1, RunToEnd());
    EXPECT_EQ(1, F::State().board.Cell(0, 0).lock);
    EXPECT_EQ(1, F::State().board.Element(0, 0).present);
}

// The panel's two questions: a stone for poseidon, a monolith or a lock
// for cyclop (a megamonolith does not count, even when locked).
TEST_F(HeroPowers, PoseidonAndCyclopAskForTheirTargets) {
    struct Case {
        const char* board;
        bool stone, monolithOrLock;
    };
    for (const Case& c : {Case{"R G B", false, false}, Case{"R s B", true, false}, Case{"R MM B", false, false},
Case{"R M1 B", false, true}, Case{"R GL1 B", false, true}}) {
        SCOPED_TRACE(c.board);
        Use(c.board);
        EXPECT_EQ(c.stone, F::HasStone());
        EXPECT_EQ(c.monolithOrLock, F::HasMonolithOrLock());
    }
    Use("R MM B");
    F::State().board.Cell(1, 0).lock = 2;
    EXPECT_FALSE(F::HasMonolithOrLock()) << "a locked megamonolith neither";
}

// Poseidon breaks stones; with none left a strike is skipped. Cyclop takes
// monolith levels first, then locks, and finds nothing on a megamonolith.
TEST_F(HeroPowers, PoseidonAndCyclopStrikeTheirTargets) {
    Use("R s G s B");
    F::FireHero("poseidon", 0, 3);  // four strikes, two stones
    EXPECT_EQ(2, Count(Struck));
    ASSERT_TRUE(RunToPhase(1));
    EXPECT_FALSE(F::HasStone());
    EXPECT_NE(-1, RunToEnd());

    Use("R M1 GL1 B");
    F::FireHero("cyclop", 0, 2);
    EXPECT_EQ(1, F::State().board.Element(1, 0).hero_struck);
    EXPECT_EQ(1, F::State().board.Element(2, 0).hero_struck);
    EXPECT_NE(-1, RunToEnd());
    EXPECT_EQ(0, F::State().board.Cell(1, 0).monolith);
    EXPECT_EQ(0, F::State().board.Cell(2, 0).lock);
    EXPECT_EQ(1, F::State().board.Element(2, 0).present);

    Use("R MM B");
    F::FireHero("cyclop", 0, 3);
    EXPECT_EQ(0, Count(Struck)) << "no target";
    EXPECT_NE(-1, RunToEnd());
    EXPECT_EQ(1, F::State().board.Cell(1, 0).megamonolith);
}

// Aphrodite keeps five chips untouched: 8 chips and 6 coins give 3; with
// five chips she throws nothing and goes straight to her end wait.
TEST_F(HeroPowers, AphroditeLeavesFiveChips) {
    Use("R G B R G B R G");
    F::FireHero("aphrodite", 0, 2);
    EXPECT_EQ(3, F::State().power_count);
    EXPECT_EQ(500, F::State().coin_x) << "the slot point, truncated";
    EXPECT_EQ(20, F::State().coin_y);
    EXPECT_NE(-1, RunToEnd());

    Use("R G B R G");
    F::FireHero("aphrodite", 0, 2);
    EXPECT_EQ(0, F::State().power_count);
    F::UpdateHeroFire(10);
    EXPECT_EQ(1, F::State().power_phase) << "no coin delay";
    EXPECT_NE(-1, RunToEnd());
}

// Heracles marks the aimed chip and the nearest chips of its kind; the
// rings pass through holes and locked chips of the kind are never marked.
TEST_F(HeroPowers, HeraclesRingsReachThroughHoles) {
    Use("R # # RL1 R G R");
    F::FireHero("heracles", 0, 1);  // three cells
    EXPECT_EQ(1, F::State().aim_shown);
    F::AimHeracles(0, 0);
    const FieldBoard& b = F::State().board;
    EXPECT_EQ(1, b.Element(0, 0).hero_aimed);
    EXPECT_EQ(0, b.Element(3, 0).hero_aimed) << "locked";
    EXPECT_EQ(1, b.Element(4, 0).hero_aimed) << "behind the hole";
    EXPECT_EQ(1, b.Element(6, 0).hero_aimed);
    EXPECT_EQ(0, b.Element(5, 0).hero_aimed) << "another kind";
    EXPECT_EQ(3, Count(Aimed));
}

// Hovering a locked chip or a stone shows no heracles aim and a release
// there fires nothing; a release over a chip fires it on the marked chips.
TEST_F(HeroPowers, HeraclesFiresOnTheChipUnderTheRelease) {
    Use("RL1 s R G R");
    F::FireHero("heracles", 0, 1);
    for (int x : {0, 1}) {
        ClickCell(x, 0);
        EXPECT_EQ(0, Count(Aimed));
        EXPECT_EQ(0, F::State().power_phase);
        EXPECT_EQ(0, panel.fired);
    }
    ClickCell(2, 0);
    EXPECT_EQ(1, F::State().power_phase);
    EXPECT_EQ(1, panel.fired);
    EXPECT_EQ(2, Count(Aimed));
    ASSERT_TRUE(RunToPhase(2));
    const FieldBoard& b = F::State().board;
    EXPECT_EQ(0, b.Element(2, 0).present);
    EXPECT_EQ(0, b.Element(4, 0).present);
    EXPECT_EQ(1, b.Element(3, 0).present);
    EXPECT_EQ(0, Count(Aimed)) << "aim cleaned up";
    EXPECT_NE(-1, RunToEnd());
    EXPECT_EQ(std::vector<int>{}, panel.collected) << "no slot collects heracles' chips";
}

// A bonus level played by clicking aims and fires the two aimed powers as a
// dragged level does; the click that fires takes no chain.
TEST_F(HeroPowers, AimedPowersFireOnALevelPlayedByClicking) {
    for (const char* hero : {"prometheus", "heracles"}) {
        SCOPED_TRACE(hero);
        _LEVEL_SESSION::levelMode = "bonus";
        Use("R R R G");
        F::FindChains(1);
        F::State().collapse_mode = 1;
        panel.fired = 0;
        F::FireHero(hero, 0, 1);
        ASSERT_EQ(1, F::State().hero_power_active);
        // Over the chip, the button down and up.
        const _G_FIELD_CELL& c = F::State().board.Cell(1, 0);
        Frame(false, c.px, c.py - 5);
        Frame(true, c.px, c.py - 5);
        Frame(false, c.px, c.py - 5, true);
        EXPECT_EQ(1, F::State().power_phase) << "the release fired";
        EXPECT_EQ(1, panel.fired);
        EXPECT_EQ(0, F::State().collapse_taken);
        EXPECT_NE(-1, RunToEnd());
        Land();
    }
    _LEVEL_SESSION::levelMode = "normal";
}

// A release with the pointer off the field hides the aim and fires
// nothing; the panel can then cancel the power.
TEST_F(HeroPowers, ReleaseOutsideTheFieldFiresNothing) {
    Use("R G B");
    F::FireHero("prometheus", 0, 1);
    const _G_FIELD_CELL& c = F::State().board.Cell(1, 0);
    Frame(false, c.px, c.py - 5);
    EXPECT_EQ(1, Count(Aimed));
    Frame(false, 5, 700);
    Frame(false, 5, 700, true);
    EXPECT_EQ(0, Count(Aimed));
    EXPECT_EQ(0, F::State().power_phase);
    EXPECT_EQ(0, panel.fired);
    F::CancelHeroTargeting();
    EXPECT_EQ(0, F::State().hero_power_active);
    EXPECT_EQ(0, F::State().aim_shown);
}

// Cancelling either aimed power gives the chips their blinks back: the
// power never reaches the end that would.
TEST_F(HeroPowers, CancelledAimLetsTheBlinksGoOn) {
    for (const char* hero : {"prometheus", "heracles"}) {
        SCOPED_TRACE(hero);
        Use("R G B");
        F::FireHero(hero, 0, 1);
        ASSERT_TRUE(F::HeroTargetingWaits());
        EXPECT_EQ(1, F::State().blinks_off);
        const _G_FIELD_CELL& c = F::State().board.Cell(1, 0);
        Frame(false, c.px, c.py - 5);
        EXPECT_LT(0, Count(Aimed));
        F::CancelHeroTargeting();
        EXPECT_EQ(0, F::State().hero_power_active);
        EXPECT_EQ(0, Count(Aimed));
        EXPECT_EQ(0, F::State().blinks_off);
    }
}

// The fireball comes from the target shifted by fire_dpos ({100, -50}):
// sideways from the target, at a fixed height.
TEST_F(HeroPowers, PrometheusFireballStartsFromItsOffset) {
    Use("R G B");
    F::FireHero("prometheus", 0, 2);
    EXPECT_EQ(4, F::State().power_count);
    const _G_FIELD_CELL& c = F::State().board.Cell(1, 0);
    Frame(false, c.px, c.py - 5);
    Frame(false, c.px, c.py - 5, true);
    ASSERT_EQ(1, F::State().power_phase);
    EXPECT_EQ(static_cast<float>(c.px), F::State().fireball_x);
    EXPECT_EQ(static_cast<float>(c.py), F::State().fireball_y);
    ASSERT_EQ(1u, panel.notified.size());
    const int slot = F::InterfacePool().Find(F::State().fireball_id);
    ASSERT_GE(slot, 0);
    const p_engine::FxPtr fx = F::InterfacePool().node[slot]->GetFx();
    ASSERT_TRUE(fx);
    EXPECT_EQ(c.px + 100.0f, fx->GetX());
    EXPECT_EQ(-50.0f, fx->GetY());
    EXPECT_EQ(40, F::State().board.Element(1, 0).strike_delay_1) << "exactly fire_time";
    EXPECT_EQ(3, Count(Aimed)) << "aimed from above: the target and its neighbours up-right and up-left";
}

// Prometheus strikes a locked cell once per strike until its lock is gone
// and the next strike takes the element; points survive one strike and the
// power still ends.
TEST_F(HeroPowers, PrometheusStrikesLocksAgainAndEndsOnSurvivors) {
    Use("RL2 e16 G");
    F::FireHero("prometheus", 0, 1);
    ClickCell(0, 0);
    ASSERT_EQ(1, F::State().power_phase);
    ASSERT_TRUE(RunToPhase(2));
    EXPECT_EQ(0, F::State().board.Cell(0, 0).lock);
    EXPECT_EQ(0, F::State().board.Element(0, 0).present);
    EXPECT_EQ(std::vector<int>{0}, panel.collected);
    EXPECT_NE(-1, RunToEnd());

    Use("R e16 G");
    F::FireHero("prometheus", 0, 1);
    ClickCell(1, 0);
    ASSERT_EQ(1, F::State().power_phase);
    EXPECT_NE(-1, RunToEnd());
    EXPECT_EQ(1, F::State().board.Element(1, 0).present) << "points stay";
}

// Prometheus at rank 2 aims at a cell and three neighbours on the side of
// the pointer: moving to the other half of the cell aims anew.
TEST_F(HeroPowers, PrometheusAimFollowsTheHalfOfTheCell) {
    Use("R G B\nY P R\nG B Y");
    F::FireHero("prometheus", 0, 2);
    const _G_FIELD_CELL& c = F::State().board.Cell(1, 1);
    const FieldBoard& b = F::State().board;
    Frame(false, c.px, c.py - 5);
    EXPECT_EQ(0, F::State().aim_lower_half);
    EXPECT_EQ(1, b.Element(1, 2).hero_aimed) << "below";
    EXPECT_EQ(1, b.Element(0, 1).hero_aimed) << "up-left";
    EXPECT_EQ(1, b.Element(2, 1).hero_aimed) << "up-right";
    EXPECT_EQ(0, b.Element(1, 0).hero_aimed);
    Frame(false, c.px, c.py + 5);
    EXPECT_EQ(1, F::State().aim_lower_half);
    EXPECT_EQ(1, b.Element(1, 0).hero_aimed) << "above";
    EXPECT_EQ(1, b.Element(0, 2).hero_aimed) << "down-left";
    EXPECT_EQ(1, b.Element(2, 2).hero_aimed) << "down-right";
    EXPECT_EQ(0, b.Element(1, 2).hero_aimed);
    EXPECT_EQ(4, Count(Aimed));
    Frame(true, c.px, c.py + 5);
    EXPECT_EQ(0, Count(Aimed)) << "the held button hides the aim";
}

// Firing drops the hint on show at once.
TEST_F(HeroPowers, FiringDropsTheHint) {
    Use("R R R G");
    F::FieldState& f = F::State();
    f.hint_chain = 0;
    f.hint_shown = 1;
    for (int x = 0; x < 3; ++x) {
        f.chains[0][x].used = 1;
        f.chains[0][x].x = x;
        f.chains[0][x].y = 0;
        f.board.Cell(x, 0).in_hint = 1;
    }
    F::FireHero("zeus", 0, 1);
    EXPECT_EQ(0, f.hint_shown);
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(0, f.board.Cell(x, 0).in_hint);
        EXPECT_EQ(0, f.chains[0][x].used);
    }
}

// A bomb among prometheus' targets starts a removal pass; the power ends
// at once with it, without its own wait.
TEST_F(HeroPowers, PrometheusEndsEarlyOnABomb) {
    Use("R b G");
    F::FireHero("prometheus", 0, 1);
    ClickCell(1, 0);
    ASSERT_EQ(1, F::State().power_phase);
    int frames = 0;
    while (F::State().turn_phase != 0 && frames++ < 100) {
        F::UpdateHeroFire(10);
        Land();
    }
    EXPECT_EQ(0, F::State().hero_power_active);
    EXPECT_EQ(0, F::State().power_phase);
    EXPECT_EQ(1, F::State().board.Cell(1, 0).in_chain);
    // The removal pass takes over and brings the field back to input.
    for (int n = 0; n < 300 && F::State().turn_phase != 3; ++n) F::UpdateWith(20);
    EXPECT_EQ(3, F::State().turn_phase);
    EXPECT_EQ(0, F::State().board.Cell(1, 0).in_chain);
}

// A chip that a hero slot takes is not blown away.
TEST_F(HeroPowers, ACollectedChipIsNotBlownAway) {
    Use("R G B");
    panel.takeSkin = 1;
    F::FireHero("prometheus", 0, 1);
    F::State().board.Cell(1, 0).blown_away = 1;
    ClickCell(1, 0);
    EXPECT_NE(-1, RunToEnd());
    EXPECT_EQ(std::vector<int>{1}, panel.collected);
    EXPECT_EQ(0, F::State().board.Cell(1, 0).blown_away);
}

// An unknown hero starts nothing and leaves the blinks on.
TEST_F(HeroPowers, AnUnknownHeroStartsNothing) {
    Use("R G B");
    fieldtest::LogWatch watch;
    F::FireHero("odysseus", 0, 1);
    EXPECT_EQ(0, F::State().hero_power_active);
    EXPECT_EQ(0, F::State().blinks_off);
    EXPECT_EQ(1u, fieldtest::LogWatch::Lines().size());
}

}  // namespace

namespace {

// The first cell, rows first, that the aimed hero can be pointed at.
CellXY AimableCell(int power) {
    const FieldBoard& b = F::State().board;
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            const _G_FIELD_CELL& c = b.Cell(x, y);
            const _G_FIELD_ELEMENT& e = b.Element(x, y);
            if (!c.exists || !c.occupied || !e.present || e.is_black || e.falling || c.monolith >= 0) continue;
            if (IsChipKind(e.kind) && (power == F::POWER_PROMETHEUS || c.lock == 0)) return {x, y};
        }
    return {};
}

// One frame of the level as the main loop runs it: the flights advance in
// the scene pass and their pools let them go when drawn.
void LevelFrame(const F::PointerInput& in) { fieldplay::PlayFrame(in); }

void QuietLevelFrame() {
    F::PointerInput in;
    in.x = in.y = -100;
    in.frameMs = fieldplay::kFrameMs;
    LevelFrame(in);
}

}  // namespace

// Each hero at each rank on every shipped chapter-0 level, fired when the
// field waits for input (the aimed ones pointed at the first chip): the
// power ends and the field comes back to input with no strike left. One
// case a hero, so they run side by side.
class HeroPowersAutoPlay : public ::testing::TestWithParam<const char*> {};

TEST_P(HeroPowersAutoPlay, EveryPowerEndsOnEveryChapterZeroLevel) {
    fieldtest::AutoPlayEngine env;
    ASSERT_TRUE(fieldplay::LoadContentTables());
    F::ResetHeroPanel();
    std::vector<std::string> ids;
    for (const auto& entry : std::filesystem::directory_iterator("data/levels"))
        if (entry.path().stem().string().rfind("level_0_", 0) == 0) ids.push_back(entry.path().stem().string());
    std::sort(ids.begin(), ids.end());
    ASSERT_FALSE(ids.empty());
    const char* hero = GetParam();
    int fired = 0;
    for (const std::string& id : ids)
        for (int rank = 1; rank <= 3; ++rank) {
            SCOPED_TRACE(id + " " + hero + " " + std::to_string(rank));
            ASSERT_TRUE(fieldplay::StartShippedLevel(id, 99 + rank));
            _G_INT_TIMER::puzzleTurnsLeft = 20;
            for (int n = 0; n < 300 && !fieldplay::WaitsForInput(); ++n) QuietLevelFrame();
            ASSERT_TRUE(fieldplay::WaitsForInput());
            const std::string name = hero;
            // The hero panel refuses these without a target.
            if ((name == "poseidon" && !F::HasStone()) || (name == "cyclop" && !F::HasMonolithOrLock()))
                continue;
            F::FireHero(name, 0, rank);
            ASSERT_EQ(1, F::State().hero_power_active);
            ++fired;
            if (F::HeroTargetingWaits()) {
                const CellXY target = AimableCell(F::State().hero_power);
                ASSERT_FALSE(target.IsNone());
                const _G_FIELD_CELL& c = F::State().board.Cell(target.x, target.y);
                F::PointerInput in;
                in.x = c.px;
                in.y = c.py - 3;
                in.frameMs = fieldplay::kFrameMs;
                LevelFrame(in);
                in.released = true;
                LevelFrame(in);
                ASSERT_FALSE(F::HeroTargetingWaits()) << "the release fired";
            }
            int frames = 0;
            while (F::State().hero_power_active && frames++ < 2000) QuietLevelFrame();
            ASSERT_EQ(0, F::State().hero_power_active) << "the power does not end";
            EXPECT_EQ(0, F::State().blinks_off);
            for (int n = 0; n < 600 && !fieldplay::WaitsForInput(); ++n) QuietLevelFrame();
            EXPECT_TRUE(fieldplay::WaitsForInput()) << "the field does not come back to input";
            for (int i = 0; i < kCellCount; ++i) {
                const _G_FIELD_ELEMENT& e = F::State().board.elements[i];
                if (!F::State().board.cells[i].exists) continue;
                EXPECT_EQ(0, e.hero_aimed) << "cell " << i;
                EXPECT_EQ(0, e.zeus_marked) << "cell " << i;
                if (F::State().board.cells[i].occupied) {
                    EXPECT_EQ(0, e.hero_struck) << "cell " << i;
                }
            }
        }
    // Poseidon and the cyclop find their targets on some shipped level.
    EXPECT_LE(3, fired) << "fired on no level";
}

INSTANTIATE_TEST_SUITE_P(Heroes, HeroPowersAutoPlay,
                         ::testing::Values("zeus", "prometheus", "athena", "poseidon", "cyclop", "heracles",
                                           "aphrodite"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
