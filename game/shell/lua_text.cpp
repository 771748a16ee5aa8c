/*
 * Helpers for the player files kept as Lua source. LuaQuote and CutUtf8 shape text before it is
 * written, and the LuaTo* readers turn a stack value into an int, bool or string without throwing.
 * RunPlayerFile and WritePlayerFile wrap the engine's data-file reader and writer; a file the
 * reader refuses is renamed aside, so later saves go to a fresh file. StoragePath builds each
 * player file's location, and EngineText reads display strings from the engine's own Lua state.
 */
#include "game/shell/lua_text.h"

#include <lua.hpp>

#include <boost/format.hpp>

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/p_core.h"
#include "engine/p_fstreams.h"
#include "engine/p_log.h"
#include "engine/p_lua_data.h"
#include "platform/os.h"

namespace game {

std::string LuaQuote(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 128) {
            // The reader takes UTF-8 only; a stray byte is written as an escape.
            const size_t len = p_engine::Lua::Utf8SequenceLength(text, i);
            // A length of 0 means no whole sequence starts here; the byte then falls through to
            // the switch, whose default escapes every byte of 127 or more.
            if (len > 0) {
                out.append(text, i, len);
                i += len;
                continue;
            }
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 32 || c >= 127) {
                    // Always three digits, so a digit that follows is not taken in.
                    char buf[5];
                    // Example: byte 7 followed by the character 1 becomes \007 then 1, which Lua
                    // reads as two characters; a shorter \7 would be read together with the 1 as
                    // \71.
                    std::snprintf(buf, sizeof buf, "\\%03u", static_cast<unsigned>(c));
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
    return out;
}

std::string CutUtf8(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    const auto continues = [&text](size_t i) { return (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; };
    size_t end = maxBytes;
    // Steps back over continuation bytes (10xxxxxx) at the cut point. Example: "aé" is 61 C3 A9;
    // with maxBytes 2, text[2] is A9, so end moves to 1, where C3 is not a continuation, and the
    // result is "a".
    for (int back = 0; back < 3 && end > 0 && continues(end); ++back) --end;
    if (continues(end)) end = maxBytes;
    return text.substr(0, end);
}

int LuaToInt(const p_engine::Lua::StackValue& value) {
    if (value.Type() != LUA_TNUMBER) return 0;
    const double d = value.ToNumber();
    if (std::isnan(d)) return 0;
    // The clamp comes before the cast, which the language leaves undefined for a double outside
    // int. Example: 1e10 reads 2147483647 and -3.9 reads -3.
    if (d >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (d <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(d);
}

bool LuaToBool(const p_engine::Lua::StackValue& value) {
    switch (value.Type()) {
        case LUA_TBOOLEAN: return value.ToBool();
        case LUA_TNUMBER: return value.ToNumber() != 0;
        // A string such as "true" or "1" reads false.
        default: return false;
    }
}

std::string LuaToText(const p_engine::Lua::StackValue& value) {
    const int t = value.Type();
    if (t != LUA_TSTRING && t != LUA_TNUMBER) return std::string();
    size_t len = 0;
    // As the Lua API does, lua_tolstring also turns a number on the stack into its text in place.
    const char* s = lua_tolstring(value.Raw(), value.Index(), &len);
    return s ? std::string(s, len) : std::string();
}

std::string StoragePath(const std::string& name) { return p_engine::GetStorageDir() + "/" + name; }

std::string MovePlayerFileAside(const std::string& path, const std::string& why) {
    return p_engine::Lua::MoveFileAside(path, why, "player_files");
}

PlayerFileRead RunPlayerFile(p_engine::Lua::State& data, const std::string& path) {
    std::string error;
    switch (p_engine::Lua::ReadDataFile(data, path, &error)) {
        case p_engine::Lua::DataRead::kMissing:
            // The normal first start, not an error.
            P_LOG(p_engine::LOG_NOTICE, "player_files", boost::format("no file [%1%] yet") % path);
            return PlayerFileRead::Missing;
        case p_engine::Lua::DataRead::kRead:
            return PlayerFileRead::Read;
        case p_engine::Lua::DataRead::kRefused:
            break;
    }
    // Only the kRefused case gets here; the reader's error text becomes the reason logged with the
    // rename.
    MovePlayerFileAside(path, error);
    return PlayerFileRead::Unreadable;
}

bool WritePlayerFile(const std::string& path, const std::string& text) {
    // This refusal is logged here; the ReadsBack failure below returns false without a log line of
    // its own.
    if (!p_engine::Lua::WriteAllowed(path)) {
        P_LOG(p_engine::LOG_ERROR, "player_files",
              boost::format("player file [%1%] not written: it holds data that could not be read") % path);
        return false;
    }
    if (!p_engine::Lua::ReadsBack(path, text)) return false;
    p_engine::OutputFile file(path);
    if (!file.IsOpen()) return false;
    file.Write(text);
    // The save's result is Commit's, so an opened file with its text written still fails when the
    // commit does.
    return file.Commit();
}

std::string EngineText(const std::string& group, const std::string& key) {
    p_engine::Lua::State* lua = p_engine::Lua::GetEngineLuaState();
    if (!lua) return std::string();
    p_engine::Lua::StackValue texts = lua->GetGlobal("texts");
    if (!texts.IsTable()) return std::string();
    p_engine::Lua::StackValue table = texts.GetField(group);
    if (!table.IsTable()) return std::string();
    return LuaToText(table.GetField(key));
}

}  // namespace game
