// `_W_GAME_PUZZLE`: the jigsaw of the hero wall. The hero's picture lies cut
// into a grid of pieces shuffled over the grid's cells; the player swaps two
// pieces at a time (they fly to each other's cell) until every piece is home,
// which opens the hero. The rules are the plain functions of w_puzzle_rules;
// this unit holds the board's nodes, the flights and the flow (open, build,
// start, abort, win) with their timing, log lines, tips and trophy check.
//
// The wall drives it: Open at its own Open, Build when the picture area shows
// a hero in state 1, Control, Update and Render every frame (Control only
// while the wall takes input). What the jigsaw needs of the wall comes
// through WallLink.
#pragma once

#include <functional>
#include <string>

#include "engine/p_gui_button.h"
#include "engine/p_node.h"
#include "game/shell/game_time.h"
#include "game/shell/node_pool.h"
#include "game/wall/w_puzzle_config.h"
#include "game/wall/w_puzzle_rules.h"

namespace game {

// What the jigsaw and its tube use of the wall around them; the wall sets it
// before it opens them. Empty parts do nothing.
struct PuzzleWallLink {
    std::function<void(bool)> set_input;          // the wall's input-enabled flag
    std::function<void()> play_light;             // "w_game_effect_light_1" on the wall's light node
    _NODE_POOL_1000* effect_pool = nullptr;       // the wall's effect pool (layer 91)
    std::function<void()> show_hero_tube;         // `_W_TUBE_HERO::Show`
    std::function<void()> hide_hero_tube;         // `_W_TUBE_HERO::Hide`
    // The win has set the hero's state to 3: RefreshSlotAnim and ChangeHero,
    // which hides the board (Hide) and shows the opened hero.
    std::function<void(int slot)> hero_opened;
    std::function<bool()> popup_open;             // window 42 is open over the wall
    std::function<void()> ask_abort;              // opens window 42 in mode 0
};

namespace _W_GAME_PUZZLE {

constexpr int kPieceSlots = 100;  // piece index: home column x 10 + home row

// The game's state, readable by the wall, the tube, tests and scenarios.
struct Board {
    bool shown = false;
    bool started = false;
    bool finishing = false;
    int hero = -1;
    std::string hero_name;
    puzzle::Grid grid;
    puzzle::Layout layout;
    puzzle::Picks picks;
    bool flying = false;
    bool shuffled[puzzle::kSlotCount] = {};
    puzzle::Grid saved_grids[puzzle::kSlotCount];
    _COUNTDOWN_TIMER start_timer;
    int start_phase = 0;
    _COUNTDOWN_TIMER unlock_timer;
    _COUNTDOWN_TIMER win_timer;
    int win_phase = 0;
    int play_time_ms = 0;
    float flight_k = 1;  // the time factor of the last flight
};

// The board's nodes, held outside the scene and drawn by Render.
struct Scene {
    p_engine::NodePtr back;
    p_engine::NodePtr closed_picture[kPieceSlots], open_picture[kPieceSlots];
    p_engine::NodePtr closed_container[kPieceSlots], open_container[kPieceSlots];
    p_engine::NodePtr frame[kPieceSlots];
    p_engine::NodePtr selection_marker, placement_node, full_picture;
    p_engine::NodePtr play_holder, play_image;
    p_engine::Gui::ButtonPtr play_button;
};

const Board& GetBoard();
const Scene& GetScene();
const puzzle::PuzzleConfig& GetConfig();

void SetWallLink(const PuzzleWallLink& link);
const PuzzleWallLink& WallLink();

// The wall's Open: reads the settings; every hero gets a new shuffle on
// this visit.
void Open();
// Lays out the board of a hero slot (0..7) in its closed look with the play
// button; the arrangement is the one shuffled for that hero on this visit.
// False, and nothing shown, when the slot has no jigsaw or the settings are
// damaged (the wall then offers no jigsaw for the hero).
bool Build(int slot);
// The wall objects' shared hide: the board is no longer on the wall.
void Hide();

void Control();
void Update();
void Render();

// The play button's click.
void Start();
// Window 42's yes in mode 0: back to the board the hero started from.
void Abort();
// Every piece home, the hint or the debug key: the win sequence.
void Win();

// The cell's top-left corner.
hgeVector CellPosition(int column, int row);
// The win sequence has ended: the hero is open.
bool IsWon();

}  // namespace _W_GAME_PUZZLE
}  // namespace game
