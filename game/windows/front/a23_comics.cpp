#include "game/windows/front/a23_comics.h"

#include "engine/p_cursor.h"
#include "game/shell/profile.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A23_COMICS {
namespace {
constexpr int kWindowId = 23;
std::string comic;
}  // namespace

bool Control() { return true; }
bool Update() { return true; }
bool Render() { return true; }

void Open(const std::string& name) {
    comic = name;
    if (name == "final") {
        Profile().is_game_ending = false;
        Profile().is_game_win = true;
    }
    OpenWindow(kWindowId);
}

void Close() {
    CloseWindow(kWindowId);
    p_engine::SelectCursor("cursor_menu");
}

const std::string& GetComic() { return comic; }

}  // namespace _A23_COMICS
}  // namespace game
