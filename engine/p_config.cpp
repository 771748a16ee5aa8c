#include "engine/p_config.h"

#include <lua.hpp>

#include "engine/p_core.h"
#include "engine/p_fstreams.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_lua_data.h"
#include "platform/os.h"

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

// The file's values are taken as written, but a volume the sound engine
// cannot play is held to the nearer end; anything but a number keeps the
// value set before.
int Volume(const Lua::StackValue& value, const char* key, int fallback) {
    int used = fallback;
    Lua::TakeVolume(value, ConfigPath(), key, Lua::OutOfRange::kHold, fallback, "p_config", &used);
    return used;
}

}  // namespace

void LoadConfig() {
    // A file a player can edit: read as data in a state of its own, never run
    // in the engine's state where the content scripts run next.
    Lua::State data(Lua::Sandbox::DataOnly);
    const std::string path = ConfigPath();
    std::string error;
    switch (Lua::ReadDataFile(data, path, &error)) {
        case Lua::DataRead::kRead:
            break;
        case Lua::DataRead::kMissing:
            // The normal first start, not an error.
            P_LOG(LOG_NOTICE, "p_config", boost::format("no settings file [%1%] yet") % path);
            return;
        case Lua::DataRead::kRefused:
            Lua::MoveFileAside(path, error, "p_config");
            break;
    }
    Lua::StackValue config = data.GetGlobal("CONFIG");
    if (!config.IsTable()) {
        P_LOG_TEXT(LOG_WARNING, "p_config", "something wrong with config file");
        return;
    }
    EngineSettings& s = Settings();
    // Each value is taken by the engine's reads; one taken other than as it
    // stands (a fraction cut, a text read as a number) is named. A size no
    // window can have would fail every start, and be saved again.
    const auto size = [&config, &path](const char* key, int fallback, bool fits) {
        const Lua::StackValue v = config.GetField(key);
        const int read = v.ToInt();
        if (!fits) return CheckedValue(read, fallback, false, key);
        if (v.Type() == LUA_TSTRING)
            Lua::NameValueNotUsed(v, path, key, "not a number", std::to_string(read), "p_config");
        else if (v.Type() == LUA_TNUMBER && v.ToNumber() != read)
            Lua::NameValueNotUsed(v, path, key, "not a whole number", std::to_string(read), "p_config");
        return read;
    };
    const auto truth = [&config, &path](const char* key) {
        const Lua::StackValue v = config.GetField(key);
        const bool used = v.ToBool();
        if (!v.IsNil() && v.Type() != LUA_TBOOLEAN && v.Type() != LUA_TNUMBER)
            Lua::NameValueNotUsed(v, path, key, "not true, false or a number", used ? "true" : "false", "p_config");
        return used;
    };
    const int width = config.GetField("screen_width").ToInt();
    const int height = config.GetField("screen_heigth").ToInt();
    const int depth = config.GetField("screen_bpp").ToInt();
    s.screenWidth = size("screen_width", s.screenWidth, width >= 1 && width <= kMaxScreenSide);
    s.screenHeight = size("screen_heigth", s.screenHeight, height >= 1 && height <= kMaxScreenSide);
    s.screenDepth = size("screen_bpp", s.screenDepth, depth == 16 || depth == 32);
    s.fullscreen = truth("fullscreen");
    s.customCursor = truth("custom_cursor");
    s.soundVolume = Volume(config.GetField("sound_volume"), "sound_volume", s.soundVolume);
    s.musicVolume = Volume(config.GetField("music_volume"), "music_volume", s.musicVolume);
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

void SaveConfig() { WriteConfig(ConfigText()); }

bool WriteConfig(const std::string& text) {
    const std::string path = ConfigPath();
    if (!Lua::WriteAllowed(path)) return false;
    // The rename would replace a file the player made read-only.
    if (platform::IsReadOnlyFile(platform::NativePath(path))) {
        P_LOG(LOG_ERROR, "p_fstreams", boost::format("can't open file [%1%] for writing") % path);
        return false;
    }
    if (!Lua::ReadsBack(path, text)) return false;
    OutputFile out(path);
    if (!out.IsOpen()) return false;
    // Commit also when the write failed: it says so, and keeps the old file.
    out.Write(text);
    return out.Commit();
}

}  // namespace p_engine
