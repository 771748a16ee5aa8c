#include "game/field/g_field_autoplay.h"

#include <functional>

#include "engine/p_core.h"
#include "engine/p_lua.h"
#include "engine/p_scene_manager.h"
#include "game/field/g_field_drag.h"
#include "game/field/g_field_update.h"
#include "game/field/g_gamefield.h"
#include "game/shell/game_config.h"
#include "game/shell/level_launcher.h"
#include "game/shell/level_session.h"

namespace game {
namespace fieldplay {

namespace F = _G_GAMEFIELD;

bool LoadContentTables() {
    if (p_engine::Lua::GetEngineLuaState()->DoFile("p_engine.lua") != 0) return false;
    GameConfigState().Reset();
    // The switches decide how the field plays (bonus levels collapse).
    GameConfig() = _GAME_CONFIG();
    return InitGameConfig();
}

bool StartShippedLevel(const std::string& id, unsigned seed) {
    namespace S = _LEVEL_SESSION;
    p_engine::SeedRandom(seed);
    S::levelId = id;
    S::levelMode = GameConfigState().GetGlobal("levels_mode").GetField(id).GetField("name").ToString();
    // The borders take their tint from the level's background, as in play.
    S::background = GameConfigState().GetGlobal("levels_back").GetField(id).GetField("name").ToString();
    S::LevelFileState().Reset();
    if (S::LevelFileState().DoFile(LevelFilePath(id)) != 0) return false;
    if (!F::Start(S::levelMode)) return false;
    F::FieldState& f = F::State();
    for (_G_FIELD_CELL& c : f.board.cells)
        if (c.tile_layers >= 0) c.appeared = 1;
    f.is_shown = 1;
    return true;
}

// In the main loop's order: input, the level's delayed calls and the field's
// update, the scene pass, then drawing as window 1 draws. Pool nodes (swap
// flights, the fireball, arrows, coins) advance in the scene pass; the
// field's own cell nodes advance by being drawn.
void PlayFrame(const F::PointerInput& in) {
    F::ControlWith(in);
    _LEVEL_SESSION::DelayedCalls().Update(kFrameMs / 1000.0f);
    F::UpdateWith(kFrameMs);
    p_engine::UpdateScene();
    F::Render();
}

void QuietFrame() {
    F::PointerInput in;
    in.x = in.y = -100;
    in.frameMs = kFrameMs;
    PlayFrame(in);
}

bool WaitsForInput() {
    const F::FieldState& f = F::State();
    // Keys in flight, opening doors, landing coins and acting triggers hold
    // input back as well.
    return f.turn_phase == 3 && !f.settle_pending && f.nomoves_state == 0 && !F::SomethingFalls() &&
           !f.doors_pending && !f.door_wait && !f.coins_landing && !f.trigger_pending && !f.hero_power_active;
}

std::vector<CellXY> PathThroughChain(int chain, CellXY from) {
    const F::FieldState& f = F::State();
    std::vector<CellXY> cells;
    if (chain < 0 || chain >= F::kMaxChains) return cells;
    for (const F::_G_CHAIN_LINK& l : f.chains[chain])
        if (l.used) cells.push_back({l.x, l.y});
    auto inChain = [&](const CellXY& c) {
        for (const CellXY& o : cells)
            if (o == c) return true;
        return false;
    };
    auto holdsChip = [&](const std::vector<CellXY>& p) {
        for (const CellXY& c : p)
            if (F::IsChipOrTrigger(f.board.Element(c.x, c.y).kind)) return true;
        return false;
    };
    std::vector<CellXY> path, best;
    std::function<void()> walk = [&] {
        if (path.size() > best.size() && holdsChip(path)) best = path;
        if (best.size() >= 6) return;
        const CellXY at = path.back();
        for (int d = 0; d < kDirections; ++d) {
            const CellXY n = StepInDirection(at.x, at.y, d);
            if (n.IsNone() || !inChain(n)) continue;
            bool used = false;
            for (const CellXY& p : path) used = used || p == n;
            if (used) continue;
            path.push_back(n);
            walk();
            path.pop_back();
            if (best.size() >= 6) return;
        }
    };
    // From every cell in turn: from some cells no path of three leads on.
    std::vector<CellXY> starts = cells;
    if (inChain(from)) starts.insert(starts.begin(), from);
    for (const CellXY& start : starts) {
        path.assign(1, start);
        walk();
        if (best.size() >= 3) break;
    }
    if (best.size() < 3) best.clear();
    return best;
}

void DragAndRelease(const std::vector<CellXY>& path) {
    for (size_t i = 0; i <= path.size() && !path.empty(); ++i) {
        const CellXY& c = path[i < path.size() ? i : path.size() - 1];
        F::PointerInput in;
        in.down = i < path.size();
        in.released = i == path.size();
        in.x = F::State().board.Cell(c.x, c.y).px;
        in.y = F::State().board.Cell(c.x, c.y).py;
        in.frameMs = kFrameMs;
        PlayFrame(in);
    }
}

bool TakeChain(int chain) {
    const F::FieldState& f = F::State();
    if (!f.collapse_mode) {
        const std::vector<CellXY> path = PathThroughChain(chain);
        if (path.empty()) return false;
        DragAndRelease(path);
        return true;
    }
    if (chain < 0 || chain >= F::kMaxChains || !f.chains[chain][0].used) return false;
    // The pointer comes over the cell (the chain lights up) and the button
    // goes down on it: the press takes the chain.
    const _G_FIELD_CELL& c = f.board.Cell(f.chains[chain][0].x, f.chains[chain][0].y);
    for (int step = 0; step < 2; ++step) {
        F::PointerInput in;
        in.pressed = step == 1;
        in.down = step == 1;
        in.x = c.px;
        in.y = c.py;
        in.frameMs = kFrameMs;
        PlayFrame(in);
    }
    return true;
}

}  // namespace fieldplay
}  // namespace game
