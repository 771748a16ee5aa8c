#include "game/wall/w_msg.h"

#include <boost/format.hpp>

#include "engine/p_gui_button.h"
#include "engine/p_text_node.h"
#include "game/shell/key_bindings.h"
#include "game/shell/lua_text.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/wall/w_minigame.h"
#include "game/wall/w_tube_hero.h"
#include "game/wall/w_wall.h"

namespace game {
namespace _W_MSG {
namespace {
constexpr int kWindowId = window_id::kWallMessage;
// The longest path the result's line shows within the window's frame.
constexpr std::size_t kPathBytes = 40;
WindowFrame g_frame(kWindowId);
int g_mode = 0;
bool g_answer = false;
p_engine::Gui::ButtonPtr g_yes, g_no;

const char* const kNodes[] = {"a42_win_puzzle", "a42_win_ispy", "a42_win_set_start", "a42_win_set_finish"};

p_engine::Gui::ButtonPtr AddButton(const char* id, void (*callback)()) {
    p_engine::Gui::ButtonPtr button = GetButton(id);
    if (!button) return button;
    button->SetOnClick([callback](p_engine::Gui::Button*) { callback(); });
    if (g_frame.window) g_frame.window->AddChild(button, false);
    return button;
}

// The result of the last setting, said plainly; a failure names the file.
void AddResultText() {
    auto text = GetTextNode("nt_a42_set_result");
    if (!text || !g_frame.window) return;
    if (_W_WALL::wallpaperSet)
        text->SetText(EngineText("a42", "set_done"));
    else
        text->SetText(
            (boost::format(EngineText("a42", "set_failed")) % ShortPath(_W_WALL::wallpaperPath, kPathBytes)).str());
    g_frame.window->AddChild(text, false);
}

void End() {
    g_frame.Finish();
    _W_WALL::popup = false;
}

void Disappear() { g_frame.StartClosing(); }

void OnClosed() {
    End();
    if (g_answer && g_mode == kSetWallpaper) {
        _W_WALL::SetWallpaper();
        Open(kWallpaperResult);
    }
}

// The tubes slide and the game ends at once, while this window goes.
void AbortGame(int kind) {
    const WallMiniGame* game = FindWallMiniGame(kind);
    if (game && game->tubeHide) game->tubeHide();
    _W_TUBE_HERO::Show();
    if (game && game->abort) game->abort();
}
}  // namespace

WindowFrame& Frame() { return g_frame; }

std::string ShortPath(const std::string& path, std::size_t maxBytes) {
    if (path.size() <= maxBytes) return path;
    const std::string gap = "\xE2\x80\xA6";  // "…"
    // The first folder, with the root's slash when there is one.
    const std::size_t headEnd = path.find('/', path[0] == '/' ? 1 : 0);
    if (headEnd == std::string::npos) return path;
    const std::string head = path.substr(0, headEnd + 1);
    // The last parts, whole, while they fit after the head and the gap.
    std::size_t tailStart = path.size();
    for (std::size_t slash = path.rfind('/'); slash != std::string::npos && slash > headEnd;
         slash = path.rfind('/', slash - 1)) {
        if (head.size() + gap.size() + (path.size() - slash) > maxBytes) break;
        tailStart = slash;
    }
    if (tailStart == path.size()) return path;
    return head + gap + path.substr(tailStart);
}
int Mode() { return g_mode; }
bool Answer() { return g_answer; }

bool Open(int mode) {
    // Escape and the abort button in one frame ask twice; one window answers.
    if (IsWindowOpen(kWindowId)) return true;
    if (mode < kAbortJigsaw || mode > kWallpaperResult) mode = kWallpaperResult;
    g_mode = mode;
    g_answer = false;
    FrameParams params = SmallFrame(kWindowId, kNodes[mode], "");
    params.openSound = "win_normal_app";
    params.closeSound = "win_normal_dis";
    g_frame.Build(params);
    if (mode == kWallpaperResult) {
        AddResultText();
        g_yes = nullptr;
        g_no = AddButton("a42_ok", OnNo);
    } else {
        g_yes = AddButton("a42_yes", OnYes);
        g_no = AddButton("a42_no", OnNo);
    }
    g_frame.Show();
    _W_WALL::popup = true;
    return true;
}

void Close() {
    if (IsWindowOpen(kWindowId)) End();
}

void OnYes() {
    g_answer = true;
    if (g_mode == kAbortJigsaw) AbortGame(kWallJigsaw);
    if (g_mode == kAbortHiddenObject) AbortGame(kWallHiddenObject);
    Disappear();
}

void OnNo() {
    g_answer = false;
    Disappear();
}

bool Control() {
    if (!g_frame.AcceptsInput()) return true;
    if (_KEY_ESCAPE.IsReleased()) {
        OnNo();
        return true;
    }
    if (g_yes) g_yes->Control();
    // A click may have started the closing.
    if (g_no && !g_frame.closing) g_no->Control();
    return true;
}

bool Update() {
    if (g_frame.UpdateEnded()) OnClosed();
    return true;
}

bool Render() {
    g_frame.Render();
    return true;
}

}  // namespace _W_MSG

namespace {
const WindowRegistration kRegistration(42, {_W_MSG::Control, _W_MSG::Update, _W_MSG::Render, nullptr,
                                            _W_MSG::Close});
}  // namespace

}  // namespace game
