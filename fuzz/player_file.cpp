// Player files ("config.lua", "options.lua", "profile_list.lua", profiles)
// are read as data: whatever the bytes, the reader accepts or refuses them
// quickly and in bounded memory, and what it accepts goes through the real
// readers of the four files without a crash.
//
// Corpus, seeds (the golden profile among them) and dictionary:
// tests/data/engine/player_file/. Run from that folder:
//   fuzz_player_file -dict=player_file.dict -max_len=4096 corpus seeds \
//       -artifact_prefix=crashers/
// and keep what it finds under crashers/ (tests/engine/p_lua_data_test.cpp
// reads every file of the folder).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/p_lua.h"
#include "engine/p_lua_data.h"
#include "game/shell/options.h"
#include "game/shell/player_list.h"
#include "game/shell/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace p_engine::Lua;
    const DataFile file = ParseData(std::string(reinterpret_cast<const char*>(data), size));
    if (!file.Ok()) return 0;
    State state(Sandbox::DataOnly);
    PushData(state, file);

    game::_OPTIONS options;
    options.ReadFrom(state);
    game::_PROFILE_LIST list;
    list.Reset();
    list.ReadFrom(state);
    game::_PROFILE profile;
    profile.ReadFrom(state, 12, options, "fuzz");
    profile.ToText(12, options);
    list.ToText();
    options.ToText();

    StackValue config = state.GetGlobal("CONFIG");
    if (config.IsTable()) {
        config.GetField("screen_width").ToInt();
        config.GetField("fullscreen").ToBool();
        config.GetKeys();
    }
    return 0;
}
