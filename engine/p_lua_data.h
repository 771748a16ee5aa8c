// Files a player can change (settings, options, players, profiles) are data,
// never code: a reader that accepts exactly what our writers produce —
// `name = value` statements whose values are numbers (with one leading minus),
// quoted strings, booleans and nested table constructors of these, with Lua's
// comments and spacing — and refuses everything else before anything of it
// is used. Nothing in such a file can run, loop, allocate without bound or
// reach a function.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace p_engine {
namespace Lua {

class State;
class StackValue;

constexpr size_t kMaxDataFileBytes = 1u << 20;  // far above any file we write
constexpr int kMaxDataDepth = 16;               // nested tables
constexpr size_t kMaxDataValues = 200000;

struct DataValue {
    enum Kind { kBool, kNumber, kString, kTable };
    Kind kind = kBool;
    bool boolean = false;
    double number = 0;
    std::string text;
    // Fields in file order; a positional field has the number key it takes.
    std::vector<std::pair<DataValue, DataValue>> fields;
};

struct DataFile {
    std::vector<std::pair<std::string, DataValue>> globals;  // in file order
    std::string error;  // empty when the file was accepted
    bool Ok() const { return error.empty(); }
};

// The length of the well-formed UTF-8 sequence at byte i (no overlong
// forms, surrogates or code points past U+10FFFF); 0 when none starts there.
// A data file must be UTF-8 throughout; bytes beyond it are written escaped.
size_t Utf8SequenceLength(const std::string& s, size_t i);

// Reads the bytes of a data file. On refusal `error` says where and why
// ("line 3: ...") and `globals` is empty.
DataFile ParseData(const std::string& bytes);

// Sets each global of an accepted file into a state (later assignments of a
// name win, as in Lua). The state should hold no functions: see
// Sandbox::DataOnly.
void PushData(State& state, const DataFile& file);

enum class DataRead {
    kMissing,  // no such file
    kRead,     // accepted; its globals are in the state
    kRefused,  // exists but could not be read or was refused; `error` says why
};

// Reads a data file (at most kMaxDataFileBytes, a regular file) into a state.
DataRead ReadDataFile(State& state, const std::string& path, std::string* error);

// The text of a data file about to be written, read as its reader will read
// it back: false, the save refused and told (RefuseSave), when the reader
// would refuse it; a file we write must never be one we then set aside.
bool ReadsBack(const std::string& path, const std::string& text);

// A value read from a data file as a log line names it: a number as Lua
// writes it, a string quoted (control bytes as '?', a long one cut), else
// its type ("a table").
std::string ValueText(const StackValue& value);

// How a number outside its range is read: not taken (the value before
// stays), or held to the nearer end.
enum class OutOfRange { kKeep, kHold };

// A whole number lo to hi read from the value `v` of the data file `path`:
// a number truncated toward zero, a key the file lacks read as 0. True with
// it in *value when taken; under kKeep a number outside lo to hi is not
// taken, under kHold it is held to the nearer end; anything else is not
// taken (*value = kept when not taken). Every value the file holds that is
// not the value used is named in one Warning from `source`:
// "[path] key = <read> is not ...; <used> used".
bool TakeInt(const StackValue& v, const std::string& path, const std::string& key, int lo, int hi, OutOfRange rule,
             int kept, const char* source, int* value);
// A volume 0 to 100, by TakeInt's rules.
constexpr int kMaxVolume = 100;
bool TakeVolume(const StackValue& v, const std::string& path, const std::string& key, OutOfRange rule, int kept,
                const char* source, int* value);
// A truth value: a boolean as it is, a number true when not 0, a key the
// file lacks false; anything else false, named in one Warning as TakeInt's.
bool TakeBool(const StackValue& v, const std::string& path, const std::string& key, const char* source);
// The line TakeInt and TakeBool write for a value not used as read.
void NameValueNotUsed(const StackValue& v, const std::string& path, const std::string& key, const std::string& why,
                      const std::string& used, const char* source);

// Renames a file that cannot be used to "<path>.bad-<n>" (the first n from 1
// not yet taken), so that no later save overwrites it, and logs one Error
// line (from `source`) naming both files and the reason. Returns the new
// path; when the rename fails the file is held: WriteAllowed refuses it for
// the rest of the run, and the Error line says so.
std::string MoveFileAside(const std::string& path, const std::string& why, const char* source);
// Copies the file to "<path>.bad-<n>" and leaves it in place (it is going to
// be written again from what could be read of it). Same log line and result.
std::string CopyFileAside(const std::string& path, const std::string& why, const char* source);
// False for a file that could neither be read nor moved aside in this run.
bool WriteAllowed(const std::string& path);

}  // namespace Lua
}  // namespace p_engine
