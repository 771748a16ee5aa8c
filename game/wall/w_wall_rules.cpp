/*
 * Plain functions whose only state is what the caller passes in: each reads hero states, entry
 * modes or flags and returns a value. StepMedal alone changes anything: it advances the caller's
 * MedalSequence one frame at a time and returns the actions the caller must carry out, in order.
 */
#include "game/wall/w_wall_rules.h"

namespace game {
namespace _W_RULES {

namespace {
// Only the jigsaw (1) and hidden-object (2) states count as having a game to play; closed (0) and
// opened (3) do not.
bool Playable(int state) { return state == kJigsaw || state == kHiddenObject; }
}  // namespace

// Example: player slot 7 opened (3), slots 0 and 1 closed, slot 2 jigsaw: the player's slot fails,
// so the loop returns 2. When no slot is playable the result is 0, even though slot 0 has no game.
int FirstSlot(const int states[kSlots]) {
    if (Playable(states[kPlayerSlot])) return kPlayerSlot;
    for (int s = 0; s < kSlots; ++s)
        if (Playable(states[s])) return s;
    return 0;
}

int ExitTransition(int entryMode, bool gameEnding) {
    if (entryMode == 0) return 41;
    if (entryMode == 1) return 42;
    return gameEnding ? 28 : 45;
}

std::string CloseMusic(int entryMode) {
    if (entryMode == 0) return "music_menu";
    if (entryMode == 1) return "music_hall";
    return std::string();
}

bool TakesInput(const Gates& g) { return !g.popup && !g.transition && !g.trophyPending && g.inputEnabled; }

bool MainObjectsTakeInput(bool wallTipQueued, bool tipWindowOpen) { return !wallTipQueued && !tipWindowOpen; }

Picture PictureFor(int state, bool pendingMedal) {
    // A pending medal outranks every state: state 3 with pendingMedal true still gives
    // kClosedBack. States outside 0..3 give kUnchanged.
    if (state == kClosed || pendingMedal) return Picture::kClosedBack;
    if (state == kJigsaw) return Picture::kJigsaw;
    if (state == kHiddenObject) return Picture::kHiddenObject;
    if (state == kOpened) return Picture::kOpened;
    return Picture::kUnchanged;
}

SlotLook LookOf(int state, bool pendingHere) {
    SlotLook look;
    // Any positive state opens the slot unless its medal is pending there; the mark shows for
    // every positive state but 3. Zero or negative leaves both false.
    if (state > 0 && !pendingHere) {
        look.open = true;
        look.anim = state != kOpened;
    }
    return look;
}

bool AnimVisible(int state) { return state != kClosed && state != kOpened; }

// Anything outside 0..2, including opened (3), gives -1.
int HelpPanelFor(int state) { return state >= 0 && state <= 2 ? state : -1; }

int MedalTip(int slot) {
    // Tip 93 belongs to the second prometheus tip, which the wall never asks for.
    static const int kTips[kSlots] = {92, 94, 95, 96, 97, 98, 99, 100};
    return slot >= 0 && slot < kSlots ? kTips[slot] : -1;
}

// Each branch fires only on its own step. Steps 1 and 2 can pass in one frame, because the pause
// starts and is then updated with this frame's ms at once. Steps 0 and 2 return early instead.
std::vector<MedalAction> StepMedal(MedalSequence& seq, bool medalFxDone, bool backFxDone, int frameMs) {
    std::vector<MedalAction> out;
    if (!seq.running) return out;
    if (seq.step == 0 && medalFxDone) {
        seq.step = 1;
        out.push_back(MedalAction::kSecondFx);
        // The new effect has just started: its end is seen next frame.
        return out;
    }
    if (seq.step == 1 && medalFxDone) {
        seq.step = 2;
        seq.pause.Start(kMedalPauseMs);
        out.push_back(MedalAction::kPause);
    }
    if (seq.step == 2 && seq.pause.Update(frameMs)) {
        seq.step = 3;
        out.push_back(MedalAction::kReveal);
        // The closed back's disappear effect starts now.
        return out;
    }
    if (seq.step == 3 && backFxDone) {
        seq.step = 4;
        seq.running = false;
        out.push_back(MedalAction::kFinish);
    }
    return out;
}

}  // namespace _W_RULES
}  // namespace game
