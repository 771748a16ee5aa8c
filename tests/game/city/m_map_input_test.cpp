#include "game/city/m_map_input.h"

#include <gtest/gtest.h>

#include <string>

using namespace game;

// Clicks as a string: a digit is the spot hit (1 to 5), '.' a miss; the
// step after each click and where the end window opened.
TEST(MMapInput, HiddenSequence) {
    const struct {
        const char* clicks;
        const char* steps;  // step after each click; '!' the end window opens (step 0)
    } cases[] = {
        {"12345", "1234!"},
        {"12.45", "120 0 0"},   // a miss starts over; later spots do not count alone
        {"12341", "12340"},    // spot 1 after four: back to 0, not a new start
        {"12311234", "12301234"},
        {"5", "0"},
        {"1234512345", "1234!1234!"},
    };
    for (const auto& c : cases) {
        int step = 0;
        std::string got;
        for (const char* k = c.clicks; *k; ++k) {
            const bool hit = *k != '.' && std::string(HiddenSpot(step)) == std::string("s_step_") + *k;
            const HiddenClick r = HiddenSequenceClick(step, hit);
            step = r.step;
            got += r.opens_end ? '!' : static_cast<char>('0' + step);
        }
        std::string want;
        for (const char* s = c.steps; *s; ++s)
            if (*s != ' ') want += *s;
        EXPECT_EQ(want, got) << c.clicks;
    }
}
