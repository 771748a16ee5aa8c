/*
 * Checks each building letter of `levels_custom_msg` against the most men a player can have
 * gathered by the letter's level. Every chapter's `g_interface` row is read once into a Chapter
 * record. Then, per letter, the check finds the first chapter whose build_open lists the building
 * and takes the men total from the record of the chapter before it. It sums an upper bound: the
 * start's men, each earlier chapter's ChapterMostMen, each level of the letter's chapter up to and
 * including its own, and the medal levels MedalsBefore allows. Level ids are built through
 * ChooseLevelId from a profile set to each position.
 */
#include "game/shell/letter_check.h"

#include <algorithm>
#include <boost/format.hpp>
#include <optional>

#include "game/shell/game_config.h"
#include "game/shell/level_launcher.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"
#include "game/shell/table_check.h"

namespace game {

using p_engine::Lua::StackValue;

namespace {

constexpr const char* kFile = "p_game.lua";
// Counts beyond these are damaged tables, said by the chapters' own check;
// here they are held so that no sum runs away.
constexpr int kMostLevels = 99;
constexpr int kMostMenALevel = 100000;

// LuaToInt, then clamped; e.g. a basic_levels of 500 becomes 99 and -3 becomes 0.
int HeldInt(const StackValue& v, int lo, int hi) { return std::clamp(LuaToInt(v), lo, hi); }

// Only the fields of the chapter record this check reads are filled; the rest keep their defaults.
struct Chapter {
    _CHAPTER_CONFIG record;
    std::vector<int> thresholds;  // of the medal messages, one a part
};

// The chapter's row of `g_interface`, or nothing without one.
std::optional<Chapter> ReadChapter(p_engine::Lua::State& config, int c) {
    // Returns nullopt when `g_interface` or the chapter's row is not a table; callers then skip
    // every letter that needs that chapter.
    const StackValue inter = config.GetGlobal("g_interface");
    if (!inter.IsTable()) return std::nullopt;
    const StackValue row = inter.GetField("chapter_" + std::to_string(c));
    if (!row.IsTable()) return std::nullopt;
    Chapter ch;
    ch.record.basic_levels = HeldInt(row.GetField("basic_levels"), 0, kMostLevels);
    ch.record.reserve_levels = HeldInt(row.GetField("reserve_levels"), 0, kMostLevels);
    ch.record.med_parts = HeldInt(row.GetField("med_parts"), 0, kMedalParts);
    const StackValue men = row.GetField("town_status_man");
    if (men.IsTable())
        for (int i = 0; i < 2; ++i) ch.record.town_status_man[i] = LuaToInt(men.GetIndex(i + 1));
    const StackValue open = row.GetField("build_open");
    // IsTable is tested before Length on every pass, and at most kMaxBuildOpen entries are read.
    for (int i = 1; open.IsTable() && i <= std::min(open.Length(), kMaxBuildOpen); ++i)
        ch.record.build_open.push_back(LuaToInt(open.GetIndex(i)));
    // As the map reads them: a missing threshold is 0.
    const StackValue all = config.GetGlobal("levels_build_msg");
    // When `levels_build_msg` is not a table, `list` is that same non-table, so every threshold
    // below comes out 0.
    const StackValue list = all.IsTable() ? all.GetField("chapter_" + std::to_string(c)) : all;
    // One threshold per medal part that also has a build_open entry; e.g. 5 buildings and 3 parts
    // give 3 thresholds. Negative values are raised to 0.
    const int count = std::min(static_cast<int>(ch.record.build_open.size()), ch.record.med_parts);
    for (int i = 0; i < count; ++i)
        ch.thresholds.push_back(list.IsTable() ? std::max(LuaToInt(list.GetIndex(i + 1)), 0) : 0);
    return ch;
}

// The most men one win of the level can bring: its own men where they
// count (basic and medal levels), its tasks' men prizes, and a puzzle's
// prize draw, whose one man reel pays at most the draw's men.
long long MostMenOf(p_engine::Lua::State& config, const std::string& id, bool ownMen) {
    // Returns the global itself when it is not a table, so the IsTable tests that follow fail and
    // that source adds nothing.
    auto row = [&](const char* table) {
        const StackValue t = config.GetGlobal(table);
        return t.IsTable() ? t.GetField(id) : t;
    };
    long long men = 0;
    // ownMen is false for reserve levels, so their `levels_man` row is never added.
    if (ownMen) men += HeldInt(row("levels_man"), 0, kMostMenALevel);
    const StackValue tasks = row("levels_task");
    for (int i = 1; tasks.IsTable() && i <= tasks.Length(); ++i) {
        const StackValue prize = tasks.GetIndex(i).IsTable() ? tasks.GetIndex(i).GetField("prize") : tasks;
        // A prize whose first entry equals 5 adds its second entry, held to 0..kMostMenALevel.
        if (prize.IsTable() && LuaToInt(prize.GetIndex(1)) == 5) men += HeldInt(prize.GetIndex(2), 0, kMostMenALevel);
    }
    const StackValue mode = row("levels_mode");
    const StackValue draw = row("levels_puzzleprizes");
    // Only a level in mode "puzzle" that also has a `levels_puzzleprizes` row adds the draw's
    // `man` field.
    if (mode.IsTable() && LuaToText(mode.GetField("name")) == "puzzle" && draw.IsTable())
        men += HeldInt(draw.GetField("man"), 0, kMostMenALevel);
    return men;
}

// A throwaway profile at the position; level_basic and level_reserve both get the index so either
// level type reads it. The choice config carries only the chapter record.
std::string LevelId(int chapter, const Chapter& ch, int type, int index) {
    _PROFILE p;
    p.chapter = chapter;
    p.level_type = type;
    p.level_basic = p.level_reserve = index;
    LevelChoiceConfig choice;
    choice.chapter = ch.record;
    return ChooseLevelId(p, choice, "");
}

// A basic or reserve level's id: its chapter, kind and number from 1; false
// for any other id.
bool ParseLevelId(const std::string& id, int* chapter, bool* basic, int* number) {
    // Needs "level_", one chapter digit 0..7 and '_'; e.g. "level_3_reserve_12" gives chapter 3,
    // basic false, number 12.
    const std::string head = "level_";
    if (id.size() < head.size() + 2 || id.compare(0, head.size(), head) != 0) return false;
    const char c = id[head.size()];
    if (c < '0' || c > '7' || id[head.size() + 1] != '_') return false;
    const std::string rest = id.substr(head.size() + 2);
    std::string digits;
    if (rest.rfind("basic_", 0) == 0)
        *basic = true, digits = rest.substr(6);
    else if (rest.rfind("reserve_", 0) == 0)
        *basic = false, digits = rest.substr(8);
    else
        return false;
    // One to three digits, so stoi cannot overflow; "0" parses to number 0, which the caller
    // rejects as index -1.
    if (digits.empty() || digits.size() > 3 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    *chapter = c - '0';
    *number = std::stoi(digits);
    return true;
}

// The 0 is literal text: part 0 gives "level_<c>_med_01", and part 9 would give "..._med_010".
std::string MedalId(int chapter, int part) {
    return (boost::format("level_%1%_med_0%2%") % chapter % (part + 1)).str();
}

// The medal levels a player can have played before `won` other levels of
// the chapter: medal message m comes once the levels won (medals among
// them) reach its threshold, and the last one ends the chapter.
int MedalsBefore(const Chapter& ch, int won) {
    // Example: thresholds {2, 5, 9} with won = 4. At m = 0, 2 <= 4, so m = 1. At m = 1, 5 <= 5, so
    // m = 2, which is parts - 1, and the loop stops. Adding m counts the medal levels already won.
    // The last message is never counted.
    const int parts = static_cast<int>(ch.thresholds.size());
    int m = 0;
    while (m < parts - 1 && ch.thresholds[static_cast<size_t>(m)] <= won + m) ++m;
    return m;
}

// The most men a whole chapter can bring without extra levels.
long long ChapterMostMen(p_engine::Lua::State& config, int c, const Chapter& ch) {
    // Basic and medal levels count their own men and reserve levels do not; each level adds its
    // own maximum once.
    long long men = 0;
    for (int i = 0; i < ch.record.basic_levels; ++i) men += MostMenOf(config, LevelId(c, ch, 0, i), true);
    for (int i = 0; i < ch.record.reserve_levels; ++i) men += MostMenOf(config, LevelId(c, ch, 1, i), false);
    for (int m = 0; m < ch.record.med_parts; ++m) men += MostMenOf(config, MedalId(c, m), true);
    return men;
}

}  // namespace

// Returns no faults when `levels_custom_msg` is missing or not a table.
std::vector<ContentFault> CheckLetters(p_engine::Lua::State& config) {
    std::vector<ContentFault> faults;
    try {
        const StackValue letters = config.GetGlobal("levels_custom_msg");
        if (!letters.IsTable()) return faults;
        std::vector<std::optional<Chapter>> chapters;
        for (int c = 0; c < kChapterCount; ++c) chapters.push_back(ReadChapter(config, c));
        const long long startMen = [&] {
            const StackValue common = config.GetGlobal("m_common");
            return common.IsTable() ? static_cast<long long>(HeldInt(common.GetField("init_man_total"), 0, kMostMenALevel))
                                    : 0LL;
        }();
        std::vector<std::string> ids = letters.GetKeys();
        // Sorted, so the faults come in the same order whatever order the Lua table's keys come
        // in.
        std::sort(ids.begin(), ids.end());
        for (const std::string& id : ids) {
            const StackValue row = letters.GetField(id);
            // Only letters with is_msg true and place_name "build" are checked.
            if (!row.IsTable() || !LuaToBool(row.GetField("is_msg")) || LuaToText(row.GetField("place_name")) != "build")
                continue;
            int c = 0, number = 0;
            bool basic = true;
            if (!ParseLevelId(id, &c, &basic, &number)) continue;
            const int index = number - 1;
            if (!chapters[static_cast<size_t>(c)]) continue;
            const Chapter& ch = *chapters[static_cast<size_t>(c)];
            const int count = basic ? ch.record.basic_levels : ch.record.reserve_levels;
            // The id must also be the one ChooseLevelId gives at that position; a letter on an id
            // the chapter never reaches this way is passed over.
            if (index < 0 || index >= count || LevelId(c, ch, basic ? 0 : 1, index) != id) continue;

            const std::string key = "levels_custom_msg." + id;
            // The fault names the file ConfigFileOf finds for the row, or p_game.lua when it finds
            // none.
            std::string file = ConfigFileOf(config, {std::string("levels_custom_msg"), id});
            if (file.empty()) file = kFile;
            const std::string name = LuaToText(row.GetField("msg_name"));
            const int building = LuaToInt(row.GetField("place_num"));
            int status = -1;
            // The first chapter from 0 upward whose build_open contains the building number
            // decides the status.
            for (int s = 0; s < kChapterCount && status < 0; ++s) {
                const auto& open = chapters[static_cast<size_t>(s)];
                if (open && std::count(open->record.build_open.begin(), open->record.build_open.end(), building))
                    status = s;
            }
            if (status < 0) {
                faults.push_back({file, key,
                                  (boost::format("the letter [%1%] asks for building %2%, which no town status opens") %
                                   name % building)
                                      .str()});
                continue;
            }
            if (status == 0) continue;  // open from the start
            const auto& before = chapters[static_cast<size_t>(status - 1)];
            if (!before) continue;
            // The men total comes from the record of chapter status - 1; a missing record skips
            // the letter.
            const int need = before->record.town_status_man[1];

            long long most = startMen;
            for (int e = 0; e < c; ++e)
                if (chapters[static_cast<size_t>(e)]) most += ChapterMostMen(config, e, *chapters[static_cast<size_t>(e)]);
            // The position among the chapter's levels: reserves come after all basics. E.g. with
            // basic_levels 10, reserve_2 (index 1) gives won = 11. The loop below then adds 12
            // levels: basics 0..9 and reserves 0..1.
            const int won = basic ? index : ch.record.basic_levels + index;
            for (int i = 0; i <= won; ++i) {
                const bool b = i < ch.record.basic_levels;
                most += MostMenOf(config, LevelId(c, ch, b ? 0 : 1, b ? i : i - ch.record.basic_levels), b);
            }
            for (int p = 0; p < MedalsBefore(ch, won); ++p) most += MostMenOf(config, MedalId(c, p), true);
            // Only strictly fewer men than needed is a fault; an equal total passes.
            if (most < need)
                faults.push_back(
                    {file, key,
                     (boost::format("the letter [%1%] asks for building %2%, which town status %3% opens at %4% men; "
                                    "a player has at most %5% men by then, without extra levels") %
                      name % building % status % need % most)
                         .str()});
        }
    } catch (const p_engine::Lua::Error& e) {
        // A Lua error ends the whole check and keeps the faults found so far, plus this one.
        faults.push_back({kFile, "levels_custom_msg", std::string("cannot be read: ") + e.what()});
    }
    return faults;
}

}  // namespace game
