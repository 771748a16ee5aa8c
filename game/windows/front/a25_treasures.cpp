#include "game/windows/front/a25_treasures.h"

#include "engine/p_sound.h"
#include "game/shell/stand_in.h"
#include "game/shell/transition.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A25_TREASURES {
namespace {
constexpr int kWindowId = 25;
}  // namespace

int hallContext = kFromMainMenu;
bool minigameReturn = false;

// Until the window is built: a plain panel with a way on.
_STAND_IN::Panel& Panel() {
    static _STAND_IN::Panel panel(kWindowId, "Treasures hall", {{"Back", [] { OnBack(); }, true}});
    return panel;
}

bool Control() { return Panel().Control(); }
bool Update() { return true; }
bool Render() { return Panel().Render(); }

void Open() {
    OpenWindow(kWindowId);
    p_engine::PlayMusic("music_hall");
}

void Close() {
    p_engine::StopSound("treasures_ambient_water_loop");
    switch (hallContext) {
        case kFromMainMenu: p_engine::PlayMusic("music_menu"); break;
        case kFromCityMap: p_engine::PlayMusic("music_map"); break;
        case kFromHeroWall: p_engine::PlayMusic("music_hero"); break;
        default: break;  // the level and the castle start their own music
    }
    CloseWindow(kWindowId);
}

int BackTransition() {
    if (minigameReturn) return 38;
    switch (hallContext) {
        case kFromMainMenu: return 31;
        case kFromCityMap: return 32;
        case kFromLevel: return 33;
        case kFromCastle: return 39;
        case kFromHeroWall: return 37;
        case kFromLevelPause: return 34;
        default: return 31;
    }
}

void OnBack() { _TRANSITION::Start(BackTransition()); }

}  // namespace _A25_TREASURES

namespace {
const WindowRegistration kRegistration(25, {_A25_TREASURES::Control, _A25_TREASURES::Update, _A25_TREASURES::Render,
                                            _A25_TREASURES::Open, _A25_TREASURES::Close});
}  // namespace

}  // namespace game
