#include "game/city/m_man.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <tuple>

#include "engine/p_core.h"
#include "engine/p_lua.h"
#include "game/city/m_houses.h"
#include "game/city/m_man_info.h"
#include "game/shell/game_time.h"
#include "game/shell/level_session.h"
#include "game/windows/city/a39_newman.h"
#include "support/temp_dir.h"
#include "city_fixture.h"

using namespace game;

namespace {

// The city with an inhabitant script of the test's own.
class PeopleTest : public CityTest {
protected:
    void UseScript(const std::string& text) {
        std::ofstream(dir.path() + "/m_map/m_man.lua") << text;
        p_engine::Lua::GetEngineLuaState()->DoString("dir_gamedata = [[" + dir.path() + "/]]", "people test");
    }
    void SetUp() override {
        CityTest::SetUp();
        std::ignore = std::system(("mkdir -p '" + dir.path() + "/m_map'").c_str());
        // One engine frame: from here every frame time is one frame's.
        p_engine::RunMainLoop();
        ASSERT_GT(p_engine::GetFrameDeltaMs(), 0);
    }
    int Walked(int frames) {
        std::vector<hgeVector> before;
        for (int i = 0; i < _M_MEN::Count(); ++i) before.push_back(_M_MEN::Man(i).Position());
        for (int f = 0; f < frames; ++f) {
            _M_MAP::Update();
            _M_MAP::Render();
        }
        int moved = 0;
        for (int i = 0; i < _M_MEN::Count(); ++i) {
            const hgeVector p = _M_MEN::Man(i).Position();
            if (_M_MEN::Man(i).present && (p.x != before[i].x || p.y != before[i].y)) ++moved;
        }
        return moved;
    }
    static void Settle(const WindowFrame& frame) {
        if (frame.window && frame.window->GetFx()) frame.window->GetFx()->Update(60.0f);
    }
    testsupport::TempDir dir;
};

}  // namespace

// Our own script: every kind loads, the people present walk.
TEST_F(PeopleTest, TheCitysPeopleComeAndWalk) {
    Profile().men = 12;
    _M_MAP::Init();
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(25, _M_MEN::Count());
    const int present = _M_MEN::Present();
    EXPECT_GT(present, 10) << "farmers, women and guards";
    EXPECT_LT(present, 25) << "no port, academy, stable or stadium: their people stay away";
    EXPECT_GT(Walked(300), 0);
    EXPECT_EQ(std::min(4, present * 25 / 100), _M_MAP::icons_allowed);
}

TEST_F(PeopleTest, ABrokenScriptLeavesACityWithoutPeople) {
    UseScript("different_man = {'a'\n");
    _M_MAP::Init();
    EXPECT_EQ(0, _M_MEN::Count());
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(1u, errors.size());
    EXPECT_NE(std::string::npos, errors[0].find("m_man.lua")) << errors[0];
    _M_MAP::Update();
    _M_MAP::Render();
}

TEST_F(PeopleTest, AKindWithABadStepStaysOutAndTheOthersWalk) {
    UseScript(R"(different_man = {'good', 'bad', 'good'}
icon_time = {1000, 2000}
good = { ver_modes = {1}, start_pos_rect = {100, 300, 120, 320}, man_type = 'farmer',
         mode_1 = { step_1 = { type = 'step_goto', dest_rect = {300, 300, 310, 310}, fx = 'm_man_walk',
                               node = {'m_man_farmer_l', 'm_man_farmer_r'} } } }
bad = { ver_modes = {1}, start_pos_rect = {0, 0, 1, 1}, mode_1 = { step_1 = { type = 'step_fly' } } }
)");
    _M_MAP::Init();
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(1u, errors.size());
    EXPECT_NE(std::string::npos, errors[0].find("step_fly")) << errors[0];
    EXPECT_EQ(2, _M_MEN::Count());
    EXPECT_EQ(2, Walked(30));
    // Walking right, each shows its right-facing node.
    EXPECT_EQ(1, _M_MEN::Man(0).facing);
}

// Houses come up by the men total; a standing port keeps the tenth away
// even when the men reach it later.
TEST_F(PeopleTest, HousesFollowTheMenAndThePortKeepsTheTenthAway) {
    Profile().men = 40;
    Stand("port_1");
    Profile().is_map_house[15] = true;  // the profile says so, the men do not
    _M_MAP::Init();
    const _M_HOUSES& h = CityHouses();
    ASSERT_EQ(20, h.house_count);
    for (int i = 0; i < 20; ++i) {
        const bool expected = (h.need_men[i] <= 40 && i != 9) || i == 15;
        EXPECT_EQ(expected, h.shown[i]) << "house " << i + 1;
    }
    _M_MAP::Start();
    EXPECT_FALSE(h.shown[15]) << "a new start takes the men's word";
    EXPECT_TRUE(Profile().is_map_house[15]);
    EXPECT_FALSE(h.shown[9]);
    Profile().men = 60;
    CityHouses().Refresh(true);
    EXPECT_FALSE(h.shown[9]) << "the port still stands";
    EXPECT_TRUE(h.shown[12]);
}

// The new-men card: shown early in the game, closed once by Escape and a
// click, the modal byte given back, the men applied after it has gone.
TEST_F(PeopleTest, NewMenCardAppliesTheMenOnceAfterItHasGone) {
    Profile().men = 10;
    _M_MAP::Init();
    ModalByte() = false;
    _LEVEL_SESSION::menWon = 5;
    Profile().men = 15;
    Profile().chapter = 0;
    Profile().level_common = 1;
    _A39_NEWMAN::Open();
    ASSERT_TRUE(IsWindowOpen(39));
    EXPECT_TRUE(ModalByte());
    EXPECT_FALSE(_M_MAP::IsInputEnabled());
    // A click while it appears does nothing.
    ControlAt(100, 100, true);
    _A39_NEWMAN::Control();
    EXPECT_FALSE(_A39_NEWMAN::Frame().closing);
    Settle(_A39_NEWMAN::Frame());
    _A39_NEWMAN::Update();
    EXPECT_FALSE(_A39_NEWMAN::Frame().appearing);
    platform::CurrentHeadless()->SetKey(platform::kKeyEscape, true);
    p_engine::UpdateInput();
    platform::CurrentHeadless()->SetKey(platform::kKeyEscape, false);
    platform::CurrentHeadless()->SetKey(platform::kKeyLButton, true);
    p_engine::UpdateInput();
    _A39_NEWMAN::Control();
    EXPECT_TRUE(_A39_NEWMAN::Frame().closing);
    EXPECT_EQ(10, _M_MAP::menTotal) << "not applied at the click";
    _A39_NEWMAN::Update();
    EXPECT_TRUE(IsWindowOpen(39)) << "until its effect has ended";
    Settle(_A39_NEWMAN::Frame());
    _A39_NEWMAN::Update();
    EXPECT_FALSE(IsWindowOpen(39));
    EXPECT_FALSE(ModalByte());
    EXPECT_EQ(15, _M_MAP::menTotal);
    EXPECT_TRUE(CityHouses().shown[3]) << "15 men bring the fourth house";
    EXPECT_TRUE(_M_MAP::IsInputEnabled());
}

// A click on an inhabitant opens its card over the city; the card ignores
// input while it appears, Escape and a click in one frame close it once,
// and its end gives back the modal byte, the city's input and the selection.
TEST_F(PeopleTest, AnInhabitantsCardOpensOnAClickAndClosesOnce) {
    Profile().men = 12;
    _M_MAP::Init();
    int who = -1;
    for (int i = 0; i < _M_MEN::Count() && who < 0; ++i) {
        const _M_MAN& m = _M_MEN::Man(i);
        if (m.present && m.drawn && m.Kind() != "man_stable_horse_1") who = i;
    }
    ASSERT_GE(who, 0);
    ModalByte() = true;  // another dialog lies under the city's card
    const hgeVector p = _M_MEN::Man(who).Position();
    ControlAt(p.x, p.y - 10, true);
    ASSERT_TRUE(IsWindowOpen(30));
    EXPECT_TRUE(_M_MEN::Man(who).selected);
    EXPECT_FALSE(_M_MAP::IsInputEnabled());
    EXPECT_TRUE(_M_MAN_INFO::Frame().savedModal) << "the lower dialog keeps the only shadow";

    ControlAt(300, 300, true);
    _M_MAN_INFO::Control();
    EXPECT_FALSE(_M_MAN_INFO::Frame().closing) << "ignored while it appears";
    Settle(_M_MAN_INFO::Frame());
    _M_MAN_INFO::Update();

    platform::CurrentHeadless()->SetKey(platform::kKeyEscape, true);
    platform::CurrentHeadless()->SetKey(platform::kKeyLButton, true);
    p_engine::UpdateInput();
    platform::CurrentHeadless()->SetKey(platform::kKeyEscape, false);
    platform::CurrentHeadless()->SetKey(platform::kKeyLButton, false);
    p_engine::UpdateInput();
    _M_MAN_INFO::Control();
    EXPECT_TRUE(_M_MAN_INFO::Frame().closing);
    const p_engine::FxPtr fx = _M_MAN_INFO::Frame().window->GetFx();
    _M_MAN_INFO::Control();
    _M_MAN_INFO::Close();
    EXPECT_EQ(fx, _M_MAN_INFO::Frame().window->GetFx()) << "closed once: the effect is not started again";
    Settle(_M_MAN_INFO::Frame());
    _M_MAN_INFO::Update();
    EXPECT_FALSE(IsWindowOpen(30));
    EXPECT_TRUE(ModalByte()) << "given back as it was found";
    EXPECT_TRUE(_M_MAP::IsInputEnabled());
    EXPECT_FALSE(_M_MEN::Man(who).selected);
}
