#include "game/city/m_map.h"

#include <gtest/gtest.h>

#include "game/city/m_build.h"
#include "game/shell/game_config.h"
#include "game/shell/profile.h"
#include "support/engine/engine_fixture.h"

using namespace game;

TEST(MMap, PowerCountsWorkersOfBuiltWorkingSlotsUpToTheMen) {
    const struct {
        int men, base;
        bool built0, working0, built1, working1;
        int working;
    } cases[] = {
        {20, 2, true, true, true, true, 2 + 3 + 4},
        {20, 2, true, false, true, true, 2 + 4},   // a building that does not work
        {20, 2, false, true, false, true, 2},      // a slot not built
        {5, 2, true, true, true, true, 5},         // never more than the men
        {0, 2, false, false, false, false, 0},
    };
    _M_BUILD::SetWorkers(0, 3);
    _M_BUILD::SetWorkers(1, 4);
    for (const auto& c : cases) {
        Profile() = _PROFILE();
        Profile().men = c.men;
        Profile().is_map_build[0] = c.built0;
        Profile().is_map_build_work[0] = c.working0;
        Profile().is_map_build[1] = c.built1;
        Profile().is_map_build_work[1] = c.working1;
        _M_MAP::baseWorkers = c.base;
        _M_MAP::CountPower();
        EXPECT_EQ(c.men, _M_MAP::menTotal);
        EXPECT_EQ(c.working, _M_MAP::workingMen) << c.men;
        EXPECT_EQ(c.men - c.working, _M_MAP::freeMen) << c.men;
    }
    EXPECT_EQ(0, _M_BUILD::GetTotalWorkers(-1));
    EXPECT_EQ(0, _M_BUILD::GetTotalWorkers(_M_BUILD::kSlotCount));
}

// The start values come from m_common once the configuration is read; the
// power block follows at once, and again whenever a player is loaded.
TEST(MMap, InitReadsTheBaseWorkersAndCountsThePower) {
    testsupport::EngineFixture env;
    struct Case {
        const char* common;
        int base;
        int errors;
    } cases[] = {
        {"m_common = { init_man_work = 4 }", 4, 0},
        {"m_common = { init_man_work = -3 }", 0, 1},
        {"m_common = nil", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.common);
        const size_t errors = env.Errors().size();
        ASSERT_EQ(0, GameConfigState().DoString(c.common, "m_map test"));
        Profile() = _PROFILE();
        Profile().men = 10;
        _M_MAP::menTotal = 0;
        _M_MAP::Init();
        EXPECT_EQ(c.base, _M_MAP::baseWorkers);
        EXPECT_EQ(10, _M_MAP::menTotal);
        EXPECT_EQ(c.base, _M_MAP::workingMen);
        EXPECT_EQ(errors + c.errors, env.Errors().size());
    }
}
