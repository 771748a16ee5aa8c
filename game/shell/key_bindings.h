// The game's keys and mouse buttons, as engine key bindings filled once at
// start, and the Shift debug chords of the level screen and mini-games.
#pragma once

#include "engine/p_input.h"

namespace game {

extern p_engine::KeyBinding _KEY_MOUSE_LEFT;   // 1
extern p_engine::KeyBinding _KEY_MOUSE_RIGHT;  // 2
extern p_engine::KeyBinding _KEY_SKIP;         // 1, 2, Escape, Enter, Space (logo window)
extern p_engine::KeyBinding _KEY_SCREENSHOT;   // F2
extern p_engine::KeyBinding _KEY_WINDOW_MODE;  // F9
extern p_engine::KeyBinding _KEY_ESCAPE;       // Escape

// Shift, a letter or digit, and an arrow, each a binding of its own.
struct DebugChord {
    p_engine::KeyBinding shift;
    p_engine::KeyBinding key;
    p_engine::KeyBinding arrow;

    // True in the frame the arrow goes up while Shift and the key are held,
    // and only with the configuration's is_cheats switch on.
    bool Fired() const;
};

extern DebugChord _KEY_DEBUG_A_RIGHT;
extern DebugChord _KEY_DEBUG_A_LEFT;
extern DebugChord _KEY_DEBUG_T_RIGHT;
extern DebugChord _KEY_DEBUG_T_LEFT;
extern DebugChord _KEY_DEBUG_G_RIGHT;
extern DebugChord _KEY_DEBUG_G_LEFT;
extern DebugChord _KEY_DEBUG_S_RIGHT;
extern DebugChord _KEY_DEBUG_S_LEFT;
extern DebugChord _KEY_DEBUG_1_RIGHT;
extern DebugChord _KEY_DEBUG_2_RIGHT;
extern DebugChord _KEY_DEBUG_3_RIGHT;
extern DebugChord _KEY_DEBUG_4_RIGHT;
extern DebugChord _KEY_DEBUG_H_RIGHT;
extern DebugChord _KEY_DEBUG_R_RIGHT;

// Hero powers fired without the hero panel: Shift, the hero's letter (Z
// zeus, P prometheus, N athena, O poseidon, C cyclop, E heracles, F
// aphrodite) and Right, Up or Down for rank 1, 2 or 3.
constexpr int kDebugHeroes = 7;
constexpr int kDebugHeroRanks = 3;
extern const char* const kDebugHeroNames[kDebugHeroes];
extern DebugChord _KEY_DEBUG_HERO[kDebugHeroes][kDebugHeroRanks];

// Fills every binding. Run once at start; a second run starts the bindings
// afresh rather than adding the keys twice.
void InitKeyBindings();

}  // namespace game
