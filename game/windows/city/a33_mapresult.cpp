#include "game/windows/city/a33_mapresult.h"

#include "engine/p_sound.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A33_MAPRESULT {
namespace {
constexpr int kWindowId = 33;
}  // namespace

bool Control() { return true; }
bool Update() { return true; }
bool Render() { return true; }

void Open() {
    OpenWindow(kWindowId);
    p_engine::PlayMusic("music_map");
}

void Close() { CloseWindow(kWindowId); }

void ComputeResult() {}

}  // namespace _A33_MAPRESULT
}  // namespace game
