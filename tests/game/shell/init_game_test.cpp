#include "game/shell/init_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/p_core.h"
#include "engine/p_cursor.h"
#include "engine/p_sound.h"
#include "game/level/level_counters.h"
#include "game/shell/entry.h"
#include "game/shell/game_config.h"
#include "game/shell/key_bindings.h"
#include "game/shell/options.h"
#include "game/shell/player_list.h"
#include "game/shell/preload.h"
#include "game/shell/profile.h"
#include "game/shell/window_state.h"
#include "platform/graphics.h"
#include "support/engine/engine_fixture.h"
#include "support/engine/headless_engine.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace game;

namespace {

void StartEngine() {
    testsupport::PrepareHeadless(testsupport::Frames(1));
    ASSERT_TRUE(testsupport::InitEngine());
}

// A returning player "Ann": options.lua holds sound volume 20 and the
// system cursor, her profile sound volume 80 and the custom cursor.
void WriteReturningPlayer() {
    StartEngine();
    ProfileList().Reset();
    Options().SetDefaults();
    Options().sound_volume = 80;
    Options().is_cursor_system = false;
    ASSERT_TRUE(ProfileList().AddPlayer("Ann"));
    Profile().score = 4321;
    ASSERT_TRUE(Profile().Save());
    ASSERT_TRUE(ProfileList().Save());
    Options().sound_volume = 20;
    Options().is_cursor_system = true;
    ASSERT_TRUE(Options().Save());
    p_engine::EngineShutdown();
    // Nothing of this stays in memory.
    ProfileList().Reset();
    Options().SetDefaults();
    Profile().NewGame(true);
}

std::string Read(const std::string& path) { return testsupport::ReadFile(path); }

struct InitGameTest : ::testing::Test {
    // Each start runs the configuration into a fresh state, as a new run does.
    void SetUp() override { GameConfigState().Reset(); }
    void TearDown() override {
        ClearWindowTable();
        p_engine::EngineShutdown();
        p_engine::Settings() = p_engine::EngineSettings();
    }
    testsupport::EngineFixture env;
};

TEST_F(InitGameTest, StartsAReturningPlayerAndOpensTheLogo) {
    WriteReturningPlayer();
    StartEngine();
    LoadSharedConfigs();
    ModalByte() = true;
    InactiveFlag() = true;
    LevelStartSnapshotHeld() = true;
    PreloadCounter() = 77;

    ASSERT_TRUE(InitGame());
    EXPECT_TRUE(PlayerFilesLoaded());
    EXPECT_FALSE(ModalByte());
    EXPECT_FALSE(InactiveFlag());
    EXPECT_FALSE(LevelStartSnapshotHeld());
    EXPECT_EQ(0, PreloadCounter());

    EXPECT_EQ(12, GameConfig().max_upgrades) << "the configuration was read";
    EXPECT_EQ("Ann", ProfileList().name[ProfileList().active_num]);
    EXPECT_EQ(4321, Profile().score);
    // The profile's options come after options.lua and before the volumes are set.
    EXPECT_EQ(80, p_engine::GetSoundClassVolume(0));
    EXPECT_TRUE(p_engine::Settings().customCursor);
    ASSERT_FALSE(p_engine::GetCursorStack().empty()) << "cursor_menu selected";

    EXPECT_EQ(5u, _KEY_SKIP.Keys().size()) << "keys bound";
    EXPECT_TRUE(IsWindowOpen(13));
    EXPECT_FALSE(p_engine::Settings().quit);
}

// The content with a "p_game.lua" that has no `debug` table.
class BrokenContent {
public:
    BrokenContent() {
        for (const auto& e : fs::directory_iterator(TOLLAMIR_TEST_CONTENT)) {
            if (e.path().filename() == "p_game.lua") continue;
            fs::create_symlink(e.path(), fs::path(dir.path()) / e.path().filename());
        }
        testsupport::WriteFile(dir.File("p_game.lua"), "m_castle = { max_upgrades = 3 }\n");
    }
    testsupport::TempDir dir;
};

TEST_F(InitGameTest, BrokenConfigurationEndsTheStartBeforeAnyPlayerFile) {
    BrokenContent content;
    fs::current_path(content.dir.path());
    StartEngine();
    LoadSharedConfigs();
    EXPECT_FALSE(InitGame());
    EXPECT_FALSE(PlayerFilesLoaded());
    for (int id = 0; id < kWindowTableSize; ++id) EXPECT_TRUE(IsWindowClosed(id)) << id;
    EXPECT_EQ(1, env.CountLines("the game configuration could not be read"));
}

TEST_F(InitGameTest, BrokenConfigurationLeavesThePlayerFilesAsTheyWere) {
    WriteReturningPlayer();
    const std::string dir = env.StorageDir() + "/";
    const std::string options = Read(dir + "options.lua"), list = Read(dir + "profile_list.lua"),
                      profile = Read(dir + "profile_0.lua");
    ASSERT_FALSE(options.empty());
    ASSERT_FALSE(profile.empty());

    BrokenContent content;
    fs::current_path(content.dir.path());
    long frames = 0;
    platform::HeadlessOptions opt = testsupport::Frames(100);
    opt.beforeFrame = [&frames](long) { ++frames; };
    platform::UseHeadless(opt);
    p_engine::Settings() = p_engine::EngineSettings();
    EXPECT_EQ(0, GameMain());
    platform::UseHeadless(platform::HeadlessOptions());

    EXPECT_EQ(1, frames) << "the loop ends after its first frame";
    EXPECT_EQ(options, Read(dir + "options.lua"));
    EXPECT_EQ(list, Read(dir + "profile_list.lua"));
    EXPECT_EQ(profile, Read(dir + "profile_0.lua"));
}

}  // namespace
