#include "game/city/m_map.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/p_core.h"
#include "engine/p_input.h"
#include "engine/p_lua.h"
#include "game/city/m_back.h"
#include "game/city/m_build.h"
#include "game/city/m_castle.h"
#include "game/city/m_houses.h"
#include "game/city/m_man.h"
#include "game/city/m_museum.h"
#include "game/shell/cover_text.h"
#include "game/shell/game_config.h"
#include "game/shell/game_time.h"
#include "game/shell/intersects.h"
#include "game/shell/key_bindings.h"
#include "game/shell/options.h"
#include "game/shell/profile.h"
#include "game/shell/window_state.h"
#include "support/engine/headless_engine.h"
#include "support/engine/node_box.h"
#include "../field/board_fixture.h"
#include "city_fixture.h"

using namespace game;

TEST(MMapNames, BuildingOrder) {
    const struct {
        int index;
        const char* id;
    } cases[] = {{0, "mill_1"}, {1, "mill_2"}, {5, "port_2"}, {24, "zeus_1"}, {27, "lighthouse_1"}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.id, _M_MAP::GetBuildName(c.index));
        EXPECT_EQ(c.index, _M_MAP::GetBuildIndex(c.id));
    }
    EXPECT_EQ("", _M_MAP::GetBuildName(-1));
    EXPECT_EQ("", _M_MAP::GetBuildName(28));
    EXPECT_EQ(0, _M_MAP::GetBuildIndex("castle"));
}

TEST(MBuildRules, PriceAndLevelChain) {
    const struct {
        int profile, configured, price;
    } prices[] = {{0, 120, 120}, {-5, 120, 120}, {1, 120, 1}, {300, 120, 300}};
    for (const auto& c : prices) EXPECT_EQ(c.price, BuildPrice(c.profile, c.configured)) << c.profile;
    const struct {
        const char* id;
        const char* lower;
    } chain[] = {{"mill_2", "mill_1"}, {"area_2", "area_1"}, {"mill_1", "empty"}, {"zeus_1", "empty"},
                 {"lighthouse_1", "empty"}, {"", "empty"}};
    for (const auto& c : chain) EXPECT_EQ(c.lower, LowerLevelName(c.id)) << c.id;
}

TEST(MTrees, TheCastlesFirstUpgradeClearsTrees21To24) {
    const struct {
        int tree, upgrade;
        bool stands;
    } cases[] = {{19, 1, true}, {20, 0, true}, {20, 1, false}, {23, 5, false}, {24, 1, true}, {0, 3, true}};
    for (const auto& c : cases) EXPECT_EQ(c.stands, _M_TREES::Stands(c.tree, c.upgrade)) << c.tree;
}

// A second level hides its first in memory only, and produces both levels'
// values; idle buildings add nothing.
TEST_F(CityTest, LevelChainAndPower) {
    Stand("mill_1");
    Stand("mill_2");
    Stand("wall_1", false);
    Profile().food_dec = 3;
    _M_MAP::Init();
    EXPECT_FALSE(BuildSlot(0).built);
    EXPECT_TRUE(BuildSlot(1).built);
    EXPECT_TRUE(Profile().is_map_build[0]) << "the profile keeps the first level";
    EXPECT_TRUE(BuildSlot(8).built);
    const _COVERTEXT& texts = _M_MAP::CoverTexts();
    int mill1 = 0, mill2 = 0;
    for (int i = 0; i < texts.count; ++i) {
        mill1 += texts.entries[i].name == "mill_1";
        mill2 += texts.entries[i].name == "mill_2";
    }
    EXPECT_EQ(0, mill1);
    EXPECT_EQ(1, mill2);
    // m_common: init 4 workers, 4 food, 10 defence; mill_1 3 workers 4 food;
    // mill_2 2 workers, 2 food and 1 defence.
    EXPECT_EQ(4 + 3 + 2, _M_MAP::workingMen);
    EXPECT_EQ(30 - 9, _M_MAP::freeMen);
    EXPECT_EQ(4 + 4 + 2, _M_MAP::power[kPowerFood]);
    EXPECT_EQ(10 - 3, _M_MAP::power[kPowerBalanceFood]);
    EXPECT_EQ(10 + 1, _M_MAP::power[kPowerFood + 1]) << "the idle wall adds no defence";
    EXPECT_TRUE(Errors().empty()) << Errors()[0];
}

// A building or castle part whose table cannot be read is left out with one
// Error line naming it; the rest of the city loads and the profile stays.
TEST_F(CityTest, BrokenTablesLeaveOutOnlyWhatTheyDescribe) {
    const struct {
        const char* lua;
        const char* names;
        const char* left_out;  // building id, or "" for a castle part
        const char* part = "west_tower";  // the second castle part's name
    } cases[] = {
        {"m_common.barn_1 = 5", "m_common.barn_1", "barn_1"},
        {"m_common.barn_1.needres = nil", "m_common.barn_1.needres", "barn_1"},
        {"m_common.barn_1.pos_center = 'middle'", "m_common.barn_1.pos_center", "barn_1"},
        {"m_common.barn_1.nodes_work = { 'm_barn_1_work' }", "m_common.barn_1.nodes_work[1]", "barn_1"},
        {"m_common.barn_1.nodes_work = 'x'", "m_common.barn_1.nodes_work", "barn_1"},
        {"", "\"m_castle.tower_of_nowhere\"", "", "tower_of_nowhere"},
        {"m_castle.west_tower.nodes_small = 'x'", "\"m_castle.west_tower.nodes_small\"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lua);
        ASSERT_TRUE(InitGameConfig());
        Tweak(c.lua);
        Profile() = _PROFILE();
        Stand("barn_1");
        Stand("mill_1");
        Profile().castle_upgrade = 2;
        Profile().castle_name[0] = "keep";
        Profile().castle_name[1] = c.part;
        const _PROFILE before = Profile();
        env.MarkErrors();
        _M_MAP::Init();
        const std::vector<std::string> errors = Errors();
        ASSERT_EQ(1u, errors.size());
        EXPECT_NE(std::string::npos, errors[0].find(c.names)) << errors[0];
        EXPECT_EQ(*c.left_out == 0, BuildSlot(2).built);
        EXPECT_TRUE(BuildSlot(0).built);
        EXPECT_EQ(1u, CityCastle().parts[0].size());
        EXPECT_EQ(*c.left_out ? 1u : 0u, CityCastle().parts[1].size());
        EXPECT_EQ(before.ToText(12, _OPTIONS()), Profile().ToText(12, _OPTIONS()));
        // A new start over the same data says nothing new about the building.
        env.MarkErrors();
        _M_MAP::Start();
        EXPECT_EQ(*c.left_out ? 0u : 1u, Errors().size());
    }
}

TEST_F(CityTest, OverfullListsAreCutWithAnErrorLine) {
    Tweak("m_common.num_trees = 130; m_castle.max_upgrades = 60;"
          "local l = {} for i = 1, 12 do l[i] = { 'm_castle_keep_1', 1 } end m_castle.keep.nodes_small = l;"
          "local w = {} for i = 1, 31 do w[i] = { 'm_mill_1_work', 1 } end m_common.mill_1.nodes_work = w");
    GameConfig().max_upgrades = 60;
    Stand("mill_1");
    Profile().castle_upgrade = 1;
    Profile().castle_name[0] = "keep";
    env.MarkErrors();
    _M_MAP::Init();
    EXPECT_EQ(100, CityTrees().Count());
    EXPECT_EQ(_M_CASTLE::kMaxSteps, CityCastle().Steps());
    EXPECT_EQ(_M_CASTLE::kMaxPartNodes, CityCastle().parts[0].size());
    EXPECT_EQ(_M_BUILD::kMaxWorkNodes, BuildSlot(0).nodes_work.size());
    EXPECT_EQ(1, ErrorsNaming("num_trees"));
    EXPECT_EQ(1, ErrorsNaming("max_upgrades"));
    EXPECT_EQ(1, ErrorsNaming("m_castle.keep.nodes_small"));
    EXPECT_EQ(1, ErrorsNaming("m_common.mill_1.nodes_work"));
}

// The castle's next upgrade comes due by the men total; an upgrade without
// its entry in mantotal_need never does, and the load says so.
TEST_F(CityTest, CastleStateAndAShortMenList) {
    Tweak("m_castle.mantotal_need = { 20, 40 }");
    GameConfig().max_upgrades = 3;
    const struct {
        int upgrade, men, state;
    } cases[] = {{0, 19, 0}, {0, 20, 1}, {1, 40, 1}, {2, 1000, 0}, {3, 0, 2}};
    env.MarkErrors();
    _M_MAP::Init();
    EXPECT_EQ(1, ErrorsNaming("mantotal_need"));
    for (const auto& c : cases) {
        Profile().castle_upgrade = c.upgrade;
        Profile().men = c.men;
        _M_MAP::CountPower();
        EXPECT_EQ(c.state, _M_MAP::castle_state) << "upgrade " << c.upgrade << ", " << c.men << " men";
    }
}

// A level no bound places stays as it was, but never from the last player.
TEST_F(CityTest, StartForgetsTheLevelsOfTheLastPlayer) {
    Profile().food_dec = -1000;  // a balance far above every bound
    _M_MAP::Init();
    EXPECT_EQ(0, _M_MAP::power[kPowerLevelFood]);
    Profile().food_dec = -60;  // level 4 in chapter 0
    _M_MAP::CountPower();
    EXPECT_EQ(4, _M_MAP::power[kPowerLevelFood]);
    Profile().food_dec = -1000;
    _M_MAP::CountPower();
    EXPECT_EQ(4, _M_MAP::power[kPowerLevelFood]) << "kept within one player";
    _M_MAP::Start();
    EXPECT_EQ(0, _M_MAP::power[kPowerLevelFood]) << "not handed to the next";
}

TEST_F(CityTest, AmbientSounds) {
    Tweak("m_common.num_ambient_sounds = 25;"
          "m_common.ambient_sound_name = {} m_common.ambient_sound_time = {}"
          "for i = 1, 25 do m_common.ambient_sound_name[i] = 'city_ambient_birds_1'"
          " m_common.ambient_sound_time[i] = { 1000, 2000 } end;"
          "m_common.ambient_sound_time[2] = {}; m_common.ambient_sound_time[3] = { 'soon', 'later' };"
          "m_common.ambient_sound_river_play_time = { 30000, 30001 }");
    env.MarkErrors();
    _M_MAP::Init();
    EXPECT_EQ(20 - 2, _M_MAP::num_ambient_sounds) << "20 at most, two without their pause";
    EXPECT_EQ(2, ErrorsNaming("ambient_sound_time"));
    EXPECT_TRUE(_M_MAP::river_on);
    _M_MAP::UpdateAmbientSounds(30000);
    EXPECT_TRUE(_M_MAP::river_on) << "30000 ms is not more than the period";
    _M_MAP::UpdateAmbientSounds(1);
    EXPECT_FALSE(_M_MAP::river_on);
    EXPECT_EQ(0, _M_MAP::river_elapsed);
    // Closed and reopened: the river plays on the first step with time.
    _M_MAP::Close();
    _M_MAP::UpdateAmbientSounds(1);
    EXPECT_TRUE(_M_MAP::river_on);
    EXPECT_FALSE(_M_MAP::wind_on);
}

// Where shapes overlap, the first object in the control order takes the
// hover: the castle before the buildings, a lower index before a higher.
TEST_F(CityTest, OneObjectTakesTheHover) {
    ASSERT_EQ(0, IntersectsState().DoString(
                     "map.castle = { nr = 1, rect = { { 100, 100, 100, 100 } } }"
                     "map.mill_1 = { nr = 1, rect = { { 150, 150, 100, 100 } } }"
                     "map.barn_1 = { nr = 1, rect = { { 200, 200, 100, 100 } } }"
                     "map.museum = { nr = 1, rect = { { 260, 260, 100, 100 } } }",
                     "city test"));
    Stand("mill_1");
    Stand("barn_1");
    _M_MAP::Init();
    const struct {
        float x, y;
        bool castle, mill, barn, museum;
    } cases[] = {
        {160, 160, true, false, false, false}, {220, 220, false, true, false, false},
        {270, 270, false, false, true, false}, {320, 320, false, false, false, true},
        {600, 600, false, false, false, false},
    };
    for (const auto& c : cases) {
        ControlAt(c.x, c.y);
        EXPECT_EQ(c.castle, CityCastle().hover.hovered) << c.x;
        EXPECT_EQ(c.mill, BuildSlot(0).hover.hovered) << c.x;
        EXPECT_EQ(c.barn, BuildSlot(2).hover.hovered) << c.x;
        EXPECT_EQ(c.museum, CityMuseum().hover.hovered) << c.x;
    }
    // While a window stands over the city nothing is hovered.
    ControlAt(220, 220);
    _M_MAP::DisableInput();
    ControlAt(160, 160);
    EXPECT_TRUE(BuildSlot(0).hover.hovered) << "input off: the last state stays";
    EXPECT_FALSE(CityCastle().hover.hovered);
    _M_MAP::EnableInput();
}

// Input switched off (a window over the city, the main menu's panels under
// the mouse) drops every caption the city shows at the mouse.
TEST_F(CityTest, InputOffDropsEveryCaption) {
    _M_MAP::Init();
    for (_COVERTEXT* captions : {&_M_MAP::CoverTexts(), &CityHouses().hover_texts}) {
        captions->visible = captions->shown = true;
        captions->hovered = captions->previous = 0;
    }
    _M_MAP::DisableInput();
    EXPECT_FALSE(_M_MAP::CoverTexts().visible) << "a building's caption";
    EXPECT_FALSE(CityHouses().hover_texts.visible) << "a house's caption";
    _M_MAP::EnableInput();
}

// The hidden sequence counts only in view mode.
TEST_F(CityTest, HiddenSpotsCountOnlyInViewMode) {
    _M_MAP::Init();
    const float spots[5][2] = {{170, 112}, {780, 50}, {455, 420}, {300, 720}, {1000, 745}};
    OpenWindow(3);
    for (int k = 0; k < 4; ++k) ControlAt(spots[k][0], spots[k][1], true);
    EXPECT_EQ(0, _M_MAP::hidden_step);
    CloseWindow(3);
    OpenWindow(31);
    for (int k = 0; k < 4; ++k) ControlAt(spots[k][0], spots[k][1], true);
    EXPECT_EQ(4, _M_MAP::hidden_step);
    ControlAt(spots[4][0], spots[4][1], true);
    EXPECT_EQ(0, _M_MAP::hidden_step);
    EXPECT_TRUE(IsWindowOpen(47));
    CloseWindow(31);
}

// The city's ambience draws from its own stream: a board dealt after the
// city ran (loaded, opened, sounds and nodes stepping, closed) is the board
// dealt from the same seed without it.
TEST_F(CityTest, TheCityLeavesTheBoardsOfTheLevelsAlone) {
    Tweak("m_common.ambient_sound_river_play_time = { 10, 20 } m_common.ambient_sound_wind_stop_time = { 10, 20 }");
    Stand("mill_1");
    Stand("port_1");
    const fieldtest::LevelText level{". . . . . .\n. . . . . .\n. . . . . .\n. . . . . ."};
    const game::RandomSource shared = [](int lo, int hi) { return RandomInt(lo, hi); };
    auto Skins = [&] {
        auto loaded = fieldtest::LoadText(level, shared);
        std::string skins;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x) skins += std::to_string(loaded->Element(x, y).skin);
        return skins;
    };
    p_engine::SeedRandom(77);
    const std::string alone = Skins();

    p_engine::SeedRandom(77);
    _M_MAP::Init();
    _M_MAP::Start();
    _M_MAP::Open();
    const uint32_t cityBefore = _M_MAP::Randoms().state;
    for (int frame = 0; frame < 30; ++frame) {
        ControlAt(static_cast<float>(300 + 10 * frame), 400);
        _M_MAP::Update();
        _M_MAP::Render();
        _M_MAP::UpdateAmbientSounds(25);
    }
    _M_MAP::Close();
    EXPECT_NE(cityBefore, _M_MAP::Randoms().state) << "the city drew while it ran";
    EXPECT_EQ(alone, Skins());
}

// The game closes the city when it ends. A game started again in the same
// process counts the power while it loads the profile, before the city loads:
// it must find no inhabitants of the last run to reassign (their mood draws
// would move the city's stream and so every person's place after it).
TEST_F(CityTest, ACityClosedWithTheGameKeepsNoInhabitantsOfTheLastRun) {
    Stand("mill_1");
    Stand("port_1");
    _M_MAP::Init();
    _M_MAP::CountPower();
    ASSERT_GT(_M_MEN::Present(), 0);
    _M_MAP::Shutdown();
    EXPECT_EQ(0, _M_MEN::Count());
    EXPECT_EQ(0, _M_MEN::Present());
    EXPECT_EQ(0, _M_MAP::menTotal);
    EXPECT_EQ(0, _M_MAP::Pool1000().counter);

    env.Shutdown();
    StartEngine();
    const uint32_t city = _M_MAP::Randoms().state;
    _M_MAP::CountPower();
    EXPECT_EQ(city, _M_MAP::Randoms().state) << "the last run's inhabitants drew";
    EXPECT_EQ(0, _M_MEN::Present());
    EXPECT_EQ(30, _M_MAP::menTotal);
}

// No house is drawn over the castle, its parts or a building: the boxes of
// their pictures where the map places them, shrunk by their clear margins,
// do not meet.
TEST_F(CityTest, NoHouseStandsOnTheCastleOrABuilding) {
    auto* lua = p_engine::Lua::GetEngineLuaState();
    ASSERT_EQ(0, lua->DoString(std::string(testsupport::kNodeBoxLua) + R"(
local margin = 4
local others = { box("m_castle_main", margin) }
for name, list in pairs(CITY_CASTLE.parts) do
    for k = 1, #list do others[#others + 1] = box("m_castle_" .. name .. "_" .. k, margin) end
end
for _, id in ipairs(CITY_BUILD_IDS) do others[#others + 1] = box("m_" .. id, margin) end
local found, houses = {}, 0
for n = 1, 100 do
    local h = box("m_house_" .. n, margin)
    if not h then break end
    houses = houses + 1
    for _, o in ipairs(others) do
        if h[2] < o[4] and o[2] < h[4] and h[3] < o[5] and o[3] < h[5] then found[#found + 1] = h[1] .. " on " .. o[1] end
    end
end
table.sort(found)
house_overlaps = houses .. " houses, " .. #others .. " others; " .. table.concat(found, ", ")
)", "overlap check"));
    EXPECT_EQ("20 houses, 44 others; ", lua->GetGlobal("house_overlaps").ToString());
}

// Every part a castle upgrade adds stands on the castle's hill as the map
// places them: its picture within the castle's at the sides and the foot
// (a banner may fly above it).
TEST_F(CityTest, CastlePartsStandOnTheCastlesHill) {
    auto* lua = p_engine::Lua::GetEngineLuaState();
    ASSERT_EQ(0, lua->DoString(std::string(testsupport::kNodeBoxLua) + R"(
local hill = box("m_castle_mousecover")
local parts, off = 0, {}
for id in pairs(NODES) do
    if id:match("^m_castle_.+_%d+$") then
        parts = parts + 1
        local b = box(id)
        if not b or b[2] < hill[2] or b[4] > hill[4] or b[5] > hill[5] then off[#off + 1] = id end
    end
end
table.sort(off)
castle_parts = parts .. " parts; off the hill: " .. table.concat(off, ", ")
)", "castle parts"));
    EXPECT_EQ("15 parts; off the hill: ", lua->GetGlobal("castle_parts").ToString());
}
