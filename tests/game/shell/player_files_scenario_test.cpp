// Two starts of the real game on one storage folder: a player created in the
// first through the shell, with a name that could break a Lua file, comes
// back in the second with the same name, profile and options; both runs end
// through the game's own quit path and its exit saves.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/level/level_counters.h"
#include "game/shell/entry.h"
#include "game/shell/game_config.h"
#include "game/shell/init_game.h"
#include "game/shell/level_session.h"
#include "game/shell/lua_text.h"
#include "game/shell/options.h"
#include "game/shell/player_list.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"
#include "game/windows/front/a13_logo.h"
#include "platform/graphics.h"
#include "support/engine/game_scenario.h"
#include "support/engine/scenario.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using testsupport::ScenarioArg;

const std::string kScripts = std::string(TOLLAMIR_TEST_DATA) + "/../scenarios/player_files";
const std::string kReturningPlayer = std::string(TOLLAMIR_TEST_DATA) + "/../scenarios/returning_player";
const char* const kPlayerFiles[] = {"options.lua", "profile_list.lua", "profile_0.lua"};

// What the first run's "change_progress" sets. Three skipped intros send the
// next start past the comic, which the second script waits for.
constexpr int kGold = 4321;
constexpr int kScore = 98765;
constexpr int kIntroSkips = 3;
constexpr int kSoundVolume = 30;
constexpr int kMusicVolume = 70;
constexpr int kMouseSen = 3;

// The name as first_start.lua gives it, written the way a Lua literal must
// hold it: escapes for the quote, backslash and control bytes, the rest as is.
const std::string kNameLiteral = R"("Ann \"Q\" \\ ]] Ёж\nx\t\r\0012")";

struct Players {
    game::_PROFILE_LIST list;
    game::_PROFILE profile;
    game::_OPTIONS options;
};

Players Current() { return Players{game::ProfileList(), game::Profile(), game::Options()}; }

// The state of a freshly started program, so that the second run can only
// know what the files tell it.
void ForgetPlayers() {
    game::ProfileList().Reset();
    game::Profile() = game::_PROFILE();
    game::Options() = game::_OPTIONS();
}

std::string AddPlayer(const ScenarioArg& arg) {
    if (arg.type != ScenarioArg::kText) return "needs the name as its arg";
    game::_PROFILE_LIST& list = game::ProfileList();
    if (!list.AddPlayer(arg.text)) return "the shell refused the name " + game::LuaQuote(arg.text);
    if (list.name[list.active_num] != arg.text) return "stored as " + game::LuaQuote(list.name[list.active_num]);
    return "";
}

std::string ChangeProgress(const ScenarioArg&) {
    const game::_PROFILE_LIST& list = game::ProfileList();
    if (list.active_num < 0) return "no active player";
    game::_PROFILE& p = game::Profile();
    p.gold = kGold;
    p.score = kScore;
    p.intro_reel_skip = kIntroSkips;
    p.castle_name[0] = list.name[list.active_num];  // a text of the profile file too
    game::_OPTIONS& o = game::Options();
    o.sound_volume = kSoundVolume;
    o.music_volume = kMusicVolume;
    o.mouse_factor = game::MouseFactorOf(kMouseSen);
    o.is_cursor_system = false;
    o.ApplyVolumes();
    return "";
}

// The second run's state against what the first left in memory at its end.
std::string CheckPlayer(const Players& was) {
    std::ostringstream out;
    auto same = [&out](const char* what, const std::string& got, const std::string& want) {
        if (got != want) out << what << ": got\n" << got << "\nexpected\n" << want << "\n";
    };
    auto sameInt = [&out](const char* what, int got, int want) {
        if (got != want) out << what << ": got " << got << ", expected " << want << "\n";
    };
    const game::_PROFILE_LIST& list = game::ProfileList();
    if (list.active_num < 0) return "no active player";
    same("active player's name", game::LuaQuote(list.name[list.active_num]),
         game::LuaQuote(was.list.name[was.list.active_num]));
    same("player list", list.ToText(), was.list.ToText());

    const game::_OPTIONS& o = game::Options();
    sameInt("sound volume", o.sound_volume, kSoundVolume);
    sameInt("music volume", o.music_volume, kMusicVolume);
    sameInt("mouse_sen", game::MouseSenOf(o.mouse_factor), kMouseSen);
    same("options", o.ToText(), was.options.ToText());

    game::_PROFILE p = game::Profile();
    sameInt("gold", p.gold, kGold);
    sameInt("score", p.score, kScore);
    sameInt("intro_reel_skip", p.intro_reel_skip, kIntroSkips);
    // The play time runs on; the rest must be as it was.
    if (p.stat[game::kStatPlaytime] < was.profile.stat[game::kStatPlaytime]) out << "play time went back\n";
    p.stat[game::kStatPlaytime] = was.profile.stat[game::kStatPlaytime];
    same("profile", p.ToText(game::kHouseSlots, o), was.profile.ToText(game::kHouseSlots, was.options));
    return out.str();
}

testsupport::ScenarioRunOptions GameOptions(const std::string& home, const Players& firstRunEnd) {
    testsupport::ScenarioRunOptions o;
    o.entry = game::GameMain;
    o.seed = [](unsigned seed) { game::SetStartSeed(seed); };
    o.storageHome = home;
    o.conditions = {
        {"window_open", [](int id) { return game::IsWindowOpen(id); }},
        {"window_closed", [](int id) { return game::IsWindowClosed(id); }},
        {"transition_idle", [](int) { return !game::_TRANSITION::IsRunning(); }},
        {"loading", [](int) { return game::_A13_LOGO::loadingPhase; }},
        {"loading_done", [](int) { return game::_A13_LOGO::loadingDone; }},
    };
    o.actions = {
        {"add_player", AddPlayer},
        {"change_progress", ChangeProgress},
        {"check_player", [&firstRunEnd](const ScenarioArg&) { return CheckPlayer(firstRunEnd); }},
    };
    return o;
}

testsupport::ScenarioResult RunScript(const std::string& script, const testsupport::ScenarioRunOptions& options) {
    testsupport::Scenario sc;
    std::string error;
    testsupport::ScenarioResult r;
    if (!testsupport::LoadScenario(kScripts + "/" + script, &sc, &error)) {
        r.failures.push_back(error);
        return r;
    }
    return testsupport::RunScenario(sc, options);
}

std::map<std::string, std::string> ReadPlayerFiles(const std::string& dir) {
    std::map<std::string, std::string> files;
    for (const char* name : kPlayerFiles) files[name] = testsupport::ReadFile(dir + "/" + name);
    return files;
}

std::string Line(const std::string& text, const std::string& start) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, start.size(), start) == 0) return line;
    return "";
}

std::string WithoutLine(const std::string& text, const std::string& start) {
    std::istringstream in(text);
    std::string out;
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, start.size(), start) != 0) out += line + "\n";
    return out;
}

// Files a failed write or read would leave beside the player files.
std::vector<std::string> LeftOvers(const std::string& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.find(".new") != std::string::npos || name.find(".bad-") != std::string::npos) out.push_back(name);
    }
    return out;
}

// Each case runs the game, which leaves its configuration read and may
// leave a transition running or a level open; a later test of the program
// may assume none.
class PlayerFilesScenario : public ::testing::Test {
protected:
    void TearDown() override {
        game::GameConfig() = game::_GAME_CONFIG();
        game::_TRANSITION::Reset();
        game::_LEVEL_SESSION::Reset();
    }
};

TEST_F(PlayerFilesScenario, HostileNameProfileAndOptionsComeBackOnTheNextStart) {
    testsupport::TempDir home;
    Players firstRunEnd;
    const testsupport::ScenarioRunOptions options = GameOptions(home.path(), firstRunEnd);

    const testsupport::ScenarioResult first = RunScript("first_start.lua", options);
    ASSERT_TRUE(first.Passed()) << first.Report() << "--- game.log ---\n" << first.log;
    firstRunEnd = Current();

    const std::map<std::string, std::string> written = ReadPlayerFiles(first.storageDir);
    for (const auto& [name, text] : written) {
        ASSERT_FALSE(text.empty()) << name;
        // A raw line break or control byte inside a literal would break the file.
        for (size_t i = 0; i < text.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            EXPECT_FALSE((c < 32 && c != '\n') || c == 127) << name << " holds byte " << int(c) << " at " << i;
        }
    }
    EXPECT_EQ(Line(written.at("profile_list.lua"), "name = "), "name = { " + kNameLiteral + R"(,"","","","","" };)");
    const std::string castleNames = "castle_name = { " + kNameLiteral + ",";
    EXPECT_EQ(Line(written.at("profile_0.lua"), "castle_name = ").substr(0, castleNames.size()), castleNames);
    EXPECT_EQ(LeftOvers(first.storageDir), std::vector<std::string>());

    ForgetPlayers();
    const testsupport::ScenarioResult second = RunScript("second_start.lua", options);
    EXPECT_TRUE(second.Passed()) << second.Report() << "--- game.log ---\n" << second.log;

    // Read and written again, the files keep every byte but the play time.
    const std::map<std::string, std::string> rewritten = ReadPlayerFiles(second.storageDir);
    EXPECT_EQ(rewritten.at("profile_list.lua"), written.at("profile_list.lua"));
    EXPECT_EQ(rewritten.at("options.lua"), written.at("options.lua"));
    EXPECT_EQ(WithoutLine(rewritten.at("profile_0.lua"), "stat_playtime = "),
              WithoutLine(written.at("profile_0.lua"), "stat_playtime = "));
    EXPECT_EQ(LeftOvers(second.storageDir), std::vector<std::string>());
}

// A castle name of 400,000 control bytes (written "\1", 800 KB) is cut at
// read to a player name's 199 bytes, in one Warning, so the exit save
// writes a file that the next start reads: the player keeps her gold.
TEST_F(PlayerFilesScenario, OverlongCastleNameIsCutAndTheProgressKept) {
    testsupport::TempDir home;
    const std::string storage = home.path() + "/PellimorGames/Tollamir 2";
    fs::create_directories(storage);
    fs::copy(kReturningPlayer, storage, fs::copy_options::recursive);
    const std::string profilePath = storage + "/profile_0.lua";
    std::string profile = testsupport::ReadFile(profilePath);
    const std::string gold = "\ngold = 150;";
    ASSERT_NE(std::string::npos, profile.find(gold));
    profile.replace(profile.find(gold), gold.size(), "\ngold = 777;");
    std::string longName;
    for (int i = 0; i < 400000; ++i) longName += "\\1";
    profile.insert(profile.find("castle_name = { \"") + 17, longName);
    testsupport::WriteFile(profilePath, profile);

    testsupport::ScenarioRunOptions o = testsupport::GameScenarioOptions();
    o.storageHome = home.path();
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        ForgetPlayers();
        testsupport::Scenario sc;
        sc.name = "overlong castle name";
        sc.frameSeconds = 0.02f;
        sc.maxFrames = 100;
        testsupport::ScenarioStep logo;
        logo.wait = {{"window_open", 13, ""}};  // the logo: the player's files are read
        logo.timeout = 10;
        testsupport::ScenarioStep close;
        close.kind = testsupport::ScenarioStep::kClose;
        close.after = 2;
        sc.Then(logo).Then(close);
        const testsupport::ScenarioResult r = testsupport::RunScenario(sc, o);
        ASSERT_TRUE(r.Passed()) << r.Report() << "--- game.log ---\n" << r.log.substr(0, 20000);
        EXPECT_EQ(777, game::Profile().gold);
        const bool cut = r.log.find("castle_name[1] (400000 bytes): longer than 199 bytes; cut") != std::string::npos;
        EXPECT_EQ(start == 1, cut);
        const std::string written = testsupport::ReadFile(profilePath);
        EXPECT_LT(written.size(), 20000u);
        EXPECT_NE(std::string::npos, written.find("\ngold = 777;"));
        EXPECT_EQ(LeftOvers(storage), std::vector<std::string>());
    }
}

// Player select changes the active player at once and the record only on
// OK; deleting the active player likewise. Ended from there by the quit
// signal or by the window's close and Leave, the exit save writes Ann's
// record into Ann's file (or, once she is deleted, nowhere): Bob's file
// keeps his 4242.
TEST_F(PlayerFilesScenario, ExitWhileAnotherPlayerIsChosenSavesEachRecordToItsOwnFile) {
    const struct {
        const char* script;
        const char* profile0;  // what Ann's file holds afterwards; null: not checked
        const char* list;      // the list's player names afterwards
    } paths[] = {
        {"switch_player.lua", "\nscore = 1111;", "name = { \"Ann\",\"Bob\",\"\",\"\",\"\",\"\" };"},
        {"delete_player.lua", nullptr, "name = { \"Bob\",\"\",\"\",\"\",\"\",\"\" };"},
    };
    for (const auto& path : paths) {
        for (const bool signal : {true, false}) {
            SCOPED_TRACE(std::string(path.script) + (signal ? ", quit signal" : ", close and Leave"));
            testsupport::TempDir home;
            testsupport::Scenario sc;
            std::string error;
            ASSERT_TRUE(testsupport::LoadScenario(kScripts + "/" + path.script, &sc, &error)) << error;
            testsupport::ScenarioStep end;
            if (signal) {
                end.kind = testsupport::ScenarioStep::kCall;
                end.text = "sigterm";
                sc.Then(end);
            } else {
                end.kind = testsupport::ScenarioStep::kClose;
                sc.Then(end);
                testsupport::ScenarioStep leave;
                leave.kind = testsupport::ScenarioStep::kClick;
                leave.wait = {{"window_open", 22, ""}};
                leave.timeout = 5;
                leave.after = 30;
                leave.x = 622;
                leave.y = 364;
                leave.key = platform::kKeyLButton;
                sc.Then(leave);
            }
            testsupport::ScenarioRunOptions o = testsupport::GameScenarioOptions();
            o.storageHome = home.path();
            o.actions["sigterm"] = [](const ScenarioArg&) {
                std::raise(SIGTERM);
                return std::string();
            };
            const testsupport::ScenarioResult r = testsupport::RunScenario(sc, o);
            ASSERT_TRUE(r.Passed()) << r.Report() << "--- game.log ---\n" << r.log;
            EXPECT_TRUE(r.endedByItself);

            const std::string dir = r.storageDir + "/";
            EXPECT_NE(std::string::npos, testsupport::ReadFile(dir + "profile_1.lua").find("\nscore = 4242;"));
            if (path.profile0) {
                EXPECT_NE(std::string::npos, testsupport::ReadFile(dir + "profile_0.lua").find(path.profile0));
            }
            EXPECT_EQ(path.list, Line(testsupport::ReadFile(dir + "profile_list.lua"), "name = "));
            EXPECT_EQ(LeftOvers(r.storageDir), std::vector<std::string>());
        }
    }
}

}  // namespace
