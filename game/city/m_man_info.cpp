#include "game/city/m_man_info.h"

#include "game/shell/window_state.h"

namespace game {
namespace _M_MAN_INFO {

namespace {
constexpr int kWindowId = 30;
}  // namespace

bool Control() { return true; }
bool Update() { return true; }
bool Render() { return true; }

void Open() { OpenWindow(kWindowId); }
void Close() { CloseWindow(kWindowId); }

}  // namespace _M_MAN_INFO
}  // namespace game
