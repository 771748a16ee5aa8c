// Window 1: the level screen.
#pragma once

#include "engine/p_input.h"
#include "game/shell/cover_node.h"
#include "game/shell/game_time.h"
#include "game/shell/node_pool.h"

namespace game {
namespace _G_LEVEL {

bool Control();
bool Update();
bool Render();

// Opens window 1 for the level the launcher set up.
bool Open();
// Called by the level launcher before the field starts.
bool Init();
// Closes window 1 at once and frees the level's screen objects.
void Close();

// The panels' passes, in the level screen's fixed orders.
void ClosePanels();
void ControlPanels();
void UpdatePanels();
void RenderPanels();
void ShowPanels();
void HidePanels();

// True while nothing is in flight, pours, counts or completes, the field
// waits for the player and no tip or trophy notice waits.
bool MayEnd();
// Whether the level can be left now; asked before the treasures hall shows
// a trophy won on the board.
bool IsIdle();

// The start-of-play sequence, begun when the level-start window has gone.
void PlayStartSequence();
// Once a frame after the field's update: steps the medal panel and the
// start-of-play countdown.
void UpdateLevelEnd();

// The level screen's own state.
struct Record {
    bool starting = false;
    bool won = false;
    bool failed = false;
    bool failRequested = false;
    bool winRequested = false;
    _NODE_POOL_100 effectPool;
    _NODE_POOL_1000 interfacePool;
    _COVERNODE_MANAGER covers;
    p_engine::KeyBinding click;
    int endStep = 0;
    _COUNTDOWN_TIMER stepTimer;
};
Record& Level();

}  // namespace _G_LEVEL

// Runs the start-of-play sequence; the level-start window calls it when its
// closing effect has ended.
void BeginLevelPlay();

}  // namespace game
