/*
 * Tests _OPTIONS, which saves and loads options.lua in the storage folder. Save writes five lines
 * in a fixed form, and Load takes each value only when it has the right type and range. A present
 * value that fails keeps the earlier value and logs one warning naming the file, key and value
 * used. mouse_sen in the file maps to mouse_factor through MouseFactorOf, and Save turns the
 * factor back into a sen. Warnings and errors are captured separately, so tests can tell a refused
 * value from a broken file.
 */
#include "game/shell/options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_log.h"
#include "support/temp_dir.h"

namespace {

std::vector<std::string> g_errors, g_warnings;
// Errors and warnings go to separate lists, so a refused value is not mistaken for a failed load.
void Collect(int level, const std::string& line) {
    if (level >= p_engine::LOG_ERROR) g_errors.push_back(line);
    if (level == p_engine::LOG_WARNING) g_warnings.push_back(line);
}

class OptionsFile : public ::testing::Test {
protected:
    void SetUp() override {
        g_errors.clear();
        g_warnings.clear();
        p_engine::SetLogObserver(Collect);
        // options.lua is written and read under this fresh temporary folder.
        p_engine::Settings().storageDir = dir.path();
        options.SetDefaults();
    }
    void TearDown() override { p_engine::SetLogObserver(nullptr); }

    // Each call starts from defaults, so a value the file does not supply shows up as its default.
    game::_OPTIONS LoadText(const std::string& text) {
        testsupport::WriteFile(dir.File("options.lua"), text);
        game::_OPTIONS o;
        o.SetDefaults();
        o.Load();
        return o;
    }

    testsupport::TempDir dir;
    game::_OPTIONS options;
};

}  // namespace

// The defaults are mouse_sen 6, both volumes 50, game_mode 0 and the system cursor on. The order
// and formatting of the lines must match exactly.
TEST_F(OptionsFile, DefaultsWrittenInExactForm) {
    ASSERT_TRUE(options.Save());
    EXPECT_EQ(
        "mouse_sen = 6;\n"
        "sound_volume = 50;\n"
        "music_volume = 50;\n"
        "game_mode = 0;\n"
        "is_cursor_system = true;\n",
        testsupport::ReadFile(dir.File("options.lua")));
}

TEST_F(OptionsFile, ReadValuesKeepRangesOfTheFile) {
    const struct {
        const char* name;
        std::string text;
        int sound, music;
        float factor;
        bool cursor;
    } cases[] = {
        {"all taken", "mouse_sen = 3; sound_volume = 0; music_volume = 100; is_cursor_system = false;", 0, 100, 1.1f,
         false},
        {"volumes out of range ignored", "sound_volume = 101; music_volume = -1; is_cursor_system = true;", 50, 50,
         2.0f, true},
        {"mouse_sen 11", "mouse_sen = 11; sound_volume = 50; music_volume = 50; is_cursor_system = true;", 50, 50,
         2.0f, true},
        {"mouse_sen 0", "mouse_sen = 0; sound_volume = 50; music_volume = 50; is_cursor_system = true;", 50, 50, 2.0f,
         true},
        {"game_mode 1 ignored", "game_mode = 1; sound_volume = 50; music_volume = 50; is_cursor_system = true;", 50,
         50, 2.0f, true},
        // A missing key reads as 0, which is in range for the volumes.
        {"no lines at all", "", 0, 0, 2.0f, false},
        {"cursor given as a number", "is_cursor_system = 1; sound_volume = 60; music_volume = 70;", 60, 70, 2.0f,
         true},
        {"fraction truncated", "sound_volume = 33.9; music_volume = 50; is_cursor_system = true;", 33, 50, 2.0f,
         true},
    };
    for (const auto& c : cases) {
        const game::_OPTIONS o = LoadText(c.text);
        EXPECT_EQ(c.sound, o.sound_volume) << c.name;
        EXPECT_EQ(c.music, o.music_volume) << c.name;
        EXPECT_EQ(c.factor, o.mouse_factor) << c.name;
        EXPECT_EQ(0, o.game_mode) << c.name;
        EXPECT_EQ(c.cursor, o.is_cursor_system) << c.name;
    }
    // Refused values are reported as warnings, never as errors.
    EXPECT_TRUE(g_errors.empty());
}

// A value the file holds that is not taken keeps the value before, named
// in one Warning with its key and the value used, and so is one taken but
// not as it stands in the file; taken values and keys the file lacks are no
// fault.
TEST_F(OptionsFile, RefusedValuesAreNamedInOneWarningEach) {
    const struct {
        const char* text;
        const char* warning;  // null: none
    } cases[] = {
        {"sound_volume = -50;", "sound_volume = -50 is not a number from 0 to 100; 50 used"},
        {"sound_volume = 101;", "sound_volume = 101 is not a number from 0 to 100; 50 used"},
        {"music_volume = \"nan\";", "music_volume = \"nan\" is not a number from 0 to 100; 50 used"},
        {"music_volume = {};", "music_volume = a table is not a number from 0 to 100; 50 used"},
        {"mouse_sen = 1e308;", "mouse_sen = 1e+308 is not a number from 1 to 10; 6 used"},
        {"mouse_sen = 0;", "mouse_sen = 0 is not a number from 1 to 10; 6 used"},
        {"game_mode = 1;", "game_mode = 1 is not a number from 0 to 0; 0 used"},
        // Taken, but not as they stand in the file.
        {"is_cursor_system = \"yes\";", "is_cursor_system = \"yes\" is not true, false or a number; false used"},
        {"mouse_sen = 6.5;", "mouse_sen = 6.5 is not a whole number; 6 used"},
        {"mouse_sen = 3; sound_volume = 0; music_volume = 100; game_mode = 0;", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        g_warnings.clear();
        // Both volumes are set to 50 before each case text, so after any refusal the volumes read
        // 50 and the factor is MouseFactorOf(6).
        const game::_OPTIONS o = LoadText("sound_volume = 50; music_volume = 50; " + std::string(c.text));
        ASSERT_EQ(c.warning ? 1u : 0u, g_warnings.size());
        if (c.warning) {
            // The warning has the file in brackets, then key = value as written, then the allowed
            // range or type and the value used. A table shows as "a table", strings keep their
            // quotes, and 1e308 prints as 1e+308.
            EXPECT_NE(std::string::npos, g_warnings[0].find("[" + dir.File("options.lua") + "] " + c.warning))
                << g_warnings[0];
            EXPECT_EQ(50, o.sound_volume);
            EXPECT_EQ(50, o.music_volume);
            EXPECT_EQ(game::MouseFactorOf(6), o.mouse_factor);
        }
    }
    EXPECT_TRUE(g_errors.empty());
}

// Every sen from 1 to 10 survives a load and a save, and mouse_sen is always the first line
// written.
TEST_F(OptionsFile, MouseSenWrittenBackForEveryFactor) {
    for (int sen = 1; sen <= 10; ++sen) {
        game::_OPTIONS o = LoadText("mouse_sen = " + std::to_string(sen) + ";");
        ASSERT_TRUE(o.Save());
        EXPECT_EQ(0u, testsupport::ReadFile(dir.File("options.lua")).find("mouse_sen = " + std::to_string(sen) + ";\n"));
    }
    options.mouse_factor = 1.0f;  // matches none
    ASSERT_TRUE(options.Save());
    EXPECT_EQ(0u, testsupport::ReadFile(dir.File("options.lua")).find("mouse_sen = 1;\n"));
}

// Non-default values written by Save come back unchanged through Load.
TEST_F(OptionsFile, RoundTrip) {
    options.sound_volume = 7;
    options.music_volume = 93;
    options.mouse_factor = game::MouseFactorOf(9);
    options.is_cursor_system = false;
    ASSERT_TRUE(options.Save());
    const game::_OPTIONS o = LoadText(testsupport::ReadFile(dir.File("options.lua")));
    EXPECT_EQ(7, o.sound_volume);
    EXPECT_EQ(93, o.music_volume);
    EXPECT_EQ(game::MouseFactorOf(9), o.mouse_factor);
    EXPECT_FALSE(o.is_cursor_system);
}

// With no file, Load leaves every value as it was, even a non-default 42, and logs nothing.
TEST_F(OptionsFile, MissingFileKeepsDefaultsQuietly) {
    game::_OPTIONS o;
    o.SetDefaults();
    o.sound_volume = 42;
    o.Load();
    EXPECT_EQ(42, o.sound_volume);
    EXPECT_TRUE(o.is_cursor_system);
    EXPECT_TRUE(g_errors.empty());
}

// A syntax error rejects the whole file, so sound 10 and cursor false are not taken even though
// they come before the error.
TEST_F(OptionsFile, BrokenFileKeptAsideAndValuesStay) {
    const std::string broken = "sound_volume = 10; is_cursor_system = false; garbage(";
    const game::_OPTIONS o = LoadText(broken);
    EXPECT_EQ(50, o.sound_volume);
    EXPECT_TRUE(o.is_cursor_system);
    // The broken text is kept as options.lua.bad-1, and an error is logged.
    EXPECT_EQ(broken, testsupport::ReadFile(dir.File("options.lua.bad-1")));
    EXPECT_FALSE(g_errors.empty());
    ASSERT_TRUE(o.Save());  // the exit save writes a fresh file beside the kept one
    // Saving writes a new options.lua without touching .bad-1.
    EXPECT_EQ(broken, testsupport::ReadFile(dir.File("options.lua.bad-1")));
}
