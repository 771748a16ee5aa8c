#include "game/windows/front/a13_logo.h"

#include <algorithm>
#include <boost/format.hpp>
#include <lua.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_cursor.h"
#include "engine/p_fx.h"
#include "engine/p_image_node.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_scene_manager.h"
#include "engine/p_sound.h"
#include "engine/p_text_node.h"
#include "engine/p_texture.h"
#include "game/shell/game_config.h"
#include "game/shell/key_bindings.h"
#include "game/shell/preload.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A13_LOGO {
namespace {
constexpr int kWindowId = window_id::kLogo;
constexpr int kMaxLogos = 5;
constexpr int kTextureGroup = 13;
// Textures the start-up shares with the loading screen.
constexpr int kStartTextureGroup = 9999;
// The counter value the loading bar shows as full.
constexpr int kBarFull = 100;
// Players who skipped the intro this often go straight to loading.
constexpr int kIntroSkipsToLoading = 3;
// Until the configuration says otherwise.
constexpr int kDefaultTimeGo = 5000;

int g_logoCount = 0;
int g_logoIndex = 0;
bool g_logosDone = false;
// Set once the window has handed on after its logos (or without any).
bool g_handedOn = false;
// A skip seen while the opening fade ran: the logos end as the fade does.
bool g_skipAsked = false;
// A skip seen while loading: each frame loads the next stage at once.
bool g_loadingHurried = false;
p_engine::Fx g_logoFx;
int g_wait = 0;
int g_barWidth = 0;
int g_barHeight = 0;
p_engine::NodePtr g_logos[kMaxLogos];
p_engine::NodePtr g_back, g_barFrame, g_barEnd;
std::shared_ptr<p_engine::ImageNode> g_bar;
std::shared_ptr<p_engine::TextNode> g_loadingText, g_pressText;
float g_loadingTextShown = 0, g_pressTextShown = 0;

bool TextureLoads(int i) {
    const std::string id = (boost::format("logo_%1%") % i).str();
    // Only described logos are tried, so a missing one is no error.
    p_engine::Lua::StackValue textures = p_engine::Lua::GetEngineLuaState()->GetGlobal("TEXTURES");
    if (!textures.IsTable() || !textures.GetField(id).IsTable()) return false;
    return p_engine::LoadTexture(id) != 0;
}

p_engine::Lua::StackValue IntroTable() { return GameConfigState().GetGlobal("a13_intro"); }

int TimeGo() {
    p_engine::Lua::StackValue t = IntroTable();
    return t.IsTable() && t.GetField("time_go").Type() == LUA_TNUMBER ? t.GetField("time_go").ToInt() : kDefaultTimeGo;
}

// A logo's effect at the configured pace (pairs of ms and rate), which a
// click or key releases to full rate.
p_engine::Fx LogoFx() {
    p_engine::Fx fx("a13_logo", p_engine::kFxNoCoord, p_engine::kFxNoCoord);
    p_engine::Lua::StackValue t = IntroTable();
    if (!t.IsTable() || !t.GetField("logo_pace").IsTable()) return fx;
    p_engine::Lua::StackValue pace = t.GetField("logo_pace");
    std::vector<std::pair<float, float>> points;
    for (int i = 1; i + 1 <= pace.Length(); i += 2)
        points.emplace_back(static_cast<float>(pace.GetIndex(i).ToNumber()),
                            std::max(0.0f, static_cast<float>(pace.GetIndex(i + 1).ToNumber())));
    if (!points.empty()) fx.SetPace(points);
    return fx;
}

void EndPosition(float* x, float* y) {
    *x = 0;
    *y = 0;
    p_engine::Lua::StackValue t = IntroTable();
    if (!t.IsTable()) return;
    p_engine::Lua::StackValue pos = t.GetField("loading_end_pos");
    if (!pos.IsTable()) return;
    *x = static_cast<float>(pos.GetIndex(1).ToNumber());
    *y = static_cast<float>(pos.GetIndex(2).ToNumber());
}

void Build() {
    p_engine::LoadTextureGroup(kTextureGroup);
    g_logoCount = CountLogos(TextureLoads);
    logoPhase = g_logoCount > 0;
    g_back = p_engine::GetNode("a13_back");
    g_barFrame = p_engine::GetNode("a13_loading_bar");
    g_bar = GetImageNode("a13_loading");
    g_barEnd = p_engine::GetNode("a13_loading_end");
    g_loadingText = GetTextNode("nt_a13_loading");
    g_pressText = GetTextNode("nt_a13_press");
    for (int i = 0; i < kMaxLogos; ++i)
        g_logos[i] = i < g_logoCount ? p_engine::GetNode((boost::format("a13_logo_%1%") % (i + 1)).str()) : nullptr;
    g_barWidth = g_bar ? static_cast<int>(g_bar->GetSprite().GetWidth()) : 0;
    g_barHeight = g_bar ? static_cast<int>(g_bar->GetSprite().GetHeight()) : 0;
}

void HandOn() {
    g_handedOn = true;
    P_LOG_TEXT(p_engine::LOG_NOTICE, "a13_logo", "start-up: the logos end");
    _TRANSITION::Start(Profile().intro_reel_skip >= kIntroSkipsToLoading ? 2 : 3);
}

void Draw(const p_engine::NodePtr& node) {
    if (node) p_engine::UpdateAndRenderNode(node);
}

// Draws one of the two texts, noting how opaque it came out.
void DrawText(const std::shared_ptr<p_engine::TextNode>& text, float* shown) {
    if (!text) return;
    Draw(text);
    float r, g, b;
    text->GetColor(&r, &g, &b, shown);
}

void RenderLogos() {
    if (g_logoIndex <= 0) {
        Draw(g_logos[0]);
        return;
    }
    Draw(g_logos[g_logoIndex - 1]);
    const p_engine::NodePtr& current = g_logos[g_logoIndex];
    if (!current) return;
    p_engine::Color c = g_logoFx.GetColor();
    current->SetColor(c.r, c.g, c.b, c.a);
    Draw(current);
}

void RenderLoading() {
    g_loadingTextShown = g_pressTextShown = 0;
    Draw(g_back);
    Draw(g_barFrame);
    if (loadingPhase && !loadingDone) {
        const int fill = BarFill(PreloadCounter(), g_barWidth);
        if (fill > 0 && g_bar) {
            float x, y, w, h;
            g_bar->GetSprite().GetTextureRect(&x, &y, &w, &h);
            g_bar->GetSprite().SetTextureRect(x, y, static_cast<float>(fill), static_cast<float>(g_barHeight), true);
            Draw(g_bar);
            float ex, ey;
            EndPosition(&ex, &ey);
            if (g_barEnd) g_barEnd->SetPosition(ex + static_cast<float>(fill), ey, false);
            Draw(g_barEnd);
        }
        DrawText(g_loadingText, &g_loadingTextShown);
    } else if (loadingDone) {
        Draw(g_bar);
        DrawText(g_loadingText, &g_loadingTextShown);
        DrawText(g_pressText, &g_pressTextShown);
    } else {
        DrawText(g_loadingText, &g_loadingTextShown);
    }
}
}  // namespace

bool logoPhase = false;
bool loadingPhase = false;
bool loadingDone = false;

int CountLogos(const std::function<bool(int)>& loads) {
    int count = 0;
    while (count < kMaxLogos && loads(count + 1)) ++count;
    return count;
}

int LogoCount() { return g_logoCount; }
int LogoIndex() { return g_logoIndex; }

int BarFill(int counter, int barWidth) {
    const int p = std::clamp(counter, 0, kBarFull);
    return std::min(barWidth * p / kBarFull, barWidth);
}

float HurryRate() {
    p_engine::Lua::StackValue t = IntroTable();
    return t.IsTable() && t.GetField("hurry").Type() == LUA_TNUMBER ? static_cast<float>(t.GetField("hurry").ToNumber())
                                                                    : 1.0f;
}

float LoadingTextShown() { return g_loadingTextShown; }
float PressTextShown() { return g_pressTextShown; }

float LoadingBarFraction() { return std::clamp(PreloadCounter(), 0, kBarFull) / static_cast<float>(kBarFull); }

bool Open() {
    OpenWindow(kWindowId);
    Build();
    loadingPhase = false;
    loadingDone = false;
    g_wait = 0;
    PreloadCounter() = 0;
    g_logosDone = false;
    g_handedOn = false;
    g_skipAsked = false;
    g_loadingHurried = false;
    g_logoIndex = 0;
    g_logoFx = LogoFx();
    _TRANSITION::Start(logoPhase ? 0 : 1);
    return true;
}

bool Update() {
    if (_TRANSITION::IsRunning()) return true;
    if (logoPhase) {
        g_logoFx.Update();
        if (!g_logosDone && g_logoFx.IsFinished()) {
            ++g_logoIndex;
            if (g_logoIndex < g_logoCount) {
                g_logoFx = LogoFx();
            } else {
                g_logosDone = true;
                g_logoIndex = g_logoCount - 1;
            }
        } else if (g_logosDone && g_logoFx.IsFinished() && !g_handedOn) {
            HandOn();
        }
    } else if (loadingPhase) {
        // The start-up's phases in the log, timed from the window's start.
        if (PreloadCounter() == 0) P_LOG_TEXT(p_engine::LOG_NOTICE, "a13_logo", "start-up: loading");
        if (g_loadingHurried)
            PreloadToNextStage();
        else
            PreloadStep();
        if (PreloadCounter() == kPreloadDone) {
            P_LOG_TEXT(p_engine::LOG_NOTICE, "a13_logo", "start-up: loaded");
            PreloadCounter() = kBarFull;
            loadingPhase = false;
            loadingDone = true;
            p_engine::PlaySound("mapresult_block_app", -1000);
            for (const p_engine::NodePtr& n : {p_engine::NodePtr(g_bar), g_barFrame})
                if (n) n->StartFx("a13_loading_dis");
            // Gone before the press text comes in at its place.
            if (g_loadingText) g_loadingText->StartFx("a13_loading_text_dis");
            if (g_pressText) g_pressText->StartFx("a13_press_app");
        }
    } else if (loadingDone) {
        g_wait += p_engine::GetFrameDeltaMs();
        if (g_wait > TimeGo()) {
            g_wait = 0;
            _TRANSITION::Start(4);
        }
    } else if (g_logoCount == 0 && !g_handedOn) {
        // Without any logo nothing else would move the window on.
        HandOn();
    }
    return true;
}

bool Control() {
    // A player who clicks wants the menu: the logos end at once, the one on
    // screen staying under the clouds.
    if (logoPhase && !g_logosDone && _KEY_SKIP.IsReleased()) g_skipAsked = true;
    // Nor need they watch the bar fill: the rest loads stage by stage, with
    // no frames and waits in between that only pace the bar.
    if (loadingPhase && _KEY_SKIP.IsReleased()) g_loadingHurried = true;
    if (_TRANSITION::IsRunning()) return true;
    if (logoPhase && !g_logosDone) {
        if (g_skipAsked) {
            g_logosDone = true;
            HandOn();
        }
    } else if (loadingDone && !loadingPhase) {
        if (_KEY_SKIP.IsReleased()) {
            p_engine::PlaySound("menu_up", -1000);
            _TRANSITION::Start(4);
        }
    }
    return true;
}

bool Render() {
    if (logoPhase) {
        g_loadingTextShown = g_pressTextShown = 0;
        RenderLogos();
    } else {
        RenderLoading();
    }
    return true;
}

void Close() {
    p_engine::FreeTextureGroup(kTextureGroup);
    p_engine::FreeTextureGroup(kStartTextureGroup);
    p_engine::ClearScene();
    p_engine::ClearCursors();
    p_engine::SelectCursor("cursor_menu");
    CloseWindow(kWindowId);
}

}  // namespace _A13_LOGO

namespace {
const WindowRegistration kRegistration(13, {_A13_LOGO::Control, _A13_LOGO::Update, _A13_LOGO::Render,
                                            _A13_LOGO::Open, _A13_LOGO::Close});
}  // namespace

}  // namespace game
