/*
 * Keeps a registry of the wall's mini-games by kind, filled at static initialisation, and builds
 * the game for a kind or falls back to a panel saying none could be built. The panel's own state
 * is a shown flag and a node; Show places it at the wall's configured picture position.
 */
#include "game/wall/w_minigame.h"

#include <map>

#include "engine/p_node_factory.h"
#include "game/wall/w_wall.h"

namespace game {

namespace {
// Being a function-local static, the map is built on first use, so registrations from other files'
// static objects find it ready.
std::map<int, WallMiniGame>& Registry() {
    static std::map<int, WallMiniGame> games;
    return games;
}
}  // namespace

void RegisterWallMiniGame(int kind, WallMiniGame game) { Registry()[kind] = std::move(game); }

const WallMiniGame* FindWallMiniGame(int kind) {
    auto it = Registry().find(kind);
    return it == Registry().end() ? nullptr : &it->second;
}

// A kind with no entry, or an entry without build, gets the panel instead.
void BuildWallMiniGame(int kind) {
    const WallMiniGame* game = FindWallMiniGame(kind);
    if (game && game->build)
        game->build();
    else
        _W_NOT_BUILT::Show(kind);
}

namespace _W_NOT_BUILT {
namespace {
bool g_shown = false;
p_engine::NodePtr g_panel;
}  // namespace

void Show(int kind) {
    g_shown = true;
    // The jigsaw kind has its own panel, and every other kind gets the hidden-object one.
    g_panel = p_engine::GetNode(kind == kWallJigsaw ? "w_game_not_built_jigsaw" : "w_game_not_built_ispy");
    const hgeVector at = _W_WALL::ConfigPoint("ispy_init_draw_pos");
    g_panel->SetPosition(at.x, at.y, true);
}

void Hide() { g_shown = false; }

void Render() {
    if (g_shown && g_panel) p_engine::UpdateAndRenderNode(g_panel);
}

bool IsShown() { return g_shown; }
}  // namespace _W_NOT_BUILT

}  // namespace game
