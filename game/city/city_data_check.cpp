/*
 * Checks the city and wall data held in Lua states and collects every problem as a ContentFault
 * (file, key, message) instead of stopping at the first one. The checks read tables through
 * StackValue. Field lets a lookup chain run through a missing parent, because a non-table value is
 * passed on and only fails the final IsTable test. Add names the file that set a key, or
 * p_game.lua. CheckSitesInSight samples each map picture on a grid and counts the samples under
 * the interface panels. WaitedEffects gathers, sorts and removes duplicates from the effect ids
 * that CheckEffects then looks up in FX and runs to their end.
 */
#include "game/city/city_data_check.h"

#include <algorithm>
#include <boost/format.hpp>
#include <cstdint>
#include <utility>

#include "engine/p_fx.h"
#include "game/city/m_map.h"
#include "game/shell/game_config.h"
#include "game/shell/hero_ids.h"
#include "game/shell/intersects.h"
#include "game/shell/lua_text.h"
#include "game/shell/table_check.h"
#include "game/wall/w_game_ispy_rules.h"
#include "game/wall/w_minigame.h"
#include "game/wall/w_wall.h"
#include "game/windows/city/a3_map.h"
#include "game/windows/city/a3_map_messages.h"
#include "game/windows/front/window_frame.h"

namespace game {

using p_engine::Lua::StackValue;

namespace {

constexpr const char* kConfigFile = "p_game.lua";
constexpr const char* kIntersectsFile = "intersects.lua";
constexpr int64_t kScreenW = 1024, kScreenH = 768;
constexpr int kBuildings = 28;
constexpr int kHeroes = 8;

std::string Text(const boost::format& f) { return f.str(); }

// A non-table t is returned unchanged, so Field(Field(nil, "a"), "b") yields that nil without an
// error and the caller's IsTable check reports the gap.
StackValue Field(const StackValue& t, const std::string& key) { return t.IsTable() ? t.GetField(key) : t; }

// A fault of the value at `where` (named `key`), named by the file that
// set it.
void Add(std::vector<ContentFault>& faults, p_engine::Lua::State& config, const std::vector<ContentKey>& where,
         const std::string& key, const std::string& what) {
    // ConfigFileOf gets the key path; an empty answer falls back to kConfigFile.
    const std::string file = ConfigFileOf(config, where);
    faults.push_back({file.empty() ? kConfigFile : file, key, what});
}

}  // namespace

// previousEnd keeps the end of the last chapter whose town_status_man was read. A chapter with no
// table or no status list leaves it unchanged, so the next chapter is compared with an earlier
// one.
std::vector<ContentFault> CheckChapters(p_engine::Lua::State& config) {
    std::vector<ContentFault> faults;
    const StackValue inter = config.GetGlobal("g_interface");
    const StackValue mapresult = config.GetGlobal("a33_mapresult");
    const StackValue common = config.GetGlobal("m_common");
    bool opened[kBuildings] = {};
    int previousEnd = 0;
    for (int n = 0; n < kChapterCount; ++n) {
        const std::string chapterKey = Text(boost::format("chapter_%1%") % n);
        const std::string key = "g_interface." + chapterKey;
        const StackValue chapter = Field(inter, chapterKey);
        if (!chapter.IsTable()) {
            Add(faults, config, {std::string("g_interface"), chapterKey}, key, "the chapter has no table");
            continue;
        }
        const StackValue men = chapter.GetField("town_status_man");
        if (!men.IsTable()) {
            Add(faults, config, {std::string("g_interface"), chapterKey}, key + ".town_status_man", "missing");
        } else {
            // Example: {50, 40} fails the first test. Chapter 1 with {30, 60} after chapter 0
            // ended at 80 fails the second test with "ends at 60, not above the previous status's
            // 80".
            const int start = LuaToInt(men.GetIndex(1)), end = LuaToInt(men.GetIndex(2));
            if (start >= end)
                Add(faults, config, {std::string("g_interface"), chapterKey}, key + ".town_status_man",
                    Text(boost::format("{%1%, %2%}: the status must end above its start") % start % end));
            // Chapter 0 has no previous status, and previousEnd starts at 0 only to have a value.
            if (n > 0 && end <= previousEnd)
                Add(faults, config, {std::string("g_interface"), chapterKey}, key + ".town_status_man",
                    Text(boost::format("ends at %1%, not above the previous status's %2%") % end % previousEnd));
            // This is updated even when the pair was faulted, so each chapter is judged against
            // the one just before it.
            previousEnd = end;
        }
        const StackValue open = chapter.GetField("build_open");
        _CHAPTER_CONFIG record;
        record.med_parts = LuaToInt(chapter.GetField("med_parts"));
        if (open.IsTable()) {
            std::vector<int> raw;
            for (int i = 1; i <= open.Length(); ++i) raw.push_back(LuaToInt(open.GetIndex(i)));
            std::vector<std::string> refused;
            // opened is indexed by each kept value, so this relies on KeepBuildOpen passing only
            // indexes below kBuildings. Refused entries come back as text for the fault message.
            record.build_open = KeepBuildOpen(raw, &refused);
            for (int b : record.build_open) opened[b] = true;
            for (const std::string& r : refused)
                Add(faults, config, {std::string("g_interface"), chapterKey}, key + ".build_open",
                    r + " refused (a building 0 to 27, at most " + std::to_string(kMaxBuildOpen) + ")");
        }
        std::string messages;
        // This runs even without build_open. The record then holds only med_parts, and
        // BuildMessageCount works from that.
        ReadBuildMessageThresholds(config.GetGlobal("levels_build_msg"), n, BuildMessageCount(record), &messages);
        if (!messages.empty())
            Add(faults, config, {std::string("levels_build_msg")}, "levels_build_msg", messages);
        // The income and power tables count from 1: chapter 0 is checked against chapter_1_res_n
        // and chapter_1_power.
        const std::string income = Text(boost::format("chapter_%1%_res_n") % (n + 1));
        if (!Field(mapresult, income).IsTable())
            Add(faults, config, {std::string("a33_mapresult"), income}, "a33_mapresult." + income, "chapter " + std::to_string(n) + " has no income table");
        const std::string power = Text(boost::format("chapter_%1%_power") % (n + 1));
        const StackValue bounds = Field(common, power);
        if (!bounds.IsTable()) {
            Add(faults, config, {std::string("m_common"), power}, "m_common." + power, "chapter " + std::to_string(n) + " has no bounds of the city's balance");
            // A missing bounds table gives one fault, not one more for each of the three
            // resources.
            continue;
        }
        for (const char* resource : {"food_power", "defence_power", "culture_power"})
            if (!bounds.GetField(resource).IsTable())
                Add(faults, config, {std::string("m_common"), power}, "m_common." + power + "." + resource,
                    "chapter " + std::to_string(n) + " has no bounds of the city's balance");
    }
    // Lists, after all chapters, the buildings that no build_open reached, such as "3, 17". The
    // key given is a pattern naming every chapter.
    std::string never;
    for (int b = 0; b < kBuildings; ++b)
        if (!opened[b]) never += (never.empty() ? "" : ", ") + std::to_string(b);
    if (!never.empty()) Add(faults, config, {std::string("g_interface")}, "g_interface.chapter_N.build_open", "no town status opens building(s) " + never);
    return faults;
}

// A missing m_castle ends the check with a single fault, since none of its fields can be read.
std::vector<ContentFault> CheckCastle(p_engine::Lua::State& config) {
    std::vector<ContentFault> faults;
    const StackValue castle = config.GetGlobal("m_castle");
    if (!castle.IsTable()) {
        Add(faults, config, {std::string("m_castle")}, "m_castle", "missing");
        return faults;
    }
    // The configuration reader names a count outside the castle's room.
    const int upgrades = std::clamp(LuaToInt(castle.GetField("max_upgrades")), 0, kMaxCastleUpgrades);
    const StackValue need = castle.GetField("mantotal_need");
    const StackValue list = castle.GetField("upgrades");
    for (int k = 1; k <= upgrades; ++k) {
        // Without a mantotal_need table every upgrade reads a need of 0 and gets its own fault.
        if ((need.IsTable() ? LuaToInt(need.GetIndex(k)) : 0) <= 0)
            Add(faults, config, {std::string("m_castle"), std::string("mantotal_need")}, Text(boost::format("m_castle.mantotal_need[%1%]") % k),
                "upgrade " + std::to_string(k) + " has no men need");
        const std::string up = Text(boost::format("upgrade_%1%") % k);
        const StackValue parts = Field(list, up);
        // With fewer than two parts the part tables are not looked at for this upgrade.
        if (!parts.IsTable() || parts.Length() < 2) {
            Add(faults, config, {std::string("m_castle"), std::string("upgrades")}, "m_castle.upgrades." + up, "two parts to choose from are needed");
            continue;
        }
        for (int i = 1; i <= parts.Length(); ++i) {
            // Each part name is looked up as a field of m_castle itself, not of the upgrades
            // table.
            const std::string part = LuaToText(parts.GetIndex(i));
            const StackValue table = castle.GetField(part);
            if (!table.IsTable()) {
                Add(faults, config, {std::string("m_castle"), std::string("upgrades")}, "m_castle.upgrades." + up, "part [" + part + "] has no table m_castle." + part);
                continue;
            }
            // As the castle reads it: no list, or a list of {node, mode} tables.
            const StackValue nodes = table.GetField("nodes_small");
            // nil and a table both pass at first. The loop then stops at the first entry that is
            // not a table, and any other type fails at once.
            bool sound = nodes.IsNil() || nodes.IsTable();
            for (int k = 1; sound && nodes.IsTable() && k <= nodes.Length(); ++k)
                sound = nodes.GetIndex(k).IsTable();
            if (!sound) Add(faults, config, {std::string("m_castle"), part}, "m_castle." + part + ".nodes_small", "not a list of {node, draw mode} tables");
        }
    }
    return faults;
}

std::vector<ContentFault> CheckWall(p_engine::Lua::State& config) {
    std::vector<ContentFault> faults;
    const StackValue wall = config.GetGlobal("a21_wall");
    // ReadPoint is given no output point, so only its error text is used here.
    for (const std::string& key : _W_WALL::LayoutPoints()) {
        const std::string error = _W_WALL::ReadPoint(wall, key, nullptr);
        if (!error.empty()) Add(faults, config, {std::string("a21_wall"), key}, "a21_wall." + key, error);
    }
    const StackValue games = Field(wall, "heroes_minigames");
    for (int h = 0; h < kHeroes; ++h) {
        // Wall slot h (chapter h's game) shows hero h + 1, as the wall reads it.
        const std::string hero = HeroNameByIndex(h + 1);
        // Index h + 1 because the Lua list starts at 1. A missing heroes_minigames reads as kind
        // 0.
        const int kind = games.IsTable() ? LuaToInt(games.GetIndex(h + 1)) : 0;
        const std::string key = Text(boost::format("a21_wall.heroes_minigames[%1%]") % (h + 1));
        if (kind != kWallJigsaw && kind != kWallHiddenObject) {
            Add(faults, config, {std::string("a21_wall"), std::string("heroes_minigames")}, key, Text(boost::format("wall slot %1% (%2%) has no mini-game: %3%") % h % hero % kind));
            continue;
        }
        // A jigsaw slot has no further table to check; only hidden-object slots need ispy_<hero>.
        if (kind != kWallHiddenObject) continue;
        _W_ISPY_RULES::Table table;
        std::string error;
        if (!_W_ISPY_RULES::ReadTable(Field(wall, "ispy_" + hero), table, &error))
            Add(faults, config, {std::string("a21_wall"), "ispy_" + hero}, "a21_wall.ispy_" + hero, error);
    }
    return faults;
}

std::vector<ContentFault> CheckSitesInSight(p_engine::Lua::State& intersects) {
    std::vector<ContentFault> faults;
    const std::string group = _A3_MAP::kIntersectGroup;
    // Each panel shape must exist in the intersect group before the coverage counts below can mean
    // anything.
    for (const char* panels : _A3_MAP::kPanelShapes) {
        IntersectBox unused;
        if (!IntersectBoundsOf(intersects, group, panels, kNoAnchor, kNoAnchor, &unused))
            faults.push_back({kIntersectsFile, group + "." + panels, "the map interface's panels have no shape"});
    }
    // A building may hide up to half its picture; the castle, whose parts
    // stand all over its hill, a tenth.
    std::vector<std::pair<std::string, int>> sites;
    // The share is a divisor. A site fails when hidden samples exceed picture samples / share, so
    // half for buildings and a tenth for the castle.
    for (int b = 0; b < kBuildings; ++b) sites.emplace_back(_M_MAP::GetBuildName(b), 2);
    sites.emplace_back("castle", 10);
    for (const auto& [id, share] : sites) {
        IntersectBox box;
        if (!IntersectBoundsOf(intersects, "map", id, kNoAnchor, kNoAnchor, &box)) {
            faults.push_back({kIntersectsFile, "map." + id, "the building has no picture area on the city map"});
            continue;
        }
        // A grid over the picture's on-screen part is close enough for a half.
        constexpr int64_t kStep = 4;
        std::vector<std::pair<int, int>> picture;
        // The box is clipped to 0..1024 × 0..768, both ends inclusive, so only the on-screen part
        // of a picture is sampled. A box that is wholly off screen gives no samples and so no
        // fault.
        for (int64_t y = std::max<int64_t>(box.top, 0); y <= std::min<int64_t>(box.bottom, kScreenH); y += kStep)
            for (int64_t x = std::max<int64_t>(box.left, 0); x <= std::min<int64_t>(box.right, kScreenW); x += kStep)
                if (PointInIntersectOf(intersects, "map", id, static_cast<int>(x), static_cast<int>(y), kNoAnchor,
                                       kNoAnchor))
                    picture.emplace_back(static_cast<int>(x), static_cast<int>(y));
        for (const char* panels : _A3_MAP::kPanelShapes) {
            // Each panel shape is judged on its own, so a site can get one fault per shape.
            const size_t hidden = std::count_if(picture.begin(), picture.end(), [&](const std::pair<int, int>& p) {
                return PointInIntersectOf(intersects, group, panels, p.first, p.second, kNoAnchor, kNoAnchor);
            });
            // Example: 100 samples with 51 hidden gives 2 × 51 = 102 > 100, a fault, while 50
            // hidden gives exactly 100 and passes. For the castle, 11 hidden gives 110 > 100. The
            // empty test also keeps the percentage below from dividing by zero.
            if (!picture.empty() && static_cast<size_t>(share) * hidden > picture.size())
                faults.push_back({kIntersectsFile, "map." + id,
                                  Text(boost::format("%1% is out of sight: %2%%% of its picture lies under the map "
                                                     "interface's panels (%3%.%4%)") %
                                       id % (hidden * 100 / picture.size()) % group % panels)});
        }
    }
    return faults;
}

std::vector<std::string> WaitedEffects(p_engine::Lua::State& config, const ManScript& men) {
    std::vector<std::string> ids = FrameWaitEffects();
    for (const std::string& id : _A3_MAP::PanelSlideEffects()) ids.push_back(id);
    const StackValue celeb = Field(config.GetGlobal("g_interface"), "castle_celeb");
    // Rockets are named m_firework_move_1 to _N. A count of 0 or below adds none.
    const int rockets = LuaToInt(Field(celeb, "firework_num_fx"));
    for (int k = 1; k <= rockets; ++k) ids.push_back(Text(boost::format("m_firework_move_%1%") % k));
    // Only move, goto and stay-with-effect steps carry an effect that a walk waits on; other step
    // types are skipped.
    auto walks = [&](const ManMode& mode) {
        for (const ManStep& s : mode.steps)
            if (s.type == StepType::kMove || s.type == StepType::kGoto || s.type == StepType::kStayFx)
                ids.push_back(s.fx);
    };
    for (const ManKind& kind : men.men) {
        // The entry mode is read only when the kind has one.
        if (kind.hasEntryMode) walks(kind.entry);
        for (const ManMode& mode : kind.modes) walks(mode);
    }
    // Sorting and removing duplicates gives each id one entry, so CheckEffects reports a shared
    // effect once.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

std::vector<ContentFault> CheckEffects(const std::vector<std::string>& allEffects,
                                       const std::vector<std::string>& waited) {
    std::vector<ContentFault> faults;
    // An effect that is missing from FX is not run at all. One that is present must end with
    // kFinishes, and any other ending is a fault.
    for (const std::string& id : waited) {
        if (std::find(allEffects.begin(), allEffects.end(), id) == allEffects.end())
            faults.push_back({"FX", id, "a screen waits on it and it is not in FX"});
        else if (p_engine::RunFxToItsEnd(id) != p_engine::FxEnding::kFinishes)
            faults.push_back({"FX", id, "a screen waits on it and it never finishes"});
    }
    // An unwaited effect fails only on kNeverEnds, so an effect that starts over passes. std::find
    // makes this a scan of waited for every effect.
    for (const std::string& id : allEffects)
        if (std::find(waited.begin(), waited.end(), id) == waited.end() &&
            p_engine::RunFxToItsEnd(id) == p_engine::FxEnding::kNeverEnds)
            faults.push_back({"FX", id, "neither finishes nor starts over"});
    return faults;
}

}  // namespace game
