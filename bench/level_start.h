// A level started as Play starts it, past its start window, every tip read
// (a tip on show holds the clock and the board, which the benches measure).
#pragma once

#include <algorithm>
#include <iterator>

#include "engine/p_texture.h"
#include "game/level/g_level.h"
#include "game/shell/level_session.h"
#include "game/shell/profile.h"
#include "game/windows/level/a35_levelstart.h"

namespace bench {

inline void StartFirstBasicLevel(int chapter) {
    using namespace game;
    p_engine::LoadTextureGroup(0);
    Profile().chapter = chapter;
    Profile().level_type = 0;
    Profile().level_basic = 0;
    std::fill(std::begin(Profile().is_tip), std::end(Profile().is_tip), false);
    _G_LEVEL::Open();
    _A35_LEVELSTART::Close();
    _LEVEL_SESSION::levelPopup = false;
    BeginLevelPlay();
}

}  // namespace bench
