/*
 * Checks the comic window. ReadComic turns a Lua table into reel, text and voice lists. The intro
 * and final comics are played on the game's own frames, and the final comic's fireworks must burst
 * inside its picture. Play restarts the environment with 2500 frames of 0.02 s. It opens the comic
 * inside the first frame and quits the loop once the given condition holds.
 */
#include "game/windows/front/a23_comics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/p_core.h"
#include "engine/p_fx.h"
#include "engine/p_image_node.h"
#include "engine/p_lua.h"
#include "game/shell/entry.h"
#include "game/shell/game_config.h"
#include "game/shell/typed_lookups.h"
#include "tests/game/windows/front/front_fixture.h"

using namespace game;

namespace {

TEST(A23ComicsRead, EachListAddsUpItsOwnDelays) {
    p_engine::Lua::State lua;
    ASSERT_EQ(0, lua.DoString(R"(comic = {
        back_node_name = "b", skip_time = 900, comics_time = 5000, reel_pos = { 10, 20 },
        reel = { { true, 0, "p1", "p2" }, { 0, 300, "p3" }, { 1, 200, "p4", "", "p5" } },
        text = { { 100, "t1" }, { 50, "t2" } },
        voice = { { 400, "v1" } },
    })", "comic"));
    const _A23_COMICS::ComicData d = _A23_COMICS::ReadComic(lua.GetGlobal("comic"));
    EXPECT_EQ("b", d.backNode);
    EXPECT_EQ("", d.frameNode) << "a missing key reads empty";
    EXPECT_EQ(900, d.skipTime);
    // reelY comes from the second value of reel_pos, here 20.
    EXPECT_FLOAT_EQ(20, d.reelY);
    ASSERT_EQ(3u, d.reel.size());
    const struct {
        bool cover, stop;
        int time;
        std::vector<std::string> nodes;
    } reel[] = {{true, false, 0, {"p1", "p2"}}, {false, false, 300, {"p3"}}, {true, true, 500, {"p4"}}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(reel[i].cover, d.reel[i].cover) << i;
        EXPECT_EQ(reel[i].stop, d.reel[i].stop) << i;
        EXPECT_EQ(reel[i].time, d.reel[i].time) << i;
        EXPECT_EQ(reel[i].nodes, d.reel[i].nodes) << i;
    }
    ASSERT_EQ(2u, d.text.size());
    // The texts run 100, then 100+50=150. The voice starts again at 400 rather than going on from
    // the reel or the texts.
    EXPECT_EQ(150, d.text[1].time) << "a list's times are its own";
    EXPECT_EQ(400, d.voice[0].time);
    EXPECT_TRUE(d.music.empty());
}

class A23Comics : public FrontWindows {
protected:
    // Plays a comic on the game's frames until `stop` holds; false when the
    // frames ran out first.
    bool Play(const std::string& comic, const std::function<bool()>& stop) {
        env.Shutdown();
        env.Prepare(testsupport::Frames(2500, 0.02f));
        bool stopped = false, opened = false;
        auto frame = [&] {
            // Reset and Open run inside the first frame, after env.Start, so the comic begins on
            // the running loop.
            if (!opened) {
                Reset();
                _A23_COMICS::Open(comic);
                opened = true;
            }
            const bool going = OnFrame();
            if (stop()) {
                stopped = true;
                p_engine::RequestQuit();
            }
            return going;
        };
        // A failed start returns false, the same as frames running out before the stop condition
        // held.
        if (!env.Start(frame, OnRender)) return false;
        p_engine::RunMainLoop();
        return stopped;
    }
};

TEST_F(A23Comics, SkippingTheIntroIsCounted) {
    int clockAtSkip = -1;
    ASSERT_TRUE(Play("intro", [&] {
        // Presses Skip in the first frame it shows and records the comic clock at that moment.
        if (!_A23_COMICS::SkipShown()) return false;
        clockAtSkip = _A23_COMICS::Clock();
        _A23_COMICS::OnSkip();
        return true;
    }));
    EXPECT_GT(clockAtSkip, 1000) << "the skip button waits for its time";
    EXPECT_EQ(1, Profile().intro_reel_skip);
    EXPECT_EQ(21, _TRANSITION::GetCode()) << "back to the loading";
    EXPECT_GE(_A23_COMICS::TextsShown(), 1);
}

TEST_F(A23Comics, TheFinalComicPlaysToItsEnd) {
    ASSERT_TRUE(Play("final", [] { return _A23_COMICS::Ended(); }));
    EXPECT_TRUE(Profile().is_game_win);
    EXPECT_EQ(0, Profile().intro_reel_skip);
    EXPECT_EQ(8, _A23_COMICS::TextsShown()) << "the last text, with rockets and no marker, is reached";
    EXPECT_GT(_A23_COMICS::Clock(), 43000);
    EXPECT_EQ(0, _A23_COMICS::ReelPictures()) << "the last page closed the reel";
    EXPECT_EQ(24, _TRANSITION::GetCode()) << "the high scores record the finished game";
}

}  // namespace

namespace {

// Every rocket of the final comic bursts on the reel's picture: the burst
// area, grown by the largest burst the effect draws, lies inside the
// picture (the rockets once burst over the Skip button and the backdrop).
TEST_F(A23Comics, FinalComicRocketsBurstOnThePicture) {
    const auto picture = GetImageNode("a23_final_1");
    const auto burst = GetImageNode("a25_fw_1");
    ASSERT_TRUE(picture && burst);
    p_engine::Fx fx;
    fx.Start("a25_fw", p_engine::kFxNoCoord, p_engine::kFxNoCoord);
    float scale = 0;
    // Samples the burst effect every 20 ms for 2 s, keeping its largest horizontal scale; the
    // update sits in the loop header, so the first sample is the effect's start state.
    for (int ms = 0; ms <= 2000; ms += 20, fx.Update(0.02f)) scale = std::max(scale, fx.GetHScale());
    ASSERT_GT(scale, 0.0f);
    // Half the burst sprite's width at that scale is how far a burst can reach from its centre.
    const float reach = burst->GetSprite().GetWidth() / 2 * scale;

    p_engine::Lua::StackValue comic = GameConfigState().GetGlobal("a23_comics").GetField("final");
    const _A23_COMICS::ComicData d = _A23_COMICS::ReadComic(comic);
    const float w = picture->GetSprite().GetWidth(), h = picture->GetSprite().GetHeight();
    const _A23_COMICS::BurstArea a = _A23_COMICS::FireworkArea();
    // Each edge of the burst area, pushed out by reach, must stay inside the picture centred at
    // reelX, reelY. Right and bottom are taken one short.
    EXPECT_GE(a.left - reach, d.reelX - w / 2);
    EXPECT_LE(a.right - 1 + reach, d.reelX + w / 2);
    EXPECT_GE(a.top - reach, d.reelY - h / 2);
    EXPECT_LE(a.bottom - 1 + reach, d.reelY + h / 2);
}

}  // namespace
