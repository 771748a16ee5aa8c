#include "game/windows/level/a36_levelfailed.h"

#include <gtest/gtest.h>

using namespace game;
namespace A36 = game::_A36_LEVELFAILED;

namespace {

TEST(A36LevelFailed, ButtonSetByModeAndPlace) {
    const struct {
        const char* mode;
        int chapter, levelCommon, set;
    } cases[] = {
        {"normal", 0, 0, A36::kSetNoSkip}, {"normal", 0, 1, A36::kSetNormal}, {"normal", 0, 2, A36::kSetNoSkip},
        {"normal", 0, 3, A36::kSetNormal}, {"normal", 1, 0, A36::kSetNormal}, {"normal", 1, 2, A36::kSetNormal},
        {"med", 0, 1, A36::kSetNoSkip},    {"med", 3, 4, A36::kSetNoSkip},    {"puzzle", 0, 0, A36::kSetPuzzle},
        {"puzzle", 2, 5, A36::kSetPuzzle}, {"bonus", 0, 0, A36::kSetNormal},  {"", 0, 0, A36::kSetNormal},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.set, A36::ChooseButtonSet(c.mode, c.chapter, c.levelCommon))
            << c.mode << " " << c.chapter << " " << c.levelCommon;
}

}  // namespace
