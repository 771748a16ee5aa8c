/*
 * Reads player data files as a restricted subset of Lua table syntax, without ever running them,
 * and hands the result to a Lua state. ParseData bounds the size, checks that the bytes are UTF-8
 * and drops a byte-order mark. Parser then builds a DataFile of global name/value pairs, and any
 * refusal empties it whole. ReadDataFile opens and reads the file under the same bound, parses it
 * and, through PushData, sets the globals in the state. The Take helpers turn the values a caller
 * reads back into ints and bools, warning with the file and key when a value is not used as
 * written. KeepAside moves or copies an unusable file out of the way; when it cannot, it records
 * the path in a process-wide set that WriteAllowed consults.
 */
#include "engine/p_lua_data.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <lua.hpp>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>

#include "engine/p_fstreams.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "platform/os.h"

namespace p_engine {
namespace Lua {
namespace {

// Thrown by Parser::Fail and by ParseData's own checks, and caught only in ParseData, which turns
// it into DataFile::error.
struct Refused {
    std::string why;
};

// Tests bytes directly, so results depend neither on locale nor on whether char is signed.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || IsDigit(c); }

// The 21 reserved words of Lua 5.1. Name refuses them as assigned names or field names; true and
// false still pass as values through Value's own word check.
bool IsReserved(const std::string& w) {
    static const char* const kWords[] = {"and",   "break", "do",   "else", "elseif", "end",   "false",
                                         "for",   "function", "if", "in",  "local",  "nil",   "not",
                                         "or",    "repeat", "return", "then", "true", "until", "while"};
    for (const char* k : kWords)
        if (w == k) return true;
    return false;
}

}  // namespace

// Returns the byte length of the well-formed UTF-8 sequence at i, or 0 when i is past the end or
// the sequence is malformed. Example: "é" is C3 A9; C3 matches 110xxxxx, so len 2 and cp 0x03,
// then cp = 0x03<<6 | 0x29 = 0xE9, which is at least 0x80, so it returns 2.
size_t Utf8SequenceLength(const std::string& s, size_t i) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    if (i >= n) return 0;
    const unsigned c = p[i];
    size_t len;
    unsigned min;
    unsigned cp;
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) {
        len = 2, min = 0x80, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3, min = 0x800, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4, min = 0x10000, cp = c & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the string counts as malformed.
    if (i + len > n) return 0;
    for (size_t k = 1; k < len; ++k) {
        if ((p[i + k] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    // Refuses overlong forms (C0 80 decodes to 0, below the 0x80 minimum for two bytes), values
    // past U+10FFFF, and the UTF-16 surrogate range.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

namespace {

// An empty string is valid; the walk stops at the first bad sequence.
bool ValidUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const size_t len = Utf8SequenceLength(s, i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

// A byte as a message shows it: printable ones quoted, others by number.
std::string Describe(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    // Bytes outside printable ASCII are shown by number, so a message never carries raw control or
    // non-ASCII bytes.
    if (u < 32 || u >= 127) return "byte " + std::to_string(u);
    return "'" + std::string(1, c) + "'";
}

// Recursive-descent reader over a borrowed string: s_ is a reference, so the text must outlive the
// parser. pos_ only moves forward except where a token is re-read. values_ counts every value,
// keys included, across the whole chunk.
class Parser {
public:
    explicit Parser(const std::string& s) : s_(s) {}

    // Reads "name = value" statements, each with an optional ';'. Text that is only space and
    // comments gives no globals. A repeated name is appended again, and PushData sets names in
    // order, so the later value wins.
    void Chunk(DataFile& out) {
        for (;;) {
            SkipSpace();
            if (AtEnd()) return;
            std::string name = Name();
            // At skips space and comments first, so "a . b = 1" is caught as well.
            if (At('.') || At('[') || At(':')) Fail("only plain names can be assigned");
            if (At(',')) Fail("only one name can be assigned at a time");
            Expect('=', "'=' after a name");
            DataValue v = Value(0);
            out.globals.emplace_back(std::move(name), std::move(v));
            SkipSpace();
            if (At(';')) ++pos_;
        }
    }

private:
    [[noreturn]] void Fail(const std::string& why) const {
        int line = 1;
        for (size_t i = 0; i < pos_ && i < s_.size(); ++i)
            if (s_[i] == '\n') ++line;
        throw Refused{"line " + std::to_string(line) + ": " + why};
    }

    bool AtEnd() const { return pos_ >= s_.size(); }
    char Peek(size_t ahead = 0) const { return pos_ + ahead < s_.size() ? s_[pos_ + ahead] : '\0'; }
    // Moves pos_ past space and comments even when it returns false.
    bool At(char c) {
        SkipSpace();
        return !AtEnd() && s_[pos_] == c;
    }
    void Expect(char c, const char* what) {
        if (!At(c)) Fail(std::string("expected ") + what);
        ++pos_;
    }

    // "[[", "[=[" ...: the number of '=', or -1 when no long bracket opens here.
    int LongBracketLevel() const {
        if (Peek() != '[') return -1;
        size_t i = 1;
        while (Peek(i) == '=') ++i;
        // For "[==[", i stops at 3 with Peek(3) == '[', so the level is 2.
        return Peek(i) == '[' ? static_cast<int>(i - 1) : -1;
    }

    // Expects pos_ on the opening '['; skips the level+2 opener bytes, then looks for a closer
    // with the same number of '='. It is only reached from comments, hence the message.
    void SkipLongBracket(int level) {
        pos_ += static_cast<size_t>(level) + 2;
        const std::string close = "]" + std::string(static_cast<size_t>(level), '=') + "]";
        const size_t end = s_.find(close, pos_);
        if (end == std::string::npos) Fail("unfinished long comment");
        pos_ = end + close.size();
    }

    // A "--[[ ... ]]" comment is skipped as a long bracket. A "--" line comment stops before its
    // newline, which the next pass consumes.
    void SkipSpace() {
        while (!AtEnd()) {
            const char c = s_[pos_];
            if (IsSpace(c)) {
                ++pos_;
            } else if (c == '-' && Peek(1) == '-') {
                pos_ += 2;
                const int level = LongBracketLevel();
                if (level >= 0) {
                    SkipLongBracket(level);
                } else {
                    while (!AtEnd() && s_[pos_] != '\n') ++pos_;
                }
            } else {
                return;
            }
        }
    }

    // A name that is not a reserved word; anything else is refused.
    std::string Name() {
        SkipSpace();
        if (AtEnd()) Fail("expected a name");
        if (!IsNameStart(s_[pos_])) Fail("expected a name, found " + Describe(s_[pos_]));
        const size_t start = pos_;
        while (!AtEnd() && IsNameChar(s_[pos_])) ++pos_;
        std::string w = s_.substr(start, pos_ - start);
        if (IsReserved(w)) {
            // Moved back so the reported line is where the word starts.
            pos_ = start;
            Fail("'" + w + "' is not a value name");
        }
        return w;
    }

    // Bounds the total count of values and keys, not the count per table.
    void Count() {
        if (++values_ > kMaxDataValues) Fail("too many values");
    }

    // Dispatches on the first byte. depth counts the enclosing tables, and a '{' reached at
    // kMaxDataDepth is refused before recursing, which keeps the recursion bounded.
    DataValue Value(int depth) {
        SkipSpace();
        if (AtEnd()) Fail("expected a value");
        Count();
        DataValue v;
        const char c = s_[pos_];
        if (c == '{') {
            if (depth >= kMaxDataDepth) Fail("tables nested too deep");
            Table(v, depth + 1);
        } else if (c == '"' || c == '\'') {
            v.kind = DataValue::kString;
            v.text = QuotedString();
        } else if (c == '-' && Peek(1) != '-') {
            ++pos_;
            SkipSpace();
            if (AtEnd() || !(IsDigit(s_[pos_]) || (s_[pos_] == '.' && IsDigit(Peek(1)))))
                Fail("a minus only goes before a number");
            v.kind = DataValue::kNumber;
            v.number = -Number();
        } else if (IsDigit(c) || (c == '.' && IsDigit(Peek(1)))) {
            v.kind = DataValue::kNumber;
            v.number = Number();
        } else if (IsNameStart(c)) {
            const size_t start = pos_;
            while (!AtEnd() && IsNameChar(s_[pos_])) ++pos_;
            const std::string w = s_.substr(start, pos_ - start);
            pos_ = start;
            if (w != "true" && w != "false") Fail("'" + w + "' is not a value");
            pos_ += w.size();
            v.kind = DataValue::kBool;
            v.boolean = w == "true";
        } else {
            Fail("unexpected " + Describe(c));
        }
        // Nothing may follow a value but a separator: no operators, calls or indexing.
        SkipSpace();
        if (!AtEnd()) {
            const char n = s_[pos_];
            // A name start may follow because the next statement begins with a name and needs no
            // separator, as in "a = 1 b = 2".
            if (n != ';' && n != ',' && n != '}' && n != ']' && !IsNameStart(n))
                Fail("unexpected " + Describe(n) + " after a value");
        }
        return v;
    }

    // Reads the three Lua entry forms: "[key] = value", "name = value" and positional values. next
    // numbers only the positional ones, so {10, x = 5, 20} gives keys 1, "x" and 2. Duplicate keys
    // stay in fields in order, and PushValue's raw sets make the later one win.
    void Table(DataValue& t, int depth) {
        t.kind = DataValue::kTable;
        ++pos_;  // '{'
        double next = 1;
        for (;;) {
            SkipSpace();
            if (At('}')) {
                ++pos_;
                return;
            }
            // A '[' opening "[[" is a long string in Lua, not a key. It falls to the positional
            // branch, where Value refuses the '['.
            if (At('[') && LongBracketLevel() < 0) {
                ++pos_;
                DataValue key = Value(depth);
                // Booleans, strings and numbers can be keys. A NaN key is refused because a Lua
                // table cannot hold one.
                if (key.kind == DataValue::kTable) Fail("a table cannot be a key");
                if (key.kind == DataValue::kNumber && std::isnan(key.number)) Fail("a key cannot be NaN");
                Expect(']', "']' after a key");
                Expect('=', "'=' after a key");
                t.fields.emplace_back(std::move(key), Value(depth));
            } else if (IsNameStart(Peek()) && NameThenEquals()) {
                DataValue key;
                key.kind = DataValue::kString;
                key.text = Name();
                Expect('=', "'=' after a field name");
                t.fields.emplace_back(std::move(key), Value(depth));
            } else {
                DataValue key;
                key.kind = DataValue::kNumber;
                key.number = next++;
                t.fields.emplace_back(std::move(key), Value(depth));
            }
            SkipSpace();
            // A separator just before '}' is allowed, as in Lua: {1, 2,}.
            if (At(',') || At(';')) {
                ++pos_;
                continue;
            }
            if (!At('}')) Fail("expected ',' or '}' in a table");
        }
    }

    // Whether the name here is followed by '=' (a field name) rather than
    // standing as a value (which is refused when read as one).
    bool NameThenEquals() {
        const size_t save = pos_;
        while (!AtEnd() && IsNameChar(s_[pos_])) ++pos_;
        SkipSpace();
        // "==" is excluded, so "x == y" is not taken as a field and Value then refuses x.
        const bool eq = Peek() == '=' && Peek(1) != '=';
        pos_ = save;
        return eq;
    }

    // Lua's numeral: digits and dots, an exponent with its sign, then any
    // letters, digits or underscores; the whole of it must convert.
    double Number() {
        // Scans greedily, as Lua's lexer does, so "12abc" is read whole and refused rather than
        // stopping at 12. Example: "3.5e-2" takes "3.5", then 'e' and '-', then "2", giving 0.035.
        const size_t start = pos_;
        while (!AtEnd() && (IsDigit(s_[pos_]) || s_[pos_] == '.')) ++pos_;
        if (!AtEnd() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            ++pos_;
            if (!AtEnd() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
        }
        while (!AtEnd() && (IsNameChar(s_[pos_]) || s_[pos_] == '.')) ++pos_;
        const std::string text = s_.substr(start, pos_ - start);
        if (text.size() > 64) Fail("number too long");
        const char* begin = text.c_str();
        char* end = nullptr;
        double d = std::strtod(begin, &end);
        // The whole text must convert; "1.2.3" stops at the second '.' and is refused.
        bool ok = end != begin && *end == '\0';
        // strtod takes hexadecimal floats that Lua 5.1 refuses; Lua reads
        // plain hexadecimal integers.
        if (text.size() > 1 && (text[1] == 'x' || text[1] == 'X')) {
            errno = 0;
            const unsigned long long h = std::strtoull(begin, &end, 16);
            ok = end != begin && *end == '\0' && errno == 0;
            d = static_cast<double>(h);
        }
        if (!ok) {
            pos_ = start;
            Fail("malformed number '" + text + "'");
        }
        return d;
    }

    // Reads a '...' or "..." string with Lua 5.1 escapes. Raw control bytes, newlines included,
    // are refused inside it, so a string stays on one line, and a backslash before a newline is an
    // unknown escape.
    std::string QuotedString() {
        const char quote = s_[pos_++];
        std::string out;
        for (;;) {
            if (AtEnd()) Fail("unfinished string");
            const char c = s_[pos_];
            const unsigned char u = static_cast<unsigned char>(c);
            if (c == quote) {
                ++pos_;
                break;
            }
            if (u < 32 || u == 127) Fail("control byte " + std::to_string(u) + " inside a string");
            if (c != '\\') {
                out += c;
                ++pos_;
                continue;
            }
            ++pos_;
            if (AtEnd()) Fail("unfinished string");
            const char e = s_[pos_];
            switch (e) {
                case 'a': out += '\a'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'v': out += '\v'; break;
                case '\\': out += '\\'; break;
                case '"': out += '"'; break;
                case '\'': out += '\''; break;
                default:
                    // Up to three decimal digits: "\65" gives 'A' and "\0" a NUL byte, while
                    // "\256" is refused.
                    if (IsDigit(e)) {
                        int value = 0;
                        int digits = 0;
                        while (digits < 3 && IsDigit(Peek())) {
                            value = value * 10 + (Peek() - '0');
                            ++pos_;
                            ++digits;
                        }
                        if (value > 255) Fail("escape too large");
                        out += static_cast<char>(value);
                        // Skips the ++pos_ below, since the digit loop already moved past the
                        // escape.
                        continue;
                    }
                    Fail("unknown escape '\\" + std::string(1, e) + "'");
            }
            ++pos_;
        }
        return out;
    }

    const std::string& s_;
    size_t pos_ = 0;
    size_t values_ = 0;
};

// Builds tables by recursion. lua_rawset skips metamethods and pops the key and value, so each
// level leaves exactly one new value on the stack.
void PushValue(lua_State* L, const DataValue& v, int depth) {
    switch (v.kind) {
        case DataValue::kBool: lua_pushboolean(L, v.boolean); return;
        case DataValue::kNumber: lua_pushnumber(L, v.number); return;
        case DataValue::kString: lua_pushlstring(L, v.text.data(), v.text.size()); return;
        case DataValue::kTable: break;
    }
    // Checked once per table, so the room for the table, key and value grows with each nesting
    // level.
    if (!lua_checkstack(L, 4)) throw Error("lua stack cannot grow for a data table");
    lua_createtable(L, 0, 0);
    for (const auto& [key, value] : v.fields) {
        PushValue(L, key, depth + 1);
        PushValue(L, value, depth + 1);
        lua_rawset(L, -3);
    }
}

// Native paths that could neither be moved nor copied aside. The set lives for the whole process,
// and WriteAllowed refuses them.
std::set<std::string>& HeldFiles() {
    static std::set<std::string> held;
    return held;
}

// Asks platform::FreeAsideName for a free name; an empty one means none. A copy leaves the
// original in place, while a rename moves it. Returns the aside path, or an empty string after
// holding the file.
std::string KeepAside(const std::string& path, const std::string& why, const char* source, bool copy) {
    const std::string native = platform::NativePath(path);
    const std::string aside = platform::FreeAsideName(native);
    bool done = false;
    if (!aside.empty()) {
        if (copy) {
            std::error_code ec;
            done = std::filesystem::copy_file(native, aside, ec) && !ec;
        } else {
            done = std::rename(native.c_str(), aside.c_str()) == 0;
        }
    }
    if (done) {
        P_LOG(LOG_ERROR, source,
              boost::format("file [%1%] cannot be used as it is (%2%); %3% kept as [%4%]") % path % why %
                  (copy ? "a copy" : "it is") % aside);
        return aside;
    }
    // Only a file that could not be kept aside is held, which matches the log line's promise that
    // it will not be written in this run.
    HeldFiles().insert(native);
    P_LOG(LOG_ERROR, source,
          boost::format("file [%1%] cannot be used as it is (%2%) and could not be kept aside; it will not be "
                        "written in this run") %
              path % why);
    return std::string();
}

}  // namespace

// Never lets Refused escape. On any refusal globals are cleared, so a file is used whole or not at
// all. Size is checked before the UTF-8 scan, and the mark is dropped only after it. text stays
// alive through Chunk, which the parser's reference needs.
DataFile ParseData(const std::string& bytes) {
    DataFile out;
    try {
        if (bytes.size() > kMaxDataFileBytes)
            throw Refused{"larger than " + std::to_string(kMaxDataFileBytes) + " bytes"};
        if (!ValidUtf8(bytes)) throw Refused{"not UTF-8 text"};
        // Editors on some systems start UTF-8 text with a byte-order mark.
        static const std::string kByteOrderMark = "\xEF\xBB\xBF";
        const bool marked = bytes.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0;
        const std::string text = marked ? bytes.substr(kByteOrderMark.size()) : bytes;
        Parser(text).Chunk(out);
    } catch (const Refused& r) {
        out.globals.clear();
        out.error = r.why;
    }
    return out;
}

// Sets globals in file order; lua_setfield pops each pushed value, leaving the stack as it was. A
// file that failed has no globals, so nothing is set.
void PushData(State& state, const DataFile& file) {
    lua_State* L = state.Raw();
    for (const auto& [name, value] : file.globals) {
        PushValue(L, value, 0);
        lua_setfield(L, LUA_GLOBALSINDEX, name.c_str());
    }
}

// kMissing only when open reports ENOENT, and it sets no error. kRefused gives a reason when error
// is non-null. kRead means the globals are set. O_NOFOLLOW makes open fail on a symlink, and
// O_NONBLOCK keeps open from waiting on a FIFO, which fstat then rejects.
DataRead ReadDataFile(State& state, const std::string& path, std::string* error) {
    const std::string native = platform::NativePath(path);
    // No links followed, nothing but a regular file, never more than the bound.
    const int fd = open(native.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return DataRead::kMissing;
        if (error) *error = std::string("cannot open: ") + std::strerror(errno);
        return DataRead::kRefused;
    }
    struct stat st;
    std::string bytes;
    std::string why;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = "not a regular file";
    } else if (static_cast<unsigned long long>(st.st_size) > kMaxDataFileBytes) {
        why = "larger than " + std::to_string(kMaxDataFileBytes) + " bytes";
    } else {
        char buffer[65536];
        for (;;) {
            const ssize_t n = read(fd, buffer, sizeof buffer);
            // A read interrupted by a signal is retried.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                why = std::string("cannot read: ") + std::strerror(errno);
                break;
            }
            if (n == 0) break;
            bytes.append(buffer, static_cast<size_t>(n));
            if (bytes.size() > kMaxDataFileBytes) {
                why = "larger than " + std::to_string(kMaxDataFileBytes) + " bytes";
                break;
            }
        }
    }
    // Reached on every path after a successful open.
    close(fd);
    if (why.empty()) {
        const DataFile file = ParseData(bytes);
        if (file.Ok()) {
            PushData(state, file);
            return DataRead::kRead;
        }
        why = file.error;
    }
    if (error) *error = why;
    return DataRead::kRefused;
}

// Renders a value for a warning. A string is cut at 40 bytes with "..." added, and its control
// bytes are shown as '?'.
std::string ValueText(const StackValue& value) {
    switch (value.Type()) {
        case LUA_TNIL: return "nil";
        case LUA_TBOOLEAN: return value.ToBool() ? "true" : "false";
        case LUA_TNUMBER: {
            char text[32];
            std::snprintf(text, sizeof text, LUA_NUMBER_FMT, value.ToNumber());
            return text;
        }
        case LUA_TSTRING: {
            constexpr size_t kShown = 40;
            const std::string s = value.ToString();
            std::string shown = "\"";
            for (size_t i = 0; i < s.size() && i < kShown; ++i) {
                const unsigned char c = static_cast<unsigned char>(s[i]);
                shown += c < 32 || c == 127 ? '?' : s[i];
            }
            return shown + (s.size() > kShown ? "...\"" : "\"");
        }
        case LUA_TTABLE: return "a table";
        default: return "a value of another kind";
    }
}

// Logs one line of the form "[path] key = value is why; used used". For example, "x" read with lo
// 1, hi 10 and kept 5 gives "is not a number from 1 to 10; 5 used".
void NameValueNotUsed(const StackValue& v, const std::string& path, const std::string& key, const std::string& why,
                      const std::string& used, const char* source) {
    P_LOG(LOG_WARNING, source,
          boost::format("[%1%] %2% = %3% is %4%; %5% used") % path % key % ValueText(v) % why % used);
}

// *value starts as kept. A non-number or NaN warns and returns false. Out of range, kHold clamps
// and returns true with a warning; any other rule keeps kept and returns false. With lo 0, hi 10
// and kHold, 12.7 truncates to 12 and gives 10, and -3.5 gives 0. The range check comes before the
// int cast, so infinities never reach it.
bool TakeInt(const StackValue& v, const std::string& path, const std::string& key, int lo, int hi, OutOfRange rule,
             int kept, const char* source, int* value) {
    *value = kept;
    if (v.IsNil()) {
        // A key the file lacks reads as 0, and is no fault.
        if (lo > 0 || hi < 0) return false;
        *value = 0;
        return true;
    }
    // The range text is built only when a warning is logged.
    const auto range = [lo, hi] { return (boost::format("not a number from %1% to %2%") % lo % hi).str(); };
    if (v.Type() != LUA_TNUMBER) {
        NameValueNotUsed(v, path, key, range(), std::to_string(kept), source);
        return false;
    }
    const double read = v.ToNumber();
    const double whole = std::trunc(read);
    bool taken = true;
    if (std::isnan(read)) {
        taken = false;
    } else if (whole < lo || whole > hi) {
        taken = rule == OutOfRange::kHold;
        if (taken) *value = whole < lo ? lo : hi;
    } else {
        *value = static_cast<int>(whole);
        if (whole == read) return true;
        // A fraction is truncated toward zero and still taken: 4.9 gives 4, with a warning.
        NameValueNotUsed(v, path, key, "not a whole number", std::to_string(*value), source);
        return true;
    }
    NameValueNotUsed(v, path, key, range(), std::to_string(*value), source);
    return taken;
}

bool TakeVolume(const StackValue& v, const std::string& path, const std::string& key, OutOfRange rule, int kept,
                const char* source, int* value) {
    return TakeInt(v, path, key, 0, kMaxVolume, rule, kept, source, value);
}

// nil reads as false without a warning. A number reads true when nonzero, unlike Lua, where 0 is
// true. Any other kind warns and reads false.
bool TakeBool(const StackValue& v, const std::string& path, const std::string& key, const char* source) {
    switch (v.Type()) {
        case LUA_TNIL: return false;
        case LUA_TBOOLEAN: return v.ToBool();
        case LUA_TNUMBER: return v.ToNumber() != 0;
        default: break;
    }
    NameValueNotUsed(v, path, key, "not true, false or a number", "false", source);
    return false;
}

// Runs text about to be saved through the same ParseData that will read it later. On refusal it
// reports through RefuseSave and returns false.
bool ReadsBack(const std::string& path, const std::string& text) {
    const DataFile file = ParseData(text);
    if (file.Ok()) return true;
    RefuseSave(path, "its reader would refuse it (" + file.error + "); the file is kept as it was",
               "the file would not read back (" + file.error + ")");
    return false;
}

std::string MoveFileAside(const std::string& path, const std::string& why, const char* source) {
    return KeepAside(path, why, source, false);
}

std::string CopyFileAside(const std::string& path, const std::string& why, const char* source) {
    return KeepAside(path, why, source, true);
}

// Looks up the same NativePath form that KeepAside stores in the held set.
bool WriteAllowed(const std::string& path) { return HeldFiles().count(platform::NativePath(path)) == 0; }

}  // namespace Lua
}  // namespace p_engine
