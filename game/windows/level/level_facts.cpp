/*
 * Keeps the level screen's reader, the city map's reader and the city input switch in
 * function-local statics, with fallbacks for when none is installed. The fallback clock is read
 * straight from `levels_timer` in the game configuration state, so it can be built before the
 * level screen exists.
 */
#include "game/windows/level/level_facts.h"

#include "game/city/m_map.h"
#include "game/shell/game_config.h"
#include "game/shell/lua_text.h"
#include "game/shell/level_session.h"
#include "game/shell/profile.h"

namespace game {
namespace {

std::function<LevelScreenFacts()>& Source() {
    static std::function<LevelScreenFacts()> source;
    return source;
}

std::function<CityTipFacts()>& CitySource() {
    static std::function<CityTipFacts()> source;
    return source;
}

std::function<void(bool)>& CityInput() {
    static std::function<void(bool)> change;
    return change;
}

}  // namespace

void SetLevelScreenFacts(std::function<LevelScreenFacts()> source) { Source() = std::move(source); }

LevelScreenFacts ReadLevelScreenFacts() {
    if (Source()) return Source()();
    LevelScreenFacts facts;
    facts.timeTotal = LevelTimeBudget(_LEVEL_SESSION::levelId, _LEVEL_SESSION::levelMode, Profile().dif);
    // Apart from the clock, every request and slot keeps its default.
    facts.timeLeft = static_cast<float>(facts.timeTotal);
    return facts;
}

int LevelTimeBudget(const std::string& levelId, const std::string& levelMode, int dif) {
    try {
        p_engine::Lua::StackValue timers = GameConfigState().GetGlobal("levels_timer");
        if (!timers.IsTable()) return 0;
        p_engine::Lua::StackValue row = timers.GetField(levelId);
        if (!row.IsTable()) return 0;
        int total = LuaToInt(row.GetField("ttime"));
        // Puzzle levels count turns, so ttime is returned unscaled; "bonus" levels get
        // milliseconds without the difficulty factor.
        if (levelMode == "puzzle") return total;
        total *= 1000;
        if (levelMode == "normal" || levelMode == "med") {
            p_engine::Lua::StackValue inter = GameConfigState().GetGlobal("g_interface");
            p_engine::Lua::StackValue k = inter.IsTable() ? inter.GetField("dif") : inter;
            // Lua lists start at 1, hence dif + 1, and a nil entry leaves the total as it is. With
            // ttime 90, dif 1 and dif[2] = 1.2, the result is 90 * 1000 * 1.2 = 108000.
            if (k.IsTable() && !k.GetIndex(dif + 1).IsNil())
                total = static_cast<int>(static_cast<float>(k.GetIndex(dif + 1).ToNumber()) * static_cast<float>(total));
        }
        return total;
    } catch (const p_engine::Lua::Error&) {
        return 0;
    }
}

void SetCityTipFacts(std::function<CityTipFacts()> source) { CitySource() = std::move(source); }

CityTipFacts ReadCityTipFacts() { return CitySource() ? CitySource()() : CityTipFacts(); }

void SetCityInputSwitch(std::function<void(bool on)> change) { CityInput() = std::move(change); }

void SwitchCityInput(bool on) {
    // Without an installed switch, a request to turn input off is dropped, and turning it on goes
    // straight to the map.
    if (CityInput())
        CityInput()(on);
    else if (on)
        _M_MAP::EnableInput();
}

}  // namespace game
