// `_OPTIONS`: volumes, mouse factor, game mode and cursor mode, kept in
// "options.lua" in the storage folder.
#pragma once

#include <string>

namespace p_engine {
namespace Lua {
class State;
}
}  // namespace p_engine

namespace game {

class _OPTIONS {
public:
    int sound_volume = 50;
    int music_volume = 50;
    float mouse_factor = 2.0f;
    int game_mode = 0;
    bool is_cursor_system = true;

    // The start values, set before the file is read.
    void SetDefaults();

    // Reads "options.lua" of the storage folder; a missing file leaves every
    // field, one that cannot be run is moved aside and leaves every field.
    void Load();
    // Writes "options.lua" in one piece over the old file; false on failure.
    bool Save() const;

    // Takes the values a state holds, each only when in range.
    void ReadFrom(p_engine::Lua::State& state);
    // The five lines of the file.
    std::string ToText() const;

    // Gives the volumes to the sound engine (classes 0 and 1).
    void ApplyVolumes() const;

    static std::string Path();
};

// mouse_sen 1 to 10 and its factor; 0 when the number is outside 1 to 10.
float MouseFactorOf(int mouseSen);
// The mouse_sen whose factor equals the factor exactly, 1 when none does.
int MouseSenOf(float factor);

// The active options, one for the whole run.
_OPTIONS& Options();

}  // namespace game
