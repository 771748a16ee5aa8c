/*
 * Runs the level's hero panel: slots that are charged by chips collected from the field and spent
 * by firing their hero's power. Init reads each slot's hero from the levels_hero row and its
 * rings, cursor and fire time from g_heroes, then builds the slot's node tree and its covers in
 * the shared panel.covers. A collected chip flies from the field to its slot (LaunchChip,
 * CheckArrivals), and AddChip fills the rings and raises the rank up to 3. Control handles hover,
 * click and cancel; Activate either fires at once or enters targeting until FireActiveHero.
 * EndFire starts a reset that brings the rank back to 0. The free functions below loop over
 * panel.slots.
 */
#include "game/level/g_int_hero.h"

#include <algorithm>
#include <optional>

#include <boost/format.hpp>

#include "engine/p_core.h"
#include "engine/p_cursor.h"
#include "engine/p_fx.h"
#include "engine/p_log.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "engine/p_texture.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_int_task.h"
#include "game/level/g_int_timer.h"
#include "game/level/g_int_view.h"
#include "game/level/g_level.h"
#include "game/level/level_tables.h"
#include "game/shell/entry.h"
#include "game/shell/game_config.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/hero_ids.h"
#include "game/shell/intersects.h"
#include "game/shell/key_bindings.h"
#include "game/shell/level_session.h"
#include "game/shell/lua_text.h"
#include "game/windows/level/a8_tips.h"

namespace game {
namespace _G_INT_HERO {

// The one panel; its slots and its cover group are shared by all the free functions.
Panel panel;

namespace {
constexpr const char* kSource = "g_int_hero.cpp";
constexpr const char* kCoverGroup = "g_heroes";
using p_engine::NodePtr;
using p_engine::Lua::StackValue;

std::string Format2(const char* format, const std::string& a, int b) {
    return (boost::format(format) % a % b).str();
}
std::string Format2(const char* format, int a, int b) { return (boost::format(format) % a % b).str(); }
std::string Numbered(const char* format, int n) { return (boost::format(format) % n).str(); }

// Flying chips live in the level's interface pool; CheckArrivals asks it when a flight is over.
_NODE_POOL_1000& Pool() { return _G_LEVEL::Level().interfacePool; }

NodePtr Make(const std::string& id) { return p_engine::GetNode(id); }

// g_heroes[hero], or nil.
StackValue HeroEntry(const std::string& hero) {
    // Returns the value itself when g_heroes is not a table, so callers check IsTable on the
    // result.
    StackValue heroes = GameConfigState().GetGlobal("g_heroes");
    if (!heroes.IsTable()) return heroes;
    return heroes.GetField(hero);
}

// A reminder timing of the g_heroes table itself.
int HeroesTiming(const char* key) {
    // Gives 0 when g_heroes is not a table, so the reminder timers then start with 0.
    StackValue heroes = GameConfigState().GetGlobal("g_heroes");
    return heroes.IsTable() ? LuaToInt(heroes.GetField(key)) : 0;
}

// The hero of a slot as `levels_hero` names it: an empty name when the row
// or its key holds neither a string nor a number.
std::string SlotHero(const std::optional<StackValue>& row, int i) {
    if (!row) return "";
    // Slot 0 reads "hero_1", slot 2 reads "hero_3".
    StackValue v = row->GetField(Numbered("hero_%1%", i + 1));
    // Only two Lua value types are taken; any other gives an empty name, and Init leaves the slot
    // unused.
    if (v.Type() != 3 && v.Type() != 4) return "";
    return LuaToText(v);
}

bool InViewMode() { return _G_INT_VIEW::viewMode; }

// The level clock stands still while the window has no focus or a tip is
// up, whatever a strike does.
bool ClockHeldElsewhere() { return InactiveFlag() || _A8_TIPS::IsOpen(); }
}  // namespace

// Set-up ------------------------------------------------------------------------

void _G_INT_HERO_SLOT::Init(int slotIndex, const std::string& name) {
    // Update, Control, Render, Show, Hide and Close do nothing for an unused slot, and the panel
    // functions skip it.
    used = true;
    index = slotIndex;
    hero = name;
    if (name.empty()) {
        used = false;
        return;
    }
    hero_index = HeroIndexByName(name);
    StackValue entry = HeroEntry(name);
    // Only hero indices 0..7 that have a g_heroes table are accepted.
    if (hero_index < 0 || hero_index > 7 || !entry.IsTable()) {
        // Without its entry the hero has no colour, no rings and no power.
        P_LOG(p_engine::LOG_ERROR, kSource,
              boost::format("hero [%1%] of slot %2% has no entry in [g_heroes]; the slot stays empty") % name %
                  (slotIndex + 1));
        used = false;
        return;
    }
    textures_id = LuaToInt(entry.GetField("textures_id"));
    // Loaded here and freed by Close, and only for used slots.
    p_engine::LoadTextureGroup(textures_id);
    rank = 0;
    count = 0;
    // collect[r] is the number of chips that fill ring r before the rank rises.
    StackValue c = entry.GetField("collect");
    for (int r = 0; r < kRings; ++r) {
        const int v = c.IsTable() ? LuaToInt(c.GetIndex(r + 1)) : 0;
        // A value of 15 becomes kFillImages and is logged. When collect is not a table, every ring
        // takes one chip and nothing is logged.
        collect[r] = std::clamp(v, 1, kFillImages);
        // A ring holds ten fill images; more would count past them. A value
        // the start left out was said then.
        if (v != collect[r] && c.IsTable() && !c.GetIndex(r + 1).IsNil())
            P_LOG(p_engine::LOG_ERROR, kSource,
                  boost::format("g_heroes.%1%.collect[%2%] = %3% is outside 1..%4%; %5% is used") % name % (r + 1) %
                      v % kFillImages % collect[r]);
    }
    chip = LuaToInt(entry.GetField("chip"));
    is_ready = LuaToBool(entry.GetField("is_ready"));
    ready_cursor = LuaToText(entry.GetField("ready_cursor"));
    fire_time = LuaToInt(entry.GetField("fire_time"));
    // Both reminder timers start stopped; AddChip starts them when a rank is gained.
    remind_start_timer.Finish();
    remind_cycle_timer.Finish();
    hidden = true;
    // Slot 0 uses pos_hide_hero_slot_1 and pos_show_hero_slot_1; Show and Hide move between the
    // two, and chips fly to pos_show.
    pos_hide = InterfacePoint(Numbered("pos_hide_hero_slot_%1%", slotIndex + 1));
    pos_show = InterfacePoint(Numbered("pos_show_hero_slot_%1%", slotIndex + 1));
    area = Numbered("hero_slot_%1%", slotIndex + 1);
    hovered = false;
    // The bindings are filled once: a key added at every level would pile up.
    if (click.Keys().empty()) click.AddKey(1);
    if (cancel.Keys().empty()) cancel.AddKey(2);
    active = false;
    firing = false;
    resetting = false;
    fire_stepped = false;
    // Four rank covers, e.g. "zeus_cover_0" to "zeus_cover_3", one for each rank 0..3;
    // ShowRankCover enables the one that matches the rank.
    for (int k = 0; k < 4; ++k) cover_rank[k] = name + "_cover_" + std::to_string(k);
    cover_click = name + "_click";
    cover_notarget = name + "_click_notarget";
    // All six covers share the slot's hit area.
    for (int k = 0; k < 4; ++k) panel.covers.SetNodeIntersect(kCoverGroup, cover_rank[k], area);
    panel.covers.SetNodeIntersect(kCoverGroup, cover_click, area);
    panel.covers.SetNodeIntersect(kCoverGroup, cover_notarget, area);
    ShowRankCover();

    // The node tree, in drawing order.
    root = Make("empty");
    back = Make("g_hero_back");
    ring = Make("g_hero_ring");
    root->AddChild(back, false);
    but_passive = Make("g_hero_" + name + "_but_passive");
    but_active = Make("g_hero_" + name + "_but_active");
    but_cover = Make("g_hero_but_cover");
    but_down = Make("g_hero_" + name + "_but_down");
    face = Make("g_hero_" + name + "_face");
    root->AddChild(but_passive, false);
    root->AddChild(but_active, false);
    root->AddChild(but_cover, false);
    root->AddChild(but_down, false);
    but_cover->StartFx("noalpha");
    but_down->StartFx("noalpha");
    but_active->StartFx("noalpha");
    for (int r = 0; r < kRings; ++r) {
        spot_passive[r] = Make(Numbered("g_hero_spot_passive_%1%", r + 1));
        spot_active[r] = Make(Numbered("g_hero_spot_active_%1%", r + 1));
        spot_active[r]->StartFx("noalpha");
    }
    root->AddChild(ring, false);
    // Only collect[r] fill images are made per ring; the other entries are reset, so ShowFill and
    // EndFire skip them instead of touching images left from an earlier level.
    for (int r = 0; r < kRings; ++r) {
        for (int n = 0; n < kFillImages; ++n) fill[r][n].reset();
        for (int n = 0; n < collect[r]; ++n) {
            fill[r][n] = Make(Format2("g_hero_fill_%1%_%2%", r + 1, n + 1));
            root->AddChild(fill[r][n], false);
            fill[r][n]->SetVisible(false);
        }
    }
    for (int r = 0; r < kRings; ++r) root->AddChild(spot_passive[r], false);
    for (int r = 0; r < kRings; ++r) root->AddChild(spot_active[r], false);
    root->AddChild(face, false);
    flychip = Make("g_int_hero_flychip_" + name);
    for (int r = 0; r < kRings; ++r) {
        reminder_proto[r] = Make(Numbered("g_hero_spot_reminder_%1%", r + 1));
        // Reminders, fire marks and rank effects start as empty holders; Update and AddChip swap
        // in a fresh duplicate of the matching prototype to play the animation again.
        reminder[r] = Make("empty");
        root->AddChild(reminder[r], false);
    }
    for (int r = 0; r < kRings; ++r) {
        fire_proto[r] = Make(Numbered("g_hero_spot_fire_%1%", r + 1));
        fire_mark[r] = Make("empty");
        root->AddChild(fire_mark[r], false);
    }
    for (int r = 0; r < kRings; ++r) {
        rank_proto[r] = Make(r == 0 ? "g_hero_rank_1_fx" : "g_hero_rank_23_fx");
        rank_fx[r] = Make("empty");
        rank_holder[r] = Make("empty");
        root->AddChild(rank_holder[r], false);
    }
    full_proto = Make("g_hero_rank_full_anim");
    full_fx = Make("empty");
    full_holder = Make("empty");
    root->AddChild(full_holder, false);
    done_proto = Make("g_hero_rank_done");
    done_fx = Make("empty");
    done_holder = Make("empty");
    root->AddChild(done_holder, false);
    for (int r = 0; r < kRings; ++r) root->AddChild(rank_fx[r], false);
    ShowFill();

    // No chip is in flight or waiting when the level starts.
    for (int i = 0; i < kFlights; ++i) {
        flight_active[i] = false;
        flight_id[i] = 0;
    }
    waiting = 0;
    pending = 0;
    root->StartFx("noalpha");
    chip_sound_lock = false;
    chip_sound_ms = 0;
    pressed = false;
}

void _G_INT_HERO_SLOT::Close() {
    // Only the texture group is released; the nodes stay until the next Init.
    if (used) p_engine::FreeTextureGroup(textures_id);
}

void _G_INT_HERO_SLOT::Show() {
    if (!used) return;
    hidden = false;
    root->StartFx("g_int_hero_show");
    // The move goes from the hidden to the shown point, and is set only when the fx was started.
    if (root->GetFx()) root->GetFx()->SetCoords(pos_hide.x, pos_hide.y, pos_show.x, pos_show.y, 2);
}

void _G_INT_HERO_SLOT::Hide() {
    if (!used) return;
    hidden = true;
    root->StartFx("g_int_hero_hide");
    if (root->GetFx()) root->GetFx()->SetCoords(pos_show.x, pos_show.y, pos_hide.x, pos_hide.y, 2);
}

void _G_INT_HERO_SLOT::Render() {
    if (used) p_engine::UpdateAndRenderNode(root);
}

// Whether fill image n of ring r (both 1-based) is visible. A full ring (r <= rank) shows only its
// last image, and the ring being filled shows image min(count, collect) once a chip has come;
// later rings show nothing. Example: collect {4, 6, 6}, rank 1, count 2 shows image 4 of ring 1,
// image 2 of ring 2, nothing of ring 3.
bool _G_INT_HERO_SLOT::FillShown(int r, int n) const {
    if (r < 1 || r > kRings || n < 1 || n > collect[r - 1]) return false;
    if (rank >= r) return n == collect[r - 1];
    if (rank == r - 1) return count > 0 && n == std::min(count, collect[r - 1]);
    return false;
}

void _G_INT_HERO_SLOT::ShowFill() {
    // Null entries past collect[r] are skipped.
    for (int r = 1; r <= kRings; ++r)
        for (int n = 1; n <= collect[r - 1]; ++n)
            if (fill[r - 1][n - 1]) fill[r - 1][n - 1]->SetVisible(FillShown(r, n));
}

void _G_INT_HERO_SLOT::ShowRankCover() {
    _COVERNODE_MANAGER& covers = panel.covers;
    // The rank is held to 0..3 to pick one of the four covers. The other rank covers and the click
    // and no-target covers are disabled first, so exactly one shows.
    const int shown = std::clamp(rank, 0, 3);
    for (int k = 0; k < 4; ++k)
        if (k != shown) covers.SetNodeEnabled(kCoverGroup, cover_rank[k], false);
    covers.SetNodeEnabled(kCoverGroup, cover_click, false);
    covers.SetNodeEnabled(kCoverGroup, cover_notarget, false);
    covers.SetNodeEnabled(kCoverGroup, cover_rank[shown], true);
}

// Shown when the slot is released after a click at rank 0.
void _G_INT_HERO_SLOT::ShowClickCover() {
    _COVERNODE_MANAGER& covers = panel.covers;
    for (const std::string& c : cover_rank) covers.SetNodeEnabled(kCoverGroup, c, false);
    covers.SetNodeEnabled(kCoverGroup, cover_notarget, false);
    covers.SetNodeEnabled(kCoverGroup, cover_click, true);
}

// Shown when Activate finds nothing for the hero to act on.
void _G_INT_HERO_SLOT::ShowNoTargetCover() {
    _COVERNODE_MANAGER& covers = panel.covers;
    for (const std::string& c : cover_rank) covers.SetNodeEnabled(kCoverGroup, c, false);
    covers.SetNodeEnabled(kCoverGroup, cover_click, false);
    covers.SetNodeEnabled(kCoverGroup, cover_notarget, true);
}

// No cover shows while the slot is targeting or firing.
void _G_INT_HERO_SLOT::DisableCovers() {
    _COVERNODE_MANAGER& covers = panel.covers;
    for (const std::string& c : cover_rank) covers.SetNodeEnabled(kCoverGroup, c, false);
    covers.SetNodeEnabled(kCoverGroup, cover_click, false);
    covers.SetNodeEnabled(kCoverGroup, cover_notarget, false);
}

// Charge -------------------------------------------------------------------------

int _G_INT_HERO_SLOT::FreeFlight() const {
    // The lowest free flight index, or -1 when all kFlights are in the air.
    for (int i = 0; i < kFlights; ++i)
        if (!flight_active[i]) return i;
    return -1;
}

void _G_INT_HERO_SLOT::Fly(int flight, float x, float y) {
    flight_active[flight] = true;
    // The chip's copy flies in the interface pool from the field point to pos_show; CheckArrivals
    // tests the id it returns.
    flight_id[flight] = Pool().AddCopyFromTo(flychip, "g_int_hero_flychip", x, y, pos_show.x, pos_show.y);
    // One flight sound per kChipSoundLockMs: Update lifts the lock after that many ms, so a burst
    // of chips plays the sound once.
    if (!chip_sound_lock) {
        p_engine::PlaySound("g_hero_chip_fly", -1);
        chip_sound_lock = true;
        chip_sound_ms = 0;
    }
}

bool _G_INT_HERO_SLOT::LaunchChip(float x, float y) {
    const int free = FreeFlight();
    // A free flight is used at once only while nobody waits, so a new chip never overtakes a
    // waiting one.
    if (free >= 0 && waiting == 0) {
        Fly(free, x, y);
        return true;
    }
    // Every flight is under way: the chip waits its turn, in order.
    if (waiting >= kWaitingChips) return false;
    waiting_x[waiting] = x;
    waiting_y[waiting] = y;
    ++waiting;
    return true;
}

void _G_INT_HERO_SLOT::CheckArrivals() {
    for (int i = 0; i < kFlights; ++i) {
        // A flight ends when its pool entry is gone, and each arrival counts as one chip.
        if (!flight_active[i] || !Pool().IsGone(flight_id[i])) continue;
        flight_active[i] = false;
        AddChip();
    }
    // Freed flights take the chips that waited, oldest first.
    int launched = 0;
    // Example: three chips waiting and two flights free: the first two start, the third moves to
    // the front, and waiting becomes 1.
    for (int free = FreeFlight(); launched < waiting && free >= 0; free = FreeFlight()) {
        Fly(free, waiting_x[launched], waiting_y[launched]);
        ++launched;
    }
    if (launched == 0) return;
    std::copy(waiting_x + launched, waiting_x + waiting, waiting_x);
    std::copy(waiting_y + launched, waiting_y + waiting, waiting_y);
    waiting -= launched;
}

void _G_INT_HERO_SLOT::AddChip() {
    // At rank 3 or during a reset the chip is kept as pending; Update feeds pending chips back one
    // per frame once the slot can take them, and EndFire drops them.
    if (rank == 3 || resetting) {
        ++pending;
        return;
    }
    ++count;
    // Example: with collect[0] = 4, chips 1 to 3 only pulse the button; the fourth raises the rank
    // to 1 and sets count back to 0.
    if (count < collect[rank]) {
        but_passive->StartFx("g_hero_but_passive_add");
        ShowFill();
        return;
    }
    const int r = rank;
    rank = r + 1;
    count = 0;
    // r is the ring just filled, so its active spot and rank effect appear.
    spot_active[r]->StartFx("g_hero_spot_active_app");
    rank_holder[r]->RemoveAllChildren(false);
    // The holder is emptied first so only the new duplicate plays.
    rank_fx[r] = rank_proto[r]->Duplicate(true);
    rank_holder[r]->AddChild(rank_fx[r], false);
    // The active button appears with the first rank only.
    if (rank == 1) but_active->StartFx("g_int_hero_active_app");
    // Each new rank restarts both reminder timers; rank 3 takes its own pause and also plays the
    // done effect.
    remind_start_timer.Start(HeroesTiming("remind_start_after_power"));
    if (rank == 3) {
        remind_cycle_timer.Start(HeroesTiming("remind_cycle_rank_max_pause"));
        done_holder->RemoveAllChildren(false);
        done_fx = done_proto->Duplicate(true);
        done_holder->AddChild(done_fx, false);
        p_engine::PlaySound("g_hero_rank_23", -1);
    } else {
        remind_cycle_timer.Start(HeroesTiming("remind_cycle_rank_normal_pause"));
        p_engine::PlaySound(rank == 1 ? "g_hero_rank_1" : "g_hero_rank_23", -1);
    }
    ShowFill();
}

bool _G_INT_HERO_SLOT::IsCollecting() const {
    // A slot is collecting while any chip is queued or flying.
    if (waiting > 0) return true;
    for (bool a : flight_active)
        if (a) return true;
    return false;
}

void _G_INT_HERO_SLOT::Update(int frameMs) {
    if (!used) return;
    if (chip_sound_lock) {
        chip_sound_ms += frameMs;
        // The lock lifts only once strictly more than kChipSoundLockMs have passed.
        if (chip_sound_ms > kChipSoundLockMs) chip_sound_lock = false;
    }
    // Fires once after a rank is gained: the fire mark of ring min(rank, 3) is replaced by a fresh
    // duplicate so that it plays again.
    if (remind_start_timer.running && remind_start_timer.Update(frameMs) && rank >= 1) {
        const int k = std::min(rank, 3) - 1;
        root->RemoveChild(fire_mark[k], false);
        fire_mark[k] = fire_proto[k]->Duplicate(true);
        root->AddChild(fire_mark[k], false);
    }
    // Runs only while the slot is shown, and Restart makes it repeat; each round replays the
    // reminder of every filled ring and, at rank 3, the full animation.
    if (remind_cycle_timer.running && !hidden && remind_cycle_timer.Update(frameMs)) {
        remind_cycle_timer.Restart();
        for (int i = 1; i <= rank && i <= kRings; ++i) {
            root->RemoveChild(reminder[i - 1], false);
            reminder[i - 1] = reminder_proto[i - 1]->Duplicate(true);
            root->AddChild(reminder[i - 1], false);
        }
        if (rank == 3) {
            full_holder->RemoveAllChildren(false);
            full_fx = full_proto->Duplicate(true);
            full_holder->AddChild(full_fx, false);
        }
    }
    // A strike whose input step did not run in this frame (a tip or a
    // pop-up holds the level's input) still runs out.
    if (firing && !fire_stepped) StepFire(frameMs);
    // Cleared every frame, so the strike is stepped again by the next Control or by the check
    // above.
    fire_stepped = false;
    // When the reset ends, the rank and the fill go back to empty and the rank-0 cover returns.
    if (resetting && reset_timer.Update(frameMs)) {
        rank = 0;
        count = 0;
        resetting = false;
        ShowFill();
        ShowRankCover();
    }
    CheckArrivals();
    // At most one pending chip a frame, and only below rank 3 outside a reset.
    if (rank < 3 && !resetting && pending > 0) {
        --pending;
        AddChip();
    }
}

// Input and firing ----------------------------------------------------------------

void _G_INT_HERO_SLOT::StepFire(int frameMs) {
    // Marks the strike as stepped for this frame so Update does not step it a second time.
    fire_stepped = true;
    if (firing && fire_timer.Update(frameMs)) EndFire();
}

void _G_INT_HERO_SLOT::Control() {
    // Nothing is done in view mode or during the reset after a strike.
    if (!used || InViewMode() || resetting) return;
    // The strike's time runs here, or in the frame step when this does not run.
    fire_stepped = true;
    // Hover and click count only while the slot is neither targeting nor firing, the level is idle
    // and the task is not completing.
    if (!active && !firing && _G_LEVEL::IsIdle() && !_G_INT_TASK::IsCompleting()) {
        const bool over = MouseInIntersect("g_int", area, -10000, -10000);
        // On entering, the rank cover shows; with a charge, the cover effect plays and the
        // reminders pause until leaving restarts them.
        if (over && !hovered) {
            hovered = true;
            ShowRankCover();
            if (rank > 0) {
                but_cover->StartFx("g_int_hero_cover1_app");
                remind_cycle_timer.Finish();
                p_engine::PlaySound("menu_cover", -1);
            }
        } else if (!over && hovered) {
            hovered = false;
            if (rank > 0) {
                but_cover->StartFx("g_int_hero_cover1_dis");
                remind_cycle_timer.Restart();
            }
        }
        // A press counts only when it starts over the slot, and pressed carries it to the release.
        if (click.IsPressed()) {
            if (hovered) {
                pressed = true;
                if (rank > 0) but_down->StartFx("g_int_hero_down_app");
            } else {
                pressed = false;
            }
        }
        if (click.IsReleased()) {
            // A release over the slot after a press there starts the power when charged and shows
            // the click cover at rank 0; the return skips the targeting and strike checks for this
            // frame.
            if (hovered && pressed) {
                if (rank > 0) {
                    p_engine::PlaySound("menu_up", -1);
                    Activate();
                } else {
                    ShowClickCover();
                }
                pressed = false;
                but_cover->StartFx("noalpha");
                but_down->StartFx("noalpha");
                return;
            }
            // A press on the slot released elsewhere is dropped without action.
            if (!hovered && pressed) {
                but_cover->StartFx("noalpha");
                but_down->StartFx("noalpha");
                pressed = false;
            }
        }
    }
    // While targeting, a click released over the slot or a release of the cancel binding leaves
    // targeting: the menu cursor returns, the field's targeting is cancelled and the rank is kept.
    if (active && ((click.IsReleased() && MouseInIntersect("g_int", area, -10000, -10000)) || cancel.IsReleased())) {
        p_engine::SelectCursor("cursor_menu");
        active = false;
        ShowRankCover();
        _G_GAMEFIELD::CancelHeroTargeting();
        remind_cycle_timer.Restart();
        but_active->StartFx("g_int_hero_active_app");
    }
    // The strike's time runs on the engine's frame time.
    if (firing) StepFire(p_engine::GetFrameDeltaMs());
}

void _G_INT_HERO_SLOT::Activate() {
    // Poseidon needs a stone and the cyclop a monolith or lock on the field; without one, the
    // no-target cover shows and the rank is kept.
    if ((hero == "poseidon" && !_G_GAMEFIELD::HasStone()) || (hero == "cyclop" && !_G_GAMEFIELD::HasMonolithOrLock())) {
        ShowNoTargetCover();
        return;
    }
    remind_cycle_timer.Finish();
    but_active->StartFx("nofx");
    // Heroes with is_ready enter targeting: FireHero runs now, and Fire waits for FireActiveHero.
    if (is_ready) {
        active = true;
        p_engine::SelectCursor(ready_cursor);
        DisableCovers();
        _G_GAMEFIELD::FireHero(hero, index, rank);
        return;
    }
    firing = true;
    // Other heroes fire at once; odysseus does not call FireHero and adds level time in Fire
    // instead.
    if (hero != "odysseus") _G_GAMEFIELD::FireHero(hero, index, rank);
    Fire();
}

void _G_INT_HERO_SLOT::Fire() {
    // After fire_time ms, StepFire calls EndFire.
    fire_timer.Start(fire_time);
    active = false;
    firing = true;
    p_engine::SelectCursor("cursor_menu");
    DisableCovers();
    _G_INT_TASK::AddProgress(10, 1, hero_index);
    if (hero == "odysseus") {
        // Odysseus passes its rank and its slot's point to the level timer.
        _G_INT_TIMER::AddTime(1, rank, pos_show.x, pos_show.y, index);
        p_engine::PlaySound("g_hero_odysseus_fire", -1);
    }
    if (hero == "zeus" && rank >= 1 && rank <= 3) p_engine::PlaySound(Numbered("g_hero_zeus_fire_%1%", rank), -1);
    GameLog(Format2("*** hero - %1% fire: %2% ***", hero, rank));
    // The level clock stays paused for the whole strike; EndFire lets it go.
    _G_INT_TIMER::paused = true;
}

void _G_INT_HERO_SLOT::EndFire() {
    firing = false;
    resetting = true;
    reset_timer.Start(kResetMs);
    // Chips that came in during the strike are dropped, and the charge starts from zero after the
    // reset.
    pending = 0;
    for (auto& ringImages : fill)
        for (NodePtr& n : ringImages)
            if (n) n->SetVisible(false);
    but_active->StartFx("g_int_hero_active_dis");
    but_cover->StartFx("noalpha");
    but_down->StartFx("noalpha");
    for (NodePtr& s : spot_active) s->StartFx("noalpha");
    // The clock resumes unless the window has lost focus or a tip is open.
    _G_INT_TIMER::paused = ClockHeldElsewhere();
}

// The panel -----------------------------------------------------------------------

bool CollectChip(int skin, float x, float y) {
    // Only the first used slot that takes this chip skin and is below rank 3 gets it; false when
    // no slot does or that slot's queue is full.
    for (_G_INT_HERO_SLOT& s : panel.slots)
        if (s.used && s.chip == skin && s.rank < 3) return s.LaunchChip(x, y);
    return false;
}

void FireActiveHero() {
    // Only the first targeting slot fires.
    for (_G_INT_HERO_SLOT& s : panel.slots)
        if (s.used && s.active) {
            s.Fire();
            return;
        }
}

std::pair<float, float> GetBusySlotPos() {
    for (const _G_INT_HERO_SLOT& s : panel.slots)
        if (s.used && s.IsBusy()) return {s.pos_show.x, s.pos_show.y};
    // {0, 0} when no slot is busy.
    return {0.0f, 0.0f};
}

// Takes the point and does nothing with it.
void NotifyBusySlot(float, float) {}

bool Init() {
    // loaded gates Render; the covers start disabled.
    panel.loaded = true;
    panel.covers.LoadGroup(kCoverGroup);
    panel.covers.SetEnabled(false);
    // Slots with no row or no hero name stay unused.
    const std::optional<StackValue> row = LevelTableRow("levels_hero");
    for (int i = 0; i < kSlots; ++i) panel.slots[i].Init(i, SlotHero(row, i));
    return true;
}

void Control() {
    if (InViewMode()) return;
    // The debug key calls AddPendingChip kDebugChips times on each used slot.
    if (_KEY_DEBUG_H_RIGHT.Fired())
        for (_G_INT_HERO_SLOT& s : panel.slots)
            if (s.used)
                for (int i = 0; i < kDebugChips; ++i) s.AddPendingChip();
    // The slots go first, then the cover manager updates with the covers they set.
    for (_G_INT_HERO_SLOT& s : panel.slots) s.Control();
    panel.covers.Update();
}

void Update() { Update(p_engine::GetFrameDeltaMs()); }

void Update(int frameMs) {
    for (_G_INT_HERO_SLOT& s : panel.slots) s.Update(frameMs);
}

void Render() {
    if (!panel.loaded) return;
    for (_G_INT_HERO_SLOT& s : panel.slots) s.Render();
    // The covers are drawn over every slot.
    panel.covers.Render();
}

void Show() {
    for (_G_INT_HERO_SLOT& s : panel.slots) s.Show();
}

void Hide() {
    for (_G_INT_HERO_SLOT& s : panel.slots) s.Hide();
}

// Only the texture groups are freed.
void Close() {
    for (_G_INT_HERO_SLOT& s : panel.slots) s.Close();
}

bool IsCollecting() {
    for (const _G_INT_HERO_SLOT& s : panel.slots)
        if (s.used && s.IsCollecting()) return true;
    return false;
}

bool IsPowerActive() {
    for (const _G_INT_HERO_SLOT& s : panel.slots)
        if (s.used && s.IsBusy()) return true;
    return false;
}

bool IsFiring() {
    for (const _G_INT_HERO_SLOT& s : panel.slots)
        if (s.used && s.firing) return true;
    return false;
}

LevelHeroSlotFact SlotFact(int slot) {
    LevelHeroSlotFact f;
    // An out-of-range or unused slot gives a default fact.
    if (slot < 0 || slot >= kSlots || !panel.slots[slot].used) return f;
    f.used = true;
    f.hero = panel.slots[slot].hero;
    f.rank = panel.slots[slot].rank;
    return f;
}

_COVERNODE_MANAGER& Covers() { return panel.covers; }

}  // namespace _G_INT_HERO
}  // namespace game
