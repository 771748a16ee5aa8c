// The field played by itself on the shipped levels, without the engine's
// window: the game configuration and the descriptor tables are loaded from
// the built content, the field is started as the launcher starts it, and
// each turn takes a chain the chain search found.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_lua.h"
#include "game/field/g_chain_search.h"
#include "game/field/g_field_drag.h"
#include "game/field/g_field_input.h"
#include "game/field/g_field_update.h"
#include "game/field/g_gamefield.h"
#include "game/shell/game_config.h"
#include "game/shell/level_launcher.h"
#include "game/shell/level_session.h"

namespace fieldtest {

constexpr int kFrameMs = 33;

// Runs in the built content folder (the caller changes there first).
inline bool LoadContentTables() {
    if (p_engine::Lua::GetEngineLuaState()->DoFile("p_engine.lua") != 0) return false;
    game::GameConfigState().Reset();
    return game::RunGameConfigFile();
}

// Starts a shipped level and shows its field as the appearance would.
inline bool StartShippedLevel(const std::string& id, unsigned seed) {
    namespace S = game::_LEVEL_SESSION;
    namespace F = game::_G_GAMEFIELD;
    p_engine::SeedRandom(seed);
    S::levelId = id;
    S::levelMode = game::GameConfigState().GetGlobal("levels_mode").GetField(id).GetField("name").ToString();
    S::LevelFileState().Reset();
    if (S::LevelFileState().DoFile(game::LevelFilePath(id)) != 0) return false;
    if (!F::Start(S::levelMode)) return false;
    F::FieldState& f = F::State();
    for (game::_G_FIELD_CELL& c : f.board.cells)
        if (c.tile_layers >= 0) c.appeared = 1;
    f.is_shown = 1;
    return true;
}

// One frame of the field: its input, then its update.
inline void PlayFrame(const game::_G_GAMEFIELD::PointerInput& in) {
    game::_G_GAMEFIELD::ControlWith(in);
    game::_G_GAMEFIELD::UpdateWith(kFrameMs);
}

inline void QuietFrame() {
    game::_G_GAMEFIELD::PointerInput in;
    in.x = in.y = -100;
    in.frameMs = kFrameMs;
    PlayFrame(in);
}

// The field waits for the player: the turn is over, nothing falls, no
// settle pass and no no-moves sequence is due.
inline bool WaitsForInput() {
    const game::_G_GAMEFIELD::FieldState& f = game::_G_GAMEFIELD::State();
    return f.turn_phase == 3 && !f.settle_pending && f.nomoves_state == 0 && !game::_G_GAMEFIELD::SomethingFalls();
}

// A path of 3 to 6 adjacent cells through the cells of a found chain,
// holding a chip; empty when there is none.
inline std::vector<game::CellXY> PathThroughChain(int chain) {
    namespace F = game::_G_GAMEFIELD;
    const F::FieldState& f = F::State();
    std::vector<game::CellXY> cells;
    for (const F::_G_CHAIN_LINK& l : f.chains[chain])
        if (l.used) cells.push_back({l.x, l.y});
    auto inChain = [&](const game::CellXY& c) {
        for (const game::CellXY& o : cells)
            if (o == c) return true;
        return false;
    };
    auto holdsChip = [&](const std::vector<game::CellXY>& p) {
        for (const game::CellXY& c : p)
            if (game::_G_GAMEFIELD::IsChipOrTrigger(f.board.Element(c.x, c.y).kind)) return true;
        return false;
    };
    std::vector<game::CellXY> path, best;
    std::function<void()> walk = [&] {
        if (path.size() > best.size() && holdsChip(path)) best = path;
        if (best.size() >= 6) return;
        const game::CellXY at = path.back();
        for (int d = 0; d < game::kDirections; ++d) {
            const game::CellXY n = game::StepInDirection(at.x, at.y, d);
            if (n.IsNone() || !inChain(n)) continue;
            bool used = false;
            for (const game::CellXY& p : path) used = used || p == n;
            if (used) continue;
            path.push_back(n);
            walk();
            path.pop_back();
            if (best.size() >= 6) return;
        }
    };
    // From every cell in turn: from some cells no path of three leads on.
    for (const game::CellXY& start : cells) {
        path.assign(1, start);
        walk();
        if (best.size() >= 3) break;
    }
    if (best.size() < 3) best.clear();
    return best;
}

// Drags over the cells in order and lets go over the last one.
inline void DragAndRelease(const std::vector<game::CellXY>& path) {
    namespace F = game::_G_GAMEFIELD;
    for (size_t i = 0; i <= path.size(); ++i) {
        const game::CellXY& c = path[i < path.size() ? i : path.size() - 1];
        F::PointerInput in;
        in.down = i < path.size();
        in.released = i == path.size();
        in.x = F::State().board.Cell(c.x, c.y).px;
        in.y = F::State().board.Cell(c.x, c.y).py;
        in.frameMs = kFrameMs;
        PlayFrame(in);
    }
}

}  // namespace fieldtest
