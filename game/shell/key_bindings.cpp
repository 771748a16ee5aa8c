/*
 * Defines the game's key bindings and debug chords, and fills them from fixed key codes in
 * InitKeyBindings. Until that runs, each binding is default-constructed and holds no key. Each
 * debug chord is three separate bindings: Shift, a character key and an arrow. DebugChord::Fired
 * combines them and reads the configuration's cheat switch on every call.
 */
#include "game/shell/key_bindings.h"

#include <initializer_list>

#include "game/shell/game_config.h"

namespace game {

p_engine::KeyBinding _KEY_MOUSE_LEFT;
p_engine::KeyBinding _KEY_MOUSE_RIGHT;
p_engine::KeyBinding _KEY_SKIP;
p_engine::KeyBinding _KEY_SCREENSHOT;
p_engine::KeyBinding _KEY_WINDOW_MODE;
p_engine::KeyBinding _KEY_ESCAPE;

DebugChord _KEY_DEBUG_A_RIGHT;
DebugChord _KEY_DEBUG_A_LEFT;
DebugChord _KEY_DEBUG_T_RIGHT;
DebugChord _KEY_DEBUG_T_LEFT;
DebugChord _KEY_DEBUG_G_RIGHT;
DebugChord _KEY_DEBUG_G_LEFT;
DebugChord _KEY_DEBUG_S_RIGHT;
DebugChord _KEY_DEBUG_S_LEFT;
DebugChord _KEY_DEBUG_1_RIGHT;
DebugChord _KEY_DEBUG_2_RIGHT;
DebugChord _KEY_DEBUG_3_RIGHT;
DebugChord _KEY_DEBUG_4_RIGHT;
DebugChord _KEY_DEBUG_H_RIGHT;
DebugChord _KEY_DEBUG_R_RIGHT;
// The order matches heroKeys in InitKeyBindings index by index, so row h of _KEY_DEBUG_HERO
// belongs to the hero named at h here.
const char* const kDebugHeroNames[kDebugHeroes] = {"zeus",   "prometheus", "athena",   "poseidon",
                                                    "cyclop", "heracles",   "aphrodite"};
DebugChord _KEY_DEBUG_HERO[kDebugHeroes][kDebugHeroRanks];

namespace {

constexpr int kShift = 16;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;

// Resets the binding before adding keys, so a repeated InitKeyBindings replaces the keys rather
// than adding them a second time.
void Fill(p_engine::KeyBinding& binding, std::initializer_list<int> keys) {
    binding = p_engine::KeyBinding();
    for (int key : keys) binding.AddKey(key);
}

// Each part of the chord gets a single-key binding of its own; a character such as 'A' is passed
// as its character code.
void Fill(DebugChord& chord, int key, int arrow) {
    Fill(chord.shift, {kShift});
    Fill(chord.key, {key});
    Fill(chord.arrow, {arrow});
}

}  // namespace

bool DebugChord::Fired() const {
    if (!GameConfig().is_cheats) return false;
    // Shift and the key need only be held, but the arrow must be released this frame, so holding
    // the whole chord fires it once rather than every frame.
    return shift.IsDown() && key.IsDown() && arrow.IsReleased();
}

void InitKeyBindings() {
    Fill(_KEY_MOUSE_LEFT, {1});
    Fill(_KEY_MOUSE_RIGHT, {2});
    Fill(_KEY_SKIP, {1, 2, 27, 13, 32});
    Fill(_KEY_SCREENSHOT, {113});
    Fill(_KEY_WINDOW_MODE, {120});
    Fill(_KEY_ESCAPE, {27});

    Fill(_KEY_DEBUG_A_RIGHT, 'A', kRight);
    Fill(_KEY_DEBUG_A_LEFT, 'A', kLeft);
    Fill(_KEY_DEBUG_T_RIGHT, 'T', kRight);
    Fill(_KEY_DEBUG_T_LEFT, 'T', kLeft);
    Fill(_KEY_DEBUG_G_RIGHT, 'G', kRight);
    Fill(_KEY_DEBUG_G_LEFT, 'G', kLeft);
    Fill(_KEY_DEBUG_S_RIGHT, 'S', kRight);
    Fill(_KEY_DEBUG_S_LEFT, 'S', kLeft);
    Fill(_KEY_DEBUG_1_RIGHT, '1', kRight);
    Fill(_KEY_DEBUG_2_RIGHT, '2', kRight);
    Fill(_KEY_DEBUG_3_RIGHT, '3', kRight);
    Fill(_KEY_DEBUG_4_RIGHT, '4', kRight);
    Fill(_KEY_DEBUG_H_RIGHT, 'H', kRight);
    Fill(_KEY_DEBUG_R_RIGHT, 'R', kRight);
    // One extra char for the string's terminator; letter h pairs with kDebugHeroNames[h], e.g. h =
    // 2 gives 'N' for athena.
    const char heroKeys[kDebugHeroes + 1] = "ZPNOCEF";
    const int rankArrows[kDebugHeroRanks] = {kRight, kUp, kDown};
    for (int h = 0; h < kDebugHeroes; ++h)
        for (int r = 0; r < kDebugHeroRanks; ++r) Fill(_KEY_DEBUG_HERO[h][r], heroKeys[h], rankArrows[r]);
}

}  // namespace game
