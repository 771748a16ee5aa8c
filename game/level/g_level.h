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
// Once a frame after the field's update: steps the medal panel, begins the
// won or failed sequence when one is due (a requested win wins over a
// requested fail) and steps the sequence that runs.
void UpdateLevelEnd();
// The first steps of the two end sequences.
void BeginLevelWon();
void BeginLevelFailed();
// A hero power aims or strikes: board tips are not asked for meanwhile, as
// a tip queued then would hold the input the power waits for.
bool HeroPowerRuns();

// The gold a won level pays at its end, by kind.
struct WinPrizes {
    int score = 0;  // kind 11: the score prize factor times the level score
    int chest = 0;  // kind 12: bonus levels, per chest opened
    int rank = 0;   // kind 9: normal and med levels, the time rank's prize
};
// `scoreK` is the factor of the player's difficulty, `rankGold` the prize of
// the rank held (0 without one).
WinPrizes ComputeWinPrizes(const std::string& mode, float scoreK, int levelScore, float chestK, int bonusChests,
                           int rankGold);
// The volume the level music dips to when a level is won: a third of the
// sound volume, only while both are on and the music is louder than that;
// -1 for no dip.
int MusicDipVolume(int soundVolume, int musicVolume);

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
