// One fault of the content, as the checks of the tables and the levels
// report it and the level_check tool prints it.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace game {

// A key of a Lua table: a name or a number.
using ContentKey = std::variant<std::string, double>;

struct ContentFault {
    std::string file;  // the file the value comes from
    std::string key;   // the value as the fault line names it
    std::string what;
    // The keys from the globals down to the value the game leaves out for
    // this fault; empty where nothing is left out.
    std::vector<ContentKey> path = {};
};

// "file: key: what", the tool's line.
inline std::string FaultLine(const ContentFault& fault) { return fault.file + ": " + fault.key + ": " + fault.what; }

}  // namespace game
