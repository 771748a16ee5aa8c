/*
 * Shows the statistics window over the treasures hall. Open builds the frame, writes each figure
 * from Figures into its text node, and attaches the texts, logo and ok button to the window. It
 * then raises the hall's popup flag so the hall ignores input. Update plays the scroll's two
 * appear effects one after the other. Once the closing effect ends, Update finishes the frame and
 * lowers the flag again; Disappear starts that closing, and Close jumps straight to the end.
 */
#include "game/windows/front/a24_statistics.h"

#include <vector>

#include "engine/p_fx.h"
#include "engine/p_gui_button.h"
#include "engine/p_node_factory.h"
#include "engine/p_text_node.h"
#include "game/shell/key_bindings.h"
#include "game/shell/profile.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/windows/front/a25_treasures.h"

namespace game {
namespace _A24_STATISTICS {
namespace {
constexpr int kWindowId = window_id::kStatistics;

// Profile statistics by their place in the profile's list.
enum Stat { kChains = 0, kChips = 1, kMaxChain = 2, kMaxCombo = 3, kGold = 4, kMonoliths = 6, kPlaytime = 7,
            kHeroes = 8, kCoins = 9, kChests = 10 };

WindowFrame g_frame(kWindowId);
// 0 while the first scroll effect plays, 1 while the second one does.
int g_appearPhase = 0;
p_engine::NodePtr g_logo;
p_engine::Gui::ButtonPtr g_ok;

// Pads only values below 10, so 7 gives "07" and 125 stays "125".
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Lowering the flag gives input back to the treasures hall, whose Control returns early while it
// is set.
void End() {
    g_frame.Finish();
    _A25_TREASURES::PopupFlag() = false;
}
}  // namespace

WindowFrame& Frame() { return g_frame; }

std::string PlayTimeText(int playtimeMs) {
    // For example 3,725,000 ms is 3725 s: 3725 / 3600 = 1 hour, 3725 % 3600 / 60 = 2 minutes and
    // 3725 % 60 = 5 seconds, giving "01:02:05".
    const int seconds = playtimeMs / 1000;
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds % 3600 / 60) + ":" + TwoDigits(seconds % 60);
}

std::vector<Figure> Figures(const _PROFILE& p) {
    // Index 5 of the profile's list is not read here. A stored combo record of 0 shows as 0, and a
    // stored 4 shows as 5.
    const int combo = p.stat[kMaxCombo];
    return {
        {"nt_a24_stat_chains", std::to_string(p.stat[kChains])},
        {"nt_a24_stat_chests", std::to_string(p.stat[kChests])},
        {"nt_a24_stat_chips", std::to_string(p.stat[kChips])},
        {"nt_a24_stat_coins", std::to_string(p.stat[kCoins])},
        {"nt_a24_stat_gold", std::to_string(p.stat[kGold])},
        {"nt_a24_stat_heroes", std::to_string(p.stat[kHeroes])},
        {"nt_a24_stat_man", std::to_string(p.men)},
        {"nt_a24_stat_max_chain", std::to_string(p.stat[kMaxChain])},
        // The record counts the combos after the first.
        {"nt_a24_stat_max_combo", std::to_string(combo == 0 ? 0 : SaturatingAdd(combo, 1))},
        {"nt_a24_stat_monoliths", std::to_string(p.stat[kMonoliths])},
        {"nt_a24_stat_playtime", PlayTimeText(p.stat[kPlaytime])},
        {"nt_a24_stat_score", std::to_string(p.score)},
    };
}

bool Open() {
    FrameParams params = NormalFrame(kWindowId, "a24_win_normal", "");
    params.disappearFx = "win_dis_startlevel";
    g_frame.Build(params);
    g_logo = p_engine::GetNode("a24_win_logo");
    std::vector<p_engine::NodePtr> texts;
    // A figure whose text node is missing is skipped, so the window still shows the rest.
    for (const Figure& f : Figures(Profile())) {
        auto node = GetTextNode(f.node);
        if (!node) continue;
        node->SetText(f.text);
        texts.push_back(node);
    }
    // Children are attached only when the frame built a window; the logo effect and the button's
    // click handler are set up either way.
    if (g_frame.window) {
        for (const auto& t : texts) g_frame.window->AddChild(t, false);
        if (g_logo) g_frame.window->AddChild(g_logo, false);
    }
    if (g_logo) g_logo->StartFx("a35_logo_app");
    g_ok = GetButton("a24_ok");
    if (g_ok) {
        g_ok->SetOnClick([](p_engine::Gui::Button*) { Disappear(); });
        if (g_frame.window) g_frame.window->AddChild(g_ok, false);
    }
    if (g_frame.window) g_frame.window->StartFx("win_app_scrool");
    // Update moves this to 1 once the first effect has settled.
    g_appearPhase = 0;
    g_frame.Show();
    _A25_TREASURES::PopupFlag() = true;
    return true;
}

void Disappear() {
    g_frame.StartClosing();
    if (g_logo) g_logo->StartFx("a35_logo_dis");
}

void Close() { End(); }

bool Control() {
    if (!g_frame.AcceptsInput()) return true;
    if (_KEY_ESCAPE.IsReleased()) {
        Disappear();
        return true;
    }
    if (g_ok) g_ok->Control();
    return true;
}

bool Update() {
    if (g_frame.closing) {
        // While closing, the appear steps are skipped, and End runs once the frame reports the
        // closing has ended.
        if (g_frame.UpdateEnded()) End();
        return true;
    }
    // The scroll unrolls in two steps.
    if (g_frame.appearing && NodeSettled(g_frame.window)) {
        if (g_appearPhase == 0) {
            g_appearPhase = 1;
            if (g_frame.window) g_frame.window->StartFx("win_app_scrool2");
        } else {
            g_frame.appearing = false;
        }
    }
    return true;
}

bool Render() {
    g_frame.Render();
    return true;
}

}  // namespace _A24_STATISTICS

namespace {
// Registers the five callbacks under window number 24.
const WindowRegistration kRegistration(24, {_A24_STATISTICS::Control, _A24_STATISTICS::Update, _A24_STATISTICS::Render, _A24_STATISTICS::Open, _A24_STATISTICS::Close});
}  // namespace

}  // namespace game
