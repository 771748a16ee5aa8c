#include "game/field/g_field_refill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_fixture.h"
#include "engine/p_core.h"
#include "engine/p_lua.h"
#include "game/field/g_element_kind.h"
#include "game/field/g_field_update.h"
#include "game/field/g_gamefield.h"
#include "game/shell/game_config.h"
#include "game/shell/level_session.h"

using namespace game;
using fieldtest::LevelText;
namespace F = _G_GAMEFIELD;

namespace {

class Refill : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString("NODES = {} FX = {} SOUNDS = {}", "tables"));
        // The new chips a case draws are its own, whatever ran before it.
        p_engine::SeedRandom(7);
        _LEVEL_SESSION::levelMode = "normal";
    }
    void TearDown() override { _LEVEL_SESSION::levelMode = "normal"; }

    void Use(const std::string& board, const std::string& ver = "{}") {
        LevelText t{board};
        t.ver = ver;
        fieldtest::ScriptedRandom random;
        level = fieldtest::LoadText(t, random.Source());
        ASSERT_TRUE(level->loaded);
        fieldtest::PutInField(*level);
    }
    static const _G_FIELD_CELL& Cell(int x, int y) { return F::State().board.Cell(x, y); }
    static const _G_FIELD_ELEMENT& Element(int x, int y) { return F::State().board.Element(x, y); }

    std::unique_ptr<fieldtest::LoadedLevel> level;
};

}  // namespace

// Column 0 of each board; "_" is a cell the level file keeps empty, so the
// refill finds it empty.
TEST_F(Refill, GravityFillsAColumnFromAboveUntilABlocker) {
    struct Case {
        const char* name;
        std::string board;
        bool filled;      // (0, 2) holds an element afterwards
        int fallFrom;     // its fall starts at this y pixel (-40: from above the screen)
        bool topStays;    // (0, 0) still holds its element
    };
    const int row0 = 58;
    const std::vector<Case> cases = {
        {"a hole above: filled from the top", "G\n#\n_", true, -40, true},
        {"a chip above falls in", "G\n.\n_", true, row0 + 62, true},
        {"a locked chip blocks", "G\nGL1\n_", false, 0, true},
        {"a monolith blocks", "G\nM0\n_", false, 0, true},
        {"a typed door blocks", "G\nd1\n_", false, 0, true},
    };
    for (const Case& c : cases) {
        Use(c.board);
        F::SpawnElements();
        EXPECT_EQ(c.filled, static_cast<bool>(Cell(0, 2).occupied)) << c.name;
        if (c.filled) {
            EXPECT_TRUE(Element(0, 2).falling) << c.name;
            EXPECT_EQ(c.fallFrom, Element(0, 2).fall_y) << c.name;
        } else {
            EXPECT_FALSE(Cell(0, 2).emptied) << c.name;
        }
        EXPECT_EQ(c.topStays, static_cast<bool>(Cell(0, 0).occupied)) << c.name;
    }
}

TEST_F(Refill, ADoorWithoutTypeIsPassedOver) {
    Use("G\n.\n_");
    F::FieldState& f = F::State();
    f.board.Element(0, 1).kind = EL_DOOR;
    f.board.Element(0, 1).skin = -1;
    f.board.Element(0, 1).door_type = 0;
    F::SpawnElements();
    EXPECT_EQ(1, Element(0, 2).kind) << "G fell past the door";
    EXPECT_EQ(EL_DOOR, Element(0, 1).kind);
    EXPECT_TRUE(Cell(0, 1).occupied);
}

TEST_F(Refill, PuzzlesFallButNeverRefill) {
    _LEVEL_SESSION::levelMode = "puzzle";
    Use("G\n_\n_");
    F::SpawnElements();
    EXPECT_TRUE(Cell(0, 2).occupied) << "G fell to the bottom";
    EXPECT_FALSE(Cell(0, 0).occupied);
    EXPECT_FALSE(Cell(0, 1).occupied);
}

TEST_F(Refill, CapsAndTheBonusChestRule) {
    // Only the chest schedule can spawn: every chip colour has a cap of 0.
    const std::string ver =
        "{ el_0 = { 1, 0, 1, 2, 100 }, el_1 = { 1, 0, 1, 2, 100 }, el_2 = { 1, 0, 1, 2, 100 }, "
        "el_3 = { 1, 0, 1, 2, 100 }, el_4 = { 1, 0, 1, 2, 100 }, sunduk = { 1, 5, 1, 2, 10 } }";
    Use("_ _ _ _", ver);
    F::SpawnElements();
    int chests = 0;
    for (int x = 0; x < 4; ++x) chests += Element(x, 0).kind == EL_CHEST && Cell(x, 0).occupied;
    EXPECT_EQ(4, chests);

    // A bonus level: the last three cells of a refill bring chests while
    // fewer than three stand; other weights still decide the rest.
    _LEVEL_SESSION::levelMode = "bonus";
    Use("_ _ _ _ _ _", "{ sunduk = { 1, 3, 1, 2, 0 } }");
    F::SpawnElements();
    chests = 0;
    for (int x = 0; x < 6; ++x) chests += Element(x, 0).kind == EL_CHEST;
    EXPECT_EQ(3, chests);

    // All weights 0: the cells stay empty.
    _LEVEL_SESSION::levelMode = "normal";
    Use("_ _", "{ el_0 = { 1, 9, 1, 2, 0 }, el_1 = { 1, 9, 1, 2, 0 }, el_2 = { 1, 9, 1, 2, 0 }, "
               "el_3 = { 1, 9, 1, 2, 0 }, el_4 = { 1, 9, 1, 2, 0 } }");
    F::SpawnElements();
    EXPECT_FALSE(Cell(0, 0).occupied);
    EXPECT_EQ(2, F::State().empty_count);
}

TEST_F(Refill, NoMovesEndsInNewChips) {
    ASSERT_EQ(0, GameConfigState().DoString("g_interface = { nomoves_pause_1 = 100, nomoves_pause_2 = 100 }",
                                            "pauses"));
    Use("R G B R\nG B R G");
    F::FieldState& f = F::State();
    f.settle_pending = 1;
    std::vector<int> states;
    // The replacement ends the sequence (its flag lives only until the
    // falling-prize pass of the same frame). New chips without a chain start
    // the next sequence at once: 2 is then followed by 1, not 0.
    bool replaced = false;
    for (int frame = 0; frame < 12 && !replaced; ++frame) {
        F::UpdateWith(33);
        states.push_back(f.nomoves_state);
        replaced = states.size() >= 2 && states[states.size() - 2] == 2 && f.nomoves_state != 2;
    }
    EXPECT_TRUE(replaced);
    EXPECT_TRUE(F::SomethingFalls()) << "new chips fall in";
    ASSERT_GE(states.size(), 2u);
    EXPECT_EQ(1, states.front()) << "the settle pass found no chain";
    EXPECT_EQ(2, states[states.size() - 2]);
}
