/*
 * Runs the hidden-object game's side tube: four object slots laid out from config, found parts
 * flying into those slots, picking up and putting back completed objects, and a hint button with a
 * timed loading bar. All state lives in file-level globals. Open builds the node tree, and Show
 * and Reset clear the per-game state. Each frame, Update moves slides, flights, the waiting queue
 * and the hint bar forward, Control takes mouse and key input, and Render draws. FlyPart feeds
 * Launch. Arrive marks parts into their slots and raises completion, which Control then reads to
 * allow a pickup.
 */
#include "game/wall/w_tube_ispy.h"

#include <boost/format.hpp>
#include <deque>
#include <memory>
#include <utility>

#include "engine/p_core.h"
#include "engine/p_fx.h"
#include "engine/p_gui_button.h"
#include "engine/p_image_node.h"
#include "engine/p_input.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "engine/p_text_node.h"
#include "game/shell/cover_text.h"
#include "game/shell/game_config.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/hero_ids.h"
#include "game/shell/intersects.h"
#include "game/shell/key_bindings.h"
#include "game/shell/lua_text.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_state.h"
#include "game/wall/w_game_ispy.h"
#include "game/wall/w_game_ispy_rules.h"
#include "game/wall/w_msg.h"
#include "game/wall/w_tube_hero.h"
#include "game/wall/w_wall.h"
#include "game/windows/level/a8_tips.h"

namespace game {
namespace _W_TUBE_ISPY {

// True while the hint button may be used. OnHint clears it, UpdateHintBar sets it again once the
// loading time has passed, and Reset sets it back to true.
bool hintReady = true;
// Hints taken in this game. OnHint caps it at 9, and it chooses the loading time through
// HintLoadingMs.
int hintUses = 0;

namespace {
// One slot per object, indexed 0..3; config entries, intersect names and caption keys use s + 1.
constexpr int kSlots = 4;
// Flights that can be in the air at once; a part found while all of them are busy waits in
// g_waiting.
constexpr int kFlights = 10;
// Context id under which the wall queues tips; w_wall uses the same value.
constexpr int kWallContext = 2;
// Room kept between a caption and the tube's edges.
constexpr float kCaptionMargin = 8.0f;
// Hover-text group and intersect group of the tube, and the config global its settings come from.
const char* const kGroup = "a21_wall";
namespace G = _W_GAME_ISPY;

// One part in the air, going from its spy node to its slot. Phase 0 runs w_ispy_part_fly_1 and
// phase 1 runs w_ispy_part_fly_2 along the same path; when the second phase's fx ends, Update
// calls Arrive.
struct Flight {
    bool active = false;
    int object = 0, part = 0, phase = 0;
    p_engine::NodePtr node;
    hgeVector start, end;
};

// arrived has one flag per part; complete_ turns true once all of the object's parts have arrived;
// used comes from the game through SetSlotUsed and makes Control skip the slot; hovered lets the
// cover and uncover fx start only when the mouse enters or leaves.
struct SlotState {
    p_engine::NodePtr root, back, holder, done, object, complete;
    std::shared_ptr<p_engine::TextNode> count;
    hgeVector pos;
    bool arrived[_W_ISPY_RULES::kMaxParts] = {};
    bool complete_ = false, used = false, hovered = false;
};

// g_hidden turns true only when a hide slide finishes (in Update), so a hiding tube keeps drawing
// until it is out.
bool g_open = false, g_hideTarget = true, g_hidden = true, g_sliding = false;
int g_hero = -1;
std::string g_heroName;
hgeVector g_hidePos, g_showPos;
p_engine::NodePtr g_root, g_back, g_hintHolder;
p_engine::Gui::ButtonPtr g_abort, g_hint;
std::shared_ptr<p_engine::ImageNode> g_bar, g_fill;
// Full texture rect (x, y, w, h) of the fill sprite, taken in Reset; only the width is replaced to
// show progress.
float g_fillRect[4] = {0, 0, 0, 0};
int g_fullWidth = 0;
SlotState g_slots[kSlots];
Flight g_flights[kFlights];
// Parts found while every flight was taken; they fly as flights free up.
std::deque<std::pair<int, int>> g_waiting;
_COVERTEXT g_hover;
// Ten loading times from config, with 0 where an entry is missing.
std::vector<int> g_hintTimes;
int g_hintLoadingMs = 0, g_hintElapsedMs = 0;

// Absolute screen position of a node in the tube: its own position, plus the slot root's position
// when slot >= 0, plus the tube root's. Example: node (10, 5) in a slot root at (100, 40), tube at
// (900, 0) gives (1010, 45). A null node counts as (0, 0). slot must be -1 or 0..3, and Open must
// have built g_root.
hgeVector Abs(const p_engine::NodePtr& node, int slot) {
    hgeVector p = node ? node->GetPosition() : hgeVector(0, 0);
    if (slot >= 0) p = p + g_slots[slot].root->GetPosition();
    return p + g_root->GetPosition();
}

// Reads a21_wall.ispy_help_loading_time[1..10]. It always yields ten entries and uses 0 where the
// table or an entry is missing.
void ReadHintTimes() {
    g_hintTimes.clear();
    p_engine::Lua::StackValue wall = GameConfigState().GetGlobal("a21_wall");
    p_engine::Lua::StackValue list = wall.IsTable() ? wall.GetField("ispy_help_loading_time") : wall;
    for (int i = 1; i <= 10; ++i) g_hintTimes.push_back(list.IsTable() ? LuaToInt(list.GetIndex(i)) : 0);
}

// Takes the first idle flight. The start point is the spy node's position as it stands; the end
// point is the slot node's absolute position plus the slot object's offset.
void Launch(int object, int part) {
    for (Flight& f : g_flights) {
        if (f.active) continue;
        f.active = true;
        f.object = object;
        f.part = part;
        f.phase = 0;
        f.node = p_engine::GetNode("empty");
        const _W_ISPY_PART& p = G::parts[object][part];
        if (p.fly_node) f.node->AddChild(p.fly_node, false);
        f.node->StartFx("w_ispy_part_fly_1");
        f.start = p.spy_node ? p.spy_node->GetPosition() : hgeVector(0, 0);
        f.end = Abs(p.slot_node, object) + g_slots[object].object->GetPosition();
        if (const p_engine::FxPtr& fx = f.node->GetFx()) fx->StartFromTo(f.start.x, f.start.y, f.end.x, f.end.y);
        return;
    }
    // All ten flights are busy, so the part waits in order; Update launches waiting parts first
    // in, first out.
    g_waiting.emplace_back(object, part);
}

// Counts the arrived parts from scratch, so a second arrival of the same part does not count
// twice. The count text shows what is still missing; for example, 5 parts with 3 arrived shows 2.
void Arrive(Flight& f) {
    f.active = false;
    const int s = f.object, j = f.part;
    SlotState& slot = g_slots[s];
    slot.arrived[j] = true;
    if (G::parts[s][j].slot_node) G::parts[s][j].slot_node->StartFx("w_ispy_part_int_add");
    int n = 0;
    for (int m = 0; m < G::num_parts[s]; ++m) n += slot.arrived[m] ? 1 : 0;
    SetCount(s, G::num_parts[s] - n);
    GameLog((boost::format("- part(%1%, %2%)") % s % j).str());
    // The last part has landed: completion effects play at the slot object, the complete mark is
    // attached, the count fades out, and the slot's captions are removed and replaced by the
    // hero's slot caption alone.
    if (n == G::num_parts[s]) {
        slot.complete_ = true;
        const hgeVector p = Abs(slot.object, s);
        _W_WALL::EffectPool().AddAt("w_help_slot", "", p.x, p.y);
        _W_WALL::EffectPool().AddAt("w_ispy_full_fx", "", p.x, p.y);
        if (G::object_icons[s]) G::object_icons[s]->StartFx("w_ispy_object_full_app");
        slot.complete = p_engine::GetNode("w_ispy_slot_complete");
        slot.holder->AddChild(slot.complete, false);
        if (slot.count) slot.count->StartFx("w_ispy_slot_num_dis");
        RemoveSlotTexts(s);
        g_hover.Add((boost::format("slot_%1%_%2%") % g_heroName % (s + 1)).str());
        p_engine::PlaySound("w_ispy_full", -1000);
        GameLog((boost::format("--- object (%1%)") % s).str());
    }
    p_engine::PlaySound("w_ispy_placed", -1000);
}

// Runs only while a hint is loading. It adds the frame time, sizes the fill through FillWidth, and
// once HintReady says the time is up, it swaps the bar back to the button and the loading caption
// back to the ready one.
void UpdateHintBar(int frameMs) {
    if (hintReady) return;
    g_hintElapsedMs += frameMs;
    const int width = _W_ISPY_RULES::FillWidth(g_hintElapsedMs, g_hintLoadingMs, g_fullWidth);
    if (g_fill) g_fill->GetSprite().SetTextureRect(g_fillRect[0], g_fillRect[1], static_cast<float>(width), g_fillRect[3]);
    if (!_W_ISPY_RULES::HintReady(g_hintElapsedMs, g_hintLoadingMs)) return;
    hintReady = true;
    if (g_hint) g_hint->SetVisible(true);
    if (g_bar) g_bar->SetVisible(false);
    if (g_fill) g_fill->SetVisible(false);
    g_hover.Remove("help_loading");
    g_hover.Add("help_ready");
    _W_WALL::EffectPool().AddSimple("w_ispy_help_active_fx", "");
    p_engine::PlaySound("w_ispy_hint_active", -1000);
}
}  // namespace

// These accessors index g_slots directly, so slot must be 0..3.
p_engine::NodePtr& ObjectNode(int slot) { return g_slots[slot].object; }
p_engine::NodePtr& DoneMark(int slot) { return g_slots[slot].done; }
// Does nothing when the slot has no count text node.
void SetCount(int slot, int count) {
    if (g_slots[slot].count) g_slots[slot].count->SetText((boost::format("%1%") % count).str());
}
void SetSlotUsed(int slot) { g_slots[slot].used = true; }
void ClearHovered(int slot) { g_slots[slot].hovered = false; }
bool Complete(int slot) { return g_slots[slot].complete_; }
bool SlotUsed(int slot) { return g_slots[slot].used; }
int QueuedParts() { return static_cast<int>(g_waiting.size()); }

// Builds the tube once for each wall opening: root, back, abort button and hint holder, then four
// slots placed at a21_wall.ispy_slot_pos[s + 1] ({x, y}, or (0, 0) when absent). The tube starts
// hidden at its hide position. Reset then fills the hint holder, so it must run after g_hintHolder
// exists.
void Open() {
    g_open = true;
    g_hideTarget = g_hidden = true;
    g_sliding = false;
    g_hero = -1;
    g_heroName.clear();
    g_hidePos = _W_WALL::ConfigPoint("tube_hide_pos");
    g_showPos = _W_WALL::ConfigPoint("tube_show_pos");
    g_abort = GetButton("w_tube_ispy_abort");
    if (g_abort) g_abort->SetOnClick([](p_engine::Gui::Button*) { OnAbort(); });
    g_root = p_engine::GetNode("empty");
    g_back = p_engine::GetNode("w_tube_ispy_back");
    g_hintHolder = p_engine::GetNode("w_tube_ispy_hint_holder");
    g_root->AddChild(g_back, false);
    if (g_abort) g_root->AddChild(g_abort, false);
    g_root->AddChild(g_hintHolder, false);
    p_engine::Lua::StackValue wall = GameConfigState().GetGlobal("a21_wall");
    p_engine::Lua::StackValue list = wall.IsTable() ? wall.GetField("ispy_slot_pos") : wall;
    for (int s = 0; s < kSlots; ++s) {
        SlotState& slot = g_slots[s];
        // Drops any nodes and flags left over from an earlier opening.
        slot = SlotState();
        slot.root = p_engine::GetNode("empty");
        slot.back = p_engine::GetNode("w_tube_ispy_slot_back");
        slot.holder = p_engine::GetNode("empty");
        slot.count = GetTextNode("nt_w_tube_ispy_count");
        slot.done = p_engine::GetNode("w_ispy_slot_done");
        // The done mark starts transparent.
        slot.done->StartFx("noalpha");
        slot.root->AddChild(slot.back, false);
        if (slot.count) slot.root->AddChild(slot.count, false);
        slot.root->AddChild(slot.holder, false);
        slot.root->AddChild(slot.done, false);
        p_engine::Lua::StackValue p = list.IsTable() ? list.GetIndex(s + 1) : list;
        slot.pos = p.IsTable() ? hgeVector(static_cast<float>(p.GetIndex(1).ToNumber()),
                                           static_cast<float>(p.GetIndex(2).ToNumber()))
                               : hgeVector(0, 0);
        slot.root->SetPosition(slot.pos.x, slot.pos.y, true);
        g_root->AddChild(slot.root, false);
        slot.object = p_engine::GetNode("empty");
        slot.root->AddChild(slot.object, false);
    }
    g_root->SetPosition(g_hidePos.x, g_hidePos.y, true);
    Reset();
}

// Clears per-game state: flights off, queue empty, slot flags false, done marks transparent. Hover
// texts reload with the four slot_empty captions and help_ready. Hint counters go to zero, and the
// hint button, bar and fill are fetched again and reparented into the emptied holder, with the bar
// and fill hidden. Open and Show both call it.
void Reset() {
    // Flight nodes stay, but inactive flights are neither updated nor drawn.
    for (Flight& f : g_flights) f.active = false;
    g_waiting.clear();
    for (SlotState& slot : g_slots) {
        for (bool& a : slot.arrived) a = false;
        slot.complete_ = slot.used = slot.hovered = false;
        if (slot.done) slot.done->StartFx("noalpha");
    }
    g_hover.Load(kGroup);
    // One empty-slot caption for each of the four slots.
    for (int i = 1; i <= 4; ++i) g_hover.Add((boost::format("slot_empty_%1%") % i).str());
    g_hover.Add("help_ready");
    if (g_hintHolder) g_hintHolder->RemoveAllChildren(false);
    hintUses = 0;
    hintReady = true;
    ReadHintTimes();
    g_hintElapsedMs = 0;
    g_hintLoadingMs = 0;
    g_hint = GetButton("w_tube_ispy_hint");
    if (g_hint) g_hint->SetOnClick([](p_engine::Gui::Button*) { OnHint(); });
    g_bar = GetImageNode("w_tube_ispy_bar");
    g_fill = GetImageNode("w_tube_ispy_fill");
    if (g_fill) {
        g_fill->GetSprite().GetTextureRect(&g_fillRect[0], &g_fillRect[1], &g_fillRect[2], &g_fillRect[3]);
        // Bar width at full load, from the sprite's width.
        g_fullWidth = static_cast<int>(g_fillRect[2]);
    }
    if (g_hintHolder) {
        if (g_hint) g_hintHolder->AddChild(g_hint, false);
        if (g_bar) g_hintHolder->AddChild(g_bar, false);
        if (g_fill) g_hintHolder->AddChild(g_fill, false);
    }
    if (g_bar) g_bar->SetVisible(false);
    if (g_fill) g_fill->SetVisible(false);
}

// Starts the slide in and takes the hero from the hero tube's current slot; the name lookup is
// one-based. g_hidden turns false at once, so Update and Render run during the slide while
// g_sliding keeps Control out. Slot holders and objects are emptied of the previous game's nodes.
void Show() {
    g_sliding = true;
    g_hideTarget = false;
    g_hidden = false;
    _W_WALL::SlideTube(g_root, "w_tube_show", g_hidePos, g_showPos);
    g_hero = _W_TUBE_HERO::currentSlot;
    g_heroName = HeroNameByIndex(g_hero + 1);
    Reset();
    for (SlotState& slot : g_slots) {
        slot.holder->RemoveAllChildren(false);
        slot.object->RemoveAllChildren(false);
        if (slot.count) slot.count->StartFx("nofx");
        slot.object->StartFx("nofx");
    }
}

// g_hidden stays false until Update sees the slide end.
void Hide() {
    g_sliding = true;
    g_hideTarget = true;
    g_hidden = false;
    _W_WALL::SlideTube(g_root, "w_tube_hide", g_showPos, g_hidePos);
}

void FlyPart(int object, int part) { Launch(object, part); }

// Reloading the group without adding any caption leaves the tube with none.
void ClearHoverTexts() { g_hover.Load(kGroup); }

// Removes both the empty caption and the hero caption of a slot.
void RemoveSlotTexts(int object) {
    g_hover.Remove((boost::format("slot_empty_%1%") % (object + 1)).str());
    g_hover.Remove((boost::format("slot_%1%_%2%") % g_heroName % (object + 1)).str());
}

// Does nothing while hidden. A flight moves on only after its current fx ends: phase 0 starts the
// second leg plus a trail effect in TubePool, and phase 1 lands the part.
void Update() {
    if (g_hidden) return;
    if (g_sliding && IsNodeFxFinished(g_root)) {
        g_sliding = false;
        if (g_hideTarget) g_hidden = true;
    }
    for (Flight& f : g_flights) {
        if (!f.active || !IsNodeFxFinished(f.node)) continue;
        if (f.phase == 0) {
            f.phase = 1;
            f.node->StartFx("w_ispy_part_fly_2");
            if (const p_engine::FxPtr& fx = f.node->GetFx()) fx->StartFromTo(f.start.x, f.start.y, f.end.x, f.end.y);
            _W_WALL::TubePool().AddFromTo("w_ispy_part_fly_fx", "w_ispy_part_fly_2", f.start.x, f.start.y, f.end.x,
                                          f.end.y);
        } else {
            Arrive(f);
        }
    }
    // A waiting part takes a flight that has come free.
    while (!g_waiting.empty()) {
        // Without this check, Launch would put the part back at the end of the queue and the loop
        // would never end.
        bool free = false;
        for (const Flight& f : g_flights) free = free || !f.active;
        if (!free) break;
        const std::pair<int, int> next = g_waiting.front();
        g_waiting.pop_front();
        Launch(next.first, next.second);
    }
    // The hint bar advances by this frame's time, after the flights.
    UpdateHintBar(p_engine::GetFrameDeltaMs());
}

// Blocked while wall tips are queued and while the tube is hidden or sliding. While tip 108 shows,
// only slot 0 takes input; any other open tip blocks input entirely.
void Control() {
    if (_A8_TIPS::HasQueuedFor(kWallContext) || g_hidden || g_sliding) return;
    int onlySlot = -1;
    if (_A8_TIPS::IsShowing(108))
        onlySlot = 0;
    else if (_A8_TIPS::IsOpen())
        return;
    // Since other open tips have already returned, this is false only while tip 108 shows. Then
    // hover captions, Escape, abort and hint are off, and a carried object cannot be put down.
    const bool tipsQuiet = !_A8_TIPS::IsOpen();
    if (tipsQuiet) {
        g_hover.Update();
        if (!G::object_selected && _KEY_ESCAPE.IsReleased()) _W_MSG::Open(_W_MSG::kAbortHiddenObject);
        if (!G::object_selected && g_abort) g_abort->Control();
        // The hint button works only during a running game, outside the win sequence, once loaded,
        // and with empty hands.
        if (G::running && !G::win_running && hintReady && !G::object_selected && g_hint) g_hint->Control();
    }
    if (!G::object_selected) {
        for (int s = 0; s < kSlots; ++s) {
            if (onlySlot >= 0 && s != onlySlot) continue;
            SlotState& slot = g_slots[s];
            // Used slots ignore both hover and clicks.
            if (slot.used) continue;
            const bool hit = MouseInIntersect(kGroup, (boost::format("tube_ispy_slot_%1%") % (s + 1)).str(),
                                              kNoAnchor, kNoAnchor);
            if (hit) {
                if (!slot.hovered) {
                    slot.hovered = true;
                    if (slot.complete_) slot.object->StartFx("w_ispy_slot_object_cover");
                }
                // Clicking a complete slot picks up its object; during tip 108 that click closes
                // the tip and asks for tip 109.
                if (slot.complete_ && _KEY_MOUSE_LEFT.IsReleased()) {
                    if (_A8_TIPS::IsShowing(108)) {
                        _A8_TIPS::Close();
                        _A8_TIPS::RequestTip(109, kWallContext);
                    }
                    G::SelectObject(s);
                    p_engine::PlaySound("w_ispy_object_fromslot", -1000);
                    return;
                }
            } else if (slot.hovered) {
                slot.hovered = false;
                if (slot.complete_) slot.object->StartFx("w_ispy_slot_object_uncover");
            }
        }
        return;
    }
    if (!tipsQuiet) return;
    const int s = G::selected_object;
    const bool overOwn =
        MouseInIntersect(kGroup, (boost::format("tube_ispy_slot_%1%") % (s + 1)).str(), kNoAnchor, kNoAnchor);
    // A right click anywhere, or a left click over the object's own slot, puts the carried object
    // back.
    if ((overOwn && _KEY_MOUSE_LEFT.IsReleased()) || _KEY_MOUSE_RIGHT.IsReleased()) {
        G::DeselectObject();
        p_engine::PlaySound("w_ispy_object_toslot", -1000);
    }
}

// Draw order: the tube, the tube trail pool, the active flights, the carried object at the mouse,
// the win object during win steps, the game's hover texts while it runs, and last the tube
// captions kept inside the back.
void Render() {
    if (!g_open || g_hidden) return;
    p_engine::UpdateAndRenderNode(g_root);
    _W_WALL::TubePool().Update();
    for (const Flight& f : g_flights)
        if (f.active && f.node) p_engine::UpdateAndRenderNode(f.node);
    if (G::object_selected && G::carried) {
        const hgeVector mouse = p_engine::GetMousePos();
        G::carried->SetPosition(mouse.x, mouse.y, true);
        p_engine::UpdateAndRenderNode(G::carried);
    }
    if (G::win_running && G::win_step > 0 && !G::win_done && G::win_object)
        p_engine::UpdateAndRenderNode(G::win_object);
    if (G::running) G::HoverTexts().Render();
    // The tube's own captions (its slots, the hint) stay on the tube.
    g_hover.RenderOn(g_back, g_root->GetPosition().x, kCaptionMargin);
}

void OnAbort() { _W_MSG::Open(_W_MSG::kAbortHiddenObject); }

// Has the same guards as the button. The button gives way to the bar, with the fill restarted as a
// 2-pixel sliver. HintTarget then chooses a part, with an effect at its spy node, or an object,
// with effects at its hiding place and at its slot; in any other case only the sound and log run.
void OnHint() {
    if (!G::running || G::win_running || !hintReady) return;
    // Example: 8 becomes 9, and 9 stays 9.
    hintUses = hintUses + 1 > 9 ? 9 : hintUses + 1;
    g_hintLoadingMs = _W_ISPY_RULES::HintLoadingMs(g_hintTimes, hintUses);
    hintReady = false;
    g_hintElapsedMs = 0;
    if (g_hint) g_hint->SetVisible(false);
    if (g_bar) g_bar->SetVisible(true);
    if (g_fill) {
        g_fill->SetVisible(true);
        g_fill->GetSprite().SetTextureRect(g_fillRect[0], g_fillRect[1], 2, g_fillRect[3]);
    }
    g_hover.Remove("help_ready");
    g_hover.Add("help_loading");
    // Copies the slot flags into plain arrays for the rules.
    bool complete[kSlots], used[kSlots];
    for (int s = 0; s < kSlots; ++s) {
        complete[s] = g_slots[s].complete_;
        used[s] = g_slots[s].used;
    }
    const _W_ISPY_RULES::Hint h = _W_ISPY_RULES::HintTarget(G::RulesState(), complete, used);
    if (h.kind == _W_ISPY_RULES::Hint::kPart) {
        const p_engine::NodePtr& spy = G::parts[h.object][h.part].spy_node;
        const hgeVector p = spy ? spy->GetPosition() : hgeVector(0, 0);
        _W_WALL::EffectPool().AddAt("w_help_spy", "", p.x, p.y);
    } else if (h.kind == _W_ISPY_RULES::Hint::kObject) {
        const p_engine::NodePtr& before = G::hidden[h.place].before_node;
        const hgeVector p = before ? before->GetPosition() : hgeVector(0, 0);
        _W_WALL::EffectPool().AddAt("w_help_hidden", "", p.x, p.y);
        const hgeVector o = Abs(g_slots[h.object].object, h.object);
        _W_WALL::EffectPool().AddAt("w_help_slot", "", o.x, o.y);
    }
    p_engine::PlaySound("w_ispy_hint_use", -1000);
    GameLog("*** hint used ***");
}

}  // namespace _W_TUBE_ISPY
}  // namespace game
