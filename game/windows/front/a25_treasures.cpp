/*
 * Runs the treasures hall. Open loads texture group 25, reads each trophy's place and effect
 * position from the a25_treasures config, builds the scene and starts the music, and Render draws
 * everything back to front in a fixed order. Control sends Escape and the ok button to a
 * transition chosen by hallContext, sends the wall to its own transition, and sends clicks on
 * owned trophies to window 37. A trophy announced by the trophies manager plays a staged
 * appearance driven by Step: window 37 opens, fireworks fly, the trophy becomes the player's and
 * its effects play. State lives in a function-static Scene and in file globals that Open resets.
 */
#include "game/windows/front/a25_treasures.h"

#include <map>
#include <memory>
#include <vector>

#include <boost/format.hpp>

#include "engine/p_core.h"
#include "engine/p_cursor.h"
#include "engine/p_gui_button.h"
#include "engine/p_input.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_particle_node.h"
#include "engine/p_scene_manager.h"
#include "engine/p_sound.h"
#include "engine/p_text_node.h"
#include "engine/p_texture.h"
#include "game/city/m_map.h"
#include "game/shell/cover_node.h"
#include "game/shell/game_config.h"
#include "game/shell/game_time.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/intersects.h"
#include "game/shell/key_bindings.h"
#include "game/shell/level_session.h"
#include "game/shell/lua_text.h"
#include "game/shell/options.h"
#include "game/shell/profile.h"
#include "game/shell/surf_set.h"
#include "game/shell/transition.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/city/a37_newtrophy.h"
#include "game/windows/front/a24_statistics.h"
#include "game/windows/front/a25_trophies.h"

namespace game {
namespace _A25_TREASURES {
namespace {
constexpr int kWindowId = window_id::kTreasures;
// Loaded in Open and freed in Close.
constexpr int kTextureGroup = 25;
// Layers given to the appearance pool and the fireworks pool in Open.
constexpr int kAppearanceLayer = 51;
constexpr int kFireworksLayer = 50;
// A name text at least this tall makes the description use its lower layout.
constexpr int kTwoLineName = 45;
const char* const kSource = "a25_treasures";
const char* const kWaterLoop = "treasures_ambient_water_loop";
const char* const kGroup = "a25_treasures";

// The places in the order the hall's input tests them.
const char* const kPlaces[kTrophies] = {
    "ship",     "lyre",   "vase",      "fatlyre",  "fleece",    "fish",    "emerald", "womanjug", "grape",
    "juggold",  "minotaur", "horse",   "smalljug", "redvase",   "helmet",  "swordman", "hydra",   "spearman",
    "medallion", "horn",  "leo",       "sphinx",   "horseman",  "woman",   "gorgon",  "apples",   "picture",
};

// What the hall draws for one trophy: full once it is owned, place otherwise, and for its hover
// window either the closed text or the real name, plus the description.
struct Trophy {
    p_engine::NodePtr full, place;
    std::shared_ptr<p_engine::TextNode> closedText, nameText, descText;
};

// Every node the hall draws, filled by Build. coins holds the six blinking sets: sets 1 and 2 have
// ten nodes, the others five. surfs holds the six ray surfaces loaded from kSurfTables.
struct Scene {
    std::map<std::string, p_engine::NodePtr> nodes;
    std::vector<p_engine::NodePtr> coins[6];
    std::vector<p_engine::NodePtr> bigRays, medRays;
    _SURFS surfs[6];
    p_engine::Gui::ButtonPtr ok, stat;
    Trophy trophy[kTrophies];
    _COVERNODE_MANAGER covers;
    _NODE_POOL_1000 appearancePool;
    std::shared_ptr<p_engine::ParticleSystemNode> wallCursor;
};

// State of the new trophy's appearance. stage goes from 0 to 4 in UpdateAppearance, and announced
// is the trophy's index. appearingName marks the trophy whose place RenderTrophy draws with the
// appearance effects; it stays set after running ends, until the next Open or announcement.
struct Appearance {
    bool running = false;
    int stage = 0;
    _COUNTDOWN_TIMER timer;
    int announced = -1;
    std::string announcedName;
    std::string appearingName;
};

// Built on first use and kept for the program's life; Build refills it on each Open.
Scene& S() {
    static Scene scene;
    return scene;
}
Appearance g_show;
// True while the statistics window lies over the hall; that window raises and lowers it, and
// Control ignores all input meanwhile.
bool g_popup = false;
// Whether the mouse was over the wall on the last check, so the wall cursor is started and stopped
// only on a change.
bool g_wallHover = false;
// The hall place of each trophy index, empty when trophy_param gave no free known place. g_addPos
// holds where that trophy's appearance effects are added.
std::string g_name[kTrophies];
float g_addPos[kTrophies][2] = {};

const char* const kSurfTables[6] = {"effect_surf_ray_left_1", "effect_surf_ray_left_2", "effect_surf_ray_mid_1",
                                    "effect_surf_ray_mid_2",  "effect_surf_ray_right_1", "effect_surf_ray_right_2"};

p_engine::Lua::StackValue Config() { return GameConfigState().GetGlobal("a25_treasures"); }

// Null nodes are skipped.
void Draw(const p_engine::NodePtr& node) {
    if (node) p_engine::UpdateAndRenderNode(node);
}
void DrawNamed(std::initializer_list<const char*> ids) {
    for (const char* id : ids) {
        auto it = S().nodes.find(id);
        if (it != S().nodes.end()) Draw(it->second);
    }
}
// Sets are numbered 1 to 6, as in the node ids.
void DrawCoins(int set) {
    for (const auto& n : S().coins[set - 1]) Draw(n);
}
void Make(const std::string& id) { S().nodes[id] = p_engine::GetNode(id); }

// Indexes outside the table count as not owned.
bool Owned(int k) { return k >= 0 && k < kTrophies && Profile().is_trophy[k]; }

std::string TrophyText(const std::string& key) { return EngineText(kGroup, key); }

// The 27 names and add positions of `trophy_param`. A name the hall does not
// know is logged and its place left empty.
void ReadTrophyParams() {
    p_engine::Lua::StackValue config = Config();
    // Without a config table, every entry reads as no table, so each trophy gets an empty name and
    // is logged.
    p_engine::Lua::StackValue params = config.IsTable() ? config.GetField("trophy_param") : config;
    for (int k = 0; k < kTrophies; ++k) {
        g_name[k].clear();
        g_addPos[k][0] = g_addPos[k][1] = 0;
        // Lua lists start at 1, so trophy k reads entry k + 1.
        p_engine::Lua::StackValue entry = params.IsTable() ? params.GetIndex(k + 1) : params;
        const std::string name = entry.IsTable() ? LuaToText(entry.GetField("name")) : std::string();
        bool known = false;
        for (const char* place : kPlaces) known = known || name == place;
        // A name already taken by a lower index is refused: when two entries both name "ship",
        // only the first keeps it.
        for (int j = 0; known && j < k; ++j) known = g_name[j] != name;
        if (!known) {
            P_LOG(p_engine::LOG_ERROR, kSource,
                  boost::format("trophy_param [%1%] names no free place of the hall [%2%]; it is left out") % (k + 1) %
                      name);
            continue;
        }
        g_name[k] = name;
        p_engine::Lua::StackValue pos = entry.GetField("add_pos");
        // Without add_pos, the effects go to 0, 0.
        if (pos.IsTable()) {
            g_addPos[k][0] = static_cast<float>(pos.GetIndex(1).ToNumber());
            g_addPos[k][1] = static_cast<float>(pos.GetIndex(2).ToNumber());
        }
    }
}

// Fills each named trophy's hover window with its title and description. It needs the covers
// loaded and the texts built, and runs again once a new trophy is owned so its real name replaces
// the closed text.
void RefreshTrophyCovers() {
    Scene& s = S();
    for (int k = 0; k < kTrophies; ++k) {
        if (g_name[k].empty()) continue;
        const int slot = s.covers.IndexOf(kGroup, "trophy_" + g_name[k]);
        if (slot < 0) {
            P_LOG(p_engine::LOG_ERROR, kSource,
                  boost::format("hover window [trophy_%1%] not found in [a25_treasures_trophies]") % g_name[k]);
            continue;
        }
        const p_engine::NodePtr& content = s.covers.nodes[slot].content;
        if (!content) continue;
        // Old children are removed first, so repeated refreshes do not stack texts.
        content->RemoveAllChildren(false);
        const Trophy& t = s.trophy[k];
        const auto& title = Owned(k) ? t.nameText : t.closedText;
        if (title) content->AddChild(title, false);
        if (t.descText) content->AddChild(t.descText, false);
    }
}

void BuildButtons() {
    Scene& s = S();
    s.ok = GetButton("a25_ok");
    s.stat = GetButton("a25_stat");
    if (s.ok) s.ok->SetOnClick([](p_engine::Gui::Button*) { OnBack(); });
    if (s.stat) s.stat->SetOnClick([](p_engine::Gui::Button*) { OnStatistics(); });
}

// Looks up every node, text, cover, ray and ray surface of the hall; it reads g_name, so
// ReadTrophyParams must run before it.
void Build() {
    Scene& s = S();
    s.nodes.clear();
    for (const char* id :
         {"a25_back", "a25_zeus_cover", "a25_road", "a25_pool_l_back", "a25_pool_r_back", "a25_water_l_back",
          "a25_water_r_back", "a25_pillar_l", "a25_pillar_r", "a25_leo_l_back", "a25_leo_r_back", "a25_leo_l_water",
          "a25_leo_r_water", "a25_leo_l_blink", "a25_leo_r_blink", "a25_leo_l_wave", "a25_leo_r_wave",
          "a25_leo_l_muzzle", "a25_leo_r_muzzle", "a25_kaemka_l", "a25_kaemka_r", "a25_torch_l", "a25_torch_r",
          "a25_dust_1", "a25_scroll_light", "a25_zeus_scepter_light", "a25_global_light", "a25_global_light_2"})
        Make(id);
    for (int set = 1; set <= 6; ++set) {
        s.coins[set - 1].clear();
        // Sets 1 and 2 get ten coins and sets 3 to 6 get five, each named by its set and number.
        for (int i = 1; i <= (set <= 2 ? 10 : 5); ++i)
            s.coins[set - 1].push_back(p_engine::GetNode((boost::format("a25_coin_blink_%1%_%2%") % set % i).str()));
    }
    for (const char* id : {"a25_button_shadow_1", "a25_button_shadow_2", "a25_torch_l_light2", "a25_torch_r_light2"})
        Make(id);
    BuildButtons();
    const std::string closed = TrophyText("covernode_name_close");
    for (int k = 0; k < kTrophies; ++k) {
        Trophy& t = s.trophy[k];
        t = Trophy();
        // Two nodes come from one template: the closed text for a trophy not yet owned and the
        // real name for an owned one.
        t.closedText = GetTextNode("nt_a25_covernode_trophy_name");
        if (t.closedText) t.closedText->SetText(closed);
        t.nameText = GetTextNode("nt_a25_covernode_trophy_name");
        if (t.nameText) t.nameText->SetText(TrophyText("trophy_name_" + g_name[k]));
        // A name on two lines pushes its description down.
        const bool tall = t.nameText && t.nameText->GetHeight() >= kTwoLineName;
        t.descText = GetTextNode(tall ? "nt_a25_covernode_trophy_desc_2" : "nt_a25_covernode_trophy_desc_1");
        // Descriptions are keyed by the trophy's number k + 1, while names are keyed by its place.
        if (t.descText) t.descText->SetText(TrophyText((boost::format("trophy_desc_%1%") % (k + 1)).str()));
    }
    for (int k = 0; k < kTrophies; ++k)
        if (!g_name[k].empty()) s.trophy[k].full = p_engine::GetNode("a25_trophy_full_" + g_name[k]);
    for (int k = 0; k < kTrophies; ++k)
        if (!g_name[k].empty()) s.trophy[k].place = p_engine::GetNode("a25_trophy_place_" + g_name[k]);
    // The covers must be loaded before RefreshTrophyCovers can find their slots.
    s.covers.LoadGroup("a25_treasures_trophies");
    RefreshTrophyCovers();
    // Close gives the map its input back only when the hall was opened from the city map.
    if (hallContext == kFromMainMenu || hallContext == kFromCityMap) _M_MAP::DisableInput();
    s.bigRays.clear();
    s.medRays.clear();
    for (int i = 1; i <= 6; ++i) s.bigRays.push_back(p_engine::GetNode((boost::format("a25_ray_big_%1%_d") % i).str()));
    for (int i = 1; i <= 2; ++i) s.medRays.push_back(p_engine::GetNode((boost::format("a25_ray_med_%1%_d") % i).str()));
    p_engine::Lua::StackValue config = Config();
    for (int i = 0; i < 6; ++i) {
        s.surfs[i] = _SURFS();
        p_engine::Lua::StackValue table = config.IsTable() ? config.GetField(kSurfTables[i]) : config;
        // A missing table, or one whose Load throws, is logged and leaves that surface in its
        // reset state.
        if (!table.IsTable()) {
            P_LOG(p_engine::LOG_ERROR, kSource, boost::format("table [a25_treasures.%1%] not found") % kSurfTables[i]);
            continue;
        }
        try {
            s.surfs[i].Load(table);
        } catch (const p_engine::Lua::Error&) {
            P_LOG(p_engine::LOG_ERROR, kSource, boost::format("table [a25_treasures.%1%] has no area") % kSurfTables[i]);
        }
    }
}

void RenderTrophy(const std::string& name) {
    const int k = TrophyIndex(name);
    if (k < 0) return;
    const Trophy& t = S().trophy[k];
    const bool appearing = name == g_show.appearingName;
    if (Owned(k)) {
        // The empty place stays under the trophy only while it appears: its
        // mark would show through the trophy's gaps once it stands there.
        if (appearing && g_show.running) Draw(t.place);
        Draw(t.full);
    } else {
        Draw(t.place);
    }
    // Updating the appearance pool here puts its effects at this trophy's depth among the hall's
    // layers.
    if (appearing) S().appearancePool.Update();
}
void RenderTrophies(std::initializer_list<const char*> names) {
    for (const char* n : names) RenderTrophy(n);
}

bool ControlTrophy(const std::string& name) {
    // Returns true whenever the mouse is over this place, owned or not, so Control's loop stops at
    // the first place hit.
    if (!MouseInIntersect(kGroup, "trophy_" + name, -10000, -10000)) return false;
    const int k = TrophyIndex(name);
    if (k < 0) return false;
    if (Owned(k) && _KEY_MOUSE_LEFT.IsReleased()) {
        g_show.announced = k;
        // Passing false opens window 37 for a trophy already owned; the announcement in
        // UpdateAppearance passes true.
        _A37_NEWTROPHY::Open(k, false);
        GameLog((boost::format("+++ A25 CLICK TROPHY: name = %1% +++") % name).str());
    }
    return true;
}

void ControlWall() {
    Scene& s = S();
    const bool in = MouseInIntersect(kGroup, "wall", -10000, -10000);
    if (in && !g_wallHover) {
        g_wallHover = true;
        if (s.wallCursor) s.wallCursor->Fire();
    } else if (!in && g_wallHover) {
        g_wallHover = false;
        if (s.wallCursor) s.wallCursor->Stop(false);
    }
}

void UpdateAppearance(int frameMs) {
    Scene& s = S();
    // The covers are reset on every step of the appearance.
    s.covers.Reset();
    const int k = g_show.announced;
    const Trophy* t = k >= 0 && k < kTrophies ? &s.trophy[k] : nullptr;
    // Effects go to the trophy's add position, or to 0, 0 when no valid trophy is announced.
    const float x = t ? g_addPos[k][0] : 0, y = t ? g_addPos[k][1] : 0;
    switch (g_show.stage) {
        case 0:
            // Waits out the 10 ms AnnounceTrophy set, then opens window 37 as the announcement and
            // starts the fireworks.
            if (!g_show.timer.Update(frameMs)) return;
            _A37_NEWTROPHY::Open(k, true);
            g_show.stage = 1;
            HallFireworks().Start();
            return;
        case 1: return;  // window 37's closing raises the stage
        case 2: {
            if (t && t->full) t->full->StartFx("noalpha");
            // The trophy becomes the player's here, before its effects play, so leaving the hall
            // from now on keeps it.
            Profile().is_trophy[k] = true;
            GameLog((boost::format("++++++++++ TROPHY: %1% - %2% ++++++++++") % (k + 1) % g_show.announcedName).str());
            g_show.stage = 3;
            // After 1500 ms, stage 3 adds the trophy's own effects; 3000 ms later, stage 4 ends
            // the appearance.
            g_show.timer.Start(1500);
            s.appearancePool.AddAt("a25_lightbolt", "", x, y);
            HallFireworks().BeginStop();
            p_engine::PlaySound("treasures_trophy_app", -1000);
            // The music dips during the reveal, except when RevealDipVolume returns -1 because the
            // music is off.
            const int dip = RevealDipVolume(Options().music_volume);
            if (dip >= 0) p_engine::DipSoundVolume("music_hall", dip, 400, 3200);
            return;
        }
        case 3:
            if (!g_show.timer.Update(frameMs)) return;
            g_show.stage = 4;
            g_show.timer.Start(3000);
            s.appearancePool.AddAt("a25_add", "", x, y);
            s.appearancePool.AddSimple("a25_trophy_" + g_show.announcedName, "");
            if (t && t->full) t->full->StartFx("a25_trophy_app");
            s.appearancePool.AddSimple("a25_trophy_flash_" + g_show.announcedName, "");
            return;
        case 4:
            if (!g_show.timer.Update(frameMs)) return;
            // Step stops calling this once running is false, so stage stays at 4 until the next
            // announcement.
            g_show.running = false;
            _A25_TROPHIES::Check(_A25_TROPHIES::kAllTrophies, _A25_TROPHIES::kHall);
            RefreshTrophyCovers();
            return;
        default: return;
    }
}
}  // namespace

int hallContext = kFromMainMenu;
bool minigameReturn = false;

// Gives other windows write access to the popup flag.
bool& PopupFlag() { return g_popup; }

const std::string& TrophyName(int trophy) {
    static const std::string none;
    // An index out of range gives an empty name.
    return trophy >= 0 && trophy < kTrophies ? g_name[trophy] : none;
}

int TrophyIndex(const std::string& name) {
    // An empty name is refused at once, so a trophy without a place is never found through its
    // empty entry.
    if (name.empty()) return -1;
    for (int k = 0; k < kTrophies; ++k)
        if (g_name[k] == name) return k;
    return -1;
}

bool AppearanceRuns() { return g_show.running; }
int AppearanceStage() { return g_show.stage; }

int RevealDipVolume(int musicVolume) {
    if (musicVolume <= 0) return -1;
    // A quarter of the music volume: 100 gives 25, 1 to 3 give 3, and 0 or less gives -1.
    return musicVolume / 4 > 0 ? musicVolume / 4 : 3;
}

// The order matters. The trophy names are read before Build uses them, appearingName is cleared
// before AnnounceTrophy may set it, and both pools are reset before an appearance can add to them.
void Open() {
    OpenWindow(kWindowId);
    p_engine::LoadTextureGroup(kTextureGroup);
    ReadTrophyParams();
    g_show.appearingName.clear();
    Build();
    p_engine::SelectCursor("cursor_menu");
    g_popup = false;
    minigameReturn = false;
    Scene& s = S();
    s.appearancePool.RemoveAll();
    s.appearancePool.Reset(kAppearanceLayer);
    FireworksPool().RemoveAll();
    FireworksPool().Reset(kFireworksLayer);
    // Drops any index left by a click on an earlier visit.
    g_show.announced = -1;
    g_show.running = false;
    AnnounceTrophy();
    s.wallCursor = std::dynamic_pointer_cast<p_engine::ParticleSystemNode>(p_engine::GetNode("a25_wall_cover_cursor"));
    if (s.wallCursor) s.wallCursor->Stop(false);
    g_wallHover = false;
    p_engine::PlayMusic("music_hall", -1000, -1000);
    p_engine::PlaySound(kWaterLoop, -1000);
}

// The music and the map's input follow the context the hall was opened from; coming from the main
// menu, the map stays without input.
void Close() {
    p_engine::FreeTextureGroup(kTextureGroup);
    p_engine::ClearScene();
    p_engine::ClearCursors();
    p_engine::SelectCursor("cursor_menu");
    p_engine::StopSound(kWaterLoop, -1000);
    S().appearancePool.RemoveAll();
    FireworksPool().RemoveAll();
    switch (hallContext) {
        case kFromMainMenu:
            p_engine::PlayMusic("music_menu", -1000, -1000);
            _M_MAP::DisableInput();
            break;
        case kFromCityMap:
            p_engine::PlayMusic("music_map", -1000, -1000);
            _M_MAP::EnableInput();
            break;
        case kFromLevel:
        case kFromLevelPause: p_engine::PlayMusic(_LEVEL_SESSION::music, -1000, -1000); break;
        case kFromCastle: p_engine::PlayMusic("music_map", -1000, -1000); break;
        case kFromHeroWall: p_engine::PlayMusic("music_hero", -1000, -1000); break;
        default: break;
    }
    CloseWindow(kWindowId);
}

int BackTransition() {
    // Returning to a minigame wins over any context, and an unknown context takes the main-menu
    // transition.
    if (minigameReturn) return 38;
    switch (hallContext) {
        case kFromMainMenu: return 31;
        case kFromCityMap: return 32;
        case kFromLevel: return 33;
        case kFromCastle: return 39;
        case kFromHeroWall: return 37;
        case kFromLevelPause: return 34;
        default: return 31;
    }
}

int WallTransition() {
    // From the hero wall, the wall leads back the same way as the ok button.
    if (hallContext == kFromHeroWall) return 37;
    return minigameReturn ? 38 : 36;
}

void OnBack() {
    // Leaving while the new trophy still takes its place: it is the player's
    // already, and the check it leads to is made now.
    if (g_show.running && g_show.stage >= 3) {
        g_show.running = false;
        _A25_TROPHIES::Check(_A25_TROPHIES::kAllTrophies, _A25_TROPHIES::kHall);
    }
    _TRANSITION::Start(BackTransition());
}

void OnStatistics() {
    GameLog("+++ A25 CLICK STATISTICS BUTTON +++");
    // That window's Open raises the popup flag, which blocks this hall's input until it closes.
    _A24_STATISTICS::Open();
}

void AnnounceTrophy() {
    _A25_TROPHIES::Manager& manager = _A25_TROPHIES::Trophies();
    // The manager's current trophy is consumed on every call, valid or not, so each one is
    // announced only once.
    if (manager.current < 0 || manager.current >= kTrophies) {
        manager.current = -1;
        return;
    }
    g_show.announced = manager.current;
    g_show.announcedName = g_name[manager.current];
    g_show.appearingName = g_show.announcedName;
    manager.current = -1;
    // An owned trophy, or one whose place the hall lacks, gets no appearance.
    if (Owned(g_show.announced) || g_show.announcedName.empty()) return;
    g_show.running = true;
    g_show.stage = 0;
    // 10 ms before stage 0 opens window 37.
    g_show.timer.Start(10);
}

void OnNewTrophyWindowClosed() {
    // Only a close during stage 1 moves the appearance on; window 37 opened by a click on an owned
    // trophy leaves the state alone.
    if (g_show.running && g_show.stage == 1) g_show.stage = 2;
}

void CloseCovers() { S().covers.SetAllOpen(false); }

bool Control() {
    // The statistics window, or a trophy check pending for the hall, takes priority over the
    // hall's input.
    if (g_popup || _A25_TROPHIES::IsPendingForScreen(_A25_TROPHIES::kHall)) return true;
    // Until window 37 has gone and the trophy is the player's, nothing takes input.
    if (g_show.running && g_show.stage < 3) return true;
    if (_TRANSITION::IsRunning()) return true;
    if (_KEY_ESCAPE.IsReleased()) {
        OnBack();
        return true;
    }
    Scene& s = S();
    // While the trophy takes its place, the buttons take their clicks; the
    // places and the wall wait for it.
    if (!g_show.running) s.covers.Update();
    if (s.ok) s.ok->Control();
    if (s.stat) s.stat->Control();
    // Checked again because the buttons just handled may have opened the statistics window or
    // started a transition.
    if (g_popup || _TRANSITION::IsRunning() || g_show.running) return true;
    ControlWall();
    if (g_wallHover && _KEY_MOUSE_LEFT.IsReleased()) {
        GameLog("+++ A25 CLICK WALL AREA +++");
        _TRANSITION::Start(WallTransition());
        return true;
    }
    for (const char* name : kPlaces)
        if (ControlTrophy(name)) break;
    return true;
}

bool Update() {
    Step(p_engine::GetFrameDeltaMs());
    return true;
}

void Step(int frameMs) {
    // Fireworks are stepped every frame, so rockets still flying finish after the appearance ends.
    HallFireworks().Update(frameMs, FireworksPool());
    // The trophies manager is ticked only while no appearance runs.
    if (!g_show.running) _A25_TROPHIES::Trophies().Tick(_A25_TROPHIES::kHall, frameMs, _A25_TROPHIES::ShowHead);
    if (g_show.running) UpdateAppearance(frameMs);
}

// Draws back to front: each call covers what came before, so moving a line changes what hides
// what.
bool Render() {
    Scene& s = S();
    DrawNamed({"a25_back", "a25_scroll_light"});
    RenderTrophies({"picture"});
    DrawNamed({"a25_zeus_cover", "a25_zeus_scepter_light"});
    RenderTrophies({"horn", "apples", "medallion", "spearman", "gorgon", "horseman", "woman"});
    DrawNamed({"a25_water_l_back", "a25_water_r_back", "a25_leo_l_back", "a25_leo_r_back", "a25_leo_l_water",
               "a25_leo_r_water", "a25_leo_l_blink", "a25_leo_r_blink", "a25_leo_l_wave", "a25_leo_r_wave",
               "a25_leo_l_muzzle", "a25_leo_r_muzzle"});
    DrawCoins(3);
    DrawCoins(4);
    DrawNamed({"a25_pool_l_back", "a25_pool_r_back", "a25_road", "a25_kaemka_l", "a25_kaemka_r"});
    DrawCoins(5);
    DrawCoins(6);
    DrawCoins(2);
    RenderTrophies({"hydra", "swordman", "sphinx", "leo", "helmet", "redvase", "smalljug", "horse", "minotaur"});
    DrawCoins(1);
    for (const auto& n : s.bigRays) Draw(n);
    for (const auto& n : s.medRays) Draw(n);
    for (_SURFS& surf : s.surfs) surf.Render();
    RenderTrophies({"womanjug", "grape", "juggold", "fish", "fleece", "emerald", "fatlyre", "vase", "lyre", "ship"});
    DrawNamed({"a25_global_light", "a25_global_light_2", "a25_dust_1"});
    // The fireworks pool is updated at this point of the drawing order, after the lights and
    // before the pillars.
    FireworksPool().Update();
    DrawNamed({"a25_pillar_l", "a25_pillar_r", "a25_torch_l_light2", "a25_torch_r_light2", "a25_torch_l",
               "a25_torch_r", "a25_button_shadow_1", "a25_button_shadow_2"});
    Draw(s.ok);
    Draw(s.stat);
    s.covers.Render();
    // The wall cursor follows the mouse every frame and is drawn last.
    if (s.wallCursor) {
        const hgeVector m = p_engine::GetMousePos();
        s.wallCursor->SetPosition(m.x, m.y, true);
        Draw(s.wallCursor);
    }
    return true;
}

// Reads fw_time as low and high bounds for the random gap between launches; without the table,
// both are 0.
void Fireworks::Start() {
    on = true;
    stopPhase = false;
    launchingStopped = false;
    p_engine::Lua::StackValue config = Config();
    p_engine::Lua::StackValue time = config.IsTable() ? config.GetField("fw_time") : config;
    lo = time.IsTable() ? LuaToInt(time.GetIndex(1)) : 0;
    hi = time.IsTable() ? LuaToInt(time.GetIndex(2)) : 0;
    interval = EffectRandomInt(lo, hi);
    sinceLaunch = 0;
    // All rockets start free.
    for (Rocket& r : rocket) r = Rocket();
}

// Launches go on for kStopMs more, and rockets already flying still finish.
void Fireworks::BeginStop() {
    stopPhase = true;
    stopElapsed = 0;
}

int Fireworks::Flying() const {
    int n = 0;
    for (const Rocket& r : rocket) n += r.active ? 1 : 0;
    return n;
}

// Takes the first free rocket; with none free, the launch is dropped, though Update has already
// drawn the next interval.
void Fireworks::Launch(_NODE_POOL_1000& pool) {
    Rocket* r = nullptr;
    for (Rocket& candidate : rocket)
        if (!candidate.active) {
            r = &candidate;
            break;
        }
    if (!r) return;
    p_engine::Lua::StackValue config = Config();
    // Reads four numbers of a config rectangle; a missing table reads as zeros.
    auto rect = [&](const char* key, float out[4]) {
        p_engine::Lua::StackValue v = config.IsTable() ? config.GetField(key) : config;
        for (int i = 0; i < 4; ++i) out[i] = v.IsTable() ? static_cast<float>(v.GetIndex(i + 1).ToNumber()) : 0;
    };
    float start[4], end[4];
    // Each rocket starts from the left or the right start rectangle at random and ends somewhere
    // in fw_end_rect.
    rect(EffectRandomInt(0, 2) == 0 ? "fw_start_rect_left" : "fw_start_rect_right", start);
    rect("fw_end_rect", end);
    // Picks a whole coordinate between a[axis] and a[axis + 2], so indexes 0 and 2 bound x and
    // indexes 1 and 3 bound y.
    auto in = [](const float a[4], int axis) {
        return static_cast<float>(EffectRandomInt(static_cast<int>(a[axis]), static_cast<int>(a[axis + 2])));
    };
    r->active = true;
    r->explosion = -1;
    r->phase = 1;
    r->from[0] = in(start, 0);
    r->from[1] = in(start, 1);
    r->to[0] = in(end, 0);
    r->to[1] = in(end, 1);
    r->trace = pool.AddFromTo("a25_A_trace01", "a25_celeb_move", r->from[0], r->from[1], r->to[0], r->to[1]);
    const int explosions = config.IsTable() ? LuaToInt(config.GetField("fw_num_expl_nodes")) : 0;
    // The burst node is a25_fw_ followed by a random number from 1 up, bounded by
    // fw_num_expl_nodes.
    r->explosionNode = (boost::format("a25_fw_%1%") % (EffectRandomInt(0, explosions) + 1)).str();
    p_engine::PlaySound((boost::format("city_celeb_fw_trail_%1%") % (EffectRandomInt(0, 3) + 1)).str(), -1000);
}

void Fireworks::Update(int frameMs, _NODE_POOL_1000& pool) {
    if (!on) return;
    bool launchNow = !launchingStopped;
    if (stopPhase) {
        stopElapsed += frameMs;
        // Once the stop time has passed, launches end until the next Start.
        if (stopElapsed > kStopMs) {
            launchingStopped = true;
            stopPhase = false;
            launchNow = false;
        }
    }
    if (launchNow) {
        sinceLaunch += frameMs;
        // With a drawn interval of 600 and 16 ms frames, sinceLaunch reaches 608 on the 38th
        // frame, which launches a rocket and draws a new interval.
        if (sinceLaunch > interval) {
            interval = EffectRandomInt(lo, hi);
            sinceLaunch = 0;
            Launch(pool);
        }
    }
    // In phase 1 a rocket waits for its trail to vanish, then bursts at its end point. In phase 2
    // it waits for the burst to vanish, then frees itself.
    for (Rocket& r : rocket) {
        if (!r.active) continue;
        if (r.phase == 1 && pool.IsGone(r.trace)) {
            r.explosion = pool.AddAt(r.explosionNode, "", r.to[0], r.to[1]);
            r.phase = 2;
            p_engine::PlaySound((boost::format("city_celeb_fw_fire_%1%") % (EffectRandomInt(0, 3) + 1)).str(), -1000);
        } else if (r.phase == 2 && pool.IsGone(r.explosion)) {
            r.active = false;
        }
    }
}

// One fireworks state and one pool, shared by the hall for the program's life.
Fireworks& HallFireworks() {
    static Fireworks fireworks;
    return fireworks;
}

_NODE_POOL_1000& FireworksPool() {
    static _NODE_POOL_1000 pool;
    return pool;
}

}  // namespace _A25_TREASURES

namespace {
// Registers the five callbacks under window number 25.
const WindowRegistration kRegistration(25, {_A25_TREASURES::Control, _A25_TREASURES::Update, _A25_TREASURES::Render, _A25_TREASURES::Open, _A25_TREASURES::Close});
}  // namespace

}  // namespace game
