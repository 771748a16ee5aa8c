/*
 * Chooses and posts the map's messages after a level and after a purchase. ChooseBuildMessage is a
 * pure choice over the profile's arrays. ReadBuildMessageThresholds and BuildMessageCount supply
 * the thresholds it waits on. PostBuildMessages reads the profile and config, then records the
 * choice in the profile before queuing the message, so one medal-part message is out at a time.
 * PostLevelMessages first posts a level's custom message, then asks for a build message.
 */
#include "game/windows/city/a3_map_messages.h"

#include <algorithm>
#include <set>

#include <boost/format.hpp>

#include "engine/p_log.h"
#include "game/city/m_messages.h"
#include "game/shell/game_config.h"
#include "game/shell/level_session.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"
#include "game/windows/city/a3_map.h"

namespace game {

BuildMessageChoice ChooseBuildMessage(const std::vector<int>& open, const std::vector<int>& thresholds,
                                      const bool built[], const bool posted[], int levelCommon,
                                      const int chapterMed[], int medParts) {
    BuildMessageChoice r;
    // `done` counts the open buildings that are built and already messaged; it selects which
    // threshold applies to the next message.
    int done = 0;
    int candidate = -1;
    for (int b : open) {
        if (!built[b]) continue;
        if (posted[b])
            ++done;
        else if (candidate < 0)
            candidate = b;
    }
    if (candidate < 0) return r;
    // With 2 done and thresholds {0, 5, 9}, the threshold is 9, so levelCommon 8 posts nothing.
    // Past the list's end the threshold is 0.
    const int threshold = done < static_cast<int>(thresholds.size()) ? thresholds[done] : 0;
    if (levelCommon < threshold) return r;
    const int parts = std::clamp(medParts, 0, kMedalParts);
    int medal = -1;
    // With chapterMed {2, 0, 1}, m=0 is skipped, m=1 becomes the medal, and m=2 holds 1, so
    // nothing is chosen. Any part still at 1 blocks a new message.
    for (int m = 0; m < parts; ++m) {
        if (chapterMed[m] == 1) return r;
        if (chapterMed[m] == 0 && medal < 0) medal = m;
    }
    if (medal < 0) return r;
    r.building = candidate;
    r.medal = medal;
    return r;
}

size_t BuildMessageCount(const _CHAPTER_CONFIG& chapter) {
    // One message for each medal part, each over a building the chapter opens.
    return std::min(chapter.build_open.size(), static_cast<size_t>(std::clamp(chapter.med_parts, 0, kMedalParts)));
}

std::vector<int> ReadBuildMessageThresholds(const p_engine::Lua::StackValue& all, int chapter, size_t count,
                                            std::string* error) {
    // The full dotted key is used only in error text; the lookup uses the part after the dot,
    // "chapter_N".
    const std::string key =
        (boost::format("levels_build_msg.chapter_%1%") % std::clamp(chapter, 0, kChapterCount - 1)).str();
    // Starting from zeros makes every rejected entry read 0.
    std::vector<int> out(count, 0);
    std::string bad;
    if (count == 0) {
        // a chapter without medal parts waits on nothing
    } else if (!all.IsTable()) {
        bad = "levels_build_msg is not a table";
    } else if (const p_engine::Lua::StackValue list = all.GetField(key.substr(key.find('.') + 1)); !list.IsTable()) {
        bad = key + " is not a list";
    } else {
        for (size_t i = 0; i < count; ++i) {
            const p_engine::Lua::StackValue v = list.GetIndex(static_cast<int>(i + 1));
            // Rejected indices collect as "levels_build_msg.chapter_1: entries 2, 4", and the
            // suffix is added after the loop.
            if (v.Type() == 3 && v.ToNumber() >= 0)
                out[i] = LuaToInt(v);
            else
                bad += (bad.empty() ? key + ": entries " : ", ") + std::to_string(i + 1);
        }
        if (!bad.empty()) bad += " are not numbers 0 or more";
    }
    if (error) *error = bad;
    return out;
}

namespace _A3_MAP {

void PostBuildMessages(bool delayed) {
    // Nothing is chosen or marked while another message is showing.
    if (_M_MESSAGES::IsAnyActive()) return;
    _PROFILE& p = Profile();
    const _CHAPTER_CONFIG& chapter = GameConfig().Chapter(p.chapter);
    const std::string key = (boost::format("chapter_%1%") % std::clamp(p.chapter, 0, kChapterCount - 1)).str();
    std::string error;
    const std::vector<int> thresholds = ReadBuildMessageThresholds(
        GameConfigState().GetGlobal("levels_build_msg"), p.chapter, BuildMessageCount(chapter), &error);
    // Once a chapter: the messages are asked for after every level.
    static std::set<std::string> told;
    if (!error.empty() && told.insert(key).second)
        P_LOG(p_engine::LOG_ERROR, "a3_map", boost::format("%1%; the messages come without waiting") % error);
    const BuildMessageChoice c = ChooseBuildMessage(chapter.build_open, thresholds, p.is_map_build, p.is_build_msg,
                                                    p.level_common, p.chapter_med, chapter.med_parts);
    if (c.building < 0) return;
    // The profile is marked before the message is queued. While this part stays 1,
    // ChooseBuildMessage returns nothing.
    p.chapter_med[c.medal] = 1;
    p.is_build_msg[c.building] = true;
    _M_MESSAGES::Add("build", c.building, "med", delayed);
}

void PostLevelMessages() {
    const _PROFILE& p = Profile();
    // Level type 2 skips the custom message. Otherwise the entry under the current level id posts
    // only when its `is_msg` is true.
    if (p.level_type != 2) {
        const p_engine::Lua::StackValue all = GameConfigState().GetGlobal("levels_custom_msg");
        if (all.IsTable()) {
            const p_engine::Lua::StackValue t = all.GetField(_LEVEL_SESSION::levelId);
            if (t.IsTable() && LuaToBool(t.GetField("is_msg")))
                _M_MESSAGES::Add(LuaToText(t.GetField("place_name")), LuaToInt(t.GetField("place_num")),
                                 LuaToText(t.GetField("msg_name")), false);
        }
    }
    PostBuildMessages(false);
}

}  // namespace _A3_MAP
}  // namespace game
