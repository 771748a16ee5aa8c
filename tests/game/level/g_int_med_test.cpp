// The medal panel on the chapter's medal level: its set-up from the level's
// medal row, the piece's arrival and the steps of the medal show, which
// only two of its steps let a click cut short.
#include "game/level/g_int_med.h"

#include <gtest/gtest.h>

#include "engine/p_fx.h"
#include "engine/p_input.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_level.h"
#include "game/shell/game_config.h"
#include "game/shell/hero_ids.h"
#include "game/shell/lua_text.h"
#include "game/shell/window_state.h"
#include "level_screen_fixture.h"
#include "platform/headless/headless_graphics.h"

using namespace game;
using levelscreen::Level;
namespace M = _G_INT_MED;

namespace {

class MedalPanel : public levelscreen::LevelScreenTest {
protected:
    M::Record& P = M::Panel();

    // The medal level with its row replaced; the errors its set-up logs.
    std::vector<std::string> OpenMedal(const std::string& row) {
        Configure("levels_med.level_0_med_01 = " + row);
        _PROFILE& p = Profile();
        p.chapter = 0;
        p.level_type = 0;
        p.chapter_med[0] = 1;
        p.level_basic = 3;
        env.MarkErrors();
        _LEVEL_SESSION::LevelFileState().Reset();
        _G_LEVEL::Open();
        return env.NewErrors();
    }
    // A left click's release in this frame.
    void Click() {
        platform::HeadlessGraphics* g = platform::CurrentHeadless();
        g->SetKey(1, true);
        p_engine::UpdateInput();
        g->SetKey(1, false);
        p_engine::UpdateInput();
    }
    int Placed() {
        int n = 0;
        for (const auto& node : P.placed) n += node ? 1 : 0;
        return n;
    }
};

TEST_F(MedalPanel, ALevelWithoutAMedalRowHasNoPanel) {
    Open(Level::Normal);  // fails on any error line
    EXPECT_FALSE(M::active);
    EXPECT_TRUE(M::pieceNodeId.empty());
    M::AddPart(300, 700);
    M::StartMedalShow();
    EXPECT_FALSE(M::partCollected);
    EXPECT_FALSE(P.show_running);
}

// The medal of chapter N opens the hero wall's slot N, hero N + 1 (the
// player's own last): it has a part for each of the chapter's medal levels,
// and every part finds its pictures, the parts placed before it and the
// whole medal; the last part completes it.
TEST_F(MedalPanel, EveryChaptersMedalHasItsParts) {
    const p_engine::Lua::StackValue inter = GameConfigState().GetGlobal("g_interface");
    for (int chapter = 0; chapter <= 7; ++chapter) {
        const std::string hero = HeroNameByIndex(chapter + 1);
        const p_engine::Lua::StackValue medal = inter.GetField("med_" + hero);
        ASSERT_TRUE(medal.IsTable()) << hero;
        const int parts = LuaToInt(medal.GetField("num_parts"));
        EXPECT_EQ(GameConfig().Chapter(chapter).med_parts, parts) << hero;
        EXPECT_FALSE(EngineText("g_med", "title_" + hero).empty()) << hero << " has no title";
        for (int k = 0; k < parts; ++k) {
            const std::vector<std::string> errors =
                OpenMedal("{ name = '" + hero + "', num = " + std::to_string(k) + " }");
            EXPECT_TRUE(errors.empty()) << hero << " " << k << ": " << errors.front();
            EXPECT_EQ(k, Placed()) << hero;
            EXPECT_EQ(k == parts - 1, P.completes) << hero << " " << k;
            _G_LEVEL::Close();
        }
    }
}

TEST_F(MedalPanel, PartNumbersBeyondThePlacesAreClamped) {
    struct Case {
        const char* row;
        int part;
        bool error;
    } cases[] = {
        {"{ name = 'prometheus', num = 0 }", 0, false},  {"{ name = 'prometheus', num = 3 }", 3, false},
        {"{ name = 'prometheus', num = 20 }", 20, false}, {"{ name = 'prometheus', num = 21 }", 20, true},
        {"{ name = 'prometheus', num = 400 }", 20, true}, {"{ name = 'prometheus', num = -2 }", 0, true},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> errors = OpenMedal(c.row);
        bool clampLine = false;
        for (const std::string& e : errors) clampLine = clampLine || e.find("levels_med.level_0_med_01.num") != std::string::npos;
        EXPECT_EQ(c.error, clampLine) << c.row;
        EXPECT_TRUE(M::active) << c.row;
        EXPECT_EQ(c.part, P.part_number) << c.row;
        EXPECT_EQ(c.part, Placed()) << c.row;
        // The placed parts, then the ring over them.
        EXPECT_EQ(c.part + 1, P.main_node->GetChildCount()) << c.row;
        EXPECT_EQ("g_med_prometheus_" + std::to_string(c.part) + "_gf", M::pieceNodeId) << c.row;
        _G_LEVEL::Close();
    }
}

TEST_F(MedalPanel, ThePieceFliesInFromItsSide) {
    struct Case {
        float x;
        const char* fx;
    } cases[] = {{100, "g_med_add_right"}, {549, "g_med_add_right"}, {550, "g_med_add_left"}, {900, "g_med_add_left"}};
    OpenMedal("{ name = 'prometheus', num = 0 }");
    for (const Case& c : cases) {
        M::partCollected = false;
        M::medalUnderWay = true;
        M::AddPart(c.x, 700);
        EXPECT_TRUE(M::partCollected);
        EXPECT_FALSE(M::medalUnderWay);
        ASSERT_TRUE(P.add_node->GetFx());
        EXPECT_EQ(c.fx, P.add_node->GetFx()->GetId()) << c.x;
        EXPECT_FLOAT_EQ(c.x, P.add_node->GetFx()->GetStartX());
    }
}

TEST_F(MedalPanel, ClicksCutOnlyTheFlightAndTheReadingShort) {
    OpenMedal("{ name = 'prometheus', num = 0 }");
    ASSERT_TRUE(P.completes);
    M::StartMedalShow();
    ASSERT_EQ(0, P.show_step);
    // Before the frame has slid in a click does nothing.
    Click();
    M::Control();
    M::Update(20);
    EXPECT_EQ(0, P.show_step);
    P.main_node->StartFx("nofx");
    P.main_node->Update(false);
    // Step 0: the click takes the flying piece away and the show goes on.
    M::Update(20);
    EXPECT_EQ(0, P.show_step);
    Click();
    M::Control();
    M::Update(20);
    EXPECT_EQ(1, P.show_step);
    // Step 1 waits its time whatever the player does.
    Click();
    M::Control();
    M::Update(20);
    EXPECT_EQ(1, P.show_step);
    M::Update(2500);
    EXPECT_EQ(2, P.show_step);
    // Step 2: once the frame's landing has played, the click ends the
    // reading pause.
    M::Update(20);
    EXPECT_EQ(2, P.show_step);
    Click();
    M::Control();
    M::Update(20);
    EXPECT_EQ(2, P.show_step);
    P.main_node->StartFx("nofx");
    P.main_node->Update(false);
    Click();
    M::Control();
    M::Update(20);
    EXPECT_EQ(3, P.show_step);
    // Step 3 and 4 wait their time, then the summary opens.
    Click();
    M::Control();
    M::Update(20);
    EXPECT_EQ(3, P.show_step);
    M::Update(700);
    EXPECT_EQ(4, P.show_step);
    EXPECT_FALSE(IsWindowOpen(7));
    M::Update(101);
    EXPECT_TRUE(IsWindowOpen(7));
}

}  // namespace

namespace {

// A medal row with a cell: the piece is dropped once, after the wait, in a
// frame in which the level is idle; without a cell nothing is dropped.
TEST_F(MedalPanel, ThePieceIsDroppedOnceAfterItsWaitWhenTheLevelIsIdle) {
    Configure("g_interface.med_drop_time = 1000");
    ASSERT_TRUE(OpenMedal("{ name = 'prometheus', num = 0, pos = { 7, 2 } }").empty());
    const _G_GAMEFIELD::FieldState& f = _G_GAMEFIELD::State();
    ASSERT_TRUE(M::dropPending);
    auto dropped = [&] { return f.prize_counts.pieces_dropped; };
    const int before = dropped();
    M::UpdateDrop(true, 600);
    M::UpdateDrop(false, 600);
    EXPECT_EQ(before, dropped()) << "the wait is over, but the level is busy";
    M::UpdateDrop(true, 20);
    EXPECT_EQ(before + 1, dropped());
    EXPECT_FALSE(M::dropPending);
    EXPECT_EQ(7, f.falling_prizes[0].cell_x);
    EXPECT_EQ(2, f.falling_prizes[0].cell_y);
    M::UpdateDrop(true, 2000);
    EXPECT_EQ(before + 1, dropped()) << "one piece";

    ASSERT_TRUE(OpenMedal("{ name = 'prometheus', num = 0 }").empty());
    EXPECT_FALSE(M::dropPending) << "the level file places the piece";
    const int again = dropped();
    M::UpdateDrop(true, 5000);
    EXPECT_EQ(again, dropped());
}

}  // namespace
