/*
 * Runs the medal panel of a medal level. Init reads the level's `levels_med` row and the medal's
 * `g_interface` table, and builds the medal's nodes; with no row, `active` stays false and every
 * other call returns at once. During play, AddPart takes the piece that left the field and
 * UpdateDrop drops a pending piece once play is quiet. StartMedalShow starts a show that Update
 * moves through steps 0 to 4, and Control lets clicks skip parts of it. The last step opens the
 * level summary. Render draws the flying piece and the show, and Close frees the textures.
 */
#include "game/level/g_int_med.h"

#include <algorithm>
#include <optional>

#include <boost/format.hpp>

#include "engine/p_core.h"
#include "engine/p_fx.h"
#include "engine/p_log.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "engine/p_text_node.h"
#include "engine/p_texture.h"
#include "game/field/g_gamefield.h"
#include "game/level/level_tables.h"
#include "game/shell/game_config.h"
#include "game/shell/key_bindings.h"
#include "game/shell/level_session.h"
#include "game/shell/lua_text.h"
#include "game/windows/level/a7_levelsummary.h"

namespace game {
namespace _G_INT_MED {

// Node id of this level's piece on the field. It is built in Init from the medal name and the part
// number, and cleared when the level has no medal.
std::string pieceNodeId;
bool medalUnderWay = false;
bool partCollected = false;
bool active = false;
bool dropPending = false;

namespace {
constexpr const char* kSource = "g_int_med.cpp";
constexpr int kLayer = 101;
constexpr int kStartSoundDelayMs = 1000;
constexpr int kSummaryWaitMs = 100;
using p_engine::NodePtr;
using p_engine::Lua::StackValue;

// Fills the two placeholders of `format` with the medal name and a number. For example, name "x"
// and n 3 turn "g_med_%1%_%2%_add" into "g_med_x_3_add".
std::string Ids(const char* format, const std::string& name, int n) { return (boost::format(format) % name % n).str(); }

void SetText(const NodePtr& node, const std::string& text) {
    if (auto t = std::dynamic_pointer_cast<p_engine::TextNode>(node)) t->SetText(text);
}

void Draw(const NodePtr& node) {
    if (node) p_engine::UpdateAndRenderNode(node);
}

// A missing node, or a node with no FX, counts as finished, so the click checks never wait on it.
bool FxFinished(const NodePtr& node) { return !node || !node->GetFx() || node->GetFx()->IsFinished(); }

// The level's `levels_med` row; most levels have none, which is no fault.
StackValue MedalRow() {
    // When `levels_med` is not a table, it is returned as it is; callers test IsTable before they
    // read fields.
    StackValue table = GameConfigState().GetGlobal("levels_med");
    if (!table.IsTable()) return table;
    return table.GetField(_LEVEL_SESSION::levelId);
}

// Adds a pool node with its FX at the main node's place.
void AddAtMain(Record& P, const std::string& id) {
    // Pool entries start and end at the same point, the main node's position read now.
    const hgeVector at = P.main_node->GetPosition();
    P.pool.Add(id, id, true, false, at.x, at.y, 0.0f, 0.0f);
}
}  // namespace

Record& Panel() {
    // A single record lives for the program and is reused by every Init.
    static Record record;
    return record;
}

bool Init() {
    Record& P = Panel();
    active = true;
    partCollected = false;
    P.show_running = false;
    medalUnderWay = false;
    dropPending = false;
    // The left button is bound only once, so repeated Inits do not stack duplicate keys.
    if (P.click.Keys().empty()) P.click.AddKey(1);
    // Entries left from an earlier level are dropped before the pool is set to layer 101.
    P.pool.RemoveAll();
    P.pool.Reset(kLayer);
    const StackValue row = MedalRow();
    P.name = row.IsTable() ? LuaToText(row.GetField("name")) : "";
    // A level without a medal name is not an error: the panel stays inactive and Init still
    // reports success.
    if (P.name.empty()) {
        active = false;
        pieceNodeId.clear();
        return true;
    }
    medalUnderWay = true;
    // The drop wait starts only when the row gives the piece a cell; otherwise UpdateDrop returns
    // at once.
    dropPending = row.GetField("pos").IsTable();
    if (dropPending) P.drop_timer.Start(InterfaceInt("med_drop_time"));
    const int num = LuaToInt(row.GetField("num"));
    // The part number is kept within 0..kMaxPlacedParts because it indexes `placed`. For example,
    // num 25 becomes 20, and the clamp is logged.
    P.part_number = std::clamp(num, 0, kMaxPlacedParts);
    // The medal holds twenty placed parts; a part beyond them has no place.
    if (num != P.part_number)
        P_LOG(p_engine::LOG_ERROR, kSource,
              boost::format("levels_med.%1%.num = %2% is outside 0..%3%; %4% is used") % _LEVEL_SESSION::levelId %
                  num % kMaxPlacedParts % P.part_number);
    std::optional<StackValue> medal;
    if (auto t = InterfaceTable()) {
        StackValue m = t->GetField("med_" + P.name);
        if (m.IsTable()) medal = m;
    }
    if (!medal) P_LOG(p_engine::LOG_ERROR, kSource, boost::format("g_interface.med_%1% is missing") % P.name);
    // With no medal table, the texture group is -1, so nothing is loaded or freed, and num_parts
    // is 0.
    P.texture_group = medal ? LuaToInt(medal->GetField("textures_id")) : -1;
    P.num_parts = medal ? LuaToInt(medal->GetField("num_parts")) : 0;
    if (P.texture_group >= 0) p_engine::LoadTextureGroup(P.texture_group);

    pieceNodeId = Ids("g_med_%1%_%2%_gf", P.name, P.part_number);
    P.add_id = Ids("g_med_%1%_%2%_add", P.name, P.part_number);
    P.start_id = Ids("g_med_%1%_%2%_start", P.name, P.part_number);
    P.place_id = Ids("g_med_%1%_%2%_place", P.name, P.part_number);
    P.full_id = (boost::format("g_med_%1%_full") % P.name).str();

    P.main_node = p_engine::GetNode("g_med_main");
    P.ring_node = p_engine::GetNode("g_med_ring");
    // Nodes of an earlier level are released before the placed parts are added again.
    for (NodePtr& n : P.placed) n.reset();
    // Parts 0 to part_number-1 are already in the medal. The part being added now, `place_node`,
    // joins the medal only in the show.
    for (int i = 0; i < P.part_number; ++i) {
        P.placed[i] = p_engine::GetNode(Ids("g_med_%1%_%2%_place", P.name, i));
        P.main_node->AddChild(P.placed[i], false);
    }
    // The ring is added after the placed parts.
    P.main_node->AddChild(P.ring_node, false);
    P.add_node = p_engine::GetNode(P.add_id);
    P.place_node = p_engine::GetNode(P.place_id);
    P.full_node = p_engine::GetNode(P.full_id);
    // The new part completes the medal when it is the last one. For example, with num_parts 10,
    // part 9 completes it and part 8 does not. With num_parts 0, every part number counts as
    // completing.
    P.completes = P.part_number >= P.num_parts - 1;

    // Pair 0 holds the "close" texts for a part that does not finish the medal, and pair 1 holds
    // the texts of a completed medal.
    for (int k = 0; k < 2; ++k) {
        P.title_holder[k] = p_engine::GetNode("empty");
        P.title_text[k] = p_engine::GetNode("nt_g_med_title");
        P.title_holder[k]->AddChild(P.title_text[k], false);
        P.desc_text[k] = p_engine::GetNode("nt_g_med_desc");
    }
    P.continue_text = p_engine::GetNode("nt_g_med_continue");
    SetText(P.title_text[0], EngineText("g_med", "title_close"));
    SetText(P.desc_text[0], EngineText("g_med", "desc_close"));
    SetText(P.title_text[1], EngineText("g_med", "title_" + P.name));
    SetText(P.desc_text[1], EngineText("g_med", "desc_complete"));
    return true;
}

void AddPart(float x, float y) {
    if (!active) return;
    Record& P = Panel();
    partCollected = true;
    medalUnderWay = false;
    // A piece left of x 550 takes the "add_right" flight, and any other piece takes "add_left".
    P.add_node->StartFx(x < kAddSideX ? "g_med_add_right" : "g_med_add_left");
    P.add_node->SetPosition(x, y, true);
    p_engine::PlaySound("g_med_add", -1);
}

void StartMedalShow() {
    if (!active) return;
    Record& P = Panel();
    P.show_running = true;
    const p_engine::Fx look("g_med_start", p_engine::kFxNoCoord, p_engine::kFxNoCoord);
    const hgeVector p = look.GetPosition();
    const hgeVector e = InterfacePoint("med_back_end_pos");
    const hgeVector s = InterfacePoint("med_back_start_pos");
    const hgeVector place = P.place_node->GetPosition();
    // The start text flies from the position of the "g_med_start" FX to the new part's place,
    // shifted by the back end offset. Step 0 waits until this pool entry is gone.
    P.start_text_id = P.pool.Add(P.start_id, "g_med_start", true, true, p.x, p.y, e.x + place.x, e.y + place.y);
    P.main_node->StartFx("g_med_app");
    // The medal slides from the back start point to the back end point.
    if (P.main_node->GetFx()) P.main_node->GetFx()->SetCoords(s.x, s.y, e.x, e.y, 2);
    P.title_holder[0]->StartFx("g_med_title_close_app");
    P.desc_text[0]->StartFx("g_med_desc_close_app");
    // The complete and continue texts start hidden with "noalpha" and appear only in later steps.
    P.title_holder[1]->StartFx("noalpha");
    P.desc_text[1]->StartFx("noalpha");
    P.continue_text->StartFx("noalpha");
    p_engine::PlaySound("g_med_main_app", -1);
    // The start sound plays one second after the medal appears.
    _LEVEL_SESSION::DelayedCalls().Add([] { p_engine::PlaySound("g_med_start", -1); }, kStartSoundDelayMs);
    P.show_step = 0;
}

void UpdateDrop(bool levelIdle, int frameMs) {
    if (!active || !dropPending) return;
    Record& P = Panel();
    // The drop timer runs on every frame, busy or not, so the drop comes in the first idle frame
    // after the wait.
    const bool waited = P.drop_timer.Update(frameMs);
    if (!waited || !levelIdle) return;
    // Cleared before the drop so that the piece is dropped only once.
    dropPending = false;
    _G_GAMEFIELD::DropMedallion();
}

void Update() { Update(p_engine::GetFrameDeltaMs()); }

void Update(int frameMs) {
    Record& P = Panel();
    if (!active || !P.show_running) return;
    switch (P.show_step) {
        case 0: {
            // Step 0 ends when the start text's entry leaves the pool, either when it finishes or
            // when a click removes it in Control.
            if (!P.pool.IsGone(P.start_text_id)) return;
            P.show_step = 1;
            // The ring is taken out and added back after the place node, so it stays the last
            // child and is drawn over the new part.
            P.main_node->RemoveChild(P.ring_node, false);
            P.main_node->AddChild(P.place_node, false);
            P.main_node->StartFx("g_med_placed");
            if (P.completes) {
                P.step_timer.Start(InterfaceInt("med_start_time_startcomplete"));
                P.main_node->AddChild(P.full_node, false);
                P.full_node->StartFx("g_med_full_app");
                P.title_holder[0]->StartFx("g_med_title_close_change");
                P.title_holder[1]->StartFx("g_med_title_complete_app");
                P.desc_text[0]->StartFx("g_med_desc_close_change");
                P.desc_text[1]->StartFx("g_med_desc_complete_app");
                // The "player" medal shows no completion description.
                if (P.name == "player") SetText(P.desc_text[1], "");
                AddAtMain(P, "g_med_complete_main");
                p_engine::PlaySound("g_med_main_full", -1);
            } else {
                P.step_timer.Start(InterfaceInt("med_start_time_startpart"));
                AddAtMain(P, "g_med_part_place");
            }
            P.main_node->AddChild(P.ring_node, false);
            p_engine::PlaySound("g_med_land", -1);
            return;
        }
        case 1:
            // Step 1 is the landing pause, whose length depends on whether the medal is complete.
            // The continue text then appears.
            if (!P.step_timer.Update(frameMs)) return;
            P.show_step = 2;
            // Step 2 waits for the idle time, which a click can cut short.
            P.step_timer.Start(InterfaceInt("med_start_time_idle"));
            P.continue_text->StartFx("g_med_continue_app");
            return;
        case 2:
            if (!P.step_timer.Update(frameMs)) return;
            P.show_step = 3;
            P.step_timer.Start(InterfaceInt("med_start_time_dis"));
            P.main_node->StartFx("g_med_dis");
            if (P.completes) {
                P.title_holder[1]->StartFx("g_med_title_complete_dis");
                P.desc_text[1]->StartFx("g_med_desc_complete_dis");
            } else {
                P.title_holder[0]->StartFx("g_med_title_close_dis");
                P.desc_text[0]->StartFx("g_med_desc_close_dis");
            }
            P.continue_text->StartFx("g_med_continue_dis");
            p_engine::PlaySound("g_med_main_dis", -1);
            return;
        case 3:
            if (!P.step_timer.Update(frameMs)) return;
            // The end-of-level trophy checks belong here once trophies are kept.
            P.show_step = 4;
            // Step 4 waits a short 100 ms after the disappear FX before the summary opens.
            P.step_timer.Start(kSummaryWaitMs);
            return;
        case 4:
            if (!P.step_timer.Update(frameMs)) return;
            _A7_LEVELSUMMARY::Open();
            return;
        default: return;
    }
}

void Control() {
    if (!active) return;
    Record& P = Panel();
    // A debug key in "med" mode sends a piece from (512, 380). Because 512 is below 550, it takes
    // the right-side flight.
    if (_LEVEL_SESSION::levelMode == "med" && _KEY_DEBUG_A_RIGHT.Fired()) AddPart(512, 380);
    // Clicks act only during the show, once the medal's current FX has finished and the button is
    // released.
    if (!P.show_running || !FxFinished(P.main_node) || !P.click.IsReleased()) return;
    // In step 0, a click removes the start text and stops its sound, which lets Update move on. In
    // step 2, it ends the idle wait.
    if (P.show_step == 0) {
        P.pool.Remove(P.start_text_id);
        p_engine::StopSound("g_med_start", -1);
    } else if (P.show_step == 2) {
        P.step_timer.Finish();
    }
}

void Render() {
    Record& P = Panel();
    // Nothing is drawn before a piece has been collected or a show has started.
    if (!active || (!partCollected && !P.show_running)) return;
    if (partCollected) Draw(P.add_node);
    if (P.show_running) {
        Draw(P.title_holder[0]);
        Draw(P.title_holder[1]);
        Draw(P.desc_text[0]);
        Draw(P.desc_text[1]);
        Draw(P.continue_text);
        Draw(P.main_node);
    }
    // The pool is updated after the panel nodes, so its entries are drawn over them.
    P.pool.Update();
}

void Close() {
    if (!active) return;
    Record& P = Panel();
    // Skipped for -1, the value left when the medal table is missing.
    if (P.texture_group >= 0) p_engine::FreeTextureGroup(P.texture_group);
    P.pool.RemoveAll();
}

}  // namespace _G_INT_MED
}  // namespace game
