/*
 * Runs the hero wall window. Open sets the cursor, music, light node and effect pools, then opens
 * the wall's parts in a fixed order: back, hero opening, both minigames, the picture, the
 * minigames' tubes, and the hero tube last. Control, Update and Render pass each frame on to those
 * parts; minigames go through Call, so a kind with no registered game is skipped. Close frees
 * texture groups and restores the menus' popup flags. Helpers read layout points from config,
 * slide tubes and write the desktop wallpaper.
 */
#include "game/wall/w_wall.h"

#include <set>
#include <vector>

#include <boost/format.hpp>

#include "engine/p_core.h"
#include "engine/p_cursor.h"
#include "engine/p_fx.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_scene_manager.h"
#include "engine/p_sound.h"
#include "engine/p_texture.h"
#include "engine/p_wallpaper.h"
#include "game/city/m_map.h"
#include "game/shell/game_config.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/hero_ids.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/wall/w_back.h"
#include "game/wall/w_minigame.h"
#include "game/wall/w_open_hero.h"
#include "game/wall/w_pic.h"
#include "game/wall/w_tube_hero.h"
#include "game/wall/w_wall_rules.h"
#include "game/windows/front/a25_treasures.h"
#include "game/windows/front/a25_trophies.h"
#include "game/windows/front/a2_mainmenu.h"
#include "game/windows/level/a8_tips.h"

namespace game {
namespace _W_WALL {
namespace {
constexpr int kWindowId = window_id::kHeroWall;
constexpr int kWallContext = 2;

// Runs one entry of the registered game of a kind, when there is one.
template <class Member>
void Call(int kind, Member member) {
    if (const WallMiniGame* game = FindWallMiniGame(kind))
        if (game->*member) (game->*member)();
}
}  // namespace

// How the wall was entered; it decides the exit transition, the closing music and whether map
// input is touched.
int entryMode = kFromMainMenu;
int newMedalHero = -1;
int wallpaperStyle = 0;
bool inputEnabled = true;
bool popup = false;
bool wallpaperSet = false;
std::string wallpaperPath;

// Function-local statics, created on first use and shared by the tubes and minigames.
p_engine::NodePtr& LightNode() {
    static p_engine::NodePtr node;
    return node;
}
_NODE_POOL_1000& EffectPool() {
    static _NODE_POOL_1000 pool;
    return pool;
}
_NODE_POOL_1000& TubePool() {
    static _NODE_POOL_1000 pool;
    return pool;
}

// Returns an empty string on success or a message naming the key; *out is (0, 0) on any failure.
// Both coordinates are type-checked before ToNumber.
std::string ReadPoint(const p_engine::Lua::StackValue& wall, const std::string& key, hgeVector* out) {
    if (out) *out = hgeVector(0, 0);
    if (!wall.IsTable()) return "a21_wall is not a table";
    const p_engine::Lua::StackValue p = wall.GetField(key);
    if (!p.IsTable()) return "a21_wall." + key + " is not a point {x, y}";
    const p_engine::Lua::StackValue x = p.GetIndex(1), y = p.GetIndex(2);
    if (x.Type() != 3 || y.Type() != 3) return "a21_wall." + key + " is not a point {x, y}";
    if (out) *out = hgeVector(static_cast<float>(x.ToNumber()), static_cast<float>(y.ToNumber()));
    return std::string();
}

const std::vector<std::string>& LayoutPoints() {
    static const std::vector<std::string> keys = {
        "tube_hide_pos",           "tube_show_pos",      "play_button_pos",        "ispy_init_draw_pos",
        "ispy_win_object_end_pos", "puzzle_init_draw_pos", "open_hero_med_start_pos", "tube_puzzle_pic_pos"};
    return keys;
}

// A missing or malformed point is logged once per key per run, and the point is (0, 0).
hgeVector ConfigPoint(const std::string& key) {
    hgeVector at;
    const std::string error = ReadPoint(GameConfigState().GetGlobal("a21_wall"), key, &at);
    // Once a key and run: the tubes read their points at every opening.
    static std::set<std::string> told;
    if (!error.empty() && told.insert(key).second)
        P_LOG(p_engine::LOG_ERROR, "w_wall", boost::format("%1%; the wall draws it at (0, 0)") % error);
    return at;
}

// A null node does nothing at all, not even the sound.
void SlideTube(const p_engine::NodePtr& node, const std::string& fx, const hgeVector& from, const hgeVector& to) {
    if (!node) return;
    node->StartFx(fx);
    if (const p_engine::FxPtr& f = node->GetFx()) f->StartFromTo(from.x, from.y, to.x, to.y);
    // The tubes' sounds share their effects' names.
    p_engine::PlaySound(fx, -1000);
}

int BackTransition() { return _W_RULES::ExitTransition(entryMode, Profile().is_game_ending); }

// A medal hero outside 0..kSlots-1 means no medal. Each minigame opens before its tube, and the
// medal opening starts only after everything is built.
bool Open(int medalHero) {
    OpenWindow(kWindowId);
    p_engine::SelectCursor("cursor_menu");
    popup = false;
    _A2_MAINMENU::PopupFlag() = true;
    _A25_TREASURES::PopupFlag() = true;
    wallpaperStyle = 0;
    LightNode() = p_engine::GetNode("w_game_effect_light");
    const hgeVector light = ConfigPoint("puzzle_init_draw_pos");
    LightNode()->SetPosition(light.x, light.y, true);
    LightNode()->StartFx("noalpha");
    p_engine::PlayMusic("music_hero", -1000, -1000);
    if (entryMode == kFromMainMenu) _M_MAP::DisableInput();
    inputEnabled = true;
    newMedalHero = medalHero >= 0 && medalHero < _W_RULES::kSlots ? medalHero : -1;
    EffectPool().Reset(91);
    TubePool().Reset(90);
    _W_TUBE_HERO::pendingMedal = false;
    _W_NOT_BUILT::Hide();
    _W_BACK::Open();
    _W_OPEN_HERO::Open();
    Call(kWallJigsaw, &WallMiniGame::open);
    Call(kWallHiddenObject, &WallMiniGame::open);
    _W_PIC::Open();
    Call(kWallJigsaw, &WallMiniGame::tubeOpen);
    Call(kWallHiddenObject, &WallMiniGame::tubeOpen);
    _W_TUBE_HERO::Open();
    GameLog("\n@@@@@@@@@@ A21_WALL OPEN @@@@@@@@@@");
    if (newMedalHero >= 0) _W_OPEN_HERO::MedalOpen(newMedalHero);
    return true;
}

bool Control() {
    _W_RULES::Gates gates;
    gates.popup = popup;
    gates.transition = _TRANSITION::IsRunning();
    gates.trophyPending = _A25_TROPHIES::IsPendingForScreen(kWallContext);
    gates.inputEnabled = inputEnabled;
    // Gates closed means no input this frame; the window still reports success.
    if (!_W_RULES::TakesInput(gates)) return true;
    // Tips can hold back the hero tube and the jigsaw, but the hidden-object game always gets
    // input, because its tube checks the tips itself.
    if (_W_RULES::MainObjectsTakeInput(_A8_TIPS::HasQueuedFor(kWallContext), _A8_TIPS::IsOpen())) {
        _W_TUBE_HERO::Control();
        Call(kWallJigsaw, &WallMiniGame::tubeControl);
        Call(kWallJigsaw, &WallMiniGame::control);
    }
    Call(kWallHiddenObject, &WallMiniGame::tubeControl);
    Call(kWallHiddenObject, &WallMiniGame::control);
    return true;
}

// Tips and trophies are ticked for the wall's context, and tips 106 and 112 are requested every
// frame.
bool Update() {
    _A8_TIPS::Tick(kWallContext);
    _A8_TIPS::RequestTip(106, kWallContext);
    _A8_TIPS::RequestTip(112, kWallContext);
    _A25_TROPHIES::Tick(kWallContext);
    _W_TUBE_HERO::Update();
    Call(kWallJigsaw, &WallMiniGame::tubeUpdate);
    Call(kWallHiddenObject, &WallMiniGame::tubeUpdate);
    _W_OPEN_HERO::Update();
    Call(kWallJigsaw, &WallMiniGame::update);
    Call(kWallHiddenObject, &WallMiniGame::update);
    return true;
}

// Calls run in drawing order: picture, minigames, hero opening, light, back, tubes, the medal, and
// the effect pool last.
bool Render() {
    _W_PIC::Render();
    Call(kWallHiddenObject, &WallMiniGame::render);
    Call(kWallJigsaw, &WallMiniGame::render);
    _W_NOT_BUILT::Render();
    _W_OPEN_HERO::Render();
    if (LightNode()) p_engine::UpdateAndRenderNode(LightNode());
    _W_BACK::Render();
    _W_TUBE_HERO::Render();
    Call(kWallJigsaw, &WallMiniGame::tubeRender);
    Call(kWallHiddenObject, &WallMiniGame::tubeRender);
    if (_W_OPEN_HERO::MedalRunning() && _W_OPEN_HERO::MedalNode())
        p_engine::UpdateAndRenderNode(_W_OPEN_HERO::MedalNode());
    EffectPool().Update();
    return true;
}

// These texture groups are always freed. After a level, group 101 is freed too, along with each
// hero's medal textures named by g_interface.med_<hero>.textures_id.
void Close() {
    for (int group : {21, 800, 810, 820, 830, 840}) p_engine::FreeTextureGroup(group);
    if (entryMode == kAfterLevel) {
        p_engine::FreeTextureGroup(101);
        p_engine::Lua::StackValue ui = GameConfigState().GetGlobal("g_interface");
        for (int slot = 0; slot < _W_RULES::kSlots && ui.IsTable(); ++slot) {
            p_engine::Lua::StackValue med = ui.GetField("med_" + HeroNameByIndex(slot + 1));
            // A hero without a medal of its own has no textures to free.
            if (med.IsTable() && !med.GetField("textures_id").IsNil())
                p_engine::FreeTextureGroup(LuaToInt(med.GetField("textures_id")));
        }
    }
    EffectPool().RemoveAll();
    TubePool().RemoveAll();
    _A2_MAINMENU::PopupFlag() = false;
    _A25_TREASURES::PopupFlag() = false;
    const std::string music = _W_RULES::CloseMusic(entryMode);
    if (!music.empty()) p_engine::PlayMusic(music, -1000, -1000);
    if (entryMode == kFromMainMenu) _M_MAP::DisableInput();
    CloseWindow(kWindowId);
    p_engine::ClearScene();
    p_engine::ClearCursors();
    p_engine::SelectCursor("cursor_menu");
    GameLog("@@@@@@@@@@ A21_WALL CLOSE @@@@@@@@@@\n");
}

// Collects the hero's preview file at 720x600, then each valid WALLPAPERS[hero] row. It writes
// them to a BMP in the storage dir and sets it as the wallpaper only when the write succeeds and
// the style is 0..2. Returns whether the wallpaper was set.
bool SetWallpaper() {
    const std::string hero = HeroNameByIndex(_W_TUBE_HERO::currentSlot + 1);
    // The opened picture and its larger drawings, each row range-checked.
    std::vector<p_engine::WallpaperDrawing> drawings;
    if (p_engine::Lua::State* lua = p_engine::Lua::GetEngineLuaState()) {
        p_engine::Lua::StackValue textures = lua->GetGlobal("TEXTURES");
        p_engine::Lua::StackValue entry = textures.IsTable() ? textures.GetField("wallpaper_preview_" + hero) : textures;
        if (entry.IsTable()) {
            const std::string file = LuaToText(entry.GetField("file"));
            if (!file.empty()) drawings.push_back({file, {720, 600}});
        }
        p_engine::Lua::StackValue all = lua->GetGlobal("WALLPAPERS");
        p_engine::Lua::StackValue rows = all.IsTable() ? all.GetField(hero) : all;
        // Rows are read until the first index that is not a table.
        for (int i = 1; rows.IsTable() && rows.GetIndex(i).IsTable(); ++i) {
            p_engine::Lua::StackValue row = rows.GetIndex(i);
            const std::string file = LuaToText(row.GetField("file"));
            const double w = row.GetField("w").ToNumber(), h = row.GetField("h").ToNumber();
            // Example: w of 0 or 9000 is rejected; NaN fails both comparisons and is rejected as
            // well.
            if (file.empty() || !(w >= 1 && w <= 8192) || !(h >= 1 && h <= 8192)) {
                P_LOG(p_engine::LOG_ERROR, "w_wall", boost::format("WALLPAPERS.%1%[%2%]: bad drawing") % hero % i);
                continue;
            }
            drawings.push_back({file, {static_cast<int>(w), static_cast<int>(h)}});
        }
    }
    wallpaperPath = p_engine::GetStorageDir() + "/tlm2.bmp";
    wallpaperSet = false;
    const p_engine::PixelSize desktop = p_engine::DesktopSize();
    if (drawings.empty()) {
        P_LOG(p_engine::LOG_ERROR, "w_wall", boost::format("texture [wallpaper_preview_%1%] not found") % hero);
    } else if (p_engine::WriteWallpaperBmp(drawings, desktop, wallpaperPath) && wallpaperStyle >= 0 &&
               wallpaperStyle <= 2) {
        wallpaperSet = p_engine::SetDesktopWallpaperChecked(wallpaperPath, wallpaperStyle);
    }
    GameLog((boost::format("========== wallpaper set - %1% (mode = %2%) ==========") % hero % wallpaperStyle).str());
    return wallpaperSet;
}

}  // namespace _W_WALL

namespace {
// Registers window 21 with control, update, render, no fourth entry, and close.
const WindowRegistration kRegistration(21, {_W_WALL::Control, _W_WALL::Update, _W_WALL::Render,
                                            nullptr, _W_WALL::Close});
}  // namespace

}  // namespace game
