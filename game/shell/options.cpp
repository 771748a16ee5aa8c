/*
 * Keeps the player's options in one function-local _OPTIONS. It fills that object with defaults,
 * overlays the values of options.lua read in a data-only Lua state, writes them back in the same
 * key form, and passes the two volumes to the sound engine. In the file the mouse speed is a step
 * from 1 to 10; in memory it is held as that step's factor.
 */
#include "game/shell/options.h"

#include <boost/format.hpp>

#include "engine/p_lua.h"
#include "engine/p_lua_data.h"
#include "engine/p_sound.h"
#include "game/shell/lua_text.h"

namespace game {
namespace {

// Step n is entry n - 1; example: the default step 6 gives 2.0.
const float kMouseFactors[10] = {0.6f, 0.8f, 1.1f, 1.4f, 1.7f, 2.0f, 2.3f, 2.6f, 2.9f, 3.2f};

}  // namespace

float MouseFactorOf(int mouseSen) {
    if (mouseSen < 1 || mouseSen > 10) return 0.0f;
    return kMouseFactors[mouseSen - 1];
}

int MouseSenOf(float factor) {
    // Exact float comparison: a factor taken from this table maps back to its step, and any other
    // factor reads 1.
    for (int i = 0; i < 10; ++i)
        if (kMouseFactors[i] == factor) return i + 1;
    return 1;
}

_OPTIONS& Options() {
    static _OPTIONS options;
    return options;
}

void _OPTIONS::SetDefaults() {
    sound_volume = 50;
    music_volume = 50;
    mouse_factor = MouseFactorOf(6);
    game_mode = 0;
    is_cursor_system = true;
}

std::string _OPTIONS::Path() { return StoragePath("options.lua"); }

void _OPTIONS::ReadFrom(p_engine::Lua::State& state) {
    using p_engine::Lua::OutOfRange;
    const std::string path = Path();
    const auto read = [&state, &path](const char* key, int lo, int hi, int kept, int& value) {
        return p_engine::Lua::TakeInt(state.GetGlobal(key), path, key, lo, hi, OutOfRange::kKeep, kept, "options",
                                      &value);
    };
    const auto volume = [&state, &path](const char* key, int& field) {
        int value = 0;
        if (p_engine::Lua::TakeVolume(state.GetGlobal(key), path, key, OutOfRange::kKeep, field, "options", &value))
            field = value;
    };
    int value = 0;
    if (read("mouse_sen", 1, 10, MouseSenOf(mouse_factor), value)) mouse_factor = MouseFactorOf(value);
    volume("sound_volume", sound_volume);
    volume("music_volume", music_volume);
    // The only accepted range is 0 to 0, so a taken value always leaves game_mode 0.
    if (read("game_mode", 0, 0, game_mode, value)) game_mode = 0;
    // Always taken: a file without the line turns the system cursor off.
    is_cursor_system = p_engine::Lua::TakeBool(state.GetGlobal("is_cursor_system"), path, "is_cursor_system", "options");
}

void _OPTIONS::Load() {
    p_engine::Lua::State state(p_engine::Lua::Sandbox::DataOnly);
    // A missing or refused file leaves every field as it was, such as the defaults.
    if (RunPlayerFile(state, Path()) == PlayerFileRead::Read) ReadFrom(state);
}

std::string _OPTIONS::ToText() const {
    return (boost::format("mouse_sen = %1%;\n"
                          "sound_volume = %2%;\n"
                          "music_volume = %3%;\n"
                          "game_mode = %4%;\n"
                          "is_cursor_system = %5%;\n") %
            MouseSenOf(mouse_factor) % sound_volume % music_volume % game_mode %
            (is_cursor_system ? "true" : "false"))
        .str();
}

bool _OPTIONS::Save() const { return WritePlayerFile(Path(), ToText()); }

void _OPTIONS::ApplyVolumes() const {
    // Sound volume goes to class 0 and music volume to class 1.
    p_engine::SetSoundClassVolume(0, sound_volume);
    p_engine::SetSoundClassVolume(1, music_volume);
}

}  // namespace game
