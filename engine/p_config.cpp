#include "engine/p_config.h"

#include "engine/p_core.h"
#include "engine/p_fstreams.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"

namespace p_engine {
namespace {

std::string ConfigPath() { return GetStorageDir() + "/config.lua"; }

// A size or depth the window cannot be made with keeps the value set before.
int CheckedValue(int value, int fallback, bool ok, const char* key) {
    if (ok) return value;
    P_LOG(LOG_WARNING, "p_config",
          boost::format("bad value %1% of [%2%] in config file, keeping %3%") % value % key % fallback);
    return fallback;
}

}  // namespace

void LoadConfig() {
    Lua::State* lua = Lua::GetEngineLuaState();
    lua->DoFile(ConfigPath());
    Lua::StackValue config = lua->GetGlobal("CONFIG");
    if (!config.IsTable()) {
        P_LOG_TEXT(LOG_WARNING, "p_config", "something wrong with config file");
        return;
    }
    EngineSettings& s = Settings();
    int width = config.GetField("screen_width").ToInt();
    int height = config.GetField("screen_heigth").ToInt();
    int depth = config.GetField("screen_bpp").ToInt();
    s.screenWidth = CheckedValue(width, s.screenWidth, width >= 1, "screen_width");
    s.screenHeight = CheckedValue(height, s.screenHeight, height >= 1, "screen_heigth");
    s.screenDepth = CheckedValue(depth, s.screenDepth, depth == 16 || depth == 32, "screen_bpp");
    s.fullscreen = config.GetField("fullscreen").ToBool();
    s.customCursor = config.GetField("custom_cursor").ToBool();
    s.soundVolume = config.GetField("sound_volume").ToInt();
    s.musicVolume = config.GetField("music_volume").ToInt();
}

std::string ConfigText() {
    const EngineSettings& s = Settings();
    std::string text = "CONFIG = {\n";
    text += (boost::format("screen_width = %1%;\n") % s.screenWidth).str();
    text += (boost::format("screen_heigth = %1%;\n") % s.screenHeight).str();
    text += (boost::format("screen_bpp = %1%;\n") % s.screenDepth).str();
    text += (boost::format("fullscreen = %1%;\n") % (s.fullscreen ? 1 : 0)).str();
    text += (boost::format("custom_cursor = %1%;\n") % (s.customCursor ? 1 : 0)).str();
    text += (boost::format("sound_volume = %1%;\n") % s.soundVolume).str();
    text += (boost::format("music_volume = %1%;\n") % s.musicVolume).str();
    text += "};\n";
    return text;
}

void SaveConfig() {
    OutputFile out(ConfigPath());
    if (!out.IsOpen()) return;
    if (out.Write(ConfigText())) out.Commit();
}

}  // namespace p_engine
