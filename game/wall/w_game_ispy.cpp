/*
 * Runs the hero wall's hidden-object game. Open resets the flags and reads the draw position.
 * BuildScene reads the current hero's rules table from the game config and builds the picture, the
 * hidden places and the play button. The button leads to Start, which fills the parts from the
 * table, swaps the hero tube for the ispy tube and plays a two-stage start. ControlScene turns
 * clicks into TakePart for visible parts and UseObject for a carried object dropped on a place;
 * once every place is used, Win starts a sequence that Update steps until Reward. The ispy tube
 * shares the extern fields, and every rule decision goes through _W_ISPY_RULES on the snapshot
 * that RulesState builds.
 */
#include "game/wall/w_game_ispy.h"

#include <boost/format.hpp>

#include "engine/p_core.h"
#include "engine/p_cursor.h"
#include "engine/p_input.h"
#include "engine/p_log.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "game/shell/game_config.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/hero_ids.h"
#include "game/shell/intersects.h"
#include "game/shell/key_bindings.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_state.h"
#include "game/wall/w_minigame.h"
#include "game/wall/w_tube_hero.h"
#include "game/wall/w_tube_ispy.h"
#include "game/wall/w_wall.h"
#include "game/windows/front/a25_trophies.h"
#include "game/windows/level/a8_tips.h"

namespace game {
namespace _W_GAME_ISPY {

// running is set by Start and cleared only by Open, BuildScene and Abort, so it stays true through
// the win sequence. object_selected is true while an assembled object is carried.
bool shown = false, running = false, win_running = false, win_done = false, object_selected = false;
int win_step = 0, selected_object = 0;
// Filled from the table in Start, not in BuildScene, so the counts stay zero until the first
// Start.
int num_parts[kObjects] = {};
// The 0-based place each object must be used on, copied from the table in BuildScene; UseObject
// refuses any other place.
int object_to_hidden[kObjects] = {};
_W_ISPY_PART parts[kObjects][kMaxParts];
_W_ISPY_HIDDEN hidden[kObjects];
p_engine::NodePtr carried, win_object;
p_engine::NodePtr object_icons[kObjects];
std::string hero;

namespace {
constexpr int kWallContext = 2;
const char* const kGroup = "a21_wall";
// Index of `stat_gold` in the profile's statistics.
constexpr int kStatGold = 4;

// Set once in Open from the config point, truncated to whole pixels, and used for the picture in
// every BuildScene.
hgeVector g_drawPos;
p_engine::NodePtr g_back, g_playPanel, g_playPicture;
p_engine::Gui::ButtonPtr g_playButton;
// g_startTimer runs the two start stages (800 ms, then 1000 ms). g_unlockTimer gives input back
// 500 ms after Abort.
_COUNTDOWN_TIMER g_startTimer, g_unlockTimer;
int g_startStep = 0;
_W_ISPY_RULES::WinSequence g_win;
int g_winGold = 0;
std::shared_ptr<p_engine::TextNode> g_winGoldText;
// Grows only while running and is printed in the win and abort log lines through PlayTime.
int g_playTimeMs = 0;
_W_ISPY_RULES::Table g_table;

// The hero id is always bound first, so %1% is the hero and %2%, %3% are the numbers given; for
// example, with hero "athena", Id("w_hidden_%1%_%2%", 1) gives "w_hidden_athena_1".
std::string Id(const char* format, int a) { return (boost::format(format) % hero % a).str(); }
std::string Id(const char* format, int a, int b) { return (boost::format(format) % hero % a % b).str(); }

void Draw(const p_engine::NodePtr& node) {
    if (node) p_engine::UpdateAndRenderNode(node);
}

bool TipShowing(int tip) { return _A8_TIPS::IsShowing(tip); }
// Moves the tip chain on only when `shown` is the tip on screen; otherwise it does nothing, so the
// calls in ControlScene can be made unconditionally.
void NextTip(int shown, int next) {
    if (!TipShowing(shown)) return;
    _A8_TIPS::Close();
    _A8_TIPS::RequestTip(next, kWallContext);
}

// The hero's table, checked; a bad one is said once per build.
bool ReadHeroTable(const std::string& heroId, _W_ISPY_RULES::Table& out) {
    p_engine::Lua::StackValue wall = GameConfigState().GetGlobal("a21_wall");
    // A non-table a21_wall is passed through as it is, so that ReadTable reports it as "no table".
    p_engine::Lua::StackValue table = wall.IsTable() ? wall.GetField("ispy_" + heroId) : wall;
    std::string error;
    if (_W_ISPY_RULES::ReadTable(table, out, &error)) return true;
    P_LOG(p_engine::LOG_ERROR, "w_game_ispy",
          boost::format("a21_wall.ispy_%1% cannot be played: %2%; the game is not offered") % heroId % error);
    return false;
}

// Runs once, from the kReward action of the win sequence. It marks the slot as state 3, adds the
// gold to both the profile total and the gold statistic, returns to the hero tube with input on,
// and reloads the hover texts without the per-place entries.
void Reward() {
    win_done = true;
    win_step = 4;
    _W_TUBE_ISPY::Hide();
    _W_TUBE_HERO::Show();
    _W_WALL::inputEnabled = true;
    const int slot = _W_TUBE_HERO::currentSlot;
    if (slot >= 0 && slot < kHeroCount) Profile().heroinfo_state[slot] = 3;
    _W_TUBE_HERO::RefreshSlotAnim(slot);
    Profile().gold += g_winGold;
    Profile().stat[kStatGold] += g_winGold;
    _W_TUBE_HERO::ChangeHero();
    HoverTexts().Load(kGroup);
    _W_TUBE_ISPY::ClearHoverTexts();
    if (_W_WALL::LightNode()) _W_WALL::LightNode()->StartFx("w_game_effect_light_1");
    _A8_TIPS::RequestTip(104, kWallContext);
    _A25_TROPHIES::Check(1, kWallContext);
}

// While a tip is open, FilterFor narrows the clicks to the single part or place that tip points
// at, and any other open tip blocks the scene. At most one action is taken per call: part clicks
// are checked first, and each action returns at once.
void ControlScene() {
    int shownTip = 0;  // another tip than the gates know
    for (int tip : {106, 107, 109, 110})
        if (TipShowing(tip)) shownTip = tip;
    const _W_ISPY_RULES::Filter filter = _W_ISPY_RULES::FilterFor(_A8_TIPS::IsOpen(), shownTip);
    if (filter.blocked) return;
    const bool tipsQuiet = !_A8_TIPS::HasQueuedFor(kWallContext) && !_A8_TIPS::IsOpen();
    // Hover texts are updated only when no tip is queued for the wall and none is open.
    if (tipsQuiet) HoverTexts().Update();
    const _W_ISPY_RULES::State state = RulesState();
    // A part can be picked only with nothing carried, and it must be visible under the rules and
    // under the mouse.
    if (!object_selected && _KEY_MOUSE_LEFT.IsPressed()) {
        for (int n = 0; n < kObjects; ++n) {
            if (filter.object >= 0 && n != filter.object) continue;
            for (int m = 0; m < num_parts[n]; ++m) {
                if (filter.part >= 0 && m != filter.part) continue;
                if (!_W_ISPY_RULES::PartVisible(state, n, m)) continue;
                if (!MouseInIntersect(kGroup, parts[n][m].name, kNoAnchor, kNoAnchor)) continue;
                NextTip(106, 107);
                NextTip(107, 108);
                NextTip(110, 111);
                TakePart(n, m);
                return;
            }
        }
    }
    for (int place = 0; place < kObjects; ++place) {
        if (filter.place >= 0 && place != filter.place) continue;
        if (!_W_ISPY_RULES::PlaceAccessible(state, place)) continue;
        _W_ISPY_HIDDEN& h = hidden[place];
        if (MouseInIntersect(kGroup, h.name, kNoAnchor, kNoAnchor)) {
            // The cursor and the cover effect change only on entering or leaving a place, which
            // h.hovered tracks, rather than every frame.
            if (!h.hovered) {
                p_engine::SelectCursor("cursor_spy");
                if (h.cover_node) h.cover_node->StartFx("w_ispy_hidden_cover");
                h.hovered = true;
            }
            // Releasing over an accessible place while carrying an object tries it there;
            // UseObject ignores a wrong place and the object stays carried.
            if (_KEY_MOUSE_LEFT.IsReleased() && object_selected) {
                NextTip(109, 110);
                UseObject(place);
                return;
            }
        } else if (h.hovered) {
            p_engine::SelectCursor("cursor_menu");
            if (h.cover_node) h.cover_node->StartFx("noalpha");
            h.hovered = false;
        }
    }
}
}  // namespace

// A function-local static, created on first use and shared with the ispy tube.
_COVERTEXT& HoverTexts() {
    static _COVERTEXT texts;
    return texts;
}

// A value copy of the table and of the found and used flags. Parts beyond num_parts[n] keep the
// defaults of State.
_W_ISPY_RULES::State RulesState() {
    _W_ISPY_RULES::State s;
    s.table = g_table;
    for (int n = 0; n < kObjects; ++n) {
        s.used[n] = hidden[n].used;
        for (int m = 0; m < num_parts[n]; ++m) s.found[n][m] = parts[n][m].found;
    }
    return s;
}

// Builds nothing: shown stays false until BuildScene succeeds.
void Open() {
    shown = false;
    hero.clear();
    object_selected = false;
    running = win_running = false;
    const hgeVector p = _W_WALL::ConfigPoint("ispy_init_draw_pos");
    g_drawPos = hgeVector(static_cast<float>(static_cast<int>(p.x)), static_cast<float>(static_cast<int>(p.y)));
}

void BuildScene() {
    // The tube's slot is 0-based and the name lookup takes slot + 1.
    const std::string heroId = HeroNameByIndex(_W_TUBE_HERO::currentSlot + 1);
    if (!ReadHeroTable(heroId, g_table)) {
        shown = false;
        // An unplayable table leaves the game hidden and shows the not-built panel for the
        // hidden-object game instead.
        _W_NOT_BUILT::Show(kWallHiddenObject);
        return;
    }
    shown = true;
    running = false;
    win_running = false;
    // Any earlier win sequence is dropped, so it cannot continue on the new scene.
    g_win = _W_ISPY_RULES::WinSequence();
    hero = heroId;
    g_back = p_engine::GetNode((boost::format("w_game_ispy_%1%_back") % hero).str());
    g_back->SetPosition(g_drawPos.x, g_drawPos.y, true);
    g_playPanel = p_engine::GetNode("empty");
    g_playPicture = p_engine::GetNode("w_button_play_ch");
    g_playButton = GetButton("w_game_ispy_start");
    if (g_playButton) g_playButton->SetOnClick([](p_engine::Gui::Button*) { OnPlay(); });
    g_playPanel->AddChild(g_playPicture, false);
    if (g_playButton) g_playPanel->AddChild(g_playButton, false);
    const hgeVector play = _W_WALL::ConfigPoint("ispy_play_button_pos");
    g_playPanel->SetPosition(play.x, play.y, true);
    // Names and nodes of the places are built here for all four objects, with their dependencies
    // taken from the table.
    for (int n = 0; n < kObjects; ++n) {
        object_to_hidden[n] = g_table.objectToHidden[n];
        _W_ISPY_HIDDEN& h = hidden[n];
        h.name = Id("w_hidden_%1%_%2%", n + 1);
        h.depend = g_table.hiddenDepend[n];
        h.before_node = p_engine::GetNode(Id("w_hidden_%1%_%2%_1", n + 1));
        h.after_node = p_engine::GetNode(Id("w_hidden_%1%_%2%_2", n + 1));
        h.cover_node = p_engine::GetNode(Id("w_hidden_%1%_%2%_cover", n + 1));
    }
    // Every place goes back to its unused look: before shown, after and cover hidden.
    ResetHiddenPlaces();
}

void Hide() { shown = false; }

// Also drops a carried object; used both when the scene is built and on Abort.
void ResetHiddenPlaces() {
    object_selected = false;
    for (_W_ISPY_HIDDEN& h : hidden) {
        h.used = false;
        h.hovered = false;
        if (h.before_node) h.before_node->StartFx("nofx");
        if (h.after_node) h.after_node->StartFx("noalpha");
        if (h.cover_node) h.cover_node->StartFx("noalpha");
    }
}

void OnPlay() { Start(); }

// Input stays off until Update finishes the second start stage. Parts are rebuilt and cleared on
// every Start, so a retry after Abort begins with nothing found.
void Start() {
    _W_TUBE_HERO::Hide();
    _W_TUBE_ISPY::Show();
    g_startTimer.Start(800);
    g_startStep = 0;
    if (g_playPanel) g_playPanel->StartFx("w_puzzle_button_dis");
    _W_WALL::inputEnabled = false;
    running = true;
    win_done = false;
    win_running = false;
    win_step = 0;
    g_win = _W_ISPY_RULES::WinSequence();
    win_object = p_engine::GetNode((boost::format("w_ispy_win_object_%1%") % hero).str());
    p_engine::Lua::StackValue ui = GameConfigState().GetGlobal("g_interface");
    // The prize is g_interface.ispy_gold_<hero>, or 0 when g_interface is not a table.
    g_winGold = ui.IsTable() ? LuaToInt(ui.GetField("ispy_gold_" + hero)) : 0;
    g_winGoldText = GetTextNode("nt_w_ispy_win_gold");
    if (g_winGoldText)
        g_winGoldText->SetText((boost::format(EngineText("a21_wall", "ispy_win_gold")) % g_winGold).str());
    for (int n = 0; n < kObjects; ++n) {
        num_parts[n] = g_table.numParts[n];
        for (int m = 0; m < num_parts[n]; ++m) {
            _W_ISPY_PART& p = parts[n][m];
            p.name = Id("w_part_%1%_%2%_%3%", n + 1, m + 1);
            p.found = false;
            p.depend = g_table.partDepend[n][m];
            p.spy_node = p_engine::GetNode(p.name + "_spy");
            p.slot_node = p_engine::GetNode(p.name + "_int");
            // Greyed in its slot until it arrives.
            p.slot_node->StartFx("w_ispy_part_int_wait");
            // Each part's slot node hangs under its object's tube node, greyed until the part
            // arrives.
            _W_TUBE_ISPY::ObjectNode(n)->AddChild(p.slot_node, false);
            p.fly_node = p_engine::GetNode(p.name + "_int");
            p.fly_node->SetPosition(0, 0, true);
        }
        object_icons[n] = p_engine::GetNode(Id("w_part_%1%_%2%_int", n + 1));
        // The object's icon is added hidden (noalpha).
        object_icons[n]->StartFx("noalpha");
        _W_TUBE_ISPY::ObjectNode(n)->AddChild(object_icons[n], false);
        _W_TUBE_ISPY::SetCount(n, num_parts[n]);
    }
    HoverTexts().Load(kGroup);
    for (int n = 0; n < kObjects; ++n)
        if (hidden[n].depend < 0) HoverTexts().Add(Id("hidden_%1%_%2%", n + 1));
    if (_W_WALL::LightNode()) _W_WALL::LightNode()->StartFx("w_game_effect_light_1");
    g_playTimeMs = 0;
    GameLog((boost::format("========== hero ispy START - %1% ==========") % hero).str());
}

// Marking the part found is what makes PartVisible stop offering it and stop drawing its spy node.
void TakePart(int object, int part) {
    parts[object][part].found = true;
    _W_TUBE_ISPY::FlyPart(object, part);
    p_engine::PlaySound("w_ispy_spy", -1000);
}

// The carried node starts at the mouse position, and the object's node in the tube fades while it
// is carried.
void SelectObject(int object) {
    object_selected = true;
    selected_object = object;
    carried = p_engine::GetNode(Id("w_part_%1%_%2%_int", object + 1));
    const hgeVector mouse = p_engine::GetMousePos();
    carried->SetPosition(mouse.x, mouse.y, true);
    _W_TUBE_ISPY::ObjectNode(object)->StartFx("noalpha");
}

void DeselectObject() {
    object_selected = false;
    _W_TUBE_ISPY::ObjectNode(selected_object)->StartFx("nofx");
    _W_TUBE_ISPY::ClearHovered(selected_object);
}

// A wrong place returns without change. On the right place the object is spent, the place swaps
// from before to after, its hover text goes, the texts of the places depending on it appear (with
// hiddenDepend[1] == 0, using place 0 adds "hidden_<hero>_2"), and the hero's effect plays.
void UseObject(int place) {
    if (place != object_to_hidden[selected_object]) return;
    object_selected = false;
    p_engine::SelectCursor("cursor_menu");
    const int g = selected_object;
    _W_TUBE_ISPY::DoneMark(g)->StartFx("w_ispy_slot_done_app");
    _W_TUBE_ISPY::SetSlotUsed(g);
    _W_TUBE_ISPY::ObjectNode(g)->StartFx("noalpha");
    _W_ISPY_HIDDEN& h = hidden[place];
    h.used = true;
    if (h.cover_node) h.cover_node->StartFx("noalpha");
    if (h.before_node) h.before_node->StartFx("w_ispy_hidden_change_dis");
    if (h.after_node) h.after_node->StartFx("w_ispy_hidden_change_app");
    _W_TUBE_ISPY::RemoveSlotTexts(g);
    HoverTexts().Remove(Id("hidden_%1%_%2%", place + 1));
    for (int i = 0; i < kObjects; ++i)
        if (hidden[i].depend == place) HoverTexts().Add(Id("hidden_%1%_%2%", i + 1));
    const _W_ISPY_RULES::UseEffect effect = _W_ISPY_RULES::UseEffectOf(hero, place);
    if (!effect.sound.empty()) p_engine::PlaySound(effect.sound, -1000);
    for (const std::string& node : effect.nodes) _W_WALL::EffectPool().AddSimple(node, "");
    GameLog((boost::format("--- hidden (%1%)") % place).str());
    p_engine::PlaySound("w_ispy_use", -1000);
    bool all = true;
    // All four places used, whatever the order, starts the win.
    for (const _W_ISPY_HIDDEN& each : hidden) all = all && each.used;
    if (all) Win();
}

// Also reached through the debug key in Control. Input stays off until Reward turns it back on.
void Win() {
    win_running = true;
    g_win.Start();
    win_step = 0;
    _W_WALL::inputEnabled = false;
    GameLog((boost::format("========== hero ispy WIN - %1% (time = %2%) ==========") % hero %
             _W_ISPY_RULES::PlayTime(g_playTimeMs))
                .str());
}

// Keeps the hero and the table; the play button reappears and input returns 500 ms later through
// g_unlockTimer. Found parts are cleared by the next Start, not here.
void Abort() {
    running = false;
    if (g_playPanel) g_playPanel->StartFx("w_puzzle_button_app");
    g_unlockTimer.Start(500);
    _W_WALL::inputEnabled = false;
    ResetHiddenPlaces();
    if (_W_WALL::LightNode()) _W_WALL::LightNode()->StartFx("w_game_effect_light_1");
    GameLog((boost::format("========== hero ispy ABORT - %1% (time = %2%) ==========") % hero %
             _W_ISPY_RULES::PlayTime(g_playTimeMs))
                .str());
}

void Update() {
    if (!shown) return;
    const int frameMs = p_engine::GetFrameDeltaMs();
    if (g_unlockTimer.running && g_unlockTimer.Update(frameMs)) _W_WALL::inputEnabled = true;
    if (g_startTimer.running) {
        // Stage 0 ends after 800 ms: it shows the start text, plays its sound and restarts the
        // timer for 1000 ms; the end of stage 1 gives input to the player.
        if (g_startStep == 0 && g_startTimer.Update(frameMs)) {
            g_startStep = 1;
            g_startTimer.Start(1000);
            _W_WALL::EffectPool().AddSimple("nt_w_ispy_start", "");
            p_engine::PlaySound("w_ispy_start", -1000);
        }
        if (g_startStep == 1 && g_startTimer.Update(frameMs)) {
            _W_WALL::inputEnabled = true;
            if (hero == "prometheus") _A8_TIPS::RequestTip(105, kWallContext);
        }
    }
    if (win_running) {
        // StepWin is told whether the win object's flight FX has finished, and the actions it
        // returns run in order within the same frame.
        for (_W_ISPY_RULES::WinAction a : _W_ISPY_RULES::StepWin(g_win, IsNodeFxFinished(win_object), frameMs)) {
            switch (a) {
                case _W_ISPY_RULES::WinAction::kFly: {
                    const hgeVector p = _W_WALL::ConfigPoint("ispy_win_object_end_pos");
                    win_object->StartFx("w_ispy_win_object");
                    if (const p_engine::FxPtr& fx = win_object->GetFx()) fx->StartFromTo(p.x, p.y, -1000, -1000);
                    if (g_winGoldText)
                        _W_WALL::EffectPool().AddCopyFromTo(g_winGoldText, "nt_w_win_gold", p.x - 20, p.y - 50, 0, 0);
                    p_engine::PlaySound("w_ispy_win_gold", -1000);
                    break;
                }
                case _W_ISPY_RULES::WinAction::kText:
                    _W_WALL::EffectPool().AddSimple("nt_w_ispy_win", "");
                    p_engine::PlaySound("w_ispy_win", -1000);
                    break;
                case _W_ISPY_RULES::WinAction::kReward:
                    Reward();
                    break;
            }
        }
        // Mirrors the sequence step into the field the tube reads.
        win_step = g_win.step;
    }
    // Counts during the win sequence too, since a win does not clear running.
    if (running) g_playTimeMs += frameMs;
}

// Drawn bottom to top: picture, each place's before node and (once used) after node, all covers,
// the visible parts while running, and the play panel last.
void Render() {
    if (!shown) return;
    Draw(g_back);
    for (const _W_ISPY_HIDDEN& h : hidden) {
        Draw(h.before_node);
        if (h.used) Draw(h.after_node);
    }
    for (const _W_ISPY_HIDDEN& h : hidden) Draw(h.cover_node);
    if (running) {
        const _W_ISPY_RULES::State state = RulesState();
        for (int n = 0; n < kObjects; ++n)
            for (int m = 0; m < num_parts[n]; ++m)
                if (_W_ISPY_RULES::PartVisible(state, n, m)) Draw(parts[n][m].spy_node);
    }
    Draw(g_playPanel);
}

void Control() {
    if (!shown) return;
    // A tip queued for the wall blocks all input of the game.
    if (_A8_TIPS::HasQueuedFor(kWallContext)) return;
    if (running && _KEY_DEBUG_A_RIGHT.Fired()) {
        Win();
        return;
    }
    if (!running) {
        // Before play only the button works, and only once the start timer is idle and no tip is
        // open.
        if (!g_startTimer.running && !_A8_TIPS::IsOpen() && g_playButton) g_playButton->Control();
        return;
    }
    // The scene takes no input once the win sequence has begun.
    if (!win_running) ControlScene();
}

}  // namespace _W_GAME_ISPY

namespace {
// A file-scope object, so this game's and its tube's callbacks are registered under
// kWallHiddenObject during static initialisation.
const WallMiniGameRegistration kIspy(
    kWallHiddenObject,
    WallMiniGame{_W_GAME_ISPY::Open, _W_GAME_ISPY::BuildScene, _W_GAME_ISPY::Hide, _W_GAME_ISPY::Control,
                 _W_GAME_ISPY::Update, _W_GAME_ISPY::Render, _W_TUBE_ISPY::Open, _W_TUBE_ISPY::Hide,
                 _W_TUBE_ISPY::Control, _W_TUBE_ISPY::Update, _W_TUBE_ISPY::Render, _W_GAME_ISPY::Abort});
}  // namespace

}  // namespace game
