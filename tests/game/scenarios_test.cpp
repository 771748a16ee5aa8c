// Every script in tests/scenarios/ is one test case: the real game started
// headless on the built content, played by the script, ended through its own
// quit path, and failed by any log error the script does not expect or any
// golden picture it does not match. Below them, the runner's own cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_fnt.h"
#include "engine/p_gui_edit.h"
#include "engine/p_gui_factory.h"
#include "engine/p_input.h"
#include "engine/p_lua.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_int_task.h"
#include "game/shell/entry.h"
#include "game/shell/lua_text.h"
#include "platform/graphics.h"
#include "support/engine/game_scenario.h"
#include "support/engine/headless_engine.h"
#include "support/engine/scenario.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using testsupport::Scenario;
using testsupport::ScenarioResult;
using testsupport::ScenarioStep;

namespace {

// The scripts folder is found relative to the test data folder that the build passes in.
const std::string kScenarioDir = std::string(TOLLAMIR_TEST_DATA) + "/../scenarios";

// The error_code overload makes a missing folder give an empty list instead of throwing, so no
// script cases are made. The sort keeps the order of cases the same from run to run.
std::vector<std::string> ScenarioFiles() {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(kScenarioDir, ec))
        if (e.path().extension() == ".lua") files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

class ScenarioTest : public ::testing::TestWithParam<std::string> {};

// A script that does not load ends its case at once, with the loader's message.
TEST_P(ScenarioTest, PlaysThrough) {
    Scenario sc;
    std::string error;
    ASSERT_TRUE(testsupport::LoadScenario(GetParam(), &sc, &error)) << error;
    // Every shipped scenario shows the game's screen: one picture of it at least is compared.
    EXPECT_TRUE(std::any_of(sc.steps.begin(), sc.steps.end(), [](const ScenarioStep& s) { return s.golden; }))
        << sc.name << " compares no golden picture";
    // The game's own options: the real game entry, its conditions and its probe view.
    ScenarioResult r = testsupport::RunScenario(sc, testsupport::GameScenarioOptions());
    EXPECT_TRUE(r.Passed()) << r.Report() << "--- game.log ---\n" << r.log;
    // Shot paths are printed so the pictures of a run can be found afterwards.
    for (const std::string& shot : r.screenshots) std::cout << "screenshot: " << shot << "\n";
}

// Test names may hold only letters, digits and underscores. The stem drops the folder and ".lua",
// and any other character becomes '_', so "lost-on-time.lua" names the case lost_on_time.
std::string CaseName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = fs::path(info.param).stem().string();
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// One case per script file, named by CaseName.
INSTANTIATE_TEST_SUITE_P(Scripts, ScenarioTest, ::testing::ValuesIn(ScenarioFiles()), CaseName);

// ---- the runner itself ------------------------------------------------------

Scenario Shipped(const std::string& name) {
    // EXPECT rather than ASSERT, since an ASSERT cannot end a function that returns a value. A
    // failed load returns whatever the scenario held.
    Scenario sc;
    std::string error;
    EXPECT_TRUE(testsupport::LoadScenario(kScenarioDir + "/" + name + ".lua", &sc, &error)) << error;
    return sc;
}

// The game's options, with shots of their own: a shipped scenario run
// here must not share its shot folder with the same scenario's own case.
testsupport::ScenarioRunOptions RunnerOptions() {
    testsupport::ScenarioRunOptions o = testsupport::GameScenarioOptions();
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // For example, a test named BlackenedScreenFailsItsGolden writes to
    // scenario_shots/runner_BlackenedScreenFailsItsGolden, beside the test content folder.
    o.shotDir = (fs::path(TOLLAMIR_TEST_CONTENT).parent_path() / "scenario_shots" /
                 (std::string("runner_") + test->name()))
                    .string();
    return o;
}

// True when any failure line contains `part` as a substring.
bool Mentions(const ScenarioResult& r, const std::string& part) {
    return std::any_of(r.failures.begin(), r.failures.end(),
                       [&](const std::string& f) { return f.find(part) != std::string::npos; });
}

// Drops a variable for the life of the object, restoring it after.
class WithoutVariable {
public:
    // The value is copied before unsetting, since the string getenv returns may not stay valid.
    // Only the pointer to the name is kept, so the name must outlive the object.
    explicit WithoutVariable(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) {
            had_ = true;
            value_ = v;
        }
        unsetenv(name);
    }
    // A variable that did not exist before stays unset.
    ~WithoutVariable() {
        if (had_) setenv(name_, value_.c_str(), 1);
    }

private:
    const char* name_;
    bool had_ = false;
    std::string value_;
};

TEST(ScenarioRunner, MissingOrBannerlessLogFails) {
    struct Case {
        const char* name;
        // The hook runs after GameMain returns and before the runner reads the log, so it decides
        // what the runner finds.
        void (*after)(const std::string& log);  // what becomes of "game.log" once the game ended
        const char* failure;
    };
    const Case cases[] = {
        {"removed", [](const std::string& log) { fs::remove(log); }, "no game.log"},
        {"banner cut",
         [](const std::string& log) {
             std::ifstream in(log);
             std::string kept;
             for (std::string line; std::getline(in, line);)
                 if (line.find("powered by") == std::string::npos) kept += line + "\n";
             in.close();
             std::ofstream(log) << kept;
         },
         "has no banner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ScenarioRunOptions o = RunnerOptions();
        // Capturing c by reference is sound here because RunScenario finishes within the loop
        // iteration.
        o.entry = [&c] {
            const int code = game::GameMain();
            // storageDir is read after the game has run, where the game wrote its log.
            c.after(p_engine::Settings().storageDir + "/game.log");
            return code;
        };
        const ScenarioResult r = testsupport::RunScenario(Shipped("close_during_logo"), o);
        EXPECT_TRUE(Mentions(r, c.failure)) << r.Report();
    }
}

TEST(ScenarioRunner, ExpectedErrorThatNeverAppearsFails) {
    Scenario sc = Shipped("close_during_logo");
    sc.expectErrors.push_back("no such error line");
    const ScenarioResult r = testsupport::RunScenario(sc, RunnerOptions());
    EXPECT_TRUE(Mentions(r, "expected log line [no such error line] never appeared")) << r.Report();
    // The only failure is the missing line, so the shipped script otherwise passes with these
    // options.
    EXPECT_EQ(1u, r.failures.size()) << r.Report();
}

// A fixed storage folder: the game writes below it, a leftover from an
// earlier run is gone when the game starts, and nothing is left after.
TEST(ScenarioRunner, FixedStorageIsEmptiedFirstAndRemovedAfter) {
    Scenario sc = Shipped("close_during_logo");
    sc.fixedStorage = true;
    const std::string home = "/tmp/tollamir-scenarios/" + sc.name;
    fs::create_directories(home);
    std::ofstream(home + "/leftover") << "from an earlier run";
    // Starts true, so an entry that never ran also fails the leftover check.
    bool leftoverSeen = true;
    std::string storage;
    testsupport::ScenarioRunOptions o = RunnerOptions();
    o.entry = [&] {
        leftoverSeen = fs::exists(home + "/leftover");
        const int code = game::GameMain();
        storage = p_engine::Settings().storageDir;
        return code;
    };
    const ScenarioResult r = testsupport::RunScenario(sc, o);
    EXPECT_TRUE(r.Passed()) << r.Report();
    EXPECT_FALSE(leftoverSeen);
    // rfind(prefix, 0) == 0 tests that the path starts with the fixed folder. This holds both in
    // the runner's result and in the game's own settings.
    EXPECT_EQ(0u, r.storageDir.rfind(home + "/", 0)) << r.storageDir;
    EXPECT_EQ(0u, storage.rfind(home + "/", 0)) << storage;
    // The fixed folder itself, not only its contents, is gone after the run.
    EXPECT_FALSE(fs::exists(home));
}

TEST(ScenarioRunner, BlackenedScreenFailsItsGolden) {
    WithoutVariable noUpdate("TOLLAMIR_UPDATE_GOLDEN");  // the black shot must never become the golden
    Scenario sc = Shipped("close_during_logo");
    // The blackening step goes just before the first golden step, so the golden shot is taken of a
    // frame drawn after it.
    auto golden = std::find_if(sc.steps.begin(), sc.steps.end(), [](const ScenarioStep& s) { return s.golden; });
    ASSERT_NE(sc.steps.end(), golden);
    ScenarioStep blacken;
    blacken.kind = ScenarioStep::kCall;
    blacken.text = "blacken";
    sc.steps.insert(golden, blacken);

    testsupport::ScenarioRunOptions o = RunnerOptions();
    o.actions["blacken"] = [](const testsupport::ScenarioArg&) {
        p_engine::SetRenderCallback([] { return false; });  // frames stay black from now on
        return std::string();
    };
    const ScenarioResult r = testsupport::RunScenario(sc, o);
    EXPECT_TRUE(Mentions(r, "differs from")) << r.Report();
    // Exactly one diff picture is written, and it exists on disk.
    ASSERT_EQ(1u, r.goldenDiffs.size());
    EXPECT_TRUE(fs::exists(r.goldenDiffs[0]));
}

// A program of an engine and one edit; the probe view shows the edit's text
// and the frames in which it changed. Typed one a frame, and as a quick
// typist's keys falling together into slow frames.
TEST(ScenarioRunner, TypedTextArrivesInAnEdit) {
    // Static, so the lambdas below can reach them without captures. They outlive each run, so
    // typingFrames is reset per case.
    static p_engine::Gui::EditPtr edit;
    static int typingFrames = 0;
    testsupport::ScenarioRunOptions o;
    o.entry = [] {
        p_engine::SetAppName("Tollamir 2");
        testsupport::UseGameScreen();
        if (!testsupport::InitEngine([] {
                if (!edit) return false;
                const std::string before = edit->GetText();
                // Control reads the frame's typed input into the edit. A frame counts only if the
                // text differs afterwards.
                edit->Control();
                if (edit->GetText() != before) ++typingFrames;
                return false;
            }))
            return 1;
        // Defines a plain node, a text node and an edit element that uses both for its background,
        // cursor and text.
        const int ran = p_engine::Lua::GetEngineLuaState()->DoString(R"(
            local function at(x, y) return { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } end
            NODES.t_plain = { type = 0, id = "t_plain", node_data = at(0, 0) }
            NODES.t_edit_text = { type = 4, id = "t_edit_text", font = "font_small", h_al = 1, v_al = 1,
                                  text = "", node_data = at(0, 0) }
            GUI.t_edit = { type = 5, id = "t_edit", width = 200, height = 30, node_data = at(300, 300),
                           background = { "t_plain", at(0, 0) }, cursor = "t_plain",
                           text = { "t_edit_text", at(10, 5) } }
        )", "typing test");
        // The edit is taken only if the Lua ran. Otherwise the probe shows "<no edit>" and the
        // check fails.
        if (ran == 0) edit = p_engine::GetGuiElementAs<p_engine::Gui::Edit>("t_edit", p_engine::Gui::kTypeEdit);
        p_engine::RunMainLoop();
        // The edit is released before the engine shuts down.
        edit.reset();
        p_engine::EngineShutdown();
        return 0;
    };
    // The view is Lua assignments that the script's check expression reads as globals.
    o.probeView = [] {
        return "edit = " + game::LuaQuote(edit ? edit->GetText() : std::string("<no edit>")) +
               "\ntyping_frames = " + std::to_string(typingFrames) + "\n";
    };

    struct Case {
        const char* type;  // the type step
        const char* edit;  // the edit's text afterwards
        int frames;        // frames in which the text changed
    };
    // 'Борис' is five letters typed one a frame, so five frames, counted by character even though
    // each letter takes two bytes in UTF-8. 'Newbie' has six letters: two a frame gives 3 frames,
    // four gives 2 (4 then 2), and ten gives 1.
    const Case cases[] = {
        {"type = 'Борис'", "Борис", 5},
        {"type = 'Newbie', per_frame = 2", "Newbie", 3},
        {"type = 'Newbie', per_frame = 4", "Newbie", 2},
        {"type = 'Newbie', per_frame = 10", "Newbie", 1},
    };
    testsupport::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        typingFrames = 0;
        const std::string file = dir.path() + "/typing.lua";
        // The script waits two frames, types, checks the edit's text and frame count, then closes.
        std::ofstream(file) << "scenario = { steps = {\n"
                            << "    { after = 2, " << c.type << " },\n"
                            << "    { check = { lua = 'edit == \"" << c.edit << "\" and typing_frames == "
                            << c.frames << "' } },\n"
                            << "    { close = true },\n"
                            << "} }\n";
        Scenario sc;
        std::string error;
        ASSERT_TRUE(testsupport::LoadScenario(file, &sc, &error)) << error;
        const ScenarioResult r = testsupport::RunScenario(sc, o);
        EXPECT_TRUE(r.Passed()) << r.Report() << "--- game.log ---\n" << r.log;
    }
}

// A bare engine counting what its frames see; the probe view shows the counts.
TEST(ScenarioRunner, HeldKeysAndRightClicksReachTheFrames) {
    static int shiftFrames = 0, rightPresses = 0;
    // Reset here because statics keep their values if the test runs again in the same process.
    shiftFrames = rightPresses = 0;
    testsupport::ScenarioRunOptions o;
    o.entry = [] {
        p_engine::SetAppName("Tollamir 2");
        if (testsupport::InitEngine([] {
                // IsKeyDown counts every frame the key is held, while WasKeyPressed counts only a
                // press. So seven frames of holding shift give 7, and one right click gives 1.
                shiftFrames += p_engine::IsKeyDown(platform::kKeyShift) ? 1 : 0;
                rightPresses += p_engine::WasKeyPressed(platform::kKeyRButton) ? 1 : 0;
                return false;
            }))
            p_engine::RunMainLoop();
        p_engine::EngineShutdown();
        return 0;
    };
    o.probeView = [] {
        return "shift_frames = " + std::to_string(shiftFrames) + "\nright_presses = " + std::to_string(rightPresses);
    };
    testsupport::TempDir dir;
    const std::string file = dir.path() + "/input.lua";
    std::ofstream(file) << R"(scenario = { steps = {
        { hold = "shift", frames = 7 },
        { check = { lua = "shift_frames == 7 and right_presses == 0" } },
        { right_click = { 40, 30 } },
        { check = { lua = "right_presses == 1" } },
        { close = true },
    } })";
    Scenario sc;
    std::string error;
    ASSERT_TRUE(testsupport::LoadScenario(file, &sc, &error)) << error;
    const ScenarioResult r = testsupport::RunScenario(sc, o);
    EXPECT_TRUE(r.Passed()) << r.Report();
}

TEST(ScenarioRunner, ConditionListsKeepEveryEntryAndProbesReadTheView) {
    struct Case {
        const char* condition;
        size_t count;         // conditions read
        // With the options below, windows 1 and 35 count as open and 2 as closed.
        bool holds;           // with windows 1 and 35 open, 2 closed
    };
    const Case cases[] = {
        {"{ window_open = { 1, 35 } }", 2, true},
        {"{ 'window_open', 2 }", 1, false},
        {"{ 'always', { 'window_open', 35 } }", 2, true},
        {"{ window_open = { 1, 2 } }", 2, false},
        {"{ { 'window_open', 1 }, { 'window_open', 2 } }", 2, false},
        {"{ { 'window_open', 1 }, { 'window_open', 35 }, 'always' }", 3, true},
        {"{ lua = 'window[35].open and not window[2].open' }", 1, true},
        {"{ lua = { 'window[1].open', 'window[2].open' } }", 2, false},
    };
    testsupport::TempDir dir;
    testsupport::ScenarioRunOptions o;
    // Named conditions the script can use. window_open holds only for 1 and 35.
    o.conditions = {
        {"window_open", [](int id) { return id == 1 || id == 35; }},
        {"always", [](int) { return true; }},
    };
    // A fixed view, so Lua probes see the same windows as the named conditions.
    o.probeView = [] { return "window = { [1] = { open = true }, [2] = { open = false }, [35] = { open = true } }"; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        const std::string file = dir.path() + "/c.lua";
        std::ofstream(file) << "scenario = { steps = { { check = " << c.condition << " } } }";
        Scenario sc;
        std::string error;
        ASSERT_TRUE(testsupport::LoadScenario(file, &sc, &error)) << error;
        // The loader must keep every entry of the list, not only the first.
        ASSERT_EQ(c.count, sc.steps[0].check.size());
        // Each check runs on the program's first frame; the program is the
        // bare engine, closed at once.
        ScenarioStep close;
        close.kind = ScenarioStep::kClose;
        // A close step is appended, so the run ends right after the check.
        sc.Then(close);
        o.entry = [] {
            p_engine::SetAppName("Tollamir 2");
            if (testsupport::InitEngine()) p_engine::RunMainLoop();
            p_engine::EngineShutdown();
            return 0;
        };
        const ScenarioResult r = testsupport::RunScenario(sc, o);
        EXPECT_EQ(c.holds, r.Passed()) << r.Report();
        // A failing case must fail through the check and not some other fault.
        EXPECT_EQ(!c.holds, Mentions(r, "check failed")) << r.Report();
    }
}

// A view asked for the names an expression reads builds only those: every
// global read must be asked for (a view without it fails the run), no field,
// method or string text is.
TEST(ScenarioRunner, ProbesAskTheViewForTheNamesTheyRead) {
    struct Case {
        const char* expr;
        std::vector<std::string> read, notRead;
    };
    // Only free names count as globals. Names after '.' or ':', text inside quotes or long
    // brackets, and the e1 of the number 0.2e1 are not read. In "it's", the s is string text.
    const Case cases[] = {
        {"window[35].open and not transition.running", {"window", "transition"}, {"open", "running"}},
        {"gamelog:find('a.b level', 1, true) ~= nil", {"gamelog"}, {"find", "a", "b", "level"}},
        {"profile.heroinfo_state[3] == 3", {"profile"}, {"heroinfo_state"}},
        {"player.name .. level . id == 'x'", {"player", "level"}, {"name", "id"}},
        {"#map.man >= 0.2e1", {"map"}, {"man", "e1"}},
        {"tostring([==[ tasks ]==]) ~= jigsaw.x and \"it's\" ~= [[field]]", {"jigsaw"}, {"tasks", "x", "s", "field"}},
    };
    // The globals the view can set; an expression's own would-be names
    // beyond them read nothing.
    const std::map<std::string, std::string> globals = {
        {"window", "{ [35] = { open = true } }"}, {"transition", "{ running = false }"},
        {"gamelog", "'a.b level'"},           {"profile", "{ heroinfo_state = { 0, 0, 3 } }"},
        {"player", "{ name = 'x' }"},           {"level", "{ id = '' }"},
        {"map", "{ man = { 1, 2 } }"},          {"jigsaw", "{ x = 1 }"},
        {"tasks", "{}"},                        {"field", "{}"},
    };
    testsupport::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expr);
        std::set<std::string> asked;
        testsupport::ScenarioRunOptions o;
        // Records every name asked for and builds assignments only for names in the globals table.
        // Other names are left out of the view.
        o.probeViewOf = [&](const std::set<std::string>& names) {
            asked.insert(names.begin(), names.end());
            std::string view;
            for (const std::string& n : names)
                if (globals.count(n)) view += n + " = " + globals.at(n) + "\n";
            return view;
        };
        o.entry = [] {
            p_engine::SetAppName("Tollamir 2");
            if (testsupport::InitEngine()) p_engine::RunMainLoop();
            p_engine::EngineShutdown();
            return 0;
        };
        const std::string file = dir.path() + "/c.lua";
        std::ofstream(file) << "scenario = { steps = { { check = { lua = " << game::LuaQuote(c.expr)
                            << " } }, { close = true } } }";
        Scenario sc;
        std::string error;
        ASSERT_TRUE(testsupport::LoadScenario(file, &sc, &error)) << error;
        const ScenarioResult r = testsupport::RunScenario(sc, o);
        EXPECT_TRUE(r.Passed()) << r.Report();
        // Each read global must have been asked for, and no excluded name may be.
        for (const std::string& n : c.read) EXPECT_EQ(asked.count(n), 1u) << n;
        for (const std::string& n : c.notRead) EXPECT_EQ(asked.count(n), 0u) << n;
    }
}

TEST(ScenarioRunner, ScriptFaultsAreReportedAtLoad) {
    struct Case {
        const char* step;
        const char* message;
    };
    const Case cases[] = {
        {"{ check = { lua = 'window[1].open and' } }", "lua expression"},
        {"{ check = { { 1, 2 } } }", "neither a name nor"},
        {"{ check = { window_open = {} } }", "empty list"},
        {"{ check = { window_open = 'x' } }", "needs a number"},
        {"{ golden = true, move = { 1, 2 } }", "golden belongs to a screenshot"},
        {"{ hold = 'shift', frames = 0 }", "at least one frame"},
        {"{ type = 'ab', per_frame = 0 }", "at least one character"},
        {"{ key = 'enter', per_frame = 2 }", "per_frame belongs to a type step"},
    };
    testsupport::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const std::string file = dir.path() + "/bad.lua";
        // Each case replaces the same file, so no earlier case leaks into the next.
        std::ofstream(file) << "scenario = { steps = { " << c.step << " } }";
        Scenario sc;
        std::string error;
        EXPECT_FALSE(testsupport::LoadScenario(file, &sc, &error));
        EXPECT_NE(std::string::npos, error.find(c.message)) << error;
    }
}

TEST(ScenarioRunner, ProbeNamingWhatTheViewLacksFailsTheRun) {
    struct Case {
        const char* expression;
        const char* failure;
    };
    // The failure names the full path that is missing, down to the missing index. Assigning into
    // the view fails as read-only.
    const Case cases[] = {
        {"level.no_such_field == nil", "the probe view has no level.no_such_field"},
        {"no_such_table == nil", "the probe view has no no_such_table"},
        {"window[3].no_such_flag == nil", "the probe view has no window[3].no_such_flag"},
        {"window[50] == nil", "the probe view has no window[50]"},
        {"field.cell[0][16] == nil", "the probe view has no field.cell[0][16]"},
        {"field.cell[11] == nil", "the probe view has no field.cell[11]"},
        {"tasks.counter.no_such_counter == nil", "the probe view has no tasks.counter.no_such_counter"},
        {"tasks.slot[1].no_such == nil", "the probe view has no tasks.slot[1].no_such"},
        {"tasks.slot[5] == nil", "the probe view has no tasks.slot[5]"},
        {"(function() tasks.chip[99] = 1 end)()", "the probe view is read-only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        Scenario sc = Shipped("close_during_logo");
        ScenarioStep check;
        check.kind = ScenarioStep::kCheck;
        check.check = {{testsupport::kLuaCondition, 0, c.expression}};
        // The check goes right after the script's first step, while the game is running.
        sc.steps.insert(sc.steps.begin() + 1, check);
        const ScenarioResult r = testsupport::RunScenario(sc, RunnerOptions());
        EXPECT_TRUE(Mentions(r, c.failure)) << r.Report();
    }
}

// The probe view reads the field's cells as board-text tokens and the task
// panel's counts as they are when the probe runs.
TEST(ScenarioRunner, FieldAndTaskProbesReadTheGame) {
    struct Case {
        const char* expression;
        bool holds;
    };
    const Case cases[] = {
        {"field.cell[2][5] == 's' and field.cell[0][0] == '#' and field.cell[10][15] == 'R'", true},
        {"field.cell[2][5] == 'R'", false},
        {"field.shown == false and field.appearing == false and field.idle == false", true},
        {"field.skins[0] == 4 and field.skins[1] == 9", true},
        {"tasks.counter.stone == 2 and tasks.counter.gold == 0 and tasks.chip[9] == 7 and tasks.hero[3] == 1",
         true},
        {"tasks.chip[9] == 6", false},
        {"tasks.slot[2].used and tasks.slot[2].target == 12 and tasks.slot[2].progress == 5 and "
         "not tasks.slot[1].used",
         true},
    };
    auto& field = game::_G_GAMEFIELD::State();
    auto& panel = game::_G_INT_TASK::panel;
    // Set for the view, then put back as they were.
    const auto keptBoard = std::make_unique<game::FieldBoard>(field.board);
    const uint8_t keptFlags[3] = {field.is_shown, field.is_appearing, field.is_idle};
    const auto keptPanel = std::make_unique<game::_G_INT_TASK::Panel>(panel);
    game::FieldBoard& b = field.board;
    b = game::FieldBoard();
    b.chip_num = 2;
    b.chip_skins[0] = 4;
    b.chip_skins[1] = 9;
    // Cell(x, y) is read in the probe as cell[y][x]: Cell(5, 2) shows as field.cell[2][5] and
    // Cell(15, 10) as field.cell[10][15]. The untouched cell [0][0] shows '#'.
    b.Cell(5, 2).tile_layers = 0;
    b.Cell(5, 2).exists = true;
    b.Cell(5, 2).occupied = true;
    b.Element(5, 2).present = true;
    b.Element(5, 2).kind = game::EL_STONE;
    b.Cell(15, 10).tile_layers = 0;
    b.Cell(15, 10).exists = true;
    b.Cell(15, 10).occupied = true;
    b.Element(15, 10).present = true;
    b.Element(15, 10).kind = 0;
    b.Element(15, 10).skin = 4;
    field.is_shown = field.is_appearing = field.is_idle = 0;
    panel = game::_G_INT_TASK::Panel();
    // Read through the probe as tasks.counter.stone.
    panel.counter[6] = 2;  // stones
    panel.chip[9] = 7;
    panel.hero[3] = 1;
    // Index 1 here shows in the probe as tasks.slot[2], while tasks.slot[1] stays unused.
    panel.used[1] = true;
    panel.slots[1].target = 12;
    panel.slots[1].progress = 5;
    // The view text is built once from the state set above. Each run's probe returns this same
    // string.
    const std::string view = testsupport::GameProbeView();
    field.board = *keptBoard;
    field.is_shown = keptFlags[0];
    field.is_appearing = keptFlags[1];
    field.is_idle = keptFlags[2];
    panel = *keptPanel;

    testsupport::ScenarioRunOptions o;
    o.probeView = [&view] { return view; };
    o.entry = [] {
        p_engine::SetAppName("Tollamir 2");
        if (testsupport::InitEngine()) p_engine::RunMainLoop();
        p_engine::EngineShutdown();
        return 0;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        Scenario sc;
        ScenarioStep check;
        check.kind = ScenarioStep::kCheck;
        check.check = {{testsupport::kLuaCondition, 0, c.expression}};
        ScenarioStep close;
        close.kind = ScenarioStep::kClose;
        sc.Then(check).Then(close);
        const ScenarioResult r = testsupport::RunScenario(sc, o);
        EXPECT_EQ(c.holds, r.Passed()) << r.Report();
    }
}

// A shot whose frame is never drawn fails, even when a file of its name is
// left from an earlier run.
TEST(ScenarioRunner, ShotNeverDrawnFailsDespiteAnOldFile) {
    testsupport::ScenarioRunOptions o = RunnerOptions();
    // A file of the shot's name is left in place, so only a shot saved by this run may count.
    fs::create_directories(o.shotDir);
    const std::string old = o.shotDir + "/never_drawn.png";
    std::ofstream(old) << "an old shot";
    // The program quits in the frame of the shot, before drawing it.
    Scenario sc = Shipped("close_during_logo");
    ScenarioStep quit, shot;
    quit.kind = ScenarioStep::kCall;
    quit.text = "quit_now";
    shot.kind = ScenarioStep::kScreenshot;
    shot.text = "never_drawn";
    // Only the script's first step is kept, followed by the quit step and the shot.
    sc.steps.resize(1);
    sc.Then(quit).Then(shot);
    o.actions["quit_now"] = [](const testsupport::ScenarioArg&) {
        p_engine::RequestQuit();
        return std::string();
    };
    const ScenarioResult r = testsupport::RunScenario(sc, o);
    EXPECT_TRUE(Mentions(r, "never_drawn.png] not saved")) << r.Report();
    // The missing shot is the only failure.
    EXPECT_EQ(1u, r.failures.size()) << r.Report();
}

// ---- a game started again in the process ------------------------------------

// What the field keeps of a level once its game ended; empty when the field
// is as a fresh process finds it.
std::string FieldLeftovers() {
    namespace F = game::_G_GAMEFIELD;
    // Reports each chain link that has any field set, each cell that is in a hint or exists, and a
    // hint chain other than -1.
    const F::FieldState& f = F::State();
    std::string left;
    for (int i = 0; i < F::kMaxChains; ++i)
        for (int k = 0; k < F::kMaxChainLinks; ++k) {
            const F::_G_CHAIN_LINK& l = f.chains[i][k];
            if (l.used || l.x || l.y || l.order || l.expanded)
                left += "chain " + std::to_string(i) + " link " + std::to_string(k) + "; ";
        }
    for (int i = 0; i < game::kCellCount; ++i)
        if (f.board.cells[i].in_hint || f.board.cells[i].exists) left += "cell " + std::to_string(i) + "; ";
    if (f.hint_chain != -1) left += "hint chain " + std::to_string(f.hint_chain) + "; ";
    return left;
}

// A level searched its chains for hints. The search reads the positions of
// links its last search left in a chain, so a game started again in the
// process would hint (and draw) other than a fresh one: the game's end drops
// the field.
TEST(GameAgain, FindsNoFieldOfTheLastRun) {
    Scenario sc = Shipped("level_lost_on_time");
    // The look step goes just before the close, while the level's field is still in play.
    auto close = std::find_if(sc.steps.begin(), sc.steps.end(), [](const ScenarioStep& s) {
        return s.kind == ScenarioStep::kClose;
    });
    ASSERT_NE(sc.steps.end(), close);
    ScenarioStep look;
    look.kind = ScenarioStep::kCall;
    look.text = "look_at_field";
    sc.steps.insert(close, look);

    std::string whilePlayed, afterEnd;
    testsupport::ScenarioRunOptions o = RunnerOptions();
    o.actions["look_at_field"] = [&whilePlayed](const testsupport::ScenarioArg&) {
        whilePlayed = FieldLeftovers();
        return std::string();
    };
    o.entry = [&afterEnd] {
        const int code = game::GameMain();
        afterEnd = FieldLeftovers();
        return code;
    };
    const ScenarioResult r = testsupport::RunScenario(sc, o);
    EXPECT_TRUE(r.Passed()) << r.Report();
    // A non-empty report during play shows that the level did fill chains or cells, so the empty
    // report at the end means something.
    EXPECT_NE("", whilePlayed) << "the level searched no chain";
    // Read after GameMain returned: the field must be as a fresh process finds it.
    EXPECT_EQ("", afterEnd);
}

}  // namespace
