// The game as the scenario runner plays it: its entry point and seed, the
// named conditions and actions the scripts use, and the probe view that
// `lua` conditions read.
#pragma once

#include <set>
#include <string>

#include "support/engine/scenario.h"

namespace testsupport {

// Run options for the shipped scenarios; shots and goldens in the runner's
// default folders for the scenario.
//
// Among the actions (`call` steps), for scripts that set the field up:
//   fake_desktop = "ok"|"fail" the desktop's wallpaper command succeeds or
//                              fails (no run touches the real desktop)
//   cheats_on                  the configuration's cheats switch on, so the
//                              debug chords (hero powers: README) work
//   gamelog_on                 the configuration's gameplay log switch on
//                              (the probe's `gamelog` then reads it)
//   profile_level_reserve = n  the player's next level is reserve level n
//                              (0 the first) of the chapter
//   field_use_board = "text"   the running field starts again on a text
//                              board (game/field/g_board_text.h) in the
//                              level's colours and comes into view
//   field_put = "x y token"    one element falls into cell (x, y) of the
//                              field between turns: a colour
//                              letter R G B Y P C W, "b" a bomb, or
//                              "e<kind>" an element kind with a picture
// and conditions: field_hero_power_active = 1|0, field_hero_targeting (an
// aimed power waits for its target), field_blinks_on.
// The jigsaw on the hero wall is played through the real mouse, the pairs
// read from its board: jigsaw_play_swaps = n (true once n swaps are taken),
// jigsaw_solve (until every piece is home); the action jigsaw_remember
// notes the board's arrangement (in the runner only) for the condition
// jigsaw_board_remembered. The hidden-object game is played the same way,
// each visible part, tube slot and place clicked where its shape lies on
// the screen: ispy_solve (until the game is won).
ScenarioRunOptions GameScenarioOptions();

// Lua code setting the probe view's globals from the game as it is now:
//   window[id]   { open, control, update, render }, ids 0 to 49
//   modal        the dialogs' modal byte
//   inactive     the program window has no focus
//   transition   { code, running, covering }
//   comic        { name, texts_shown, ended, skip_shown }  (window 23)
//   loading      { phase, done, preload }   (the logo window's loading)
//   player       { name, count }            (the active player, "" for none)
//   profile      the active profile's fields, as its file names them
//   level        the level session: id, mode, mode_index, background, music,
//                popup, snapshot_held, field_in_play, play_started, men_won,
//                timer_paused, score, gold, score_pending, gold_pending,
//                time_left, turns_left, medal (the medal panel's hero, ""
//                without one), medal_title (its title for the whole medal)
//   fullscreen
//   field        the board in play: shown, appearing, idle (flags);
//                skins[slot] (the skin of each colour slot, from 0);
//                cell[y][x] (from 0) each cell as a board-text token
//                (game/field/g_board_text.h: "R" a chip of slot 0,
//                "#" no cell, "." a cell without element, "s" a stone…)
//   tasks        the task panel: active; counter { tile, gem, monolith,
//                chest, phoenix, coin, stone, bomb, combo, score, gold };
//                chip[skin] and hero[index] (from 0) as counted;
//                slot[1..4] { used, type, num, param, all, optional,
//                target, progress, finished, completed }
//   jigsaw       the hero wall's jigsaw: shown, started, finishing, flying,
//                won, hero (slot from 0), cells, placed, picked (a first
//                pick waits), tube_in, hint_ready, x, y, width, height
//                (the board's corner and size)
//   wall         the hero wall's medal opening: medal_running, medal_step,
//                medal_hero (the slot its medal opens, -1 for none)
//   wallpaper_bmp the last wallpaper file's size as its header gives it:
//                w, h (0 before one is written)
//   gamelog      the gameplay log's text so far ("" while it is off)
//   saved_profile the active player's "profile_N.lua" as last written, its
//                fields as `profile` names them (empty without a file)
//   summary      the level summary's values as it shows them (texts, ""
//                until shown): gold, chests, chest_gold, result_gold
//   ispy         the hero wall's hidden-object game: shown, running, won
//   map          the city map's interface: mode (0 main, 1 buy), switching,
//                play_locked (its Play waits for a building to be bought),
//                income (the city's gold booked with the last won level),
//                place[b] (buildings from 0) { open, affordable, price, x, y }
//                (price in gold; x, y: the middle of the place's sign),
//                built[b] { x, y } (a point of each built building's picture),
//                man { { x, y }, ... } (a point of each inhabitant in sight)
//   captions     a hover caption of the city is drawn (its own, a house's,
//                an inhabitant's name)
//   help         the help open now (map or game): page (from 1, 0 for
//                none), count, previous, next (the arrows the page offers)
//   view         view mode: panel_shown
// Every table refuses names it lacks, at any depth.
std::string GameProbeView();
// The same view; without the board, `field`, `tasks`, `gamelog` and
// `saved_profile` are left out (a reader that looks at none of them saves
// their text).
std::string GameProbeView(bool withBoard);
// Only the view's globals that `names` holds (the board's among them when
// named): a `lua` condition polled each frame pays for what it reads.
std::string GameProbeView(const std::set<std::string>& names);

}  // namespace testsupport
