#include "game/windows/front/a13_logo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_lua.h"
#include "engine/p_texture.h"
#include "game/city/m_man.h"
#include "game/city/m_map.h"
#include "game/shell/cover_text.h"
#include "game/shell/entry.h"
#include "game/shell/preload.h"
#include "game/windows/front/a23_comics.h"
#include "tests/game/windows/front/front_fixture.h"

using namespace game;

namespace {

class A13Logo : public FrontWindows {
protected:
    // One frame as the game runs it, with the transition's effect over at
    // once.
    static void Frame() {
        if (const auto& node = _TRANSITION::GetNode())
            if (node->GetFx()) node->GetFx()->Update(60.0f);
        _TRANSITION::Update();
        if (IsWindowOpen(13)) {
            _A13_LOGO::Update();
            _A13_LOGO::Render();
        }
    }

    static constexpr float kFrameSeconds = 0.02f;

    // A returning player's start on the game's own frames, with the shared
    // tables as the game's start loads them; `frame` runs each frame.
    void RunReturningStart(const std::function<bool()>& frame) {
        env.Shutdown();
        env.Prepare(testsupport::Frames(1200, kFrameSeconds));
        ASSERT_TRUE(env.Start(frame, OnRender));
        ASSERT_TRUE(LoadSharedConfigs());
        ASSERT_TRUE(InitGame());
        Profile().intro_reel_skip = 3;
        p_engine::RunMainLoop();
    }
};

TEST(A13LogoCount, CountsUpToTheFirstLogoThatDoesNotLoad) {
    const struct {
        std::set<int> present;
        int count;
    } cases[] = {
        {{}, 0}, {{2, 3}, 0}, {{1}, 1}, {{1, 2, 3}, 3}, {{1, 2, 4, 5}, 2}, {{1, 2, 3, 4, 5, 6}, 5},
    };
    for (const auto& c : cases) {
        const int count = _A13_LOGO::CountLogos([&](int i) { return c.present.count(i) > 0; });
        EXPECT_EQ(c.count, count);
    }
}

TEST(A13LogoBar, FillIsTheCounterLimitedToTheBar) {
    const struct {
        int counter, width, fill;
    } cases[] = {{-5, 300, 0}, {0, 300, 0}, {50, 300, 150}, {100, 300, 300}, {110, 300, 300}, {33, 420, 138}};
    for (const auto& c : cases) EXPECT_EQ(c.fill, _A13_LOGO::BarFill(c.counter, c.width)) << c.counter;
}

// The whole screen on the game's own frames: the logos in order, the last
// one staying, loading behind the bar, then the time-out to the main menu.
TEST_F(A13Logo, LogosThenLoadingThenTheMainMenu) {
    std::vector<int> indexes;
    float lastBar = 0;
    bool barWentBack = false, sawPress = false;
    auto frame = [&] {
        const bool going = OnFrame();
        if (IsWindowOpen(13) && _A13_LOGO::logoPhase) {
            if (indexes.empty() || indexes.back() != _A13_LOGO::LogoIndex())
                indexes.push_back(_A13_LOGO::LogoIndex());
        }
        if (_A13_LOGO::LoadingBarFraction() < lastBar && IsWindowOpen(13)) barWentBack = true;
        lastBar = _A13_LOGO::LoadingBarFraction();
        sawPress = sawPress || _A13_LOGO::loadingDone;
        if (IsWindowOpen(2) && !_TRANSITION::IsRunning()) p_engine::RequestQuit();
        return going;
    };
    RunReturningStart(frame);
    EXPECT_EQ(std::vector<int>({0, 1, 2}), indexes) << "three logos in order, the last one staying";
    EXPECT_FALSE(barWentBack);
    EXPECT_TRUE(sawPress);
    EXPECT_EQ(100, PreloadCounter()) << "the full bar stays in the press phase";
    EXPECT_TRUE(IsWindowClosed(13));
    EXPECT_TRUE(IsWindowOpen(29));
    EXPECT_TRUE(IsWindowOpen(2));
    EXPECT_EQ(std::vector<std::string>(), env.NewErrors());
}

// "Loading..." and the press text stand at one place: never both in one
// frame, and each is fully shown in its phase.
TEST_F(A13Logo, TheLoadingTextMakesWayForThePressText) {
    float loadingMost = 0, pressMost = 0;
    long framesWithBoth = 0;
    auto frame = [&] {
        const bool going = OnFrame();
        if (IsWindowOpen(13)) {
            const float loading = _A13_LOGO::LoadingTextShown(), press = _A13_LOGO::PressTextShown();
            if (loading > 0 && press > 0) ++framesWithBoth;
            loadingMost = std::max(loadingMost, loading);
            pressMost = std::max(pressMost, press);
        }
        if (IsWindowOpen(2)) p_engine::RequestQuit();
        return going;
    };
    RunReturningStart(frame);
    EXPECT_EQ(0, framesWithBoth);
    EXPECT_FLOAT_EQ(1.0f, loadingMost);
    EXPECT_FLOAT_EQ(1.0f, pressMost);
    EXPECT_TRUE(IsWindowOpen(2));
}

// A returning player's way to the main menu, timed on the game's own frames
// from the window showing: untouched, every logo shows and the menu opens
// within 8 s; a click every few frames ends the logos at the first one and
// hurries the start-up's transitions, within 3 s.
TEST_F(A13Logo, ClicksShortenTheWayToTheMainMenu) {
    const struct {
        int clickEvery;  // frames; 0: untouched
        double mostSeconds;
        std::set<int> logos;  // the logo indexes shown
    } cases[] = {{0, 8.0, {0, 1, 2}}, {5, 3.0, {0}}, {3, 3.0, {0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clickEvery);
        long frames = 0, menuAt = -1;
        std::set<int> logos;
        auto frame = [&] {
            // Down for one frame, then up: a click every clickEvery frames.
            if (c.clickEvery > 0)
                platform::CurrentHeadless()->SetKey(platform::kKeyLButton, frames % c.clickEvery == 0);
            const bool going = OnFrame();
            if (IsWindowOpen(13) && _A13_LOGO::logoPhase) logos.insert(_A13_LOGO::LogoIndex());
            if (menuAt < 0 && IsWindowOpen(2)) {
                menuAt = frames;
                p_engine::RequestQuit();
            }
            ++frames;
            return going;
        };
        RunReturningStart(frame);
        ASSERT_GE(menuAt, 0) << "the main menu never opened";
        EXPECT_LE(menuAt * kFrameSeconds, c.mostSeconds);
        EXPECT_EQ(c.logos, logos);
        EXPECT_EQ(std::vector<std::string>(), env.NewErrors());
    }
}

// Every skip key or button ends the logos in the frame it is let go,
// whichever logo shows; one let go during the opening fade acts as the
// fade ends.
TEST_F(A13Logo, ASkipKeyEndsTheLogosAtOnce) {
    const struct {
        int key;
        int logoFrames;  // frames of the logos played before the key
        bool duringFade;
    } cases[] = {
        {platform::kKeyLButton, 0, false}, {platform::kKeyRButton, 30, false}, {platform::kKeyEscape, 0, false},
        {platform::kKeyEnter, 90, false},  {platform::kKeySpace, 0, false},    {platform::kKeyLButton, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " after " << c.logoFrames << " frames"
                                        << (c.duringFade ? " during the fade" : ""));
        Reset();
        Profile().intro_reel_skip = 3;
        _A13_LOGO::Open();
        ASSERT_TRUE(_A13_LOGO::logoPhase);
        if (c.duringFade) {
            Tap(c.key);
            _A13_LOGO::Control();
            EXPECT_EQ(0, _TRANSITION::GetCode()) << "the fade runs on";
            NextFrame();
        }
        while (_TRANSITION::IsRunning()) Frame();
        for (int i = 0; i < c.logoFrames; ++i) {
            NextFrame();
            _A13_LOGO::Control();
            Frame();
        }
        const int shown = _A13_LOGO::LogoIndex();
        if (!c.duringFade) Tap(c.key);
        _A13_LOGO::Control();
        EXPECT_EQ(2, _TRANSITION::GetCode()) << "the clouds to the loading screen";
        EXPECT_EQ(shown, _A13_LOGO::LogoIndex()) << "the logo on screen stays under the clouds";
        Frame();
        EXPECT_EQ(2, _TRANSITION::GetCode());
    }
}

// A click or key while the game loads hurries it: each frame loads the next
// stage at once, without the frames and waits that only pace the bar, and
// every stage still runs before the press phase; the press waits for a key
// of its own.
TEST_F(A13Logo, ASkipHurriesTheLoadingThroughEveryStage) {
    const struct {
        int clickAt;  // the counter when the skip is let go; -1: untouched
        int frames;   // frames that move the loading on, to the press phase
    } cases[] = {{-1, 21}, {0, 4}, {40, 11}, {95, 20}};
    // The city's set-up reads its cover texts.
    LoadCovertextFile();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clickAt);
        Reset();
        _M_MAP::Shutdown();
        p_engine::FreeTextureGroup(300);
        Profile().intro_reel_skip = 3;
        _A13_LOGO::Open();
        while (_TRANSITION::IsRunning()) Frame();
        Tap(platform::kKeySpace);
        _A13_LOGO::Control();
        NextFrame();

        int frames = 0, last = PreloadCounter();
        bool wentBack = false, clicked = false;
        for (int i = 0; i < 100 && !_A13_LOGO::loadingDone; ++i) {
            if (_A13_LOGO::loadingPhase && !clicked && PreloadCounter() == c.clickAt) {
                Tap(platform::kKeyLButton);
                clicked = true;
            } else {
                NextFrame();
            }
            _A13_LOGO::Control();
            const int before = PreloadCounter();
            Frame();
            if (PreloadCounter() != before || _A13_LOGO::loadingDone) ++frames;
            wentBack = wentBack || (_A13_LOGO::loadingPhase && PreloadCounter() < last);
            last = PreloadCounter();
        }
        EXPECT_EQ(c.frames, frames);
        EXPECT_FALSE(wentBack);
        EXPECT_TRUE(_A13_LOGO::loadingDone);
        EXPECT_EQ(100, PreloadCounter());
        EXPECT_NE(nullptr, p_engine::FindTexture("m_back_1")) << "the city's pictures";
        EXPECT_GT(_M_MEN::Count(), 0) << "the city's inhabitants";
        NextFrame();
        _A13_LOGO::Control();
        EXPECT_FALSE(_TRANSITION::IsRunning()) << "the press phase waits for a key of its own";
        EXPECT_EQ(std::vector<std::string>(), env.NewErrors());
    }
}

TEST_F(A13Logo, NewPlayersSeeTheIntroAfterTheLogos) {
    env.Shutdown();
    env.Prepare(testsupport::Frames(1200, 0.02f));
    auto frame = [&] {
        const bool going = OnFrame();
        if (IsWindowOpen(23)) p_engine::RequestQuit();
        return going;
    };
    ASSERT_TRUE(env.Start(frame, OnRender));
    ASSERT_TRUE(InitGame());
    Profile().intro_reel_skip = 2;
    p_engine::RunMainLoop();
    EXPECT_EQ(3, _TRANSITION::GetCode());
    EXPECT_EQ("intro", _A23_COMICS::GetComic());
    EXPECT_EQ(0, PreloadCounter()) << "loading waits for the intro's end";
}

TEST_F(A13Logo, WithoutLogosTheWindowGoesOnAtOnce) {
    ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString("TEXTURES.logo_1 = nil", "no logos"));
    Profile().intro_reel_skip = 3;
    _A13_LOGO::Open();
    EXPECT_EQ(0, _A13_LOGO::LogoCount());
    EXPECT_FALSE(_A13_LOGO::logoPhase);
    EXPECT_EQ(1, _TRANSITION::GetCode());
    for (int frame = 0; frame < 10 && !_A13_LOGO::loadingPhase; ++frame) Frame();
    EXPECT_TRUE(_A13_LOGO::loadingPhase);
}

TEST_F(A13Logo, NothingHappensWhileATransitionRuns) {
    Profile().intro_reel_skip = 3;
    _A13_LOGO::Open();
    for (int i = 0; i < 3; ++i) _A13_LOGO::Update();
    EXPECT_EQ(0, _TRANSITION::GetCode()) << "the logos wait for the fade";
    EXPECT_EQ(0, _A13_LOGO::LogoIndex());
}

}  // namespace
