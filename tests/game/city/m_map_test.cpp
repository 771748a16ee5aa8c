#include "game/city/m_map.h"

#include <gtest/gtest.h>

#include "game/city/m_build.h"
#include "game/shell/profile.h"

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
