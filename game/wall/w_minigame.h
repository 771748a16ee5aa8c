// How a mini-game plugs into the hero wall. A game registers its picture
// object and its side tube from its own file; the wall calls them in its
// fixed order. A hero whose game cannot be set up (no game of its kind, or
// a table the game refuses) gets a plain panel in the picture area saying
// so: the hero tube stays usable.
#pragma once

#include <functional>

namespace game {

struct WallMiniGame {
    // Picture object: reset at the wall's Open; build the scene for the
    // hero tube's current slot; hide (clear its shown flag); the passes.
    std::function<void()> open, build, hide, control, update, render;
    // Side tube: reset at the wall's Open; slide out (window 42's yes);
    // the passes. Control runs under the wall's gates.
    std::function<void()> tubeOpen, tubeHide, tubeControl, tubeUpdate, tubeRender;
    // Ends the game without reward (window 42's yes, after the tubes).
    std::function<void()> abort;
};

// Kinds as the hero states name them.
enum WallGameKind { kWallJigsaw = 1, kWallHiddenObject = 2 };

// Registers (replaces) the game of a kind; call from a static object.
void RegisterWallMiniGame(int kind, WallMiniGame game);
// The game of a kind, null when none is registered.
const WallMiniGame* FindWallMiniGame(int kind);

// Builds the registered game of a kind for the current slot, or shows the
// stand-in panel for it.
void BuildWallMiniGame(int kind);

// The panel in the picture area for a kind no game is registered for.
namespace _W_NOT_BUILT {
void Show(int kind);
void Hide();
void Render();
bool IsShown();
}  // namespace _W_NOT_BUILT

struct WallMiniGameRegistration {
    WallMiniGameRegistration(int kind, WallMiniGame game) { RegisterWallMiniGame(kind, std::move(game)); }
};

}  // namespace game
