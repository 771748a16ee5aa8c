// The hero wall's decisions as plain functions over plain values: which
// slot opens first, where the exit leads, which objects take input, what a
// slot and the picture area show, and the steps of the medal opening.
#pragma once

#include <string>
#include <vector>

#include "game/shell/game_time.h"

namespace game {
namespace _W_RULES {

constexpr int kSlots = 8;
constexpr int kPlayerSlot = 7;

// Hero states as the profile keeps them.
enum HeroState { kClosed = 0, kJigsaw = 1, kHiddenObject = 2, kOpened = 3 };

// The player's slot when it has a game to play, else the lowest slot with
// one, else slot 0.
int FirstSlot(const int states[kSlots]);

// The transition of the exit by entry mode (0 main menu, 1 hall, 2 after
// a level; after a level the closing comic when the game has ended).
int ExitTransition(int entryMode, bool gameEnding);
// The music Close plays by entry mode; empty: left to the next screen.
std::string CloseMusic(int entryMode);

// Nothing of the wall takes input while one of these holds.
struct Gates {
    bool popup = false;          // window 42 over the wall
    bool transition = false;     // a screen transition runs
    bool trophyPending = false;  // a wall trophy notice waits
    bool inputEnabled = true;    // clear during the wall's own sequences
};
bool TakesInput(const Gates& gates);
// The hero tube, the jigsaw and its tube wait while a wall tip is queued or
// shown; the hidden-object game and its tube make their own tip checks.
bool MainObjectsTakeInput(bool wallTipQueued, bool tipWindowOpen);

// What the picture area shows for the current hero.
enum class Picture { kClosedBack, kJigsaw, kHiddenObject, kOpened, kUnchanged };
Picture PictureFor(int state, bool pendingMedal);

// A slot's pictures: the open or the closed one, and the to-play mark.
struct SlotLook {
    bool open = false;
    bool anim = false;
};
SlotLook LookOf(int state, bool pendingHere);
// The to-play mark alone, after a won game.
bool AnimVisible(int state);

// The hover help panel of a state (0..2), -1 for none.
int HelpPanelFor(int state);
// The tip a slot's hero asks for once its medal has opened it.
int MedalTip(int slot);

// The medal opening after a level: the medal grows (step 0), turns
// (step 1), rests (step 2, more than kMedalPauseMs), then the picture area
// clears (step 3) and input returns (step 4 ends it).
constexpr int kMedalPauseMs = 1800;
enum class MedalAction { kSecondFx, kPause, kReveal, kFinish };
struct MedalSequence {
    bool running = false;
    int step = 0;
    _COUNTDOWN_TIMER pause;
};
// One frame of the sequence; steps reached in the frame are tested at once.
// medalFxDone: the medal node's effect has ended; backFxDone: the closed
// back's. Returns what the caller does, in order.
std::vector<MedalAction> StepMedal(MedalSequence& seq, bool medalFxDone, bool backFxDone, int frameMs);

}  // namespace _W_RULES
}  // namespace game
