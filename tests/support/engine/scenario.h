// The scenario runner: starts a program's real entry point on the headless
// backend with a virtual clock, plays a script of mouse and key input at
// given frames, saves screenshots and compares them with stored pictures,
// and checks the run's "game.log": it must exist and begin with the
// engine's banner, every Error and Critical line must be expected, and every
// expected one must appear.
//
// A script is a Lua file that sets the global `scenario`:
//
//   scenario = {
//       frame_seconds = 0.02,   -- virtual frame time (default 1/60 s)
//       max_frames = 3000,      -- the run fails when the game is still going then
//       seed = 1,               -- random seed handed to the game (0: the clock)
//       window = { 1280, 720 }, -- the size the window really gets (default: as
//                               -- asked); the picture is letter-boxed into it, the
//                               -- points of move, click and drag are its pixels
//                               -- and screenshots hold the whole window
//       expect_errors = { "config.lua" },  -- log errors that are allowed, and must appear
//       storage = "returning_player",  -- a folder beside the script, copied into
//                                      -- the storage folder before the start
//       fixed_storage = true,   -- XDG_DATA_HOME at /tmp/tollamir-scenarios/<name>
//                               -- (emptied first, removed after, one run at a time),
//                               -- for pictures that show a storage path
//       profile = { level_basic = 3 },   -- lines of the copied profile_0.lua
//                                        -- given other values (numbers,
//                                        -- booleans, strings, arrays of them)
//       expect_files = { "options.lua" },  -- storage files that must exist afterwards
//       after_run = { window_closed = 22 }, -- conditions checked once the program has ended
//       steps = {
//           { wait = { window_open = 13 }, timeout = 100 },
//           { after = 5, move = { 512, 384 } },
//           { click = { 512, 384 } },           -- left button; { x, y, button }
//           { right_click = { 512, 384 } },
//           { drag = { from = { 10, 10 }, to = { 90, 10 }, frames = 8 } },
//           { key = "escape" },                 -- down, up the next frame
//           { hold = "right", frames = 30 },    -- down, up `frames` frames later
//           { press = "shift" }, { release = "shift" },
//           { type = "Борис" },                 -- UTF-8, typed as the window's text input
//           { type = "Newbie", per_frame = 2 }, -- characters falling into one frame
//                                               -- (a quick typist on a slow frame)
//           { focus_lost = true }, { focus_gained = true },
//           { screenshot = "menu" },            -- <shot dir>/<name>.png
//           { screenshot = "menu", golden = true, tolerance = 12 },
//                                               -- compared with <golden dir>/<name>.png
//           { check = { window_open = 2 } },    -- fails the run when false
//           { check = { lua = "level.timer_paused" } },  -- an expression over the probe view
//           { pixel = { 512, 384, 0xFF000000, 8 } },  -- x, y, ARGB, tolerance per channel
//           { close = true },                   -- the window's close button
//           { call = "add_player", arg = "Ann" },  -- a named action of the caller
//       },
//   }
//
// Scripts that share most of their steps keep them in a file of a subfolder
// (the top folder's files are scripts) and run it:
// `dofile(scenario_dir .. "shared/steps.lua")`, `scenario_dir` being the
// script's own folder with a closing "/".
//
// Steps run in order. A step fires `after` frames (default 0) after the
// previous one has finished (or at the absolute `frame`), and once its `wait`
// condition holds; waiting longer than `timeout` frames (default 1200) fails
// the run. A key or click ends one frame after its release, a drag when the
// button is up, a screenshot when its frame is drawn, typed text one frame
// after its last character (one a frame, or `per_frame` a frame). Conditions are named by the caller (RunOptions::conditions).
// A condition (for wait, check and after_run) is a bare name that takes no
// argument, or a table whose every entry must hold:
//
//   { window_open = 1, transition_idle = 1 }   -- name = argument
//   { window_open = { 1, 35 } }                -- an array: each must hold
//   { { "window_open", 1 }, { "window_open", 35 }, "level_file_ran" }  -- a list
//   { "window_open", 1 }                       -- one pair
//   { lua = "window[35].open and not transition.running" }
//
// (A table written with the same key twice keeps only the last: Lua drops
// the others before the runner sees them, so use an array or the list form.)
//
// `lua` expressions run in a Lua state of the runner's own against the
// caller's probe view (RunOptions::probeView, or probeViewOf with only the
// globals the expression names), built afresh each time, so nothing written
// there reaches the program; naming a value the view lacks fails the run.
//
// A `call` step runs one of the caller's actions (RunOptions::actions) on
// the game's frame, with an optional integer or text `arg`; an action that
// reports a failure fails the run like a check.
//
// Golden pictures: a shot with `golden = true` is compared with the stored
// picture of the same name once the run is over; a pixel is off when a
// colour channel differs by more than the tolerance (default 12), and the
// shot fails when more than 8 of its pixels are off. A failing shot
// leaves <name>_diff.png beside it (off pixels red over a dimmed golden).
// With TOLLAMIR_UPDATE_GOLDEN=1 in the environment the shot is stored as
// the golden instead; look at it first.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace testsupport {

struct ScenarioCondition {
    std::string name;
    int arg = 0;
    std::string text;  // the expression of a `lua` condition
};

// The condition name of a probe expression.
constexpr const char* kLuaCondition = "lua";

// The argument of a `call` step.
struct ScenarioArg {
    enum Type { kNone, kNumber, kText };
    Type type = kNone;
    int number = 0;
    std::string text;
};

struct ScenarioStep {
    enum Kind {
        kNone, kMove, kPress, kRelease, kKey, kClick, kDrag, kType, kScreenshot, kCheck, kPixel, kClose, kCall,
        kHold, kFocus
    };

    Kind kind = kNone;
    long after = 0;
    long frame = -1;  // absolute frame; -1: use `after`
    std::vector<ScenarioCondition> wait;
    long timeout = 1200;

    float x = 0, y = 0, x2 = 0, y2 = 0;  // move, click, drag from/to, pixel
    int key = 0;                         // key or mouse button code; focus: 1 gained, 0 lost
    int frames = 1;                      // drag length, hold length
    unsigned argb = 0;                   // pixel
    int tolerance = 0;                   // pixel, golden screenshot (per channel)
    bool golden = false;                 // screenshot compared with its stored picture
    std::string text;                    // type (UTF-8), screenshot, call (the action's name)
    std::u16string chars;                // type, as the layer's characters
    int perFrame = 1;                    // type: characters typed in one frame
    ScenarioArg arg;                     // call
    std::vector<ScenarioCondition> check;
    int line = 0;                        // position in the script, for messages
};

struct Scenario {
    std::string name;
    std::string storage;  // folder whose files seed the storage folder; empty: none
    bool fixedStorage = false;  // XDG_DATA_HOME at a fixed folder (fixed_storage)
    // Lines of the seeded profile_0.lua given another value: key, value as
    // the game writes it.
    std::vector<std::pair<std::string, std::string>> profile;
    float frameSeconds = 1.0f / 60.0f;
    long maxFrames = 3000;
    unsigned seed = 1;
    int windowWidth = 0, windowHeight = 0;  // 0: the window as asked
    std::vector<std::string> expectErrors;
    std::vector<std::string> expectFiles;
    std::vector<ScenarioCondition> afterRun;
    std::vector<ScenarioStep> steps;

    // Builder calls, for scenarios written in C++.
    Scenario& Then(const ScenarioStep& step) {
        steps.push_back(step);
        return *this;
    }
};

// Tolerance per colour channel of a golden screenshot, and the pixels that
// may stray further (a few may land on the other side of an edge); the
// cursor alone is some 150 pixels.
constexpr int kGoldenTolerance = 12;
constexpr long kGoldenPixelsOff = 8;

// Reads a script; false with the reason in *error.
bool LoadScenario(const std::string& path, Scenario* out, std::string* error);

// The key code of a name ("escape", "f9", "a", "7", "lmb") or a number.
// -1 when unknown.
int ScenarioKeyCode(const std::string& name);

struct ScenarioRunOptions {
    // The program's entry point, run once with the environment prepared.
    std::function<int()> entry;
    // Seeds the program's random generator before the entry runs.
    std::function<void(unsigned seed)> seed;
    // Conditions the scripts may wait for and check.
    std::map<std::string, std::function<bool(int arg)>> conditions;
    // Actions the scripts may call. Each returns an empty text when it went
    // well, otherwise the reason the run fails.
    std::map<std::string, std::function<std::string(const ScenarioArg& arg)>> actions;
    // Folder to use as XDG_DATA_HOME instead of a fresh temporary one. It is
    // left as the run leaves it, so that a later run on the same folder is
    // the next start of the program (the caller removes it).
    std::string storageHome;
    // Folder of the screenshots (created when missing); empty: the build's
    // scenario_shots/<scenario name>.
    std::string shotDir;
    // Folder of the stored pictures; empty: tests/data/scenarios/<scenario name>.
    std::string goldenDir;
    // Lua code that sets the globals `lua` conditions read (the probe view),
    // as the program is now. Without it a `lua` condition fails the run.
    std::function<std::string()> probeView;
    // As probeView, given the names an expression reads at its top level
    // (its words that are no field, method or string), so that the view may
    // leave the others out; used in its place when set.
    std::function<std::string(const std::set<std::string>& names)> probeViewOf;
};

struct ScenarioResult {
    std::vector<std::string> failures;
    std::vector<std::string> screenshots;  // files written
    std::vector<std::string> goldenDiffs;  // diff pictures of shots unlike their golden
    std::vector<std::string> logErrors;    // every Error and Critical line of "game.log"
    long frames = 0;                       // frames begun
    double startSeconds = 0;               // wall-clock time from the entry to the first frame
    double playSeconds = 0;                // wall-clock time from the first frame to the loop's end
    double playCpuSeconds = 0;             // processor time of the process over the same span
    double exitSeconds = 0;                // wall-clock time of the program's exit after its loop
    bool endedByItself = false;            // the program quit before the frame limit
    std::string log;                       // the whole "game.log"
    std::string storageDir;                // the program's storage folder in this run

    bool Passed() const { return failures.empty(); }
    std::string Report() const;
};

// Runs a scenario with XDG_DATA_HOME in a fresh temporary folder (or
// RunOptions::storageHome) and the built content as the working folder,
// both restored afterwards.
ScenarioResult RunScenario(const Scenario& scenario, const ScenarioRunOptions& options);

}  // namespace testsupport
