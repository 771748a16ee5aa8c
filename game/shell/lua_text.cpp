#include "game/shell/lua_text.h"

#include <lua.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <set>

#include "engine/p_core.h"
#include "engine/p_fstreams.h"
#include "engine/p_log.h"
#include "platform/os.h"

namespace game {

std::string LuaQuote(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 32 || c == 127) {
                    // Always three digits, so a digit that follows is not taken in.
                    char buf[5];
                    std::snprintf(buf, sizeof buf, "\\%03u", static_cast<unsigned>(c));
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
    return out;
}

int LuaToInt(const p_engine::Lua::StackValue& value) {
    if (value.Type() != LUA_TNUMBER) return 0;
    const double d = value.ToNumber();
    if (std::isnan(d)) return 0;
    if (d >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (d <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(d);
}

bool LuaToBool(const p_engine::Lua::StackValue& value) {
    switch (value.Type()) {
        case LUA_TBOOLEAN: return value.ToBool();
        case LUA_TNUMBER: return value.ToNumber() != 0;
        default: return false;
    }
}

std::string LuaToText(const p_engine::Lua::StackValue& value) {
    const int t = value.Type();
    if (t != LUA_TSTRING && t != LUA_TNUMBER) return std::string();
    size_t len = 0;
    const char* s = lua_tolstring(value.Raw(), value.Index(), &len);
    return s ? std::string(s, len) : std::string();
}

std::string StoragePath(const std::string& name) { return p_engine::GetStorageDir() + "/" + name; }

namespace {
// Files that could neither be read nor moved aside: writing them would put
// defaults over a player's data, so they are left alone for this run.
std::set<std::string>& HeldFiles() {
    static std::set<std::string> held;
    return held;
}
}  // namespace

std::string MovePlayerFileAside(const std::string& path, const std::string& why) {
    const std::string native = platform::NativePath(path);
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = native + ".bad-" + std::to_string(n);
        std::error_code ec;
        if (std::filesystem::exists(aside, ec) || ec) continue;
        if (std::rename(native.c_str(), aside.c_str()) == 0) {
            P_LOG(p_engine::LOG_ERROR, "player_files",
                  boost::format("player file [%1%] cannot be used (%2%); kept as [%3%]") % path % why % aside);
            return aside;
        }
        break;
    }
    HeldFiles().insert(native);
    P_LOG(p_engine::LOG_ERROR, "player_files",
          boost::format("player file [%1%] cannot be used (%2%) and could not be moved aside; it will not be "
                        "written in this run") % path % why);
    return std::string();
}

PlayerFileRead RunPlayerFile(p_engine::Lua::State& sandbox, const std::string& path) {
    // A missing file is the normal first start, not an error.
    if (!platform::FileExists(platform::NativePath(path))) {
        P_LOG(p_engine::LOG_NOTICE, "player_files", boost::format("no file [%1%] yet") % path);
        return PlayerFileRead::Missing;
    }
    if (sandbox.DoFile(path) != 0) {
        MovePlayerFileAside(path, "it does not run");
        return PlayerFileRead::Unreadable;
    }
    return PlayerFileRead::Read;
}

bool WritePlayerFile(const std::string& path, const std::string& text) {
    if (HeldFiles().count(platform::NativePath(path))) {
        P_LOG(p_engine::LOG_ERROR, "player_files",
              boost::format("player file [%1%] not written: it holds data that could not be read") % path);
        return false;
    }
    p_engine::OutputFile file(path);
    if (!file.IsOpen()) return false;
    file.Write(text);
    return file.Commit();
}

}  // namespace game
