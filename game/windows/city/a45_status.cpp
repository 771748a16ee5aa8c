/*
 * Celebrates a rise of the town's status. Open first applies the new status to the profile: it
 * raises the status, opens its chapter's buildings and reprices them from surplus gold. It then
 * builds the window listing those buildings. Update runs a two-step appear animation, launches
 * fireworks at random intervals, and once appearing ends hangs each flower after its own delay.
 * Render draws the shadow, the fireworks and then the window. OnClosed clears the fireworks, gives
 * the map its input and panels back, refreshes the map's marks, and posts level messages if the
 * map has them flagged as pending.
 */
#include "game/windows/city/a45_status.h"

#include <algorithm>
#include <vector>

#include <boost/algorithm/string/replace.hpp>
#include <boost/format.hpp>

#include "engine/p_core.h"
#include "engine/p_gui_button.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "engine/p_text_node.h"
#include "game/city/m_build.h"
#include "game/city/m_map.h"
#include "game/shell/game_config.h"
#include "game/shell/game_time.h"
#include "game/shell/key_bindings.h"
#include "game/shell/lua_text.h"
#include "game/shell/node_pool.h"
#include "game/shell/profile.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/windows/city/a3_map.h"
#include "game/windows/front/window_frame.h"

namespace game {

bool TownStatusDue(int townStatus, int men, int nextStatusMen) {
    // For example, status below the top with 120 men against a threshold of 100 is due; at the top
    // status it is never due.
    return townStatus < kTopTownStatus && men >= nextStatusMen;
}

int StatusGoldShare(int gold, int goldNominal, int buildings) {
    // The difference is taken in long long, so a large gold minus the nominal cannot overflow int.
    const long long excess = static_cast<long long>(gold) - goldNominal;
    if (excess <= 0 || buildings <= 0) return 0;
    const long long share = excess / buildings;
    // Rounded down to a multiple of 1000. For example, gold 25500, nominal 10000 and 3 buildings
    // give an excess of 15500, a share of 5166, and 5000 returned.
    return static_cast<int>(share - share % 1000);
}

namespace _A45_STATUS {
namespace {
constexpr int kWindowId = window_id::kStatus;
constexpr int kFireworksLayer = 11;
// Milliseconds per flower. All counters start together once appearing ends, so the flowers come in
// two waves, at 200 and 250 ms.
constexpr int kFlowerDelay[kFlowers] = {200, 200, 200, 200, 250, 200, 250, 200, 250, 200, 250, 200, 250, 200};

WindowFrame g_frame(kWindowId);
std::vector<int> g_opened;
p_engine::NodePtr g_logo;
p_engine::Gui::ButtonPtr g_ok;
int g_appearPhase = 0;
bool g_flowerShown[kFlowers] = {};
int g_flowerWaited[kFlowers] = {};
int g_fireWaited = 0;
int g_fireWait = 0;
_NODE_POOL_1000 g_fireworks;

void Hang(const p_engine::NodePtr& node) {
    if (node && g_frame.window) g_frame.window->AddChild(node, false);
}

void SetLine(const std::string& nodeId, const std::string& text) {
    auto node = GetTextNode(nodeId);
    if (!node) return;
    node->SetText(text);
    Hang(node);
}

void ApplyStatus() {
    _PROFILE& p = Profile();
    // The status is capped at the top.
    p.town_status = std::min(p.town_status + 1, kTopTownStatus);
    const _CHAPTER_CONFIG& chapter = GameConfig().Chapter(p.town_status);
    // Kept for Build, which lists these buildings.
    g_opened = chapter.build_open;
    for (int b : g_opened) p.is_build_open[b] = true;
    // No surplus, or no opened building, gives 0, and prices stay as they are.
    const int share = StatusGoldShare(p.gold, chapter.gold_nominal, static_cast<int>(g_opened.size()));
    if (share <= 0) return;
    for (int b : g_opened) {
        // The raised price is written both to the profile and to the building slot.
        const int price = BuildSlot(b).configured_gold + share;
        p.build_need_res_gold[b] = price;
        BuildSlot(b).price_gold = price;
    }
}

void Build() {
    FrameParams params = NormalFrame(kWindowId, "a45_win_normal", "");
    params.disappearFx = "win_dis_startlevel";
    params.textureGroup = kWindowId;
    g_frame.Build(params);
    g_logo = p_engine::GetNode("a45_win_logo");
    Hang(g_logo);
    if (g_logo) g_logo->StartFx("a35_logo_app");
    p_engine::NodePtr border1 = p_engine::GetNode("a45_border_1");
    p_engine::NodePtr border2 = p_engine::GetNode("a45_border_2");
    // Node and text names number statuses one above town_status, which ApplyStatus has already
    // raised; for example, status 2 uses "a45_status_logo_3".
    const int shown = Profile().town_status + 1;
    Hang(p_engine::GetNode((boost::format("a45_status_logo_%1%") % shown).str()));
    SetLine("a45_nt_status", EngineText("a45_newstatus", (boost::format("status_name_%1%") % shown).str()));
    for (size_t i = 0; i < g_opened.size(); ++i) {
        const std::string id = _M_MAP::GetBuildName(g_opened[i]);
        std::string line = EngineText("a45_newstatus", id);
        // The building's entry in the builds texts replaces "%1%" in its announcement line.
        boost::replace_all(line, "%1%", EngineText("builds", id));
        // Lines are numbered from 1 in the order of g_opened.
        SetLine((boost::format("a45_nt_build_%1%") % (i + 1)).str(), line);
    }
    g_ok = GetButton("a45_ok");
    if (g_ok) {
        g_ok->SetOnClick([](p_engine::Gui::Button*) { Close(); });
        Hang(g_ok);
    }
    Hang(border1);
    Hang(border2);
    // This is the first appear step; Update starts the second.
    if (g_frame.window) g_frame.window->StartFx("win_app_scrool");
}

void OnClosed() {
    g_fireworks.RemoveAll();
    g_frame.Finish();
    _A3_MAP::popupFlag = false;
    _M_MAP::EnableInput();
    _A3_MAP::ShowPanels();
    _A3_MAP::UpdateUpStatus();
    _A3_MAP::UpdateUpgradeMarks();
    _A3_MAP::UpdateCoverTexts();
    _A3_MAP::Pool().AddSimple("a3_status_build", "a3_status_build");
    if (_A3_MAP::levelMessagesPending) {
        _A3_MAP::levelMessagesPending = false;
        _A3_MAP::PostLevelMessages();
    }
}

void LaunchFirework() {
    g_fireWaited = 0;
    // The next launch waits a random 200 to 600 ms.
    g_fireWait = EffectRandomInt(200, 600);
    const float x = static_cast<float>(EffectRandomInt(0, p_engine::Settings().screenWidth));
    const float y = static_cast<float>(EffectRandomInt(0, p_engine::Settings().screenHeight));
    g_fireworks.AddAt("a45_fw", "a45_fw", x, y);
    // One of four firing sounds, chosen at random.
    p_engine::PlaySound((boost::format("city_celeb_fw_fire_%1%") % EffectRandomInt(1, 4)).str(), -1000);
}
}  // namespace

WindowFrame& Frame() { return g_frame; }

int FlowersShown() { return static_cast<int>(std::count(std::begin(g_flowerShown), std::end(g_flowerShown), true)); }

void Open() {
    // Runs before Build, which reads the raised status and g_opened.
    ApplyStatus();
    g_fireworks.Reset(kFireworksLayer);
    g_fireWaited = 0;
    g_fireWait = EffectRandomInt(200, 600);
    std::fill(std::begin(g_flowerShown), std::end(g_flowerShown), false);
    std::fill(std::begin(g_flowerWaited), std::end(g_flowerWaited), 0);
    Build();
    g_frame.Show();
    // Reset after Build, so Update starts with the first appear step.
    g_appearPhase = 0;
    _A3_MAP::popupFlag = true;
    _A3_MAP::HidePanels();
    _M_MAP::DisableInput();
    p_engine::PlaySound("festival_app", -1000);
}

void Close() {
    if (g_frame.closing) return;
    g_frame.StartClosing();
    if (g_logo) g_logo->StartFx("a35_logo_dis");
}

bool Control() {
    if (!g_frame.AcceptsInput()) return true;
    if (_KEY_ESCAPE.IsReleased()) {
        Close();
        return true;
    }
    if (g_ok) g_ok->Control();
    return true;
}

bool Update() {
    // While closing, Update only waits for the animation to end; no fireworks or flowers are
    // added.
    if (g_frame.closing) {
        if (g_frame.UpdateEnded()) OnClosed();
        return true;
    }
    // When the first appear effect settles the second starts; when the second settles, appearing
    // ends.
    if (g_frame.appearing && NodeSettled(g_frame.window)) {
        if (g_appearPhase == 0) {
            g_appearPhase = 1;
            g_frame.window->StartFx("win_app_scrool2");
        } else {
            g_frame.appearing = false;
        }
    }
    const int ms = p_engine::GetFrameDeltaMs();
    g_fireWaited += ms;
    // Fireworks launch during appearing too; only the flowers wait for it to end.
    if (g_fireWaited > g_fireWait) LaunchFirework();
    if (g_frame.appearing) return true;
    for (int k = 0; k < kFlowers; ++k) {
        if (g_flowerShown[k]) continue;
        g_flowerWaited[k] += ms;
        // A shown flower is skipped from then on, so each one is hung only once.
        if (g_flowerWaited[k] > kFlowerDelay[k]) {
            g_flowerShown[k] = true;
            Hang(p_engine::GetNode((boost::format("a45_flower_%1%") % (k + 1)).str()));
        }
    }
    return true;
}

bool Render() {
    if (g_frame.shadow && !g_frame.savedModal) p_engine::UpdateAndRenderNode(g_frame.shadow);
    // The fireworks are drawn between the shadow and the window, so the window stays in front of
    // them.
    g_fireworks.Update();
    if (g_frame.window) p_engine::UpdateAndRenderNode(g_frame.window);
    return true;
}

}  // namespace _A45_STATUS

namespace {
const WindowRegistration kRegistration(45, {_A45_STATUS::Control, _A45_STATUS::Update, _A45_STATUS::Render,
                                            _A45_STATUS::Open, _A45_STATUS::Close});
}  // namespace

}  // namespace game
