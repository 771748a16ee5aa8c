/*
 * Runs the city's inhabitants as a fixed array of _M_MAN records, filled by _M_MEN::Load from the
 * inhabitant script, plus one hover panel shared by all of them. A record becomes present in
 * AssignWork, then chooses a mode and walks its steps. LoadStep sets up the nodes, timers and
 * motion effect for a step, UpdateStep advances when StepOver reports the step over, and after the
 * last step a new mode is drawn by weight. Render queues the facing node, with the arrow or mood
 * icon, into the depth list. The _M_MEN functions loop over the first g_count records.
 */
#include "game/city/m_man.h"

#include <cmath>

#include <boost/format.hpp>

#include "engine/p_core.h"
#include "engine/p_input.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "engine/p_text_node.h"
#include "game/city/m_build.h"
#include "game/city/m_draw_list.h"
#include "game/city/m_houses.h"
#include "game/city/m_man_info.h"
#include "game/city/m_map.h"
#include "game/shell/game_time.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/intersects.h"
#include "game/shell/key_bindings.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"
#include "game/shell/typed_lookups.h"

namespace game {
namespace {

// Returned by reference when a record has no kind, so it needs static lifetime.
const std::string kEmpty;

// Each record's kind and current pointers point into g_script, which is why Load and Unload
// re-init or reset every record whenever they replace it.
ManScript g_script;
_M_MAN g_men[kMaxMen];
int g_count = 0;

// The hover panel: side 0 right of the mouse, side 1 left of it.
p_engine::NodePtr g_panel[2];
std::shared_ptr<p_engine::TextNode> g_panelText[2];
bool g_panelShown = false;
bool g_panelLeaving = false;
int g_panelSide = 0;
// Holds the Kind() of the inhabitant whose panel is up, so only that inhabitant can dismiss it.
std::string g_panelName;

// Looks up texts.man[kind][key] in the engine's Lua state and gives "" when any level is missing.
std::string ManText(const std::string& kind, const std::string& key) {
    p_engine::Lua::State* engine = p_engine::Lua::GetEngineLuaState();
    if (!engine) return "";
    const p_engine::Lua::StackValue texts = engine->GetGlobal("texts");
    if (!texts.IsTable()) return "";
    const p_engine::Lua::StackValue man = texts.GetField("man");
    if (!man.IsTable()) return "";
    const p_engine::Lua::StackValue k = man.GetField(kind);
    return k.IsTable() ? LuaToText(k.GetField(key)) : "";
}

// Tells a missing key apart from one whose text is empty.
bool ManTextPresent(const std::string& kind, const std::string& key) {
    p_engine::Lua::State* engine = p_engine::Lua::GetEngineLuaState();
    if (!engine) return false;
    const p_engine::Lua::StackValue texts = engine->GetGlobal("texts");
    if (!texts.IsTable() || !texts.GetField("man").IsTable()) return false;
    const p_engine::Lua::StackValue k = texts.GetField("man").GetField(kind);
    return k.IsTable() && !k.GetField(key).IsNil();
}

int RandomIn(const int range[2]) { return RandomInt(range[0], range[1]); }

// Both facing nodes stay at the same spot, so a change of facing never jumps.
void PlaceBoth(p_engine::NodePtr nodes[2], hgeVector p) {
    for (int i = 0; i < 2; ++i)
        if (nodes[i]) nodes[i]->SetPosition(p.x, p.y, true);
}

// A custom Z shifts the depth row: a node at y 300 with customZ -20 sorts in row 280.
void AddNode(const p_engine::NodePtr& node, const ManKind& kind) {
    if (kind.hasCustomZ)
        DrawList().AddToRow(node, static_cast<int>(node->GetPosition().y) + kind.customZ);
    else
        DrawList().AddByY(node);
}

// These kinds and types can still take the hover, but a click does not open the info window for
// them.
bool IsUnclickable(const _M_MAN& man) {
    static const char* const kHorses[] = {"man_stable_horse_1", "man_other_horse_1", "man_other_horse_2",
                                          "man_other_horse_3",  "man_other_horse_4", "man_other_horse_5"};
    for (const char* h : kHorses)
        if (man.Kind() == h) return true;
    return man.ManType() == "specstadium" || man.ManType() == "spectheatre";
}

}  // namespace

const std::string& _M_MAN::Kind() const { return kind ? kind->id : kEmpty; }
const std::string& _M_MAN::ManType() const { return kind ? kind->manType : kEmpty; }

// Taken from the node of the current facing, or (0, 0) when that node is null.
hgeVector _M_MAN::Position() const {
    const p_engine::NodePtr& n = step_nodes[facing];
    return n ? n->GetPosition() : hgeVector(0, 0);
}

// Starts with every mode allowed and placeholder nodes at a random start point, and stays absent.
// The icon timer starts at a random offset within its period, so inhabitants do not show icons in
// step.
void _M_MAN::Init(const ManKind& manKind, int coverTextTime, const int iconTime[2]) {
    *this = _M_MAN();
    kind = &manKind;
    mode_allowed.assign(manKind.modes.size(), true);
    step_nodes[0] = p_engine::GetNode("noimage");
    step_nodes[1] = p_engine::GetNode("noimage");
    const float* r = manKind.startRect;
    PlaceBoth(step_nodes, RandomPointInRect(r[0], r[1], r[2], r[3]));
    name = ManText(manKind.id, "name");
    icon = p_engine::GetNode("noimage");
    icon_holder = p_engine::GetNode("noimage");
    icon_holder->AddChild(icon, true);
    arrow = p_engine::GetNode("m_man_icon_arrow");
    icon_period = RandomInt(iconTime[0], iconTime[1]);
    icon_timer = RandomInt(0, icon_period);
    covertext_time = coverTextTime;
    has_action_all = ManTextPresent(manKind.id, "action_mode_all");
    if (has_action_all) action_all = ManText(manKind.id, "action_mode_all");
}

// An absent kind leaves the current mode and nodes as they are. An inhabitant already present only
// recounts its mood. A newly present one filters its modes, moves to a fresh start point and takes
// mode 0.
void _M_MAN::AssignWork(const CityFacts& facts) {
    if (!kind) return;
    icon_shown = false;
    if (!PresenceHolds(kind->presence, facts)) {
        present = false;
        return;
    }
    if (present) {
        CountMood();
        return;
    }
    present = true;
    for (size_t m = 0; m < kind->modes.size(); ++m) mode_allowed[m] = ModeAllowed(kind->modes[m], facts);
    const float* r = kind->startRect;
    PlaceBoth(step_nodes, RandomPointInRect(r[0], r[1], r[2], r[3]));
    ChooseMode(0);
    CountMood();
}

// Clearing present forces AssignWork down the fresh-entry path.
void _M_MAN::Restart(const CityFacts& facts) {
    present = false;
    has_mode = false;
    AssignWork(facts);
}

// Request 0 with an entry mode plays the entry under key "mode_0". Any other request only sets a
// fallback that a non-negative weighted choice overrides. An out-of-range result becomes 0, and
// keys are one-based, so mode 2 reads "mode_3".
void _M_MAN::ChooseMode(int requested) {
    has_mode = true;
    if (requested == 0 && kind->hasEntryMode) {
        mode = 0;
        mode_key = "mode_0";
        current = &kind->entry;
    } else {
        if (requested >= 0) mode = requested;
        const int r = RandomInt(0, WeightTotal(kind->weights, mode_allowed));
        const int chosen = ChooseWeighted(kind->weights, mode_allowed, r);
        if (chosen >= 0) mode = chosen;
        if (mode < 0 || mode >= static_cast<int>(kind->modes.size())) mode = 0;
        mode_key = (boost::format("mode_%1%") % (mode + 1)).str();
        current = &kind->modes[mode];
    }
    step = 0;
    step_count = static_cast<int>(current->steps.size());
    action_text = has_action_all ? action_all : ManText(kind->id, "action_" + mode_key);
    LoadStep();
}

void _M_MAN::LoadStep() {
    const ManStep& s = current->steps[step];
    step_type = s.type;
    drawn = true;
    auto replaceNodes = [&] {
        for (int i = 0; i < 2; ++i) step_nodes[i] = p_engine::GetNode(s.node[i]);
    };
    // The position is read before replaceNodes, so the new nodes are placed where the old ones
    // stood.
    const hgeVector p = Position();
    switch (s.type) {
        case StepType::kNoDraw:
            drawn = false;
            pause_time = RandomIn(s.range);
            elapsed = 0;
            break;
        case StepType::kPause:
            pause_time = RandomIn(s.range);
            elapsed = 0;
            break;
        // Move steps only replace the nodes; Render positions them from step_fx every frame.
        case StepType::kMove:
            step_fx.Start(s.fx, p_engine::kFxNoCoord, p_engine::kFxNoCoord);
            replaceNodes();
            break;
        case StepType::kStayAnim:
            replaceNodes();
            PlaceBoth(step_nodes, p);
            stay_time = RandomIn(s.range);
            elapsed = 0;
            dirx = s.dirx;
            break;
        case StepType::kGoto: {
            for (int i = 0; i < 4; ++i) dest_rect[i] = s.dest[i];
            step_fx.Start(s.fx, p_engine::kFxNoCoord, p_engine::kFxNoCoord);
            const hgeVector t = RandomPointInRect(dest_rect[0], dest_rect[1], dest_rect[2], dest_rect[3]);
            step_fx.StartFromTo(p.x, p.y, t.x, t.y);
            replaceNodes();
            PlaceBoth(step_nodes, p);
            break;
        }
        // The walk target comes from dest_rect as the most recent goto step left it, not from this
        // step's data.
        case StepType::kStayFx: {
            replaceNodes();
            PlaceBoth(step_nodes, p);
            step_fx.Start(s.fx, p_engine::kFxNoCoord, p_engine::kFxNoCoord);
            const hgeVector t = RandomPointInRect(dest_rect[0], dest_rect[1], dest_rect[2], dest_rect[3]);
            step_fx.StartFromTo(p.x, p.y, t.x, t.y);
            stay_time = RandomIn(s.range);
            elapsed = 0;
            dirx = s.dirx;
            break;
        }
    }
}

// Effect steps advance their motion here. No-draw and pause steps time against pause_time and the
// rest against stay_time, and StepOver decides the end.
void _M_MAN::UpdateStep() {
    const int dt = p_engine::GetFrameDeltaMs();
    const bool fx = step_type == StepType::kMove || step_type == StepType::kGoto || step_type == StepType::kStayFx;
    if (fx) step_fx.Update(-1);
    const int time = step_type == StepType::kNoDraw || step_type == StepType::kPause ? pause_time : stay_time;
    if (!StepOver(step_type, elapsed, time, dt, step_fx.IsFinished())) return;
    ++step;
    if (step < step_count)
        LoadStep();
    else
        ChooseMode(-1);
}

// While an icon is up, the timer waits for its effect to end (or for it to have none). After that
// the timer counts again, and once past icon_period it restarts. An icon appears then only if
// fewer than iconsAllowed are already showing.
void _M_MAN::Update(int iconsShowing, int iconsAllowed) {
    if (!present) return;
    UpdateStep();
    if (icon_shown) {
        const p_engine::FxPtr& fx = icon ? icon->GetFx() : p_engine::FxPtr();
        if (!fx || fx->IsFinished()) {
            icon_shown = false;
            icon_timer = 0;
        }
        return;
    }
    icon_timer += p_engine::GetFrameDeltaMs();
    if (icon_timer <= icon_period) return;
    icon_timer = 0;
    if (iconsShowing < iconsAllowed) {
        icon_shown = true;
        icon->StartFx("m_man_icon_show");
    }
}

void _M_MAN::Render() {
    if (step_type == StepType::kNoDraw) return;
    const p_engine::NodePtr& node = step_nodes[facing];
    alpha = 255;
    switch (step_type) {
        case StepType::kMove:
        case StepType::kGoto: {
            alpha = step_fx.GetAlpha();
            // The motion angle is converted from radians to degrees for FacingFromAngle.
            const double d = step_fx.GetMotionAngle() * 180.0 / M_PI;
            facing = FacingFromAngle(d);
            const p_engine::NodePtr& n = step_nodes[facing];
            const hgeVector p = step_fx.GetPosition();
            if (n) {
                n->SetColor(1, 1, 1, alpha / 255.f);
                n->SetPosition(p.x, p.y, true);
                // Both nodes stand where the walk is, so the next step starts there.
                step_nodes[1 - facing]->SetPosition(p.x, p.y, true);
                AddNode(n, *kind);
            }
            break;
        }
        case StepType::kStayAnim:
            facing = FacingToward(dirx, node->GetPosition().x);
            AddNode(step_nodes[facing], *kind);
            break;
        case StepType::kStayFx:
            alpha = step_fx.GetAlpha();
            facing = FacingToward(dirx, node->GetPosition().x);
            step_nodes[facing]->SetColor(1, 1, 1, alpha / 255.f);
            AddNode(step_nodes[facing], *kind);
            break;
        default:
            AddNode(node, *kind);
            break;
    }
    // The selection arrow wins over the mood icon. Either mark is drawn at the inhabitant with its
    // alpha.
    const p_engine::NodePtr& mark = selected ? arrow : (icon_shown ? icon_holder : p_engine::NodePtr());
    if (!mark) return;
    const hgeVector p = Position();
    mark->SetPosition(p.x, p.y, true);
    mark->SetColor(1, 1, 1, alpha / 255.f);
    AddNode(mark, *kind);
}

void _M_MAN::RenderIfPresent() {
    if (present) Render();
}

// The three levels come from _M_MAP::power[3..5], and RandomInt is passed as the rule's random
// source. The old icon is detached before the new one is hung under icon_holder.
void _M_MAN::CountMood() {
    if (!present || !kind) return;
    MoodInput in;
    in.manType = kind->manType;
    in.allBalanced = _M_MAP::all_balanced;
    for (int r = 0; r < 3; ++r) in.levels[r] = _M_MAP::power[3 + r];
    for (int i = 0; i < kManBuildSlots; ++i) in.isMapBuild[i] = Profile().is_map_build[i];
    const MoodResult out = CountMoodRule(in, [](int n) { return RandomInt(0, n); });
    happy = out.happy;
    mood = out.mood;
    prop_text = EngineText("man_prop_texts", out.textId);
    if (icon) icon_holder->RemoveChild(icon, false);
    icon = p_engine::GetNode(out.iconId);
    icon_holder->AddChild(icon, true);
}

void _M_MAN::Control() {
    if (!present) return;
    bool hovered = false;
    if (has_mode && drawn) {
        const hgeVector p = Position();
        if (!_M_MAP::hover_taken &&
            MouseInIntersect("map", "man", static_cast<int>(p.x), static_cast<int>(p.y))) {
            _M_MAP::hover_taken = true;
            hovered = true;
        }
    }
    // A click needs this step's hover, a clickable kind, a released left button and an info window
    // that is not mid-appearance. Mood 0 or -1 shows the "_h" face and any other mood the "_u"
    // face.
    if (hovered && !IsUnclickable(*this) && _KEY_MOUSE_LEFT.IsReleased() && !_M_MAN_INFO::IsAppearing()) {
        _M_MAN_INFO::Open();
        _M_MAN_INFO::Show(name, action_text, prop_text,
                          kind->faceNode + (mood == 0 || mood == -1 ? "_h" : "_u"));
        selected = true;
        icon_shown = false;
        GameLog((boost::format("+++ CLICK MAN: name = %1% +++") % name).str());
        const int v = RandomInt(0, 5) + 1;
        p_engine::PlaySound((boost::format(ManType() == "woman" ? "woman_click_%1%" : "man_click_%1%") % v).str(),
                            -1000);
        return;
    }
    // Any frame without hover restarts the count, so the panel needs unbroken hover. With
    // covertext_time 800 and 16 ms frames, it appears on the 51st frame, at 816 ms.
    if (!hovered) cover_timer = 0;
    if (g_panelShown && g_panelName == Kind() && cover_shown && !hovered) {
        cover_shown = false;
        g_panelLeaving = true;
        if (g_panel[g_panelSide]) g_panel[g_panelSide]->StartFx("m_covertext_man_dis");
    }
    if (!g_panelShown && !cover_shown && hovered && _M_MAP::CaptionsShown()) {
        cover_timer += p_engine::GetFrameDeltaMs();
        if (cover_timer > covertext_time) {
            cover_timer = 0;
            cover_shown = true;
            g_panelShown = true;
            g_panelLeaving = false;
            g_panelName = Kind();
            // A mouse at or past mid-screen picks side 0. With width 1024, x 600 gives side 0.
            g_panelSide = p_engine::GetMousePos().x >= p_engine::Settings().screenWidth / 2 ? 0 : 1;
            if (g_panelText[g_panelSide]) g_panelText[g_panelSide]->SetText(name);
            if (g_panel[g_panelSide]) g_panel[g_panelSide]->StartFx("m_covertext_man_app");
            p_engine::PlaySound("city_covertext_app", -1000);
        }
    }
    // While this inhabitant's panel is up, the house and city hover texts are held reset, so only
    // the panel shows.
    if (cover_shown) {
        CityHouses().hover_texts.Reset();
        _M_MAP::CoverTexts().Reset();
    }
}

namespace _M_MEN {

// Reads CityHouses().house_count, so the houses must be initialised first. If the script fails to
// run, g_script stays empty and no inhabitants exist.
void Load() {
    g_script = ManScript();
    g_count = 0;
    g_panelShown = g_panelLeaving = false;
    p_engine::Lua::State* engine = p_engine::Lua::GetEngineLuaState();
    const std::string dir = engine ? LuaToText(engine->GetGlobal("dir_gamedata")) : "";
    // The records keep plain copies; the script's state is not needed after.
    p_engine::Lua::State state;
    if (state.DoFile(dir + "m_map\\m_man.lua") == 0) g_script = ReadManScript(state, CityHouses().house_count);
    g_count = static_cast<int>(g_script.men.size());
    for (int i = 0; i < g_count; ++i) g_men[i].Init(g_script.men[i], g_script.coverTextTime, g_script.iconTime);
    // Records past the script's count are reset, so none keeps pointers into the old g_script.
    for (int i = g_count; i < kMaxMen; ++i) g_men[i] = _M_MAN();
    const char* panels[2] = {"m_covertext_man_right", "m_covertext_man_left"};
    const char* texts[2] = {"nt_m_covertext_man1_right", "nt_m_covertext_man1_left"};
    for (int s = 0; s < 2; ++s) {
        g_panel[s] = p_engine::GetNode(panels[s]);
        g_panelText[s] = GetTextNode(texts[s]);
        if (g_panel[s] && g_panelText[s]) g_panel[s]->AddChild(g_panelText[s], false);
    }
}

void Unload() {
    g_script = ManScript();
    for (int i = 0; i < kMaxMen; ++i) g_men[i] = _M_MAN();
    g_count = 0;
    for (int s = 0; s < 2; ++s) {
        g_panel[s].reset();
        g_panelText[s].reset();
    }
    g_panelShown = g_panelLeaving = false;
    g_panelSide = 0;
    g_panelName.clear();
}

int Count() { return g_count; }
// The index is not checked; callers keep it below Count().
_M_MAN& Man(int index) { return g_men[index]; }
const ManScript& Script() { return g_script; }

CityFacts Facts() {
    CityFacts f;
    for (int i = 0; i < kBuildSlots; ++i) {
        f.built[i] = BuildSlot(i).built;
        f.work[i] = BuildSlot(i).work;
    }
    const _M_HOUSES& h = CityHouses();
    f.houseCount = h.house_count;
    for (int i = 0; i < h.house_count; ++i) f.houseShown[i] = h.shown[i];
    f.men = _M_MAP::menTotal;
    f.working = _M_MAP::workingMen;
    f.free = _M_MAP::freeMen;
    return f;
}

// The inhabitants draw from the city's stream also when the level's win or
// the new-men window reassigns them, so the levels' draws stay their own.
void AssignAll() {
    p_engine::RandomStreamScope randoms(_M_MAP::Randoms());
    const CityFacts f = Facts();
    for (int i = 0; i < g_count; ++i) g_men[i].AssignWork(f);
}

void RestartAll() {
    p_engine::RandomStreamScope randoms(_M_MAP::Randoms());
    const CityFacts f = Facts();
    for (int i = 0; i < g_count; ++i) g_men[i].Restart(f);
}

// The mood rule draws randoms, so these draws also come from the city's stream.
void CountMoodAll() {
    p_engine::RandomStreamScope randoms(_M_MAP::Randoms());
    for (int i = 0; i < g_count; ++i) g_men[i].CountMood();
}

int Present() {
    int n = 0;
    for (int i = 0; i < g_count; ++i) n += g_men[i].present ? 1 : 0;
    return n;
}

int IconsShowing() {
    int n = 0;
    for (int i = 0; i < g_count; ++i) n += g_men[i].icon_shown ? 1 : 0;
    return n;
}

void UpdateAll() {
    // Counted once before the loop, so icons that start during this pass do not change the limit
    // others see.
    const int showing = IconsShowing();
    for (int i = 0; i < g_count; ++i) g_men[i].Update(showing, _M_MAP::icons_allowed);
}

void RenderAll() {
    for (int i = 0; i < g_count; ++i) g_men[i].RenderIfPresent();
}

void ControlAll() {
    for (int i = 0; i < g_count; ++i) g_men[i].Control();
}

void RenderPanel() {
    if (!g_panelShown) return;
    const p_engine::NodePtr& panel = g_panel[g_panelSide];
    if (!panel) return;
    // Gone once its leaving effect has ended.
    const p_engine::FxPtr& fx = panel->GetFx();
    // A leaving panel stays drawn until its effect ends, or at once if it has no effect.
    if (g_panelLeaving && (!fx || fx->IsFinished())) {
        g_panelShown = g_panelLeaving = false;
        return;
    }
    const hgeVector m = p_engine::GetMousePos();
    panel->SetPosition(m.x, m.y, false);
    p_engine::UpdateAndRenderNode(panel);
}

// Hides the panel at once, with no leaving effect.
void ResetHover() {
    g_panelShown = g_panelLeaving = false;
    for (int i = 0; i < g_count; ++i) g_men[i].cover_shown = false;
}

bool PanelShown() { return g_panelShown; }

void ClearSelection() {
    for (int i = 0; i < g_count; ++i) g_men[i].selected = false;
}

}  // namespace _M_MEN
}  // namespace game
