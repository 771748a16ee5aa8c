// Lua source text of the player files: quoting on the way out, plain value
// reads on the way in, and the safe read and write of one file.
#pragma once

#include <string>

#include "engine/p_lua.h"

namespace game {

// A double-quoted Lua string literal that Lua reads back as the same bytes:
// '"' and '\' get a backslash, line feed, carriage return and tab their
// letter escapes, other bytes below 32, 127 and bytes that are not part of
// well-formed UTF-8 three-digit escapes; UTF-8 characters pass unchanged. A
// name can never break its file.
std::string LuaQuote(const std::string& text);

// At most `maxBytes` of a text, never ending inside a UTF-8 character. No
// character is longer than four bytes: the cut steps back at most three, so
// bytes that start no character are cut where the limit falls.
std::string CutUtf8(const std::string& text, size_t maxBytes);

// Value reads as the player files and the configuration use them.
// Integer: a number truncated toward zero and held inside the 32-bit range
// (NaN reads 0); anything else 0.
int LuaToInt(const p_engine::Lua::StackValue& value);
// Truth value: a boolean unchanged, a number true when not 0, anything else false.
bool LuaToBool(const p_engine::Lua::StackValue& value);
// Text: a string, or the text of a number; anything else empty.
std::string LuaToText(const p_engine::Lua::StackValue& value);
// The engine's text texts[group][key]; empty when either is missing.
std::string EngineText(const std::string& group, const std::string& key);

// "<storage folder>/<name>".
std::string StoragePath(const std::string& name);

enum class PlayerFileRead {
    Missing,     // no such file: the first start, nothing to read
    Read,        // the file ran; its globals are in the state
    Unreadable,  // the file exists but was refused; it has been moved aside
};

// Reads a player file as data into a state made with Sandbox::DataOnly. A
// file that exists but is refused is moved aside (one Error line).
PlayerFileRead RunPlayerFile(p_engine::Lua::State& data, const std::string& path);

// Renames a player file that cannot be used to "<path>.bad-<n>" (the first n
// from 1 not yet taken), so that no later save overwrites it, and logs an
// Error naming both files. The new path; empty when the rename failed.
std::string MovePlayerFileAside(const std::string& path, const std::string& why);

// Writes the whole text to a temporary file and renames it over the path;
// false (the old file untouched) when any step failed, for a file that
// could neither be read nor moved aside in this run, and for a text that
// its reader would refuse (too large, say), which is told as a failed save.
bool WritePlayerFile(const std::string& path, const std::string& text);

}  // namespace game
