#include "game/shell/level_launcher.h"

#include <algorithm>
#include <boost/format.hpp>
#include <optional>

#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_sound.h"
#include "engine/p_texture.h"
#include "game/city/m_map.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_back.h"
#include "game/level/g_int_task.h"
#include "game/level/g_level.h"
#include "game/shell/game_time.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/level_session.h"
#include "game/shell/lua_text.h"
#include "game/shell/options.h"
#include "game/shell/profile.h"
#include "game/windows/city/a44_gamehelp.h"
#include "game/windows/front/a2_mainmenu.h"
#include "game/windows/level/a35_levelstart.h"
#include "game/windows/level/a8_tips.h"
#include "game/windows/level/tip_subjects.h"

namespace game {

using p_engine::Lua::StackValue;

namespace {

constexpr const char* kSource = "level_launcher";

constexpr int kLevelTextureGroup = 100;
constexpr int kMedTextureGroup = 101;
constexpr int kMusicSlideMs = 50;
constexpr int kQuietestLevelMusic = 3;  // for a music volume of 1, whose half is 0
constexpr int kMainMenuFromElsewhere = -1;

// level_extra values at which an extra level is an extra bonus level.
constexpr int kExtraBonusAt[] = {0, 2, 5, 8, 11, 14, 17, 21, 24, 28, 31, 34, 38, 42, 45, 49, 52, 55, 59, 63};

std::string Format(const char* pattern, int a) { return (boost::format(pattern) % a).str(); }
std::string Format(const char* pattern, int a, int b) { return (boost::format(pattern) % a % b).str(); }

// Reserve ids and the random ones write the leading zero up to 10 ("_010").
std::string ReserveId(int chapter, int r) {
    return Format(r < 10 ? "level_%1%_reserve_0%2%" : "level_%1%_reserve_%2%", chapter, r + 1);
}

bool IsExtraBonusStep(int levelExtra) {
    return std::find(std::begin(kExtraBonusAt), std::end(kExtraBonusAt), levelExtra) != std::end(kExtraBonusAt);
}

// The row of a per-level table, or nothing when the table or the row is not
// a table.
std::optional<StackValue> LevelRow(p_engine::Lua::State& state, const std::string& table, const std::string& id) {
    StackValue t = state.GetGlobal(table);
    if (!t.IsTable()) return std::nullopt;
    StackValue row = t.GetField(id);
    if (!row.IsTable()) return std::nullopt;
    return row;
}

// What the per-level tables say about the level to start.
struct LevelRows {
    std::string mode;
    std::string background;
    int scenario = 0;
    std::string music;
};

// False, with an Error line naming the table, when the level has no row in
// one of the three tables.
bool ReadLevelRows(const std::string& id, LevelRows* rows) {
    p_engine::Lua::State& config = GameConfigState();
    const char* missing = nullptr;
    try {
        auto mode = LevelRow(config, "levels_mode", id);
        auto back = LevelRow(config, "levels_back", id);
        auto music = LevelRow(config, "levels_music", id);
        if (!mode)
            missing = "levels_mode";
        else if (!back)
            missing = "levels_back";
        else if (!music)
            missing = "levels_music";
        else {
            rows->mode = LuaToText(mode->GetField("name"));
            rows->background = LuaToText(back->GetField("name"));
            rows->scenario = LuaToInt(back->GetField("scenario"));
            rows->music = LuaToText(music->GetField("name"));
            return true;
        }
    } catch (const p_engine::Lua::Error& e) {
        P_LOG(p_engine::LOG_ERROR, kSource, boost::format("level [%1%] not read: %2%") % id % e.what());
        return false;
    }
    P_LOG(p_engine::LOG_ERROR, kSource,
          boost::format("level [%1%] has no row in [%2%]; the level is not started") % id % missing);
    return false;
}

// The screen is still covered: put the main menu over the city in place of
// the level, as an abandoned level does.
void ReturnToMainMenu() {
    _G_LEVEL::Close();
    _M_MAP::Open();
    _A2_MAINMENU::Open(kMainMenuFromElsewhere);
}

}  // namespace

std::string ChooseLevelId(const _PROFILE& p, const LevelChoiceConfig& config, const std::string& previousId) {
    const int c = p.chapter;
    const _CHAPTER_CONFIG& record = config.chapter;

    // The profile keeps five medal entries, whatever the configuration says.
    const int medParts = std::min(record.med_parts, kMedalParts);
    for (int i = 0; i < medParts; ++i)
        if (p.chapter_med[i] == 1) return Format("level_%1%_med_0%2%", c, i + 1);

    switch (p.level_type) {
        case 0: {
            const int n = p.level_basic + 1;
            return Format(n < 10 ? "level_%1%_basic_0%2%" : "level_%1%_basic_%2%", c, n);
        }
        case 1:
            return ReserveId(c, p.level_reserve);
        case 2:
            break;
        default:
            return previousId;
    }

    if (IsExtraBonusStep(p.level_extra)) {
        const int r = c == 0 ? config.randomInt(0, config.maxExtraBonusLevelsChapter0)
                             : config.randomInt(0, config.maxExtraBonusLevels);
        if (r >= 10) return Format("level_extra_bonus_%1%", r + 1);
        return Format(c == 0 ? "level_extra_bonus_chapter0_0%1%" : "level_extra_bonus_0%1%", r + 1);
    }

    int r = config.randomInt(0, record.basic_levels + record.reserve_levels);
    if (r < record.basic_levels) {
        const std::string id = Format(r < 10 ? "level_%1%_basic_0%2%" : "level_%1%_basic_%2%", c, r + 1);
        // Puzzles are played in their place in the chapter, never at random.
        if (config.levelMode && config.levelMode(id) == "puzzle")
            return ReserveId(c, config.randomInt(0, record.reserve_levels));
        return id;
    }
    return ReserveId(c, r - record.basic_levels);
}

LevelChoiceConfig ReadLevelChoiceConfig(int chapter) {
    LevelChoiceConfig config;
    config.chapter = GameConfig().Chapter(chapter);
    config.levelMode = [](const std::string& id) {
        try {
            if (auto row = LevelRow(GameConfigState(), "levels_mode", id)) return LuaToText(row->GetField("name"));
        } catch (const p_engine::Lua::Error&) {
        }
        return std::string();
    };
    try {
        StackValue inter = GameConfigState().GetGlobal("g_interface");
        if (inter.IsTable()) {
            config.maxExtraBonusLevels = LuaToInt(inter.GetField("max_extra_bonus_levels"));
            config.maxExtraBonusLevelsChapter0 = LuaToInt(inter.GetField("max_extra_bonus_levels_chapter_0"));
        }
    } catch (const p_engine::Lua::Error& e) {
        P_LOG(p_engine::LOG_ERROR, kSource, boost::format("g_interface not read: %1%") % e.what());
    }
    return config;
}

std::string LevelFilePath(const std::string& levelId) {
    const std::string dir = LuaToText(p_engine::Lua::GetEngineLuaState()->GetGlobal("dir_leveldata"));
    return dir + levelId + ".lua";
}

int LevelMusicSlideVolume(int musicVolume) {
    if (musicVolume <= 0) return 0;
    const int half = musicVolume / 2;
    return half == 0 ? kQuietestLevelMusic : half;
}

void StartLevel() {
    namespace S = _LEVEL_SESSION;
    _PROFILE& p = Profile();

    S::playStarted = false;
    S::menWon = 0;

    S::levelId = ChooseLevelId(p, ReadLevelChoiceConfig(p.chapter), S::levelId);

    // The rest of the start reads these rows; a level without them cannot start,
    // and the player is not in play (the flag is saved with the profile).
    LevelRows rows;
    if (!ReadLevelRows(S::levelId, &rows)) {
        ReturnToMainMenu();
        return;
    }
    p.is_play = true;

    // A fresh state, so that nothing of the last level's file is left; a
    // file that fails to run (logged by the wrapper) starts no level.
    S::LevelFileState().Reset();
    if (S::LevelFileState().DoFile(LevelFilePath(S::levelId)) != 0) {
        ReturnToMainMenu();
        return;
    }
    S::levelMode = rows.mode;

    _PROFILE& snapshot = LevelStartSnapshot();
    snapshot.score = p.score;
    snapshot.gold = p.gold;
    snapshot.phoenix = p.phoenix;
    snapshot.men = p.men;
    S::fieldInPlay = 1;
    S::snapshotHeld = true;

    const bool med = S::levelMode == "med";
    p_engine::LoadTextureGroup(kLevelTextureGroup);
    if (med) p_engine::LoadTextureGroup(kMedTextureGroup);

    S::background = rows.background;
    _G_LEVEL::Init();

    if (S::levelMode == "normal" || med || S::levelMode == "bonus" || S::levelMode == "puzzle") {
        S::modeIndex = S::ModeIndexOf(S::levelMode);
        // The field has logged what it could not read.
        if (!_G_GAMEFIELD::Start(S::levelMode)) {
            S::snapshotHeld = false;
            ReturnToMainMenu();
            return;
        }
    }

    SetLevelTipFacts(ReadLevelTipFacts(_G_GAMEFIELD::State().board, GameConfigState(), S::levelId));
    _G_BACK::Load(S::background, rows.scenario);
    _G_INT_TASK::LoadTasks();

    S::music = rows.music;
    p_engine::PlayMusic(S::music);
    S::levelMusicVolume = Options().music_volume;
    if (const int v = LevelMusicSlideVolume(S::levelMusicVolume)) p_engine::SetSoundVolume(S::music, v, kMusicSlideMs);

    _A44_GAMEHELP::UnlockPages(S::levelId);
    _A8_TIPS::ClearQueue();
    S::DelayedCalls().Clear();

    GameLog((boost::format("\n========== G LEVEL START - %1% (chapter=%2%, type=%3%, common_num=%4%), mode = %5% "
                           "==========") %
             S::levelId % p.chapter % p.level_type % p.level_common % S::levelMode)
                .str());

    _A35_LEVELSTART::Open();
}

}  // namespace game
