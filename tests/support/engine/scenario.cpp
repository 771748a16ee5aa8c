#include "support/engine/scenario.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/p_core.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/engine_fixture.h"
#include "support/temp_dir.h"

namespace testsupport {
namespace {

using p_engine::Lua::StackValue;

// Lua messages raised while reading the script; the engine log has no file yet.
std::vector<std::string>* g_parseLog = nullptr;
void CollectParseLog(int, const std::string& line) {
    if (g_parseLog) g_parseLog->push_back(line);
}

struct ParseError {
    std::string text;
};

[[noreturn]] void Fail(int step, const std::string& text) {
    throw ParseError{"step " + std::to_string(step) + ": " + text};
}

float Number(const StackValue& v, int step, const char* what) {
    if (v.Type() != 3) Fail(step, std::string(what) + " is not a number");
    return static_cast<float>(v.ToNumber());
}

void Point(const StackValue& v, int step, const char* what, float* x, float* y) {
    if (!v.IsTable() || v.Length() < 2) Fail(step, std::string(what) + " needs { x, y }");
    *x = Number(v.GetIndex(1), step, what);
    *y = Number(v.GetIndex(2), step, what);
}

int Key(const StackValue& v, int step) {
    int code = v.Type() == 3 ? v.ToInt() : ScenarioKeyCode(v.ToString());
    if (code <= 0 || code > 254) Fail(step, "unknown key [" + v.ToString() + "]");
    return code;
}

std::vector<ScenarioCondition> Conditions(const StackValue& v, int step, const char* what) {
    std::vector<ScenarioCondition> out;
    if (v.Type() == 4) {
        out.push_back({v.ToString(), 0});
    } else if (v.IsTable()) {
        std::vector<std::string> keys = v.GetKeys();
        std::sort(keys.begin(), keys.end());
        for (const std::string& k : keys) {
            StackValue arg = v.GetField(k);
            out.push_back({k, arg.Type() == 1 ? (arg.ToBool() ? 1 : 0) : arg.ToInt()});
        }
    }
    if (out.empty()) Fail(step, std::string(what) + " names no condition");
    return out;
}

ScenarioStep ParseStep(const StackValue& t, int n) {
    if (!t.IsTable()) Fail(n, "not a table");
    ScenarioStep s;
    s.line = n;
    if (!t.GetField("after").IsNil()) s.after = static_cast<long>(Number(t.GetField("after"), n, "after"));
    if (!t.GetField("frame").IsNil()) s.frame = static_cast<long>(Number(t.GetField("frame"), n, "frame"));
    if (!t.GetField("timeout").IsNil()) s.timeout = static_cast<long>(Number(t.GetField("timeout"), n, "timeout"));
    if (!t.GetField("wait").IsNil()) s.wait = Conditions(t.GetField("wait"), n, "wait");

    int actions = 0;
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
        s.key = c.Length() >= 3 ? Key(c.GetIndex(3), n) : 1;
    }
    if (has("drag")) {
        s.kind = ScenarioStep::kDrag;
        StackValue d = t.GetField("drag");
        if (!d.IsTable()) Fail(n, "drag needs { from = { x, y }, to = { x, y }, frames = n }");
        Point(d.GetField("from"), n, "drag.from", &s.x, &s.y);
        Point(d.GetField("to"), n, "drag.to", &s.x2, &s.y2);
        s.frames = d.GetField("frames").IsNil() ? 10 : static_cast<int>(Number(d.GetField("frames"), n, "frames"));
        s.key = d.GetField("button").IsNil() ? 1 : Key(d.GetField("button"), n);
        if (s.frames < 1) Fail(n, "a drag takes at least one frame");
    }
    if (has("type")) {
        s.kind = ScenarioStep::kType;
        s.text = t.GetField("type").ToString();
    }
    if (has("screenshot")) {
        s.kind = ScenarioStep::kScreenshot;
        s.text = t.GetField("screenshot").ToString();
        if (s.text.empty() || s.text.find('/') != std::string::npos) Fail(n, "screenshot needs a plain name");
    }
    if (has("check")) {
        s.kind = ScenarioStep::kCheck;
        s.check = Conditions(t.GetField("check"), n, "check");
    }
    if (has("pixel")) {
        s.kind = ScenarioStep::kPixel;
        StackValue p = t.GetField("pixel");
        if (!p.IsTable() || p.Length() < 3) Fail(n, "pixel needs { x, y, argb [, tolerance] }");
        s.x = Number(p.GetIndex(1), n, "pixel x");
        s.y = Number(p.GetIndex(2), n, "pixel y");
        s.argb = static_cast<unsigned>(p.GetIndex(3).ToNumber());
        s.tolerance = p.Length() >= 4 ? static_cast<int>(Number(p.GetIndex(4), n, "tolerance")) : 0;
    }
    if (has("close")) s.kind = ScenarioStep::kClose;
    if (has("call")) {
        s.kind = ScenarioStep::kCall;
        StackValue c = t.GetField("call");
        if (c.Type() != 4 || c.ToString().empty()) Fail(n, "call needs an action name");
        s.text = c.ToString();
    }
    StackValue arg = t.GetField("arg");
    if (!arg.IsNil()) {
        if (s.kind != ScenarioStep::kCall) Fail(n, "arg belongs to a call");
        if (arg.Type() == 3) {
            double d = arg.ToNumber();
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
    if (actions == 0 && s.wait.empty()) Fail(n, "neither an action nor a wait");
    return s;
}

std::vector<std::string> Strings(const StackValue& v) {
    std::vector<std::string> out;
    if (!v.IsTable()) return out;
    for (int i = 1; i <= v.Length(); ++i) out.push_back(v.GetIndex(i).ToString());
    return out;
}

bool IsErrorLine(const std::string& line) {
    return line.find("| Error     |") != std::string::npos || line.find("| Critical  |") != std::string::npos;
}

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Plays the steps from the headless layer's frame hook.
class Player {
public:
    Player(const Scenario& sc, const ScenarioRunOptions& opt, ScenarioResult& result)
        : sc_(sc), opt_(opt), result_(result) {}

    void BeforeFrame(long frame) {
        result_.frames = frame + 1;
        try {
            RunDue(frame);
            Advance(frame);
        } catch (const std::exception& e) {
            Failed("frame " + std::to_string(frame) + ": " + e.what());
        }
    }

    bool AllDone() const { return next_ >= sc_.steps.size(); }
    size_t Next() const { return next_; }

private:
    struct Pending {
        long frame;
        std::function<void(platform::HeadlessGraphics&)> act;
    };

    platform::HeadlessGraphics& Gfx() {
        platform::HeadlessGraphics* g = platform::CurrentHeadless();
        if (!g) throw std::runtime_error("no headless layer");
        return *g;
    }

    void Failed(const std::string& text) {
        result_.failures.push_back(sc_.name + ": " + text);
        aborted_ = true;
        p_engine::RequestQuit();  // end the run; the exit saves still run
    }

    void At(long frame, std::function<void(platform::HeadlessGraphics&)> act) {
        pending_.push_back({frame, std::move(act)});
    }

    void RunDue(long frame) {
        while (!pending_.empty() && pending_.front().frame <= frame) {
            Pending p = pending_.front();
            pending_.pop_front();
            p.act(Gfx());
        }
    }

    bool Holds(const std::vector<ScenarioCondition>& conds, std::string* which) {
        for (const ScenarioCondition& c : conds) {
            auto it = opt_.conditions.find(c.name);
            if (it == opt_.conditions.end()) throw std::runtime_error("unknown condition [" + c.name + "]");
            if (!it->second(c.arg)) {
                *which = c.name + " " + std::to_string(c.arg);
                return false;
            }
        }
        return true;
    }

    void Advance(long frame) {
        while (!aborted_ && next_ < sc_.steps.size()) {
            const ScenarioStep& s = sc_.steps[next_];
            if (!scheduled_) {
                readyAt_ = s.frame >= 0 ? s.frame : doneAt_ + s.after;
                scheduled_ = true;
            }
            if (frame < readyAt_) return;
            std::string which;
            if (!s.wait.empty() && !Holds(s.wait, &which)) {
                if (frame - readyAt_ >= s.timeout) {
                    Failed("step " + std::to_string(s.line) + ": waited " + std::to_string(s.timeout) +
                           " frames for " + which);
                }
                return;
            }
            doneAt_ = Fire(s, frame);
            ++next_;
            scheduled_ = false;
        }
    }

    // Performs a step at this frame; the frame from which the next may run.
    long Fire(const ScenarioStep& s, long frame) {
        platform::HeadlessGraphics& g = Gfx();
        switch (s.kind) {
            case ScenarioStep::kNone:
                return frame;
            case ScenarioStep::kMove:
                g.MoveMouse(s.x, s.y);
                return frame;
            case ScenarioStep::kPress:
                g.SetKey(s.key, true);
                return frame + 1;
            case ScenarioStep::kRelease:
                g.SetKey(s.key, false);
                return frame + 1;
            case ScenarioStep::kKey: {
                int key = s.key;
                g.SetKey(key, true);
                At(frame + 1, [key](platform::HeadlessGraphics& h) { h.SetKey(key, false); });
                return frame + 2;
            }
            case ScenarioStep::kClick: {
                int key = s.key;
                g.MoveMouse(s.x, s.y);
                g.SetKey(key, true);
                At(frame + 1, [key](platform::HeadlessGraphics& h) { h.SetKey(key, false); });
                return frame + 2;
            }
            case ScenarioStep::kDrag: {
                int key = s.key;
                g.MoveMouse(s.x, s.y);
                g.SetKey(key, true);
                for (int i = 1; i <= s.frames; ++i) {
                    float t = static_cast<float>(i) / static_cast<float>(s.frames);
                    float x = s.x + (s.x2 - s.x) * t, y = s.y + (s.y2 - s.y) * t;
                    At(frame + i, [x, y](platform::HeadlessGraphics& h) { h.MoveMouse(x, y); });
                }
                At(frame + s.frames + 1, [key](platform::HeadlessGraphics& h) { h.SetKey(key, false); });
                return frame + s.frames + 2;
            }
            case ScenarioStep::kType:
                for (char c : s.text) g.TypeChar(static_cast<char16_t>(static_cast<unsigned char>(c)));
                return frame + 1;
            case ScenarioStep::kScreenshot: {
                std::string file = opt_.shotDir + "/" + s.text + ".png";
                p_engine::TakeScreenshot(file);  // saved when this frame is drawn
                result_.screenshots.push_back(file);
                return frame;
            }
            case ScenarioStep::kCheck: {
                std::string which;
                if (!Holds(s.check, &which))
                    Failed("step " + std::to_string(s.line) + " at frame " + std::to_string(frame) +
                           ": check failed: " + which);
                return frame;
            }
            case ScenarioStep::kPixel: {
                unsigned got = g.PixelAt(static_cast<int>(s.x), static_cast<int>(s.y));
                for (int shift = 0; shift < 32; shift += 8) {
                    int a = static_cast<int>((got >> shift) & 255), b = static_cast<int>((s.argb >> shift) & 255);
                    if (std::abs(a - b) > s.tolerance) {
                        std::ostringstream m;
                        m << "step " << s.line << " at frame " << frame << ": pixel " << s.x << "," << s.y
                          << " is " << std::hex << got << ", expected " << s.argb;
                        Failed(m.str());
                        break;
                    }
                }
                return frame;
            }
            case ScenarioStep::kClose:
                g.RequestClose();
                return frame + 1;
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
    ScenarioResult& result_;
    std::deque<Pending> pending_;
    size_t next_ = 0;
    bool scheduled_ = false;
    bool aborted_ = false;
    long readyAt_ = 0;
    long doneAt_ = 0;
};

}  // namespace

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

bool LoadScenario(const std::string& path, Scenario* out, std::string* error) {
    std::vector<std::string> messages;
    g_parseLog = &messages;
    p_engine::SetLogObserver(CollectParseLog);
    bool ok = false;
    try {
        p_engine::Lua::State lua;
        if (lua.DoFile(path) != 0) throw ParseError{messages.empty() ? "can't run " + path : messages.back()};
        StackValue t = lua.GetGlobal("scenario");
        if (!t.IsTable()) throw ParseError{"no table `scenario`"};
        Scenario sc;
        sc.name = std::filesystem::path(path).stem().string();
        if (!t.GetField("frame_seconds").IsNil()) sc.frameSeconds = Number(t.GetField("frame_seconds"), 0, "frame_seconds");
        if (!t.GetField("max_frames").IsNil()) sc.maxFrames = static_cast<long>(Number(t.GetField("max_frames"), 0, "max_frames"));
        if (!t.GetField("seed").IsNil()) sc.seed = static_cast<unsigned>(Number(t.GetField("seed"), 0, "seed"));
        sc.expectErrors = Strings(t.GetField("expect_errors"));
        sc.expectFiles = Strings(t.GetField("expect_files"));
        if (!t.GetField("storage").IsNil()) {
            sc.storage = (std::filesystem::path(path).parent_path() / t.GetField("storage").ToString()).string();
            if (!std::filesystem::is_directory(sc.storage)) throw ParseError{"no storage folder " + sc.storage};
        }
        if (!t.GetField("after_run").IsNil()) sc.afterRun = Conditions(t.GetField("after_run"), 0, "after_run");
        StackValue steps = t.GetField("steps");
        if (!steps.IsTable() || steps.Length() == 0) throw ParseError{"no steps"};
        for (int i = 1; i <= steps.Length(); ++i) sc.steps.push_back(ParseStep(steps.GetIndex(i), i));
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
    return ok;
}

std::string ScenarioResult::Report() const {
    std::string out;
    for (const std::string& f : failures) out += f + "\n";
    return out;
}

ScenarioResult RunScenario(const Scenario& scenario, const ScenarioRunOptions& options) {
    ScenarioResult result;
    if (!options.entry) {
        result.failures.push_back(scenario.name + ": no entry point");
        return result;
    }
    if (!options.shotDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.shotDir, ec);
    }

    EngineFixture env;  // temporary storage folder, content as working folder
    result.storageDir = env.StorageDir();
    if (!options.storageHome.empty()) {
        // The same layout below the caller's folder; the fixture restores the variable.
        setenv("XDG_DATA_HOME", options.storageHome.c_str(), 1);
        result.storageDir = options.storageHome + result.storageDir.substr(env.home.path().size());
    }
    if (!scenario.storage.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(result.storageDir, ec);
        std::filesystem::copy(scenario.storage, result.storageDir,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                              ec);
        if (ec) {
            result.failures.push_back(scenario.name + ": can't seed the storage folder: " + ec.message());
            return result;
        }
    }
    Player player(scenario, options, result);

    platform::HeadlessOptions headless;
    headless.frameSeconds = scenario.frameSeconds;
    headless.maxFrames = scenario.maxFrames;
    headless.beforeFrame = [&player](long frame) { player.BeforeFrame(frame); };
    platform::UseHeadless(headless);
    p_engine::Settings() = p_engine::EngineSettings();
    if (options.seed) options.seed(scenario.seed);

    try {
        options.entry();
    } catch (const std::exception& e) {
        result.failures.push_back(scenario.name + ": the program ended by an exception: " + e.what());
    }
    platform::UseHeadless(platform::HeadlessOptions());  // drop the hook into this frame's state

    result.endedByItself = result.frames < scenario.maxFrames;
    if (!player.AllDone() && result.failures.empty())
        result.failures.push_back(scenario.name + ": the program ended before step " +
                                  std::to_string(scenario.steps[player.Next()].line) + " ran");
    if (!result.endedByItself && result.failures.empty())
        result.failures.push_back(scenario.name + ": still running after " + std::to_string(scenario.maxFrames) +
                                  " frames");

    for (const ScenarioCondition& c : scenario.afterRun) {
        auto it = options.conditions.find(c.name);
        if (it == options.conditions.end())
            result.failures.push_back(scenario.name + ": unknown condition [" + c.name + "]");
        else if (!it->second(c.arg))
            result.failures.push_back(scenario.name + ": after the run: " + c.name + " " + std::to_string(c.arg) +
                                      " does not hold");
    }

    const std::string& storage = result.storageDir;
    result.log = ReadWhole(storage + "/game.log");
    std::istringstream lines(result.log);
    for (std::string line; std::getline(lines, line);) {
        if (!IsErrorLine(line)) continue;
        result.logErrors.push_back(line);
        bool expected = std::any_of(scenario.expectErrors.begin(), scenario.expectErrors.end(),
                                    [&](const std::string& part) { return line.find(part) != std::string::npos; });
        if (!expected) result.failures.push_back(scenario.name + ": unexpected log line: " + line);
    }
    for (const std::string& f : scenario.expectFiles)
        if (!std::filesystem::exists(storage + "/" + f))
            result.failures.push_back(scenario.name + ": storage file [" + f + "] missing after the run");
    for (const std::string& shot : result.screenshots)
        if (!std::filesystem::exists(shot)) result.failures.push_back(scenario.name + ": screenshot [" + shot + "] not saved");
    return result;
}

}  // namespace testsupport
