#include "game/windows/front/a25_treasures.h"

#include <gtest/gtest.h>

#include "engine/p_image_node.h"
#include "engine/p_lua.h"
#include "game/shell/cover_node.h"
#include "game/shell/game_config.h"
#include "game/shell/intersects.h"
#include "game/shell/typed_lookups.h"
#include "game/windows/city/a37_newtrophy.h"
#include "game/windows/front/a25_trophies.h"
#include "tests/game/windows/front/front_fixture.h"

using namespace game;
namespace H = game::_A25_TREASURES;
namespace T = game::_A25_TROPHIES;

TEST(A25Treasures, RevealDipsTheMusicToAQuarterButNeverToSilence) {
    const struct {
        int music, dip;
    } cases[] = {{0, -1}, {1, 3}, {2, 3}, {3, 3}, {4, 1}, {40, 10}, {100, 25}};
    for (const auto& c : cases) EXPECT_EQ(c.dip, H::RevealDipVolume(c.music)) << c.music;
}

class A25Hall : public FrontWindows {
protected:
    void SetUp() override {
        FrontWindows::SetUp();
        // The shared shapes and hover windows the game loads at its start.
        LoadIntersectsFile();
        LoadCovernodesFile();
        env.MarkErrors();
        T::Clear();
        H::hallContext = H::kFromMainMenu;
    }
    void TearDown() override {
        T::Clear();
        FrontWindows::TearDown();
    }
    // Frames of the hall and window 37 until `done` holds (at most n).
    template <class Done>
    bool RunUntil(Done done, int n = 400) {
        for (int i = 0; i < n && !done(); ++i) {
            NextFrame();
            if (IsWindowOpen(37)) {
                Settle(_A37_NEWTROPHY::Frame());
                _A37_NEWTROPHY::Update();
            }
            H::Step(20);
            H::Render();
        }
        return done();
    }
};

// Every place, empty or filled, stands clear of the wall torches, the
// statue and the "Hall of heroes" sign: none is drawn over another.
TEST_F(A25Hall, NoPlaceStandsOverATorchTheStatueOrTheSign) {
    struct Box {
        float left, top, right, bottom;
        bool Clear(const Box& o) const {
            return right <= o.left || left >= o.right || bottom <= o.top || top >= o.bottom;
        }
    };
    p_engine::Lua::State& engine = *p_engine::Lua::GetEngineLuaState();
    auto box = [&](const std::string& node) {
        float x = 0, y = 0, w = 0, h = 0;
        if (const auto image = GetImageNode(node)) image->GetSprite().GetTextureRect(&x, &y, &w, &h);
        const p_engine::Lua::StackValue at = engine.GetGlobal("NODES").GetField(node).GetField("node_data");
        const float cx = static_cast<float>(at.GetField("x").ToNumber()),
                    cy = static_cast<float>(at.GetField("y").ToNumber());
        return Box{cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
    };
    H::Open();
    IntersectBox sign;
    ASSERT_TRUE(IntersectBoundsOf(IntersectsState(), "a25_treasures", "wall", kNoAnchor, kNoAnchor, &sign));
    const struct {
        const char* what;
        Box box;
    } others[] = {{"left torch", box("a25_torch_l")},
                  {"right torch", box("a25_torch_r")},
                  {"statue", box("a25_zeus_cover")},
                  {"sign", Box{float(sign.left), float(sign.top), float(sign.right), float(sign.bottom)}}};
    for (const auto& other : others) ASSERT_GT(other.box.bottom - other.box.top, 0) << other.what;
    int trophies = 0;
    for (int k = 0; k < H::kTrophies; ++k) {
        const std::string& name = H::TrophyName(k);
        if (name.empty()) continue;
        ++trophies;
        for (const std::string& node : {"a25_trophy_full_" + name, "a25_trophy_place_" + name}) {
            const Box t = box(node);
            ASSERT_GT(t.right - t.left, 0) << node;
            for (const auto& other : others) EXPECT_TRUE(t.Clear(other.box)) << node << " over the " << other.what;
        }
    }
    EXPECT_EQ(27, trophies);
    H::Close();
}

// The trophy the manager made current is revealed in stages: window 37
// first, the trophy owned only once that window has gone.
TEST_F(A25Hall, ANewTrophyIsOwnedFromTheRevealAfterItsWindow) {
    T::Trophies().current = 6;
    H::Open();
    ASSERT_TRUE(H::AppearanceRuns());
    ASSERT_TRUE(RunUntil([] { return IsWindowOpen(37); })) << H::AppearanceStage() << " " << H::AppearanceRuns();
    EXPECT_EQ(1, H::AppearanceStage());
    EXPECT_TRUE(H::PopupFlag());
    EXPECT_FALSE(Profile().is_trophy[6]) << "not owned while its window shows";
    RunUntil([] { return false; }, 20);
    EXPECT_EQ(1, H::AppearanceStage()) << "the stage waits for the window";

    _A37_NEWTROPHY::Close();
    ASSERT_TRUE(RunUntil([] { return !H::AppearanceRuns(); }, 2000));
    EXPECT_TRUE(Profile().is_trophy[6]);
    EXPECT_FALSE(H::PopupFlag());
    EXPECT_EQ(-1, T::Trophies().current);
    const auto errors = env.NewErrors();
    EXPECT_TRUE(errors.empty()) << errors[0];
    H::Close();
}

TEST_F(A25Hall, AnOwnedTrophyGetsNoAppearanceAndItsWindowLeavesTheStageAlone) {
    Profile().is_trophy[6] = true;
    T::Trophies().current = 6;
    H::Open();
    EXPECT_FALSE(H::AppearanceRuns());
    EXPECT_EQ(-1, T::Trophies().current);
    const int stage = H::AppearanceStage();
    _A37_NEWTROPHY::Open(6, false);
    _A37_NEWTROPHY::Close();
    RunUntil([] { return !IsWindowOpen(37); });
    EXPECT_EQ(stage, H::AppearanceStage());
    EXPECT_FALSE(H::AppearanceRuns());
    H::Close();
}

// The hall shows nothing for a trophy while a tip is shown: the notice
// waits and is shown once the tip window has gone.
TEST_F(A25Hall, NoticesWaitForTipsAndMarkTheCurrentTrophy) {
    OpenWindow(8);
    EXPECT_FALSE(T::ShowHead(6));
    EXPECT_FALSE(_TRANSITION::IsRunning());
    CloseWindow(8);
    EXPECT_TRUE(T::ShowHead(6));
    EXPECT_EQ(52, _TRANSITION::GetCode());
    EXPECT_EQ(6, T::Trophies().current);
}

// A place name the hall does not know is logged and left out; the other
// places and the hall work on.
TEST_F(A25Hall, AnUnknownPlaceNameIsLoggedAndSkipped) {
    p_engine::Lua::State& config = GameConfigState();
    ASSERT_EQ(0, config.DoString("saved_name = a25_treasures.trophy_param[3].name;"
                                 "a25_treasures.trophy_param[3].name = 'teapot'",
                                 "test"));
    env.MarkErrors();
    T::Trophies().current = 2;  // the trophy of the unknown place
    H::Open();
    const auto errors = env.NewErrors();
    ASSERT_EQ(1u, errors.size()) << errors.back();
    EXPECT_NE(std::string::npos, errors[0].find("teapot")) << errors[0];
    EXPECT_EQ("", H::TrophyName(2));
    EXPECT_FALSE(H::AppearanceRuns());
    EXPECT_NE("", H::TrophyName(3));
    H::Update();
    H::Render();
    H::Control();
    H::Close();
    ASSERT_EQ(0, config.DoString("a25_treasures.trophy_param[3].name = saved_name", "test"));
}

// A place whose hover window the shared list lacks is logged once and
// left without its hover text; the others keep theirs and the hall works on.
TEST_F(A25Hall, AMissingHoverWindowIsLoggedAndSkipped) {
    p_engine::Lua::State& covers = CoverNodesState();
    ASSERT_EQ(0, covers.DoString("local list = managers.a25_treasures_trophies "
                                 "for i, entry in ipairs(list) do "
                                 "  if entry[2] == 'trophy_lyre' then table.remove(list, i) break end "
                                 "end",
                                 "test"));
    env.MarkErrors();
    H::Open();
    const auto errors = env.NewErrors();
    ASSERT_EQ(1u, errors.size()) << errors.back();
    EXPECT_NE(std::string::npos, errors[0].find("trophy_lyre")) << errors[0];
    bool placed = false;
    for (int k = 0; k < T::kTrophyCount; ++k) placed = placed || H::TrophyName(k) == "lyre";
    EXPECT_TRUE(placed) << "the place itself stays";
    H::Update();
    H::Render();
    H::Control();
    H::Close();
    LoadCovernodesFile();
}

// With every rocket in flight a launch that is due is skipped, and the
// next interval starts.
TEST_F(A25Hall, AllRocketsFlyingSkipsALaunch) {
    _NODE_POOL_1000 pool;
    pool.Reset(50);
    H::Fireworks f;
    f.Start();
    for (auto& r : f.rocket) {
        r.active = true;
        r.phase = 1;
        r.trace = pool.AddFromTo("a25_A_trace01", "a25_celeb_move", 0, 700, 500, 100);
    }
    const int added = pool.counter;
    f.Update(f.interval + 1, pool);
    EXPECT_EQ(added, pool.counter) << "no rocket launched";
    EXPECT_EQ(0, f.sinceLaunch);
    EXPECT_EQ(10, f.Flying());

    f.rocket[4] = H::Fireworks::Rocket();
    f.Update(f.interval + 1, pool);
    EXPECT_EQ(added + 1, pool.counter) << "the free entry takes the next rocket";
    EXPECT_EQ(10, f.Flying());
    pool.RemoveAll();
}
