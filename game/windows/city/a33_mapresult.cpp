#include "game/windows/city/a33_mapresult.h"

#include "engine/p_sound.h"
#include "game/shell/stand_in.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/city/a39_newman.h"
#include "game/windows/city/a3_map.h"

namespace game {
namespace _A33_MAPRESULT {
namespace {
constexpr int kWindowId = 33;
}  // namespace

// Until the window is built: a plain panel with a way on.
_STAND_IN::Panel& Panel() {
    static _STAND_IN::Panel panel(kWindowId, "Chapter income", {{"Continue", [] { Close(); _A3_MAP::Open(); _A39_NEWMAN::Open(); }, true}});
    return panel;
}

bool Control() { return Panel().Control(); }
bool Update() { return true; }
bool Render() { return Panel().Render(); }

void Open() {
    OpenWindow(kWindowId);
    p_engine::PlayMusic("music_map");
}

void Close() { CloseWindow(kWindowId); }

void ComputeResult() {}

}  // namespace _A33_MAPRESULT

namespace {
const WindowRegistration kRegistration(33, {_A33_MAPRESULT::Control, _A33_MAPRESULT::Update, _A33_MAPRESULT::Render,
                                            _A33_MAPRESULT::Open, _A33_MAPRESULT::Close});
}  // namespace

}  // namespace game
