// The game started on the engine as the benchmarks need it: the engine,
// the shared configuration and the game's own start, then no window open
// and no transition running, so a bench opens the screen it measures.
#pragma once

#include <cstdio>

#include "engine/p_core.h"
#include "game/shell/entry.h"
#include "game/shell/init_game.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"

namespace bench {

// False (with a line on standard error) when the engine or the game did not
// start.
inline bool StartGame() {
    if (!p_engine::EngineInit(nullptr)) {
        std::fprintf(stderr, "the engine did not start\n");
        return false;
    }
    game::LoadSharedConfigs();
    if (!game::InitGame()) {
        std::fprintf(stderr, "the game did not start\n");
        return false;
    }
    game::_TRANSITION::Reset();
    game::ClearWindowTable();
    return true;
}

}  // namespace bench
