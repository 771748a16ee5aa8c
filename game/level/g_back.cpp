/*
 * Loads a level backdrop from a Lua file and draws it. LoadFile closes any running background,
 * runs the file into the shared BackgroundState, then ReadFile loads the listed texture groups and
 * ambient sounds. When the name maps to a scenario family, ReadFile also builds that family's
 * scene from its fixed list of SceneSteps. InitStep turns each step into node ids or effect table
 * names, then into nodes and effects, and keeps them in the per-family scenes array, which Render
 * walks back to front. The running state lives in the file-local g: Update counts down the ambient
 * sounds while active, and Close frees the textures and returns to idle.
 */
#include "game/level/g_back.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include <boost/format.hpp>

#include "engine/p_core.h"
#include "engine/p_data_readers.h"
#include "engine/p_log.h"
#include "engine/p_node.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "engine/p_texture.h"
#include "game/shell/cloud_layer.h"
#include "game/shell/game_time.h"
#include "game/shell/scroll_strip.h"
#include "game/shell/surf_set.h"

namespace game {
namespace _G_BACK {
namespace {

// Tag for this file's log lines.
constexpr const char* kSource = "g_back";

// The scenario families, in the order ScenarioFamily reports them.
enum Family {
    // The order must match both the kScenes array in SceneSteps, which is indexed by these values,
    // and the values ScenarioFamily returns; kFamilyCount sizes that array and the scenes array.
    kSeaBoats, kAtlant, kZeus, kPompeii, kMeadow, kCave, kCoast, kLab, kPoseidon, kShip, kBonus, kFamilyCount
};

// One entry of a scene's draw list: a node or an effect, or a run of them.
enum class Kind { kNode, kClouds, kStrip, kSurfs };
// Where the id comes from: written here (a "%1%" in a node id numbers a
// series from 1; a counted effect loads its table that many times), from a
// global string of the file, or from a key of the scenario table (a string,
// or an array of strings when counted).
enum class From { kFixed, kGlobal, kKey };

// A static description of one draw-list entry that InitStep turns into a StepState; fields left at
// their defaults mean a single entry with no switch and no position.
struct SceneStep {
    Kind kind;
    From from;
    const char* id;
    int count = 0;                     // entries; with count_key the most the table takes
    const char* count_key = nullptr;   // scenario key holding the count
    const char* switch_global = nullptr;  // global truth value: loaded and drawn only when on
    const char* pos_key = nullptr;     // scenario key of the node's point
};

// Node, Clouds and Strip keep count 0, so InitStep takes the id as one entry; Series makes ids
// numbered 1..count; Surfs loads one table count times (once by default); KeyNode reads one string
// of the scenario table; KeyNodes reads an array, its length taken from countKey when given.
SceneStep Node(const char* id) { return {Kind::kNode, From::kFixed, id}; }
SceneStep Series(const char* pattern, int count) { return {Kind::kNode, From::kFixed, pattern, count}; }
SceneStep Clouds(const char* table) { return {Kind::kClouds, From::kFixed, table}; }
SceneStep Strip(const char* table) { return {Kind::kStrip, From::kFixed, table}; }
SceneStep Surfs(const char* table, int copies = 1) { return {Kind::kSurfs, From::kFixed, table, copies}; }
SceneStep KeyNode(const char* key) { return {Kind::kNode, From::kKey, key}; }
SceneStep KeyNodes(const char* key, int count, const char* countKey = nullptr) {
    return {Kind::kNode, From::kKey, key, count, countKey};
}

// Back to front: the first entry is drawn first.
const std::vector<SceneStep>& SceneSteps(int family) {
    // Built on first call: one vector per family, indexed by the Family value, so family must be
    // 0..kFamilyCount-1; ReadFile calls InitScene only for a family of 0 or more.
    static const std::vector<SceneStep> kScenes[kFamilyCount] = {
        // kSeaBoats: the back strip is the backdrop; the boats lie in front.
        {Strip("effect_wave_back"), Strip("effect_wave_coast"), Surfs("effect_surf_ripples1_1"),
         Surfs("effect_surf_ripples2_1"), Surfs("effect_surf_ripples3_1"), Surfs("effect_surf_surfdark1_1"),
         Surfs("effect_surf_surfdark2_1"), Surfs("effect_surf_surf4_1"), Surfs("effect_surf_surf4_2"),
         Surfs("effect_surf_surf3_1"), Surfs("effect_surf_surf3_2"), Surfs("effect_surf_surf2_1"),
         Surfs("effect_surf_surf2_2"), Surfs("effect_surf_surf1_1"), Surfs("effect_surf_surf1_2"),
         Clouds("effect_cloud_clouds"), KeyNodes("boat_node", 10, "num_boats")},
        // kAtlant
        {Node("gb3_back"), KeyNode("sun"), Clouds("effect_cloud_med"), Node("gb3_cloud_up_3_1"),
         Node("gb3_cloud_up_3_2"), Node("gb3_cloud_down"), Node("gb3_cloud_up_2"), KeyNodes("bush_down", 2),
         Node("gb3_earth"), Surfs("effect_surf_leaf"), KeyNode("tree"), Node("gb3_atlant"), KeyNodes("bush_up", 2),
         Node("gb3_cloud_up_1"), Strip("effect_wave_fog_1"), Strip("effect_wave_fog_2")},
        // kZeus: the most data-driven; node ids, counts and star switches come
        // from the file.
        {{Kind::kNode, From::kGlobal, "back_node"},
         {Kind::kNode, From::kFixed, "gb4_star_blink_%1%", 100, "num_star_blink"},
         {Kind::kSurfs, From::kFixed, "effect_surf_star_big", 0, nullptr, "is_surf_star_big"},
         {Kind::kSurfs, From::kFixed, "effect_surf_star_small", 0, nullptr, "is_surf_star_small"},
         KeyNode("moon"), Clouds("effect_cloud_up"), KeyNodes("tree_small_node", 20, "num_tree_small"),
         {Kind::kNode, From::kGlobal, "temple_node"}, KeyNodes("tree_big_node", 20, "num_tree_big"),
         {Kind::kSurfs, From::kKey, "leaf_effect", 10, "num_leaf_effect"}, Clouds("effect_cloud_down")},
        // kPompeii
        {Node("gb6_back"), Strip("effect_wave_cloud_down"), Clouds("effect_cloud_cloud_up"),
         Clouds("effect_cloud_cloud_big"), Clouds("effect_cloud_cloud_small"), Node("gb6_light"), Node("gb6_cover"),
         Series("gb6_window_%1%", 12), Node("gb6_lava"), Node("gb6_smoke"), Node("gb6_grass_all")},
        // kMeadow: the columns stand where the scenario puts them.
        {Node("gb7_back"), Clouds("effect_cloud_cloud_up"), Node("gb7_cover"),
         {Kind::kNode, From::kFixed, "gb7_columns", 0, nullptr, nullptr, "columns_pos"}, Node("gb7_grass"),
         Node("gb7_plant_1"), Node("gb7_fog"), Node("gb7_plant_2"), Node("gb7_plant_3"), Series("gb7_petal_%1%", 6)},
        // kCave
        {Node("gb8_back"), Strip("effect_wave_cloudbig"), Clouds("effect_cloud_cloud_up"), Node("gb8_cover_1"),
         Node("gb8_fog_1"), Series("gb8_tree_%1%", 5), Node("gb8_cover_2"), Node("gb8_fog_2"), Node("gb8_cover_3"),
         Node("gb8_fire"), Node("gb8_par_1"), Node("gb8_dragon"), Node("gb8_light_global")},
        // kCoast
        {Node("gb9_back"), Node("gb9_sea"), Surfs("effect_surf_wave2_1", 3), Surfs("effect_surf_wave1_1", 4),
         Node("gb9_shadow_1"), Node("gb9_shadow_2"), Node("gb9_stones"), Strip("effect_wave_cloudbig"),
         Clouds("effect_cloud_cloud_up"), Node("gb9_cover_1"), Node("gb9_trees")},
        // kLab
        {Node("gb10_back"), Clouds("effect_cloud_cloud_up"), Node("gb10_cover_1"), Node("gb10_smoke_1"),
         Series("gb10_gem_%1%", 3), Node("gb10_dust_1"), Series("gb10_light_%1%", 10), Node("gb10_ray_global"),
         Surfs("effect_surf_ray_1"), Node("gb10_cover_2")},
        // kPoseidon
        {Node("gb11_back"), Node("gb11_cover_1"), Surfs("effect_surf_wave1_1"), Surfs("effect_surf_wave1_2", 2),
         Surfs("effect_surf_wave2_1"), Surfs("effect_surf_wave2_2", 2), Surfs("effect_surf_ray2l_1"),
         Surfs("effect_surf_ray2r_1"), Node("gb11_cover_2"), Series("gb11_bubble_%1%", 3), Node("gb11_blink_1"),
         Surfs("effect_surf_ray1l_1"), Surfs("effect_surf_ray1r_1"), Node("gb11_alga_1"), Node("gb11_alga_3"),
         Series("gb11_cover_3_%1%", 3), Node("gb11_alga_2")},
        // kShip
        {Node("gb12_back"), Surfs("effect_surf_wave1_1", 3), Surfs("effect_surf_ray1_1"), Node("gb12_cover_1"),
         Surfs("effect_surf_wave2_1", 3), Node("gb12_ship_1"), Node("gb12_sail"), Node("gb12_bubble_2"),
         Node("gb12_bubble_3"), Node("gb12_bubble_1"), Node("gb12_blink_1"), Surfs("effect_surf_ray2_1")},
        // kBonus
        {Node("gb13_back"), Clouds("effect_cloud_cloud_up"), Node("gb13_cover"), Series("gb13_flash_%1%", 60),
         Series("gb13_window_%1%", 6), Node("gb13_water_1"), Node("gb13_water_2"), Series("gb13_build_%1%", 3),
         Strip("effect_wave_fog_big_1"), Strip("effect_wave_fog_big_2"), Strip("effect_wave_fog_big_3"),
         Clouds("effect_cloud_fog_1"), Clouds("effect_cloud_cloud_down"), Node("gb13_tree_1"), Node("gb13_tree_2"),
         Node("gb13_leaf_1"), Node("gb13_leaf_2")},
    };
    return kScenes[family];
}

// What one step of a draw list holds after Init.
struct StepState {
    // False when the step's switch_global is off; InitStep then leaves the rest empty, and
    // RenderScene and DrawOrder skip the step.
    bool on = false;
    std::vector<std::string> ids;  // node ids, or effect table names
    // Filled for Kind::kNode only, one node per id in list order.
    std::vector<p_engine::NodePtr> nodes;
    // One effect per id for Kind::kSurfs; clouds and strip each hold the single effect of their
    // kind.
    std::vector<std::unique_ptr<_SURFS>> surfs;
    std::unique_ptr<_CLOUDS> clouds;
    std::unique_ptr<_G_BACK_SCROLLER> strip;
};

// A family's scene: its nodes and effects in draw order. Kept until the
// family's next Init, so a closed background's scene can start again.
struct SceneState {
    // The scenario number and its table name, "scenario_" plus the number, e.g. "scenario_4" for
    // 4.
    int number = 0;
    std::string table_name;
    // Parallel to the family's SceneSteps list: steps[i] is the state of entry i.
    std::vector<StepState> steps;
};

// The running background. The counts are raised as ReadFile goes, so a read that throws part-way
// leaves exactly the loaded groups and sounds for the cleanup to use.
struct Background {
    bool active = false;
    std::string name;
    int scenario = -1;
    bool textures_loaded = false;
    int texture_count = 0;
    // Only the first texture_count entries belong to the running file.
    int texture_groups[kMaxTextures] = {};
    int sound_count = 0;
    AmbientSound sounds[kMaxSounds];
    // -1 when the name has no family or nothing is loaded; Render and DrawOrder then give nothing.
    int family = -1;
};

Background g;
std::array<SceneState, kFamilyCount> scenes;

// Keeps a count from the file in 0..most. A value above most is logged and cut: 25 with most 20
// gives 20. A negative value becomes 0 without a log line.
int Clamped(int value, int most, const char* what, const std::string& name) {
    if (value > most) {
        P_LOG(p_engine::LOG_WARNING, kSource,
              boost::format("background [%1%]: %2% %3% is above %4%; %4% are used") % name % what % value % most);
        return most;
    }
    return std::max(value, 0);
}

// Fills the "%1%" of pattern with i: "gb6_window_%1%" and 3 give "gb6_window_3".
std::string SeriesId(const char* pattern, int i) { return (boost::format(pattern) % i).str(); }

// How many entries a listed step has: its fixed count, or the count its
// scenario key gives, held to the size of its table.
int ListLength(const SceneStep& step, const p_engine::Lua::StackValue* table, const std::string& name) {
    // table is used only when count_key is set, and InitStep loads it in that case. Example:
    // KeyNodes("boat_node", 10, "num_boats") with num_boats = 4 gives 4; with 12 it gives 10 and a
    // warning.
    if (!step.count_key) return step.count;
    return Clamped(table->GetField(step.count_key).ToInt(), step.count, step.count_key, name);
}

// Resolves one step into ids, through six cases checked in order, and then, by its kind, into
// loaded nodes or effects.
void InitStep(const SceneStep& step, p_engine::Lua::State& state, const SceneState& scene, StepState& out,
              const std::string& name) {
    // Resetting out drops the nodes and effects of an earlier Init of this scene before the new
    // ones are made.
    out = StepState();
    out.on = !step.switch_global || state.GetGlobal(step.switch_global).ToBool();
    if (!out.on) return;

    // The scenario table is read only by the steps that need it.
    std::unique_ptr<p_engine::Lua::StackValue> table;
    // KeyNode steps read their id from the table, and count_key and pos_key are fields of it too.
    if (step.from == From::kKey || step.count_key || step.pos_key)
        table = std::make_unique<p_engine::Lua::StackValue>(state.GetGlobal(scene.table_name));

    // A fixed step with count 0 is one entry with its literal id (Node, Clouds, Strip).
    if (step.from == From::kFixed && step.count == 0) {
        out.ids.push_back(step.id);
    } else if (step.from == From::kFixed && step.kind == Kind::kNode) {
        const int n = ListLength(step, table.get(), name);
        for (int i = 1; i <= n; ++i) out.ids.push_back(SeriesId(step.id, i));
    } else if (step.from == From::kFixed) {
        out.ids.assign(static_cast<size_t>(step.count), step.id);  // copies of one effect
    } else if (step.from == From::kGlobal) {
        out.ids.push_back(state.GetGlobal(step.id).ToString());
    } else if (step.count == 0) {
        out.ids.push_back(table->GetField(step.id).ToString());
    } else {
        const int n = ListLength(step, table.get(), name);
        if (n > 0) {
            const p_engine::Lua::StackValue list = table->GetField(step.id);
            for (int i = 1; i <= n; ++i) out.ids.push_back(list.GetIndex(i).ToString());
        }
    }

    switch (step.kind) {
        case Kind::kNode:
            // Nodes are fetched in id order, which is their draw order within the step.
            for (const std::string& id : out.ids) out.nodes.push_back(p_engine::GetNode(id));
            // Only the first node of the step is moved, to the point stored under pos_key in the
            // scenario table.
            if (step.pos_key && !out.nodes.empty()) {
                hgeVector at;
                p_engine::ReadPoint(table->GetField(step.pos_key), at);
                out.nodes.front()->SetPosition(at.x, at.y, true);
            }
            break;
        case Kind::kClouds:
            // Clouds and strips use only the first id. Every Clouds and Strip entry in the lists
            // has count 0, so each has exactly one.
            out.clouds = std::make_unique<_CLOUDS>();
            out.clouds->Load(state.GetGlobal(out.ids.front()));
            break;
        case Kind::kStrip:
            out.strip = std::make_unique<_G_BACK_SCROLLER>();
            out.strip->Reset();
            out.strip->Load(state.GetGlobal(out.ids.front()));
            break;
        case Kind::kSurfs:
            // Each id gets its own effect object loaded from the global table of that name, so
            // three copies of one table make three separate effects.
            for (const std::string& id : out.ids) {
                out.surfs.push_back(std::make_unique<_SURFS>());
                out.surfs.back()->Load(state.GetGlobal(id));
            }
            break;
    }
}

void InitScene(int family, int number, const std::string& name) {
    SceneState& scene = scenes[static_cast<size_t>(family)];
    scene.number = number;
    // Scenario 2 reads its keys from the global table "scenario_2".
    scene.table_name = "scenario_" + std::to_string(number);
    const std::vector<SceneStep>& steps = SceneSteps(family);
    // Clearing and then resizing gives every step a fresh, off StepState; if a Lua error is thrown
    // part-way, the steps after it stay off.
    scene.steps.clear();
    scene.steps.resize(steps.size());
    for (size_t i = 0; i < steps.size(); ++i) InitStep(steps[i], BackgroundState(), scene, scene.steps[i], name);
}

// Within one step, nodes draw first, then clouds, strip and surfs; across steps, list order puts
// the first entry at the back.
void RenderScene(SceneState& scene) {
    for (StepState& s : scene.steps) {
        if (!s.on) continue;
        for (const p_engine::NodePtr& node : s.nodes) p_engine::UpdateAndRenderNode(node);
        if (s.clouds) s.clouds->Render();
        if (s.strip) s.strip->Render();
        for (const auto& surf : s.surfs) surf->Render();
    }
}

// Frees only the groups counted as loaded, then marks none loaded.
void FreeTextures() {
    for (int i = 0; i < g.texture_count; ++i) p_engine::FreeTextureGroup(g.texture_groups[i]);
    g.texture_count = 0;
    g.textures_loaded = false;
}

// Reads the texture groups, the ambient loop and the scene; the Lua
// wrapper's error when a table that is read is missing.
void ReadFile(int scenario) {
    // The order is textures, then sounds, then the scene. Each counter is raised only after its
    // entry is loaded, so LoadFile's error path sees how far the read got.
    p_engine::Lua::State& state = BackgroundState();
    const int textures = Clamped(state.GetGlobal("max_textures").ToInt(), kMaxTextures, "max_textures", g.name);
    // Set before any group loads, so a later Close frees whatever the loop managed to load even if
    // it throws.
    g.textures_loaded = true;
    if (textures > 0) {
        const p_engine::Lua::StackValue groups = state.GetGlobal("tex_num");
        for (int i = 0; i < textures; ++i) {
            // Lua arrays are 1-based: C++ entry i is tex_num[i + 1].
            g.texture_groups[i] = groups.GetIndex(i + 1).ToInt();
            p_engine::LoadTextureGroup(g.texture_groups[i]);
            g.texture_count = i + 1;
        }
    }

    const p_engine::Lua::StackValue sounds = state.GetGlobal("sounds");
    const int count = Clamped(sounds.GetField("sound_surr_num").ToInt(), kMaxSounds, "sound_surr_num", g.name);
    if (count > 0) {
        const p_engine::Lua::StackValue names = sounds.GetField("sound_surr_name");
        const p_engine::Lua::StackValue times = sounds.GetField("sound_surr_time");
        for (int i = 0; i < count; ++i) {
            AmbientSound& s = g.sounds[i];
            s.id = names.GetIndex(i + 1).ToString();
            // Each sound's timing is a two-entry array {min, max} in ms, e.g. {2000, 5000}.
            const p_engine::Lua::StackValue pair = times.GetIndex(i + 1);
            s.min_interval = pair.GetIndex(1).ToInt();
            s.max_interval = pair.GetIndex(2).ToInt();
            // Draws the first wait, so every sound counts from the load.
            s.Restart();
            g.sound_count = i + 1;
        }
    }

    // A name with no family leaves family at -1: textures and sounds still run, but nothing is
    // drawn.
    g.family = ScenarioFamily(g.name);
    if (g.family >= 0) InitScene(g.family, scenario, g.name);
}

}  // namespace

void AmbientSound::Restart() {
    // Draws the wait between min_interval and max_interval through EffectRandomInt and restarts
    // the count.
    next_interval = EffectRandomInt(min_interval, max_interval);
    elapsed = 0;
}

bool AmbientSound::Advance(int frameMs) {
    elapsed += frameMs;
    // Example: with next_interval 1000 and elapsed 990, a 16 ms frame gives 1006 > 1000, so the
    // sound is due, and the 6 ms over do not carry into the next wait. At exactly 1000 it is not
    // yet due.
    if (elapsed <= next_interval) return false;
    Restart();  // the excess is dropped
    return true;
}

p_engine::Lua::State& BackgroundState() {
    // Created on first use and never reset, so globals one background file sets stay visible to
    // the files run after it.
    static p_engine::Lua::State state;
    return state;
}

// Exact string match, in table order; both sea-boat names share one family and both Zeus names
// share another. Names not in the table give -1.
int ScenarioFamily(const std::string& name) {
    // The dispatch table, in the order every name is compared.
    static const struct {
        const char* name;
        int family;
    } kNames[] = {
        {"g_back_sea_boats", kSeaBoats}, {"g_back_sea_boats_blue", kSeaBoats}, {"g_back_atlant", kAtlant},
        {"g_back_zeus_night", kZeus},    {"g_back_zeus_day", kZeus},           {"g_back_pompeii", kPompeii},
        {"g_back_meadow", kMeadow},      {"g_back_cave", kCave},               {"g_back_coast", kCoast},
        {"g_back_lab", kLab},            {"g_back_poseidon", kPoseidon},       {"g_back_ship", kShip},
        {"g_back_bonus", kBonus},
    };
    for (const auto& row : kNames)
        if (name == row.name) return row.family;
    return -1;
}

bool Load(const std::string& name, int scenario) {
    return LoadFile("config_gamedata\\g_back\\" + name + ".lua", name, scenario);
}

bool LoadFile(const std::string& path, const std::string& name, int scenario) {
    // The previous background's textures are freed before the new file runs, and the fields are
    // reset so nothing of the old one is read as part of the new.
    if (g.textures_loaded) Close();
    g.name = name;
    g.scenario = scenario;
    g.family = -1;
    g.sound_count = 0;
    g.texture_count = 0;

    // A file that fails leaves in the state what earlier backgrounds set;
    // reading on would dress this level in another level's backdrop.
    if (BackgroundState().DoFile(path) != 0) {
        P_LOG(p_engine::LOG_ERROR, kSource,
              boost::format("background [%1%] can't be run; the level has no backdrop") % name);
        return false;
    }
    // The message is copied out of the handler, so the log call and the cleanup run after the try,
    // not inside the catch.
    std::string failure;
    try {
        ReadFile(scenario);
    } catch (const p_engine::Lua::Error& e) {
        failure = e.what();
    }
    if (!failure.empty()) {
        P_LOG(p_engine::LOG_ERROR, kSource,
              boost::format("background [%1%]: %2%; the level has no backdrop") % name % failure);
        // Frees the groups loaded before the failure and drops the sounds and the scene; active is
        // not set, so Update and Render stay off.
        FreeTextures();
        g.sound_count = 0;
        g.family = -1;
        return false;
    }
    // Only a fully read file turns the background on.
    g.active = true;
    return true;
}

void Close() {
    // The per-family scenes are not cleared: their nodes and effects remain until that family's
    // next Init.
    if (g.active || g.textures_loaded) FreeTextures();
    g.active = false;
    g.sound_count = 0;
    g.family = -1;
    g.name.clear();
    g.scenario = -1;
}

void Control() {}

// Uses the engine's frame time; the overload takes the frame length as an argument.
void Update() { Update(p_engine::GetFrameDeltaMs()); }

void Update(int frameMs) {
    if (!g.active) return;
    // A due sound plays once per frame even when the frame spans several intervals, since Advance
    // drops the excess.
    for (int i = 0; i < g.sound_count; ++i)
        if (g.sounds[i].Advance(frameMs)) p_engine::PlaySound(g.sounds[i].id, -1);
}

void Render() {
    // Even an active background draws nothing when its name has no family.
    if (!g.active || g.family < 0) return;
    RenderScene(scenes[static_cast<size_t>(g.family)]);
}

// Same order and filter as RenderScene; Coast's Surfs("effect_surf_wave2_1", 3) shows up three
// times in a row.
std::vector<std::string> DrawOrder() {
    std::vector<std::string> order;
    if (!g.active || g.family < 0) return order;
    for (const StepState& s : scenes[static_cast<size_t>(g.family)].steps)
        if (s.on) order.insert(order.end(), s.ids.begin(), s.ids.end());
    return order;
}

bool IsActive() { return g.active; }
const std::string& GetName() { return g.name; }
int GetScenario() { return g.scenario; }
int TextureCount() { return g.texture_count; }
// i is not checked; only 0..TextureCount()-1 hold the running file's groups, and Sound likewise
// needs 0..SoundCount()-1.
int TextureGroup(int i) { return g.texture_groups[i]; }
int SoundCount() { return g.sound_count; }
const AmbientSound& Sound(int i) { return g.sounds[i]; }

}  // namespace _G_BACK
}  // namespace game
