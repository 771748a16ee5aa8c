// Window 21: the hero wall. A thin screen: its state (shared with the wall
// objects), its open and close, and a dispatcher that calls the wall
// objects in a fixed order each pass. The mini-games plug in through
// `WallMiniGame` (w_minigame.h).
#pragma once

#include <string>
#include <vector>

#include "engine/p_lua.h"
#include "engine/p_node.h"
#include "engine/p_vector.h"
#include "game/shell/node_pool.h"

namespace game {
namespace _W_WALL {

bool Control();
bool Update();
bool Render();

// Opens the wall with "music_hero"; medalHero >= 0 is the slot whose medal
// was just earned: its opening plays once every object has opened. Always
// true.
bool Open(int medalHero);
// Leaves the wall: the music of the screen it was entered from, cursor
// "cursor_menu".
void Close();
// The transition of the exit: 41, 42, 28 or 45 by the entry mode.
int BackTransition();
// Writes the current hero's picture as "<storage>/tlm2.bmp" and makes it
// the desktop wallpaper in the chosen style; true only when the desktop
// took it.
bool SetWallpaper();

// How the wall was entered.
enum EntryMode { kFromMainMenu = 0, kFromTreasures = 1, kAfterLevel = 2 };
extern int entryMode;
// The slot whose medal Open was given, -1 when none.
extern int newMedalHero;
// The wallpaper style (0 stretched, 1 centred, 2 tiled), 0 at every Open.
extern int wallpaperStyle;
// While clear the wall takes no input (the wall's own sequences).
extern bool inputEnabled;
// Window 42 is open over the wall.
extern bool popup;
// The last SetWallpaper: true when the desktop took it; the file's path.
extern bool wallpaperSet;
extern std::string wallpaperPath;

// The light over the picture area; short-lived effects (layer 91, drawn
// last) and the ispy tube's pool (layer 90).
p_engine::NodePtr& LightNode();
_NODE_POOL_1000& EffectPool();
_NODE_POOL_1000& TubePool();

// Slides a side tube: the effect from one point to the other, its sound.
void SlideTube(const p_engine::NodePtr& node, const std::string& fx, const hgeVector& from, const hgeVector& to);

// A point {x, y} of the configuration's `a21_wall`; (0, 0) when absent or
// not two numbers, which one Error line a key says.
hgeVector ConfigPoint(const std::string& key);
// wall[key] as a point into `out` ((0, 0) when it is none); what is wrong,
// empty when it is a point.
std::string ReadPoint(const p_engine::Lua::StackValue& wall, const std::string& key, hgeVector* out);
// The `a21_wall` points the wall's layout is drawn from.
const std::vector<std::string>& LayoutPoints();

}  // namespace _W_WALL
}  // namespace game
