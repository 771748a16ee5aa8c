/*
 * Checks two helpers of the statistics window. PlayTimeText turns milliseconds into zero-padded
 * hours, minutes and seconds. Figures turns a profile into twelve node and text pairs.
 */
#include "game/windows/front/a24_statistics.h"

#include <gtest/gtest.h>

#include "game/shell/profile.h"

using namespace game;
namespace S = game::_A24_STATISTICS;

// Seconds are truncated, so 59999 ms shows 59. Hours take more than two digits when needed:
// 360000000 ms gives 100:00:00.
TEST(A24Statistics, PlayTimeShowsHoursMinutesAndSeconds) {
    const struct {
        int ms;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},        {59999, "00:00:59"},       {60000, "00:01:00"},
        {3600000, "01:00:00"},  {3725000, "01:02:05"},     {360000000, "100:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, S::PlayTimeText(c.ms)) << c.ms;
}

TEST(A24Statistics, FiguresComeFromTheProfileAndTheBestComboCountsItsFirstChain) {
    _PROFILE p;
    p.men = 42;
    p.score = 1234;
    // The best combo is stat[3], shown plus one except at zero: 0 shows "0", 1 shows "2", 7 shows
    // "8".
    for (const auto& [combo, shown] : {std::pair<int, const char*>{0, "0"}, {1, "2"}, {7, "8"}}) {
        p.stat[3] = combo;
        std::string text;
        for (const auto& f : S::Figures(p))
            if (std::string(f.node) == "nt_a24_stat_max_combo") text = f.text;
        EXPECT_EQ(shown, text) << combo;
    }
    const auto figures = S::Figures(p);
    ASSERT_EQ(12u, figures.size());
    EXPECT_EQ("42", figures[6].text);
    EXPECT_EQ("1234", figures[11].text);
}
