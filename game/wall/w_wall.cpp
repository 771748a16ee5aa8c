#include "game/wall/w_wall.h"

#include "engine/p_cursor.h"
#include "engine/p_sound.h"
#include "game/shell/profile.h"
#include "game/shell/stand_in.h"
#include "game/shell/transition.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"

namespace game {
namespace _W_WALL {
namespace {
constexpr int kWindowId = 21;
}  // namespace

int entryMode = kFromMainMenu;
int newMedalHero = -1;

// Where the back button leads, by the way the wall was entered.
int BackTransition() {
    if (entryMode == kFromMainMenu) return 41;
    if (entryMode == kFromTreasures) return 42;
    return Profile().is_game_ending ? 28 : 45;
}

// Until the window is built: a plain panel with a way on.
_STAND_IN::Panel& Panel() {
    static _STAND_IN::Panel panel(kWindowId, "Hero wall", {{"Back", [] { _TRANSITION::Start(BackTransition()); }, true}});
    return panel;
}

bool Control() { return Panel().Control(); }
bool Update() { return true; }
bool Render() { return Panel().Render(); }

bool Open(int heroIndex) {
    newMedalHero = heroIndex < 0 ? -1 : heroIndex;
    OpenWindow(kWindowId);
    p_engine::PlayMusic("music_hero");
    return true;
}

void Close() {
    if (entryMode == kFromMainMenu)
        p_engine::PlayMusic("music_menu");
    else if (entryMode == kFromTreasures)
        p_engine::PlayMusic("music_hall");
    CloseWindow(kWindowId);
    p_engine::SelectCursor("cursor_menu");
}

}  // namespace _W_WALL

namespace {
const WindowRegistration kRegistration(21, {_W_WALL::Control, _W_WALL::Update, _W_WALL::Render,
                                            nullptr, _W_WALL::Close});
}  // namespace

}  // namespace game
