/*
 * Runs the hero tube. Open builds its node tree of slots at positions read from a21_wall, selects
 * the slot FirstSlot picks from the profile, and calls ChangeHero. ChangeHero routes the picture
 * area to the closed back, a mini-game or the opened picture, or leaves it as it is and plays a
 * sound. Control handles slot hover, slot clicks and the buttons only while the tube is neither
 * hidden nor sliding; Show and Hide start a slide, and Update ends it when the container's effect
 * finishes. BeginMedalOpen and OnMedalOpened bracket a medal opening through the shared
 * pendingMedal and pendingSlot.
 */
#include "game/wall/w_tube_hero.h"

#include <boost/format.hpp>
#include <memory>
#include <string>

#include "engine/p_fx.h"
#include "engine/p_gui_button.h"
#include "engine/p_gui_factory.h"
#include "engine/p_gui_widgets.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "game/shell/cover_node.h"
#include "game/shell/game_config.h"
#include "game/shell/intersects.h"
#include "game/shell/key_bindings.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_state.h"
#include "game/wall/w_back.h"
#include "game/wall/w_minigame.h"
#include "game/wall/w_msg.h"
#include "game/wall/w_open_hero.h"
#include "game/wall/w_pic.h"
#include "game/wall/w_wall.h"
#include "game/wall/w_wall_rules.h"
#include "game/windows/level/a8_tips.h"

namespace game {
namespace _W_TUBE_HERO {

int currentSlot = -1;
bool pendingMedal = false;
int pendingSlot = -1;
bool hidden = false;
bool moving = false;

namespace {
constexpr int kSlots = _W_RULES::kSlots;

struct Slot {
    p_engine::NodePtr node, cover, select, open, closed, anim;
    hgeVector pos;
    bool hovered = false;
};

bool g_active = false;
bool g_hiding = false;
hgeVector g_hidePos, g_showPos;
// Each component stays 1 (full colour) when the configuration gives no table.
float g_inactive[4] = {1, 1, 1, 1};  // a, r, g, b (0..1)
p_engine::NodePtr g_container;
p_engine::Gui::ButtonPtr g_back, g_set;
std::shared_ptr<p_engine::Gui::List> g_mode;
Slot g_slots[kSlots];
// There is one help panel per index HelpPanelFor can return, loaded from set_1 to set_3.
_COVERNODE g_help[3];

// Any slot outside the range, including -1 before a choice, reads as state 0.
int StateOf(int slot) { return slot >= 0 && slot < kSlots ? Profile().heroinfo_state[slot] : 0; }

void ReadInactiveColor() {
    p_engine::Lua::StackValue wall = GameConfigState().GetGlobal("a21_wall");
    p_engine::Lua::StackValue c = wall.IsTable() ? wall.GetField("color_set_no_active") : wall;
    // Components are 0..255 in the configuration, so 128 becomes about 0.502.
    for (int i = 0; i < 4; ++i) g_inactive[i] = c.IsTable() ? LuaToInt(c.GetIndex(i + 1)) / 255.0f : 1.0f;
}

void RefreshSlot(int slot) {
    Slot& s = g_slots[slot];
    // The slot of a running medal opening is flagged to LookOf, so it keeps its closed look until
    // OnMedalOpened.
    const _W_RULES::SlotLook look = _W_RULES::LookOf(StateOf(slot), pendingMedal && pendingSlot == slot);
    if (s.open) s.open->SetVisible(look.open);
    if (s.closed) s.closed->SetVisible(!look.open);
    if (s.anim) s.anim->SetVisible(look.anim);
}

void RefreshButtons() {
    // The buttons get full colour only for an opened hero and the configured inactive tint
    // otherwise. Control passes input to these two only under the same condition.
    const bool on = StateOf(currentSlot) == _W_RULES::kOpened;
    // The colour is given as a, r, g, b; nodes take r, g, b, a.
    const float r = on ? 1 : g_inactive[1], g = on ? 1 : g_inactive[2], b = on ? 1 : g_inactive[3],
                a = on ? 1 : g_inactive[0];
    if (g_set) g_set->SetColor(r, g, b, a);
    if (g_mode) g_mode->SetColor(r, g, b, a);
}

void SelectSlot(int slot) {
    // Because of this return, callers that must redo the selection set currentSlot to -1 first.
    if (slot == currentSlot) return;
    currentSlot = slot;
    for (Slot& s : g_slots) {
        if (s.select) s.select->SetVisible(false);
        // Every cover is reset and every hover cleared, so the next hover starts its fade afresh.
        if (s.cover) s.cover->StartFx("noalpha");
        s.hovered = false;
    }
    if (g_slots[slot].cover) g_slots[slot].cover->StartFx("noalpha");
    if (g_slots[slot].select) g_slots[slot].select->SetVisible(true);
    _W_BACK::SetHero(slot);
}

// Hides the mini-games other than the one of keepKind (0: both) and the
// plain panel of a game that could not be set up.
void HideGames(int keepKind) {
    // Kinds without a registration or without a hide function are skipped. The plain panel is
    // hidden in every case.
    for (int kind : {kWallJigsaw, kWallHiddenObject})
        if (kind != keepKind)
            if (const WallMiniGame* game = FindWallMiniGame(kind))
                if (game->hide) game->hide();
    _W_NOT_BUILT::Hide();
}

int HelpIndex() { return _W_RULES::HelpPanelFor(StateOf(currentSlot)); }
}  // namespace

// Render draws nothing until this has run. It resets the slide flags and places the container at
// the show position, so the tube starts shown.
void Open() {
    g_active = true;
    g_hiding = hidden = moving = false;
    g_hidePos = _W_WALL::ConfigPoint("tube_hide_pos");
    g_showPos = _W_WALL::ConfigPoint("tube_show_pos");
    ReadInactiveColor();
    g_back = GetButton("w_tube_hero_back");
    if (g_back) g_back->SetOnClick([](p_engine::Gui::Button*) { OnBack(); });
    g_set = GetButton("w_tube_hero_set");
    if (g_set) g_set->SetOnClick([](p_engine::Gui::Button*) { OnSet(); });
    g_mode = p_engine::GetGuiElementAs<p_engine::Gui::List>("w_tube_hero_mode", 2);
    if (g_mode) {
        g_mode->SetOnChange([](p_engine::Gui::List*, int index) { OnMode(index); });
        g_mode->Select(_W_WALL::wallpaperStyle);
    }
    g_container = p_engine::GetNode("empty");
    g_container->AddChild(p_engine::GetNode("w_tube_back"), false);
    for (int slot = 0; slot < kSlots; ++slot) {
        Slot& s = g_slots[slot];
        s.node = p_engine::GetNode("empty");
        s.cover = p_engine::GetNode("w_tube_hero_slot_cover");
        s.select = p_engine::GetNode("w_tube_hero_slot_select");
        s.open = p_engine::GetNode((boost::format("w_tube_hero_slot_hero_%1%_open") % slot).str());
        s.closed = p_engine::GetNode((boost::format("w_tube_hero_slot_hero_%1%_close") % slot).str());
        s.anim = p_engine::GetNode("w_puzzle_anim");
        s.cover->StartFx("noalpha");
        s.select->SetVisible(false);
        RefreshSlot(slot);
        for (const auto& child : {s.closed, s.open, s.cover, s.select, s.anim}) s.node->AddChild(child, false);
        p_engine::Lua::StackValue wall = GameConfigState().GetGlobal("a21_wall");
        p_engine::Lua::StackValue list = wall.IsTable() ? wall.GetField("slot_pos") : wall;
        // slot_pos is a Lua list, so slot 0 reads index 1. A missing entry puts the slot at (0,
        // 0).
        p_engine::Lua::StackValue p = list.IsTable() ? list.GetIndex(slot + 1) : list;
        s.pos = p.IsTable() ? hgeVector(static_cast<float>(p.GetIndex(1).ToNumber()),
                                        static_cast<float>(p.GetIndex(2).ToNumber()))
                            : hgeVector(0, 0);
        s.node->SetPosition(s.pos.x, s.pos.y, true);
        g_container->AddChild(s.node, false);
        s.hovered = false;
    }
    // Forces SelectSlot below past its early return when the last visit left the same slot
    // current.
    currentSlot = -1;
    SelectSlot(_W_RULES::FirstSlot(Profile().heroinfo_state));
    ChangeHero();
    if (g_back) g_container->AddChild(g_back, false);
    if (g_set) g_container->AddChild(g_set, false);
    if (g_mode) g_container->AddChild(g_mode, false);
    g_container->SetPosition(g_showPos.x, g_showPos.y, true);
    for (int i = 0; i < 3; ++i) g_help[i].Load("a21_wall", "set_" + std::to_string(i + 1));
}

void Control() {
    // No input is taken while hidden or sliding. Escape is handled first and ends the frame's
    // input.
    if (hidden || moving) return;
    if (_KEY_ESCAPE.IsReleased()) {
        OnBack();
        return;
    }
    const int help = HelpIndex();
    if (help >= 0) g_help[help].Update();
    if (g_back) g_back->Control();
    if (StateOf(currentSlot) == _W_RULES::kOpened) {
        if (g_set) g_set->Control();
        if (g_mode) g_mode->Control();
    }
    const hgeVector at = g_container->GetPosition();
    for (int slot = 0; slot < kSlots; ++slot) {
        if (slot == currentSlot) continue;
        Slot& s = g_slots[slot];
        // The hit area from a21_wall is placed at the container's position plus the slot's offset,
        // truncated to whole pixels.
        const bool hit = MouseInIntersect("a21_wall", "hero_slot", static_cast<int>(at.x + s.pos.x),
                                          static_cast<int>(at.y + s.pos.y));
        // Cover effects start only when the hover changes, not on every frame inside the slot.
        if (hit && !s.hovered) {
            s.hovered = true;
            s.cover->StartFx("w_hero_slot_cover_app");
        } else if (!hit && s.hovered) {
            s.hovered = false;
            s.cover->StartFx("w_hero_slot_cover_dis");
        }
        if (s.hovered && _KEY_MOUSE_LEFT.IsReleased()) {
            SelectSlot(slot);
            ChangeHero();
        }
    }
}

void Update() {
    // Only a running slide is finished here: a hide slide ends hidden, and a show slide ends
    // visible.
    if (!hidden && moving && IsNodeFxFinished(g_container)) {
        moving = false;
        if (g_hiding) hidden = true;
    }
}

void Render() {
    if (!g_active || hidden) return;
    p_engine::UpdateAndRenderNode(g_container);
    const int help = HelpIndex();
    if (help >= 0) g_help[help].Render();
}

void Show() {
    // hidden clears at once so the tube is drawn while it slides in.
    moving = true;
    g_hiding = hidden = false;
    _W_WALL::SlideTube(g_container, "w_tube_show", g_hidePos, g_showPos);
}

void Hide() {
    moving = true;
    g_hiding = true;
    // hidden stays false until Update sees the slide end, so the tube is drawn while it slides
    // out.
    hidden = false;
    _W_WALL::SlideTube(g_container, "w_tube_hide", g_showPos, g_hidePos);
}

void RefreshSlotAnim(int slot) {
    if (slot < 0 || slot >= kSlots || !g_slots[slot].anim) return;
    g_slots[slot].anim->SetVisible(_W_RULES::AnimVisible(StateOf(slot)));
}

void ChangeHero() {
    RefreshButtons();
    const int state = StateOf(currentSlot);
    switch (_W_RULES::PictureFor(state, pendingMedal)) {
        case _W_RULES::Picture::kClosedBack:
            HideGames(0);
            _W_PIC::Hide();
            _W_OPEN_HERO::Show();
            break;
        case _W_RULES::Picture::kJigsaw:
        case _W_RULES::Picture::kHiddenObject:
            _W_OPEN_HERO::Hide();
            _W_PIC::Hide();
            // The state also serves as the mini-game kind, both to keep it from HideGames and to
            // build it.
            HideGames(state);
            BuildWallMiniGame(state);
            break;
        case _W_RULES::Picture::kOpened:
            _W_OPEN_HERO::Hide();
            HideGames(0);
            _W_PIC::Show();
            break;
        case _W_RULES::Picture::kUnchanged:
            // kUnchanged leaves the picture area as it is and only plays the sound.
            p_engine::PlaySound("w_change_flash", -1000);
            break;
    }
}

void BeginMedalOpen(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    // pendingMedal is set before RefreshSlot so the slot takes its closed look.
    pendingMedal = true;
    pendingSlot = slot;
    RefreshSlot(slot);
    // Forced, so that the name shows the closed slot during the opening
    // whichever slot was current before.
    currentSlot = -1;
    SelectSlot(slot);
    ChangeHero();
}

void OnMedalOpened() {
    // This is cleared before RefreshSlot so the slot now shows its real state. pendingSlot keeps
    // its value.
    pendingMedal = false;
    const int tip = _W_RULES::MedalTip(pendingSlot);
    if (tip >= 0) _A8_TIPS::RequestTip(tip, 2);
    if (pendingSlot < 0 || pendingSlot >= kSlots) return;
    RefreshSlot(pendingSlot);
    currentSlot = -1;
    // The slot is reselected by force, as in BeginMedalOpen, but ChangeHero is not called.
    SelectSlot(pendingSlot);
}

void OnBack() { _TRANSITION::Start(_W_WALL::BackTransition()); }

void OnSet() { _W_MSG::Open(2); }

void OnMode(int index) { _W_WALL::wallpaperStyle = index; }

}  // namespace _W_TUBE_HERO
}  // namespace game
