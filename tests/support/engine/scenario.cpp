/*
 * Reads a scenario script written in Lua into a list of steps and plays it against the engine
 * under the headless graphics layer, then judges the run. LoadScenario runs the script in an
 * engine Lua state, reads its `scenario` table, and turns each entry of `steps` into a
 * ScenarioStep through ParseStep and Conditions; every parse error is a ParseError that names the
 * step. RunScenario seeds a storage folder, installs a frame hook that calls Player::BeforeFrame
 * before every frame, and calls the caller's entry point. The Player fires steps in order, queues
 * delayed key and pointer changes, and asks a ConditionEvaluator about waits and checks. After the
 * program returns, RunScenario takes timings and checks after-run conditions, the game log,
 * expected files, screenshots and golden pictures, adding each failure as a text to the
 * ScenarioResult.
 */
#include "support/engine/scenario.h"

#include <algorithm>
#include <chrono>
#include <cctype>
#include <climits>
#include <cmath>
#include <ctime>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <lua.hpp>

#include "engine/p_core.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"
#include "platform/sdl/key_map.h"
#include "support/engine/engine_fixture.h"
#include "support/engine/golden.h"
#include "support/temp_dir.h"

namespace testsupport {
namespace {

using p_engine::Lua::StackValue;

// Processor time of the whole process (helper threads included).
double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Lua messages raised while reading the script; the engine log has no file yet.
std::vector<std::string>* g_parseLog = nullptr;
// Log observer used only during a parse: it keeps a line only while LoadScenario has pointed
// g_parseLog at its buffer, and ignores the level.
void CollectParseLog(int, const std::string& line) {
    if (g_parseLog) g_parseLog->push_back(line);
}

// Thrown by the parse helpers and caught in LoadScenario, which puts the script path in front of
// the text.
struct ParseError {
    std::string text;
};

// Prefixes the step index; script-level fields pass 0, so their messages read "step 0: ...".
// Example: Fail(3, "not a table") throws "step 3: not a table".
[[noreturn]] void Fail(int step, const std::string& text) {
    throw ParseError{"step " + std::to_string(step) + ": " + text};
}

// Accepts only Lua's number type, so a string such as "5" fails instead of being converted; the
// double is narrowed to float.
float Number(const StackValue& v, int step, const char* what) {
    if (v.Type() != 3) Fail(step, std::string(what) + " is not a number");
    return static_cast<float>(v.ToNumber());
}

// Reads the first two array elements; more are allowed, which lets a click carry a third element
// for its button.
void Point(const StackValue& v, int step, const char* what, float* x, float* y) {
    if (!v.IsTable() || v.Length() < 2) Fail(step, std::string(what) + " needs { x, y }");
    *x = Number(v.GetIndex(1), step, what);
    *y = Number(v.GetIndex(2), step, what);
}

// A number is taken as the code itself, anything else by name through ScenarioKeyCode; only codes
// 1 to 254 pass, so a name's -1 and a numeric 0 both fail. Example: "Enter" gives 13 and "q" gives
// the code of 'Q'.
int Key(const StackValue& v, int step) {
    int code = v.Type() == 3 ? v.ToInt() : ScenarioKeyCode(v.ToString());
    if (code <= 0 || code > 254) Fail(step, "unknown key [" + v.ToString() + "]");
    return code;
}

// A probe expression that does not compile fails the script, not the run.
lua_State* g_parseState = nullptr;

// Compiles `return (expr)` in the parse-time state without running it, so only syntax errors are
// caught here; a name the probe view lacks shows up only while playing. Outside LoadScenario
// g_parseState is null and nothing is checked.
void CheckExpression(const std::string& expr, int step) {
    if (!g_parseState) return;
    const std::string code = "return (" + expr + ")";
    // The chunk name "=lua" is used as it stands in Lua's messages, the same name the probe gives
    // the expression at run time.
    if (luaL_loadbuffer(g_parseState, code.data(), code.size(), "=lua") != 0) {
        std::string message = lua_tostring(g_parseState, -1) ? lua_tostring(g_parseState, -1) : "?";
        lua_pop(g_parseState, 1);
        Fail(step, "lua expression [" + expr + "]: " + message);
    }
    // Pops the compiled function so the parse state's stack is left as it was found.
    lua_pop(g_parseState, 1);
}

// Booleans become 1 or 0 and numbers are cut to int by ToInt, so every named condition gets one
// integer argument.
int ConditionArg(const StackValue& v, int step, const std::string& name) {
    if (v.Type() == 1) return v.ToBool() ? 1 : 0;
    if (v.Type() != 3) Fail(step, "condition " + name + " needs a number or a boolean");
    return v.ToInt();
}

// The `lua` condition keeps its expression in the text field with argument 0; every other name
// keeps an integer argument and an empty text.
void AddCondition(std::vector<ScenarioCondition>& out, const std::string& name, const StackValue& v, int step) {
    if (name == kLuaCondition) {
        if (v.Type() != 4) Fail(step, "lua needs an expression text");
        CheckExpression(v.ToString(), step);
        out.push_back({name, 0, v.ToString()});
    } else {
        out.push_back({name, ConditionArg(v, step, name), ""});
    }
}

// Tells whether a key from GetKeys is one of the array positions 1..length, so array entries are
// not read a second time as named fields. Keys longer than nine digits are refused before
// std::stoi, which keeps the conversion within int.
bool IsIndexKey(const std::string& key, int length) {
    if (key.empty() || key.size() > 9 || !std::all_of(key.begin(), key.end(), ::isdigit)) return false;
    const int i = std::stoi(key);
    return i >= 1 && i <= length;
}

// A bare name; or a table of name = argument (an array argument gives one
// condition per element) and list entries, each a name or { name, argument }.
std::vector<ScenarioCondition> Conditions(const StackValue& v, int step, const char* what) {
    std::vector<ScenarioCondition> out;
    // A bare string is one condition with argument 0.
    if (v.Type() == 4) {
        out.push_back({v.ToString(), 0, ""});
    } else if (v.IsTable() && v.Length() == 2 && v.GetIndex(1).Type() == 4 &&
               (v.GetIndex(2).Type() == 1 || v.GetIndex(2).Type() == 3)) {
        // One pair written without a list around it: { "window_open", 1 }.
        AddCondition(out, v.GetIndex(1).ToString(), v.GetIndex(2), step);
    } else if (v.IsTable()) {
        // The array part is read first, in order; named fields follow.
        const int length = v.Length();
        for (int i = 1; i <= length; ++i) {
            StackValue item = v.GetIndex(i);
            if (item.Type() == 4) {
                out.push_back({item.ToString(), 0, ""});
            } else if (item.IsTable() && item.GetIndex(1).Type() == 4 && item.Length() <= 2) {
                const std::string name = item.GetIndex(1).ToString();
                StackValue arg = item.GetIndex(2);
                // A one-element entry means argument 0, except for `lua`, which goes on to
                // AddCondition and fails there for lack of an expression.
                if (arg.IsNil() && name != kLuaCondition)
                    out.push_back({name, 0, ""});
                else
                    AddCondition(out, name, arg, step);
            } else {
                Fail(step, std::string(what) + " entry " + std::to_string(i) + " is neither a name nor { name, arg }");
            }
        }
        std::vector<std::string> keys = v.GetKeys();
        // Sorted so named conditions are checked in a fixed order whatever order the table yields
        // its keys.
        std::sort(keys.begin(), keys.end());
        for (const std::string& k : keys) {
            if (IsIndexKey(k, length)) continue;
            StackValue arg = v.GetField(k);
            // An array argument repeats the condition per element, all of which must hold: x = {
            // 1, 2 } gives the conditions x 1 and x 2.
            if (arg.IsTable()) {
                if (arg.Length() == 0) Fail(step, std::string(what) + "." + k + " is an empty list");
                for (int i = 1; i <= arg.Length(); ++i) AddCondition(out, k, arg.GetIndex(i), step);
            } else {
                AddCondition(out, k, arg, step);
            }
        }
    }
    // Also reached for an empty table, so every wait, check or after_run names at least one
    // condition.
    if (out.empty()) Fail(step, std::string(what) + " names no condition");
    return out;
}

// Builds the n-th step of `steps` from table t; n is kept as the step's line and appears in every
// later message about it. Timing fields are read first, then each action key found sets the kind
// and its fields, and has() counts them so that two actions fail at the end instead of the later
// one winning.
ScenarioStep ParseStep(const StackValue& t, int n) {
    if (!t.IsTable()) Fail(n, "not a table");
    ScenarioStep s;
    s.line = n;
    // after, frame and timeout are cut toward zero; an absent field keeps the value ScenarioStep
    // starts with.
    if (!t.GetField("after").IsNil()) s.after = static_cast<long>(Number(t.GetField("after"), n, "after"));
    if (!t.GetField("frame").IsNil()) s.frame = static_cast<long>(Number(t.GetField("frame"), n, "frame"));
    if (!t.GetField("timeout").IsNil()) s.timeout = static_cast<long>(Number(t.GetField("timeout"), n, "timeout"));
    if (!t.GetField("wait").IsNil()) s.wait = Conditions(t.GetField("wait"), n, "wait");

    int actions = 0;
    // has() both tests a key and counts it as an action; frames, per_frame, golden, tolerance and
    // arg are read without it, so they are options, not actions.
    auto has = [&](const char* key) {
        bool present = !t.GetField(key).IsNil();
        actions += present ? 1 : 0;
        return present;
    };
    if (has("move")) {
        s.kind = ScenarioStep::kMove;
        Point(t.GetField("move"), n, "move", &s.x, &s.y);
    }
    if (has("press")) {
        s.kind = ScenarioStep::kPress;
        s.key = Key(t.GetField("press"), n);
    }
    if (has("release")) {
        s.kind = ScenarioStep::kRelease;
        s.key = Key(t.GetField("release"), n);
    }
    if (has("key")) {
        s.kind = ScenarioStep::kKey;
        s.key = Key(t.GetField("key"), n);
    }
    if (has("click")) {
        s.kind = ScenarioStep::kClick;
        StackValue c = t.GetField("click");
        Point(c, n, "click", &s.x, &s.y);
        // A third element gives the button or key; without one the click uses code 1.
        s.key = c.Length() >= 3 ? Key(c.GetIndex(3), n) : 1;
    }
    if (has("right_click")) {
        // Shares kClick with click; only the key differs.
        s.kind = ScenarioStep::kClick;
        Point(t.GetField("right_click"), n, "right_click", &s.x, &s.y);
        s.key = platform::kKeyRButton;
    }
    if (has("hold")) {
        s.kind = ScenarioStep::kHold;
        s.key = Key(t.GetField("hold"), n);
        // A hold without frames lasts one frame.
        s.frames = t.GetField("frames").IsNil() ? 1 : static_cast<int>(Number(t.GetField("frames"), n, "frames"));
        if (s.frames < 1) Fail(n, "a hold takes at least one frame");
    }
    if (has("focus_lost")) {
        // Focus steps reuse key as a flag, 0 for lost and 1 for gained; Fire passes key != 0 on.
        s.kind = ScenarioStep::kFocus;
        s.key = 0;
    }
    if (has("focus_gained")) {
        s.kind = ScenarioStep::kFocus;
        s.key = 1;
    }
    if (has("drag")) {
        s.kind = ScenarioStep::kDrag;
        StackValue d = t.GetField("drag");
        if (!d.IsTable()) Fail(n, "drag needs { from = { x, y }, to = { x, y }, frames = n }");
        Point(d.GetField("from"), n, "drag.from", &s.x, &s.y);
        Point(d.GetField("to"), n, "drag.to", &s.x2, &s.y2);
        // A drag lasts 10 frames unless frames is given, and uses code 1 unless button is.
        s.frames = d.GetField("frames").IsNil() ? 10 : static_cast<int>(Number(d.GetField("frames"), n, "frames"));
        s.key = d.GetField("button").IsNil() ? 1 : Key(d.GetField("button"), n);
        if (s.frames < 1) Fail(n, "a drag takes at least one frame");
    }
    if (has("type")) {
        s.kind = ScenarioStep::kType;
        s.text = t.GetField("type").ToString();
        // DecodeTypedText yields the characters that can be typed; a text with none of them fails,
        // while an empty text passes and later fires as a one-frame step.
        s.chars = platform::DecodeTypedText(s.text);
        if (s.chars.empty() && !s.text.empty()) Fail(n, "type: nothing typeable in [" + s.text + "]");
        if (!t.GetField("per_frame").IsNil()) {
            s.perFrame = static_cast<int>(Number(t.GetField("per_frame"), n, "per_frame"));
            if (s.perFrame < 1) Fail(n, "per_frame takes at least one character");
        }
    } else if (!t.GetField("per_frame").IsNil()) {
        // per_frame, golden and arg are checked against their action so that a misplaced option
        // fails instead of being ignored.
        Fail(n, "per_frame belongs to a type step");
    }
    if (has("screenshot")) {
        s.kind = ScenarioStep::kScreenshot;
        s.text = t.GetField("screenshot").ToString();
        // The name becomes both a file in the shot folder and the golden picture's name, so a
        // slash, which would reach into another folder, is refused.
        if (s.text.empty() || s.text.find('/') != std::string::npos) Fail(n, "screenshot needs a plain name");
        // Absent or false means the shot is only saved and checked for existence, not compared.
        s.golden = t.GetField("golden").ToBool();
        s.tolerance = t.GetField("tolerance").IsNil()
                          ? kGoldenTolerance
                          : static_cast<int>(Number(t.GetField("tolerance"), n, "tolerance"));
    } else if (!t.GetField("golden").IsNil()) {
        Fail(n, "golden belongs to a screenshot");
    }
    if (has("check")) {
        s.kind = ScenarioStep::kCheck;
        s.check = Conditions(t.GetField("check"), n, "check");
    }
    if (has("pixel")) {
        s.kind = ScenarioStep::kPixel;
        StackValue p = t.GetField("pixel");
        // The optional fourth element is the largest difference allowed per 8-bit channel; it
        // defaults to 0, an exact match.
        if (!p.IsTable() || p.Length() < 3) Fail(n, "pixel needs { x, y, argb [, tolerance] }");
        s.x = Number(p.GetIndex(1), n, "pixel x");
        s.y = Number(p.GetIndex(2), n, "pixel y");
        s.argb = static_cast<unsigned>(p.GetIndex(3).ToNumber());
        s.tolerance = p.Length() >= 4 ? static_cast<int>(Number(p.GetIndex(4), n, "tolerance")) : 0;
    }
    // close takes no value of its own: any non-nil value counts.
    if (has("close")) s.kind = ScenarioStep::kClose;
    if (has("call")) {
        s.kind = ScenarioStep::kCall;
        StackValue c = t.GetField("call");
        if (c.Type() != 4 || c.ToString().empty()) Fail(n, "call needs an action name");
        s.text = c.ToString();
    }
    // arg is read outside has(), so it adds no action; it is valid only when the step's kind ended
    // up as kCall.
    StackValue arg = t.GetField("arg");
    if (!arg.IsNil()) {
        if (s.kind != ScenarioStep::kCall) Fail(n, "arg belongs to a call");
        if (arg.Type() == 3) {
            double d = arg.ToNumber();
            // Refuses a fraction, a value outside int and NaN before the cast. Example: 2.0 passes
            // as 2, 2.5 fails.
            if (!(d >= INT_MIN && d <= INT_MAX) || d != std::floor(d)) Fail(n, "arg is not an integer");
            s.arg.type = ScenarioArg::kNumber;
            s.arg.number = static_cast<int>(d);
        } else if (arg.Type() == 4) {
            s.arg.type = ScenarioArg::kText;
            s.arg.text = arg.ToString();
        } else {
            Fail(n, "arg is neither an integer nor a text");
        }
    }
    if (actions > 1) Fail(n, "more than one action");
    // A step with a wait and no action is allowed: it only holds back the steps after it until its
    // conditions hold.
    if (actions == 0 && s.wait.empty()) Fail(n, "neither an action nor a wait");
    return s;
}

// A value as the game writes it into a player file: numbers, booleans,
// quoted strings, and arrays of them as "{ a,b,c }".
std::string PlayerFileValue(const StackValue& v, const std::string& key) {
    // Chosen by Lua type. Numbers print with 15 significant digits, so 3 prints as 3 and 0.1 as
    // 0.1; key is carried only for the error text.
    switch (v.Type()) {
    case LUA_TBOOLEAN: return v.ToBool() ? "true" : "false";
    case LUA_TNUMBER: {
        std::ostringstream out;
        out.precision(15);
        out << v.ToNumber();
        return out.str();
    }
    // Strings are wrapped in double quotes as they stand.
    case LUA_TSTRING: return "\"" + v.ToString() + "\"";
    case LUA_TTABLE: {
        std::string out = "{ ";
        // Only the array part is written, each element recursively. Example: { 1, true, "a" }
        // gives { 1,true,"a" }.
        for (int i = 1; i <= v.Length(); ++i) out += (i > 1 ? "," : "") + PlayerFileValue(v.GetIndex(i), key);
        return out + " }";
    }
    // Nil, functions and other types stop the load with the profile key named.
    default: throw ParseError{"profile." + key + ": not a value a player file holds"};
    }
}

// A non-table gives an empty list, so an absent expect_errors or expect_files means none; each
// element is taken by ToString.
std::vector<std::string> Strings(const StackValue& v) {
    std::vector<std::string> out;
    if (!v.IsTable()) return out;
    for (int i = 1; i <= v.Length(); ++i) out.push_back(v.GetIndex(i).ToString());
    return out;
}

// Matches the level column as it appears in the engine log, padded to a fixed width; only Error
// and Critical lines count.
bool IsErrorLine(const std::string& line) {
    return line.find("| Error     |") != std::string::npos || line.find("| Critical  |") != std::string::npos;
}

// Binary mode keeps the bytes unchanged; a file that can't be opened yields an empty text.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives the lines "key = ...;" of a seeded profile their new values; the
// failure, or empty.
std::string ChangeProfileLines(const std::string& path, const std::vector<std::pair<std::string, std::string>>& values) {
    // With nothing to change this succeeds even when the profile file is absent.
    if (values.empty()) return "";
    if (!std::filesystem::exists(path)) return "the storage folder has no profile_0.lua to change";
    std::istringstream in(ReadWhole(path));
    std::string text, line;
    std::vector<bool> changed(values.size(), false);
    while (std::getline(in, line)) {
        for (size_t i = 0; i < values.size(); ++i)
            if (line.rfind(values[i].first + " = ", 0) == 0) {
                line = values[i].first + " = " + values[i].second + ";";
                changed[i] = true;
            }
        // Lines are rejoined with "\n", so the rewritten file always ends in a newline.
        text += line + "\n";
    }
    // Every key must have matched at least once; the first one that did not is reported and the
    // file is left as it was.
    for (size_t i = 0; i < values.size(); ++i)
        if (!changed[i]) return "profile_0.lua has no line for profile." + values[i].first;
    WriteFile(path, text);
    return "";
}

// Evaluates conditions: the caller's named ones, and `lua` expressions in a
// Lua state of its own over the caller's probe view.
class ConditionEvaluator {
public:
    // Keeps a reference to the options, which must outlive the evaluator; no Lua state is made
    // until the first `lua` condition.
    explicit ConditionEvaluator(const ScenarioRunOptions& opt) : opt_(opt) {}
    // Closes the probe state only when one was made.
    ~ConditionEvaluator() {
        if (L_) lua_close(L_);
    }
    // Not copyable: two copies would both close the same lua_State.
    ConditionEvaluator(const ConditionEvaluator&) = delete;
    ConditionEvaluator& operator=(const ConditionEvaluator&) = delete;

    // Whether every condition holds; when one does not, *which names it.
    // Throws on an unknown name or an expression that fails.
    bool Hold(const std::vector<ScenarioCondition>& conds, std::string* which) {
        // Stops at the first condition that does not hold, so later ones are not evaluated; an
        // empty list holds.
        for (const ScenarioCondition& c : conds) {
            if (c.name == kLuaCondition) {
                if (!Probe(c.text)) {
                    *which = "lua [" + c.text + "]";
                    return false;
                }
                continue;
            }
            auto it = opt_.conditions.find(c.name);
            // A name missing from the caller's map throws instead of counting as false; found ones
            // are called with the integer argument.
            if (it == opt_.conditions.end()) throw std::runtime_error("unknown condition [" + c.name + "]");
            if (!it->second(c.arg)) {
                *which = c.name + " " + std::to_string(c.arg);
                return false;
            }
        }
        return true;
    }

private:
    // The view's globals land in a fresh table each time; it and every
    // table in it, at any depth, refuse writes and unknown names.
    static constexpr const char* kHarness = R"lua(
        local base = { math = math, string = string, table = table, pairs = pairs, ipairs = ipairs,
                       type = type, tostring = tostring, tonumber = tonumber, select = select,
                       next = next, unpack = unpack }
        -- `path` names the table in messages: "" for the view, "level",
        -- "window[3]".
        local function strict(t, path, fallback)
            local function name(k)
                if type(k) == "number" then return path .. "[" .. k .. "]" end
                return path == "" and tostring(k) or path .. "." .. tostring(k)
            end
            for k, v in pairs(t) do
                if type(v) == "table" and getmetatable(v) == nil then strict(v, name(k)) end
            end
            return setmetatable(t, {
                __index = function(_, k)
                    if fallback and fallback[k] ~= nil then return fallback[k] end
                    error("the probe view has no " .. name(k), 2)
                end,
                __newindex = function() error("the probe view is read-only", 2) end,
            })
        end
        function probe(view_code, expr)
            local env = {}
            local view, err = loadstring(view_code, "=probe view")
            if not view then error(err, 0) end
            setfenv(view, env)
            view()
            local f, err2 = loadstring("return (" .. expr .. ")", "=lua")
            if not f then error(err2, 0) end
            setfenv(f, strict(env, "", base))
            return f()
        end
    )lua";

    // The words an expression reads at its top level: not a field or a
    // method (after `.` or `:`), a string or a number. Keywords and base
    // names come along; a view passes over names it lacks.
    static std::set<std::string> TopNames(const std::string& expr) {
        // Skips quoted strings with their escapes, long strings and number literals, and keeps
        // each word not preceded by `:` or a single `.`. Example: `window[2].open and level.count
        // > 3` gives and, level and window, but neither open nor count.
        std::set<std::string> names;
        auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
        for (size_t i = 0; i < expr.size();) {
            const char c = expr[i];
            // An escape skips the character after the backslash; the final increment passes the
            // closing quote.
            if (c == '\'' || c == '"') {
                for (++i; i < expr.size() && expr[i] != c; ++i)
                    if (expr[i] == '\\') ++i;
                ++i;
            } else if (c == '[' && i + 1 < expr.size() && (expr[i + 1] == '[' || expr[i + 1] == '=')) {
                // A long string: [[ ... ]] or [==[ ... ]==].
                size_t level = 0, j = i + 1;
                while (j < expr.size() && expr[j] == '=') ++level, ++j;
                // Only `[` followed by equals signs and another `[` opens a long string; an
                // unclosed one runs to the end of the expression.
                if (j < expr.size() && expr[j] == '[') {
                    const size_t end = expr.find("]" + std::string(level, '=') + "]", j);
                    // end + level + 2 passes the closing brackets and the equals signs between
                    // them.
                    i = end == std::string::npos ? expr.size() : end + level + 2;
                } else {
                    ++i;
                }
            } else if (std::isdigit(static_cast<unsigned char>(c))) {
                while (i < expr.size() && (word(expr[i]) || expr[i] == '.')) ++i;
            } else if (word(c)) {
                size_t before = i;
                while (before > 0 && std::isspace(static_cast<unsigned char>(expr[before - 1]))) --before;
                // A `.` preceded by another `.` is Lua's concatenation operator, so the word after
                // it is still a top-level name: `a .. b` keeps b.
                const bool field = before > 0 && (expr[before - 1] == ':' ||
                                                  (expr[before - 1] == '.' && (before < 2 || expr[before - 2] != '.')));
                const size_t start = i;
                while (i < expr.size() && word(expr[i])) ++i;
                if (!field) names.insert(expr.substr(start, i - start));
            } else {
                ++i;
            }
        }
        return names;
    }

    bool Probe(const std::string& expr) {
        // One of the two view sources must be set; probeViewOf is preferred and receives the
        // expression's top names, so the caller can build only what the expression reads.
        if (!opt_.probeView && !opt_.probeViewOf)
            throw std::runtime_error("no probe view for lua [" + expr + "]");
        // The probe state is made once and reused for every later `lua` condition; running the
        // harness defines its global `probe`.
        if (!L_) {
            L_ = luaL_newstate();
            if (!L_) throw std::runtime_error("no Lua state for the probe");
            luaL_openlibs(L_);
            if (luaL_dostring(L_, kHarness) != 0) throw std::runtime_error(lua_tostring(L_, -1));
        }
        const std::string view = opt_.probeViewOf ? opt_.probeViewOf(TopNames(expr)) : opt_.probeView();
        lua_getglobal(L_, "probe");
        lua_pushlstring(L_, view.data(), view.size());
        lua_pushlstring(L_, expr.data(), expr.size());
        // Any Lua error, including a missing name or a write to the view, becomes a C++ exception
        // carrying the expression; the stack is cleared first so the state stays usable.
        if (lua_pcall(L_, 2, 1, 0) != 0) {
            const char* m = lua_tostring(L_, -1);
            std::string message = "lua [" + expr + "]: " + (m ? m : "error");
            lua_settop(L_, 0);
            throw std::runtime_error(message);
        }
        // Lua truth decides: nil and false fail, anything else holds, 0 included.
        const bool holds = lua_toboolean(L_, -1) != 0;
        lua_settop(L_, 0);
        return holds;
    }

    // Refers to the options RunScenario owns, which outlive this evaluator.
    const ScenarioRunOptions& opt_;
    lua_State* L_ = nullptr;
};

// Plays the steps from the headless layer's frame hook.
class Player {
public:
    // Holds references to the scenario, options, evaluator and result, all owned by RunScenario
    // for the whole run.
    Player(const Scenario& sc, const ScenarioRunOptions& opt, ConditionEvaluator& conditions, ScenarioResult& result)
        : sc_(sc), opt_(opt), conditions_(conditions), result_(result) {}

    // Called by the headless layer before each frame, counting from 0. Queued actions due now run
    // before new steps fire, so a release queued for this frame comes before a later step's input.
    // An exception, from a condition or an unknown action, becomes a failure and ends the run.
    void BeforeFrame(long frame) {
        if (frame == 0) {
            firstFrame_ = std::chrono::steady_clock::now();
            firstFrameCpu_ = CpuSeconds();
        }
        // The count of frames begun; it stays 0 when the hook never ran, which RunScenario uses to
        // skip the timings.
        result_.frames = frame + 1;
        try {
            RunDue(frame);
            Advance(frame);
        } catch (const std::exception& e) {
            Failed("frame " + std::to_string(frame) + ": " + e.what());
        }
    }

    // A shot to compare after the run: file is the saved picture, name the golden picture's base
    // name, line the step index for messages.
    struct GoldenShot {
        std::string file, name;
        int tolerance;
        int line;
        std::shared_ptr<const platform::Picture> frame;  // the shot's pixels, taken the next frame (null: read the file)
    };

    // True once every step has fired; Next then equals the step count.
    bool AllDone() const { return next_ >= sc_.steps.size(); }
    // When the first frame began; the epoch when none did.
    std::chrono::steady_clock::time_point FirstFrame() const { return firstFrame_; }
    double FirstFrameCpu() const { return firstFrameCpu_; }
    // The main loop has ended: what follows is the program's exit.
    void LoopEnded() {
        // Set by the headless layer's loopEnded hook; RunScenario compares it with the first frame
        // to tell whether the loop was left at all.
        loopEnded_ = std::chrono::steady_clock::now();
        loopEndedCpu_ = CpuSeconds();
    }
    std::chrono::steady_clock::time_point LoopEndedAt() const { return loopEnded_; }
    double LoopEndedCpu() const { return loopEndedCpu_; }
    const std::vector<GoldenShot>& GoldenShots() const { return shots_; }
    size_t Next() const { return next_; }

private:
    // An input change put off to a later frame.
    struct Pending {
        long frame;
        std::function<void(platform::HeadlessGraphics&)> act;
    };

    // Looked up on each use; it is present only while RunScenario has the headless layer
    // installed.
    platform::HeadlessGraphics& Gfx() {
        platform::HeadlessGraphics* g = platform::CurrentHeadless();
        if (!g) throw std::runtime_error("no headless layer");
        return *g;
    }

    // aborted_ stops Advance from firing more steps; the quit request lets the program leave its
    // loop on its own.
    void Failed(const std::string& text) {
        result_.failures.push_back(sc_.name + ": " + text);
        aborted_ = true;
        p_engine::RequestQuit();  // end the run; the exit saves still run
    }

    // Appends to the back; RunDue takes entries from the front while their frame has come.
    void At(long frame, std::function<void(platform::HeadlessGraphics&)> act) {
        pending_.push_back({frame, std::move(act)});
    }

    // Each entry is popped before it runs, so one that throws is not run again on the next frame.
    void RunDue(long frame) {
        while (!pending_.empty() && pending_.front().frame <= frame) {
            Pending p = pending_.front();
            pending_.pop_front();
            p.act(Gfx());
        }
    }

    bool Holds(const std::vector<ScenarioCondition>& conds, std::string* which) {
        return conditions_.Hold(conds, which);
    }

    // Fires every step that is due this frame, so steps with no delay run together. A step's ready
    // frame is its absolute `frame` when set, else `after` frames past the frame the previous step
    // returned. Example: a key step fired at frame 10 returns 12, and a next step with after = 3
    // is ready at 15.
    void Advance(long frame) {
        while (!aborted_ && next_ < sc_.steps.size()) {
            const ScenarioStep& s = sc_.steps[next_];
            // scheduled_ keeps readyAt_ fixed while a step waits across frames.
            if (!scheduled_) {
                readyAt_ = s.frame >= 0 ? s.frame : doneAt_ + s.after;
                scheduled_ = true;
            }
            if (frame < readyAt_) return;
            std::string which;
            if (!s.wait.empty() && !Holds(s.wait, &which)) {
                // The wait is tested every frame from the ready frame on. Example: ready at 15
                // with a timeout of 60, the step fails at frame 75 if its conditions still do not
                // hold.
                if (frame - readyAt_ >= s.timeout) {
                    Failed("step " + std::to_string(s.line) + ": waited " + std::to_string(s.timeout) +
                           " frames for " + which);
                }
                return;
            }
            // doneAt_ is the earliest frame the next step may be timed from, as Fire returns it.
            doneAt_ = Fire(s, frame);
            ++next_;
            scheduled_ = false;
        }
    }

    // The pointer to a step's point: a pixel of the window when the script
    // gave the window a size of its own, else a point of the picture.
    static void PointTo(platform::HeadlessGraphics& h, bool inWindow, float x, float y) {
        if (inWindow)
            h.MoveMouseInWindow(x, y);
        else
            h.MoveMouse(x, y);
    }

    // Performs a step at this frame; the frame from which the next may run.
    long Fire(const ScenarioStep& s, long frame) {
        // Each case returns the frame from which the next step may fire; a return of frame lets
        // the next step run in this same frame.
        platform::HeadlessGraphics& g = Gfx();
        const bool inWindow = sc_.windowWidth > 0;
        switch (s.kind) {
            case ScenarioStep::kNone:
                return frame;
            case ScenarioStep::kMove:
                PointTo(g, inWindow, s.x, s.y);
                return frame;
            // Press and release leave the key in that state and let one frame pass before the next
            // step.
            case ScenarioStep::kPress:
                g.SetKey(s.key, true);
                return frame + 1;
            case ScenarioStep::kRelease:
                g.SetKey(s.key, false);
                return frame + 1;
            // Pressed now and released next frame; the next step waits one frame more so the
            // release is seen before it.
            case ScenarioStep::kKey: {
                int key = s.key;
                g.SetKey(key, true);
                At(frame + 1, [key](platform::HeadlessGraphics& h) { h.SetKey(key, false); });
                return frame + 2;
            }
            // The pointer moves and the button goes down in the same frame; the release follows
            // one frame later.
            case ScenarioStep::kClick: {
                int key = s.key;
                PointTo(g, inWindow, s.x, s.y);
                g.SetKey(key, true);
                At(frame + 1, [key](platform::HeadlessGraphics& h) { h.SetKey(key, false); });
                return frame + 2;
            }
            // The button goes down at from, then the pointer moves one interpolated point per
            // frame, reaching to after `frames` frames, and the release comes a frame later.
            // Example: from { 0, 0 } to { 10, 0 } over 2 frames puts the pointer at 5, then 10,
            // releases on the third frame, and returns frame + 4.
            case ScenarioStep::kDrag: {
                int key = s.key;
                PointTo(g, inWindow, s.x, s.y);
                g.SetKey(key, true);
                for (int i = 1; i <= s.frames; ++i) {
                    float t = static_cast<float>(i) / static_cast<float>(s.frames);
                    float x = s.x + (s.x2 - s.x) * t, y = s.y + (s.y2 - s.y) * t;
                    At(frame + i, [x, y, inWindow](platform::HeadlessGraphics& h) { PointTo(h, inWindow, x, y); });
                }
                At(frame + s.frames + 1, [key](platform::HeadlessGraphics& h) { h.SetKey(key, false); });
                return frame + s.frames + 2;
            }
            // Pressed now and released `frames` frames later; the next step may run one frame
            // after the release.
            case ScenarioStep::kHold: {
                int key = s.key;
                g.SetKey(key, true);
                At(frame + s.frames, [key](platform::HeadlessGraphics& h) { h.SetKey(key, false); });
                return frame + s.frames + 1;
            }
            case ScenarioStep::kFocus:
                g.SetFocus(s.key != 0);
                return frame + 1;
            // Characters go out perFrame at a time, the first batch now and the rest queued.
            // Example: 5 characters at 2 per frame go out on frames f, f + 1 and f + 2, and the
            // next step may run at f + 3.
            case ScenarioStep::kType: {
                // An empty text still takes one frame.
                if (s.chars.empty()) return frame + 1;
                const size_t per = static_cast<size_t>(s.perFrame);
                for (size_t i = 0; i < s.chars.size(); ++i) {
                    const char16_t c = s.chars[i];
                    const long at = frame + static_cast<long>(i / per);
                    if (at == frame)
                        g.TypeChar(c);
                    else
                        At(at, [c](platform::HeadlessGraphics& h) { h.TypeChar(c); });
                }
                return frame + static_cast<long>((s.chars.size() + per - 1) / per);
            }
            case ScenarioStep::kScreenshot: {
                std::string file = opt_.shotDir + "/" + s.text + ".png";
                // A shot left by an earlier run must not stand in for one never taken.
                std::error_code gone;
                std::filesystem::remove(file, gone);
                p_engine::TakeScreenshot(file);  // saved when this frame is drawn
                // Every shot is listed, golden or not, so RunScenario can check that each one was
                // saved.
                result_.screenshots.push_back(file);
                if (s.golden) {
                    shots_.push_back({file, s.text, s.tolerance, s.line, {}});
                    // Kept from the drawn frame: the comparison need not read the file back.
                    const size_t index = shots_.size() - 1;
                    // The action captures the index, not a reference, because later push_backs may
                    // move the elements of shots_.
                    At(frame + 1, [this, index](platform::HeadlessGraphics& h) {
                        // The copy made for the file, when the shot's frame was drawn; else the frame now.
                        shots_[index].frame = h.TakeLastShot();
                        if (shots_[index].frame) return;
                        auto copy = std::make_shared<platform::Picture>();
                        // When the copy fails the frame stays null and CompareGolden reads the
                        // saved file instead.
                        if (h.CopyFrame(copy.get())) shots_[index].frame = std::move(copy);
                    });
                }
                // The next step waits for this frame to be drawn: a close at
                // once would end the program before the shot.
                return frame + 1;
            }
            // A failed check returns normally but sets aborted_ through Failed, so Advance fires
            // nothing after it.
            case ScenarioStep::kCheck: {
                std::string which;
                if (!Holds(s.check, &which))
                    Failed("step " + std::to_string(s.line) + " at frame " + std::to_string(frame) +
                           ": check failed: " + which);
                return frame;
            }
            // Compares each of the four 8-bit channels of the pixel under the point with the
            // expected ARGB. Example: 0xFF808080 with tolerance 2 accepts 0xFF828080 but not
            // 0xFF838080.
            case ScenarioStep::kPixel: {
                unsigned got = g.PixelAt(static_cast<int>(s.x), static_cast<int>(s.y));
                for (int shift = 0; shift < 32; shift += 8) {
                    int a = static_cast<int>((got >> shift) & 255), b = static_cast<int>((s.argb >> shift) & 255);
                    if (std::abs(a - b) > s.tolerance) {
                        std::ostringstream m;
                        m << "step " << s.line << " at frame " << frame << ": pixel " << s.x << "," << s.y
                          << " is " << std::hex << got << ", expected " << s.argb;
                        Failed(m.str());
                        // One failure per pixel step; the remaining channels are not checked.
                        break;
                    }
                }
                return frame;
            }
            // Asks the window to close and lets one frame pass.
            case ScenarioStep::kClose:
                g.RequestClose();
                return frame + 1;
            // An unknown action throws, which BeforeFrame turns into a failure; an action that
            // returns a non-empty text fails the step with it.
            case ScenarioStep::kCall: {
                auto it = opt_.actions.find(s.text);
                if (it == opt_.actions.end()) throw std::runtime_error("unknown action [" + s.text + "]");
                std::string failure = it->second(s.arg);
                if (!failure.empty())
                    Failed("step " + std::to_string(s.line) + " at frame " + std::to_string(frame) + ": " + s.text +
                           ": " + failure);
                return frame;
            }
        }
        return frame;
    }

    const Scenario& sc_;
    const ScenarioRunOptions& opt_;
    ConditionEvaluator& conditions_;
    ScenarioResult& result_;
    // Deferred input changes, oldest first.
    std::deque<Pending> pending_;
    std::vector<GoldenShot> shots_;
    std::chrono::steady_clock::time_point firstFrame_, loopEnded_;
    double firstFrameCpu_ = 0, loopEndedCpu_ = 0;
    size_t next_ = 0;
    bool scheduled_ = false;
    bool aborted_ = false;
    long readyAt_ = 0;
    // Starts at 0, so a first step with after = n is ready at frame n.
    long doneAt_ = 0;
};

}  // namespace

// Names match without regard to case; a single letter or digit maps to the code of its upper-case
// character, so "a" and "A" both give 65 and "7" gives 55. Anything else gives -1, which Key
// refuses.
int ScenarioKeyCode(const std::string& name) {
    static const std::map<std::string, int> kNames = {
        {"lmb", 1},     {"rmb", 2},     {"mmb", 4},      {"backspace", 8}, {"tab", 9},   {"enter", 13},
        {"shift", 16},  {"ctrl", 17},   {"alt", 18},     {"escape", 27},   {"space", 32}, {"left", 37},
        {"up", 38},     {"right", 39},  {"down", 40},    {"delete", 46},   {"f1", 112},   {"f2", 113},
        {"f3", 114},    {"f4", 115},    {"f5", 116},     {"f6", 117},      {"f7", 118},   {"f8", 119},
        {"f9", 120},    {"f10", 121},   {"f11", 122},    {"f12", 123},
    };
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto it = kNames.find(lower);
    if (it != kNames.end()) return it->second;
    if (lower.size() == 1 && std::isalnum(static_cast<unsigned char>(lower[0])))
        return std::toupper(static_cast<unsigned char>(lower[0]));
    return -1;
}

// Writes *out only when the whole script parsed; otherwise *error, when given, gets the path and
// the message. The log observer and both globals are set for the parse and cleared after the catch
// blocks, on success and failure alike.
bool LoadScenario(const std::string& path, Scenario* out, std::string* error) {
    std::vector<std::string> messages;
    g_parseLog = &messages;
    // Lua errors raised while running the script reach the engine log; collecting them supplies
    // the message when DoFile fails.
    p_engine::SetLogObserver(CollectParseLog);
    bool ok = false;
    try {
        p_engine::Lua::State lua;
        // Lets CheckExpression compile `lua` conditions in this state; the state ends with the try
        // block, before the global is cleared.
        g_parseState = lua.Raw();
        // Scripts that share steps run them from files of their own folder.
        const std::string dir = std::filesystem::path(path).parent_path().string() + "/";
        // A global with a trailing slash, so a script can name a shared file by concatenation.
        lua_pushstring(lua.Raw(), dir.c_str());
        lua_setglobal(lua.Raw(), "scenario_dir");
        // The last logged line is taken as the cause; with none, the path is named.
        if (lua.DoFile(path) != 0) throw ParseError{messages.empty() ? "can't run " + path : messages.back()};
        StackValue t = lua.GetGlobal("scenario");
        if (!t.IsTable()) throw ParseError{"no table `scenario`"};
        Scenario sc;
        // The name is the script's file name without extension and names its shot, golden and
        // fixed storage folders.
        sc.name = std::filesystem::path(path).stem().string();
        // Script-level fields use step 0 in their messages.
        if (!t.GetField("frame_seconds").IsNil()) sc.frameSeconds = Number(t.GetField("frame_seconds"), 0, "frame_seconds");
        if (!t.GetField("max_frames").IsNil()) sc.maxFrames = static_cast<long>(Number(t.GetField("max_frames"), 0, "max_frames"));
        if (!t.GetField("window").IsNil()) {
            float w = 0, h = 0;
            Point(t.GetField("window"), 0, "window", &w, &h);
            // Sizes are cut to int after this check, so 1.5 becomes 1.
            if (w < 1 || h < 1) throw ParseError{"window needs a positive { width, height }"};
            sc.windowWidth = static_cast<int>(w);
            sc.windowHeight = static_cast<int>(h);
        }
        if (!t.GetField("seed").IsNil()) sc.seed = static_cast<unsigned>(Number(t.GetField("seed"), 0, "seed"));
        sc.expectErrors = Strings(t.GetField("expect_errors"));
        sc.expectFiles = Strings(t.GetField("expect_files"));
        if (!t.GetField("storage").IsNil()) {
            // The storage folder is given relative to the script's folder and must already exist.
            sc.storage = (std::filesystem::path(path).parent_path() / t.GetField("storage").ToString()).string();
            if (!std::filesystem::is_directory(sc.storage)) throw ParseError{"no storage folder " + sc.storage};
        }
        if (!t.GetField("fixed_storage").IsNil()) sc.fixedStorage = t.GetField("fixed_storage").ToBool();
        const StackValue profile = t.GetField("profile");
        if (!profile.IsNil()) {
            // profile rewrites lines of the seeded profile, so it needs a storage folder to seed
            // from.
            if (sc.storage.empty() || !profile.IsTable()) throw ParseError{"profile: a table of values over a storage folder"};
            for (const std::string& key : profile.GetKeys())
                sc.profile.emplace_back(key, PlayerFileValue(profile.GetField(key), key));
        }
        if (!t.GetField("after_run").IsNil()) sc.afterRun = Conditions(t.GetField("after_run"), 0, "after_run");
        StackValue steps = t.GetField("steps");
        if (!steps.IsTable() || steps.Length() == 0) throw ParseError{"no steps"};
        for (int i = 1; i <= steps.Length(); ++i) sc.steps.push_back(ParseStep(steps.GetIndex(i), i));
        // Checked last, after the script has had the chance to set both values.
        if (sc.frameSeconds <= 0 || sc.maxFrames <= 0) throw ParseError{"frame_seconds and max_frames must be positive"};
        *out = sc;
        ok = true;
    } catch (const ParseError& e) {
        if (error) *error = path + ": " + e.text;
    } catch (const std::exception& e) {
        if (error) *error = path + ": " + e.what();
    }
    p_engine::SetLogObserver(nullptr);
    g_parseLog = nullptr;
    g_parseState = nullptr;
    return ok;
}

// One failure per line; empty when the run passed.
std::string ScenarioResult::Report() const {
    std::string out;
    for (const std::string& f : failures) out += f + "\n";
    return out;
}

namespace {

// What "game.log" must hold: the engine's banner, only expected Error
// lines, and every expected one.
void CheckLog(const Scenario& scenario, ScenarioResult& result) {
    // The log is read from the storage folder the run used; without it nothing else in the log is
    // checked.
    const std::string path = result.storageDir + "/game.log";
    if (!std::filesystem::exists(path)) {
        result.failures.push_back(scenario.name + ": no game.log at " + path);
        return;
    }
    result.log = ReadWhole(path);
    // The banner proves the engine started and wrote its log.
    if (result.log.find("powered by p_engine") == std::string::npos)
        result.failures.push_back(scenario.name + ": game.log has no banner");
    std::vector<bool> seen(scenario.expectErrors.size(), false);
    std::istringstream lines(result.log);
    for (std::string line; std::getline(lines, line);) {
        if (!IsErrorLine(line)) continue;
        result.logErrors.push_back(line);
        // A line may contain several expected texts; each one it contains, by plain substring
        // search, is marked seen.
        bool expected = false;
        for (size_t i = 0; i < scenario.expectErrors.size(); ++i) {
            if (line.find(scenario.expectErrors[i]) == std::string::npos) continue;
            expected = true;
            seen[i] = true;
        }
        if (!expected) result.failures.push_back(scenario.name + ": unexpected log line: " + line);
    }
    // Each expected text must appear in at least one Error or Critical line.
    for (size_t i = 0; i < seen.size(); ++i)
        if (!seen[i])
            result.failures.push_back(scenario.name + ": expected log line [" + scenario.expectErrors[i] +
                                      "] never appeared");
}

// Compares a shot with its stored picture (stores it when asked); the
// failure, or an empty text. A failing shot leaves <shot>_diff.png.
std::string CompareGolden(const std::string& shot, std::shared_ptr<const platform::Picture> frame,
                          const std::string& golden, int tolerance, std::string* diffFile) {
    // Shot paths end in ".png" as Fire builds them; the last four characters are replaced, so
    // a.png gives a_diff.png.
    const std::string diffPath = shot.substr(0, shot.size() - 4) + "_diff.png";
    std::error_code gone;
    std::filesystem::remove(diffPath, gone);  // left by an earlier run
    platform::Picture stored;
    // With no pixels kept from the drawn frame, the saved file is read.
    if (!frame) {
        auto read = std::make_shared<platform::Picture>();
        if (!platform::LoadPicture(shot, read.get())) return "screenshot " + shot + " not saved";
        frame = std::move(read);
    }
    const char* update = std::getenv("TOLLAMIR_UPDATE_GOLDEN");
    // With the update variable set to 1, the shot replaces the stored picture and counts as a
    // pass; nothing is compared.
    if (update && std::string(update) == "1") {
        // Stored packed small: shots are written for speed, not size.
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(golden).parent_path(), ec);
        return platform::SavePicture(golden, *frame) ? "" : "can't store " + golden;
    }
    if (!platform::LoadPicture(golden, &stored))
        return "no stored picture " + golden + " (TOLLAMIR_UPDATE_GOLDEN=1 stores the shot " + shot + ")";
    // Pictures of different sizes fail before any pixel is compared.
    if (stored.width != frame->width || stored.height != frame->height)
        return "shot " + shot + " is " + std::to_string(frame->width) + "x" + std::to_string(frame->height) +
               ", the stored picture " + std::to_string(stored.width) + "x" + std::to_string(stored.height);
    // Most pixels are equal: only the others are weighed.
    auto isOff = [&](size_t i) {
        // PixelDiff is called only where the values differ; a pixel is off when its difference is
        // above tolerance.
        return frame->pixels[i] != stored.pixels[i] && PixelDiff(frame->pixels[i], stored.pixels[i]) > tolerance;
    };
    long off = 0;
    for (size_t i = 0; i < stored.pixels.size(); ++i) off += isOff(i) ? 1 : 0;
    // Up to kGoldenPixelsOff off pixels still pass.
    if (off <= kGoldenPixelsOff) return "";
    // Off pixels red over the golden at a quarter of its brightness.
    platform::Picture diff = stored;
    for (size_t i = 0; i < stored.pixels.size(); ++i)
        diff.pixels[i] = isOff(i) ? 0xFFFF0000u : 0xFF000000u | ((stored.pixels[i] >> 2) & 0x3F3F3Fu);
    *diffFile = diffPath;
    platform::SavePicture(*diffFile, diff);
    return "shot " + shot + " differs from " + golden + " in " + std::to_string(off) + " pixels (tolerance " +
           std::to_string(tolerance) + "); see " + *diffFile;
}

// A storage home at a fixed path, held by one run at a time (runs of other
// builds wait on its lock), emptied when taken and removed when let go.
class FixedHome {
public:
    // The folder is removed before the lock is let go, so the next holder never finds a
    // half-removed folder.
    ~FixedHome() {
        if (lock_ < 0) return;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        close(lock_);  // lets the lock go
    }
    // Empty when taken, else why not.
    std::string Take(const std::string& path) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        // The lock file sits beside the folder, so removing the folder leaves it; flock blocks
        // until no other run holds it.
        lock_ = open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (lock_ < 0 || flock(lock_, LOCK_EX) != 0) return "can't lock " + path + ".lock";
        path_ = path;
        // Whatever an earlier run left is removed before this run starts.
        std::filesystem::remove_all(path_, ec);
        std::filesystem::create_directories(path_, ec);
        return ec ? "can't make " + path_ + ": " + ec.message() : "";
    }
    const std::string& Path() const { return path_; }

private:
    // The lock's file descriptor; negative until Take opens it.
    int lock_ = -1;
    std::string path_;
};

}  // namespace

// Failures found before the program starts return at once; the rest are gathered after it ends, so
// one run reports all of them.
ScenarioResult RunScenario(const Scenario& scenario, const ScenarioRunOptions& given) {
    ScenarioResult result;
    if (!given.entry) {
        result.failures.push_back(scenario.name + ": no entry point");
        return result;
    }
    // A copy, so the folder and storage home defaults filled in here stay local; the evaluator and
    // the player refer to this copy.
    ScenarioRunOptions options = given;
    // Shots default to a folder per scenario beside the test content, golden pictures to the test
    // data's scenarios folder.
    if (options.shotDir.empty())
        options.shotDir =
            (std::filesystem::path(TOLLAMIR_TEST_CONTENT).parent_path() / "scenario_shots" / scenario.name).string();
    if (options.goldenDir.empty())
        options.goldenDir = std::string(TOLLAMIR_TEST_DATA) + "/scenarios/" + scenario.name;
    {
        std::error_code ec;
        std::filesystem::create_directories(options.shotDir, ec);
    }

    FixedHome fixedHome;
    // A fixed home is used only when the caller gave none; fixedHome is declared before the
    // fixture, so it is destroyed after it.
    if (scenario.fixedStorage && options.storageHome.empty()) {
        const std::string failed = fixedHome.Take("/tmp/tollamir-scenarios/" + scenario.name);
        if (!failed.empty()) {
            result.failures.push_back(scenario.name + ": " + failed);
            return result;
        }
        options.storageHome = fixedHome.Path();
    }
    EngineFixture env;  // temporary storage folder, content as working folder
    result.storageDir = env.StorageDir();
    if (!options.storageHome.empty()) {
        // The same layout below the caller's folder; the fixture restores the variable.
        setenv("XDG_DATA_HOME", options.storageHome.c_str(), 1);
        // The fixture's storage folder lies below its home, and the same relative path is rebuilt
        // under the chosen home. Example: home /h, storage /h/game/data and storageHome /s give
        // /s/game/data.
        result.storageDir = options.storageHome + result.storageDir.substr(env.home.path().size());
    }
    if (!scenario.storage.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(result.storageDir, ec);
        // The seed folder's contents are copied in, overwriting files of the same name.
        std::filesystem::copy(scenario.storage, result.storageDir,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                              ec);
        if (ec) {
            result.failures.push_back(scenario.name + ": can't seed the storage folder: " + ec.message());
            return result;
        }
        // Profile values are applied to the copy, never to the seed folder.
        const std::string failed = ChangeProfileLines(result.storageDir + "/profile_0.lua", scenario.profile);
        if (!failed.empty()) {
            result.failures.push_back(scenario.name + ": " + failed);
            return result;
        }
    }
    // Both live until the function returns, past every frame and the after-run checks.
    ConditionEvaluator conditions(options);
    Player player(scenario, options, conditions, result);

    platform::HeadlessOptions headless;
    headless.frameSeconds = scenario.frameSeconds;
    headless.maxFrames = scenario.maxFrames;
    headless.windowWidth = scenario.windowWidth;
    headless.windowHeight = scenario.windowHeight;
    // The hooks capture the player by reference; UseHeadless is reset below, before the player
    // goes away.
    headless.beforeFrame = [&player](long frame) { player.BeforeFrame(frame); };
    headless.loopEnded = [&player] { player.LoopEnded(); };
    platform::UseHeadless(headless);
    // Engine settings start from their defaults for each run.
    p_engine::Settings() = p_engine::EngineSettings();
    // The caller's seed hook, when set, gets the scenario's seed before the program starts.
    if (options.seed) options.seed(scenario.seed);

    // Start-up time runs from here to the first frame.
    const auto entered = std::chrono::steady_clock::now();
    try {
        options.entry();
    } catch (const std::exception& e) {
        result.failures.push_back(scenario.name + ": the program ended by an exception: " + e.what());
    }
    // Waits for screenshots still being written, so the existence checks below see them.
    if (platform::HeadlessGraphics* h = platform::CurrentHeadless()) h->WaitForShots();
    // Timings only when a frame ran: start is entry to first frame, play is first frame to loop
    // end, exit is loop end to now.
    if (result.frames > 0) {
        const auto ended = std::chrono::steady_clock::now();
        const double endedCpu = CpuSeconds();
        // A program that ends without leaving its loop (an exception) has no exit of its own.
        const bool left = player.LoopEndedAt() > player.FirstFrame();
        const auto loopEnd = left ? player.LoopEndedAt() : ended;
        result.startSeconds = std::chrono::duration<double>(player.FirstFrame() - entered).count();
        result.playSeconds = std::chrono::duration<double>(loopEnd - player.FirstFrame()).count();
        result.playCpuSeconds = (left ? player.LoopEndedCpu() : endedCpu) - player.FirstFrameCpu();
        result.exitSeconds = std::chrono::duration<double>(ended - loopEnd).count();
    }
    platform::UseHeadless(platform::HeadlessOptions());  // drop the hook into this frame's state

    // A run that used every frame allowed did not end by itself.
    result.endedByItself = result.frames < scenario.maxFrames;
    // Both of these are reported only when nothing else failed, since any failure ends the run
    // early.
    if (!player.AllDone() && result.failures.empty())
        result.failures.push_back(scenario.name + ": the program ended before step " +
                                  std::to_string(scenario.steps[player.Next()].line) + " ran");
    if (!result.endedByItself && result.failures.empty())
        result.failures.push_back(scenario.name + ": still running after " + std::to_string(scenario.maxFrames) +
                                  " frames");

    // Each after-run condition is judged alone, so one that fails or throws does not hide the
    // others.
    for (const ScenarioCondition& c : scenario.afterRun) {
        std::string which;
        try {
            if (!conditions.Hold({c}, &which))
                result.failures.push_back(scenario.name + ": after the run: " + which + " does not hold");
        } catch (const std::exception& e) {
            result.failures.push_back(scenario.name + ": after the run: " + e.what());
        }
    }

    CheckLog(scenario, result);
    const std::string& storage = result.storageDir;
    for (const std::string& f : scenario.expectFiles)
        if (!std::filesystem::exists(storage + "/" + f))
            result.failures.push_back(scenario.name + ": storage file [" + f + "] missing after the run");
    for (const std::string& shot : result.screenshots)
        if (!std::filesystem::exists(shot)) result.failures.push_back(scenario.name + ": screenshot [" + shot + "] not saved");
    // Golden comparisons come after the saved-shot checks, so a missing shot is reported once.
    for (const auto& shot : player.GoldenShots()) {
        if (!std::filesystem::exists(shot.file)) continue;  // reported above
        std::string diff;
        const std::string failure =
            CompareGolden(shot.file, shot.frame, options.goldenDir + "/" + shot.name + ".png", shot.tolerance, &diff);
        if (!failure.empty())
            result.failures.push_back(scenario.name + ": step " + std::to_string(shot.line) + ": " + failure);
        // A diff file is recorded only when the comparison wrote one.
        if (!diff.empty()) result.goldenDiffs.push_back(diff);
    }
    return result;
}

}  // namespace testsupport
