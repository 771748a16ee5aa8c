#include "game/windows/level/a7_levelsummary.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "flow_window_fixture.h"

#include "engine/p_fnt.h"
#include "engine/p_gui_element.h"
#include "engine/p_text_node.h"
#include "game/level/g_int_timer.h"
#include "game/shell/game_time.h"
#include "game/windows/level/tip_subjects.h"

using namespace game;
namespace A7 = game::_A7_LEVELSUMMARY;

namespace {

TEST(A7LevelSummary, ContinueChoosesTheNextScreenInOrder) {
    const struct {
        bool heroGame, ending;
        int chapter, levelCommon, code;
    } cases[] = {
        {true, true, 0, 1, 57},   // a hero mini-game first of all
        {false, true, 0, 1, 27},  // then the end of the game
        {false, false, 0, 1, 51}, {false, false, 0, 2, 51},
        {false, false, 0, 0, 55}, {false, false, 0, 3, 55}, {false, false, 1, 1, 55},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.code, A7::ContinueCode(c.heroGame, c.ending, c.chapter, c.levelCommon))
            << c.heroGame << c.ending << c.chapter << c.levelCommon;
}

TEST(A7LevelSummary, TotalGoldByMode) {
    A7::LevelResults r;
    r.gold = 100;
    r.score = 5000;
    r.timeBonus = 20;
    r.scoreGold = 30;
    r.rankGold = 40;
    r.chestGold = 50;
    EXPECT_EQ(190, A7::TotalGold("normal", r));
    EXPECT_EQ(190, A7::TotalGold("med", r));
    EXPECT_EQ(180, A7::TotalGold("bonus", r));
    EXPECT_EQ(0, A7::TotalGold("puzzle", r));
}

TEST(A7PuzzleDraw, PrizesAreTheManAndGoldAndTheirParts) {
    const std::array<int, 5> p = A7::PuzzlePrizes(5, 30);
    EXPECT_EQ((std::array<int, 5>{5, 2, 30, 15, 7}), p);
    EXPECT_EQ((std::array<int, 5>{0, 0, 0, 0, 0}), A7::PuzzlePrizes(0, 0));
}

TEST(A7PuzzleDraw, AtMostOneEmptyAndOneManReelWhateverTheDraws) {
    std::mt19937 gen(20261214);
    int seen[6] = {};
    for (int run = 0; run < 20000; ++run) {
        auto draw = [&gen](int lo, int hi) {
            return lo >= hi - 1 ? lo : std::uniform_int_distribution<int>(lo, hi - 1)(gen);
        };
        const std::array<int, 3> t = A7::ChooseReelTargets(draw);
        int empty = 0, man = 0;
        for (int icon : t) {
            ASSERT_GE(icon, 0);
            ASSERT_LE(icon, 5);
            ++seen[icon];
            empty += icon == 0;
            man += icon == 1 || icon == 2;
        }
        ASSERT_LE(empty, 1) << t[0] << t[1] << t[2];
        ASSERT_LE(man, 1) << t[0] << t[1] << t[2];
    }
    for (int icon = 0; icon < 6; ++icon) EXPECT_GT(seen[icon], 0) << icon;
}

TEST(A7PuzzleDraw, ForcedDrawsTakeTheRedrawPaths) {
    // Scripted draws: each call takes the next value (held to its range).
    auto scripted = [](std::vector<int> values) {
        return [values, i = size_t(0)](int lo, int hi) mutable {
            const int v = values[i++ % values.size()];
            return std::max(lo, std::min(hi - 1, v));
        };
    };
    // A man first: later reels draw from 2..5, and a second "2" becomes empty.
    EXPECT_EQ((std::array<int, 3>{2, 0, 4}), A7::ChooseReelTargets(scripted({2, 2, 4})));
    // Empty taken and a man drawn again: the third "2" redraws from 3..5.
    EXPECT_EQ((std::array<int, 3>{1, 0, 3}), A7::ChooseReelTargets(scripted({1, 2, 2, 3})));
    // Empty twice without a man: the second redraws from 1..5, and a man
    // redrawn there counts as the man.
    EXPECT_EQ((std::array<int, 3>{0, 1, 3}), A7::ChooseReelTargets(scripted({0, 0, 1, 2})));
}

}  // namespace

namespace {

class A7Window : public flowtest::FlowWindowTest {
protected:
    void Win(const char* level, const char* mode, int levelCommon, long frames, const std::string& config = "") {
        Begin(frames, config);
        Profile().level_common = levelCommon;
        Profile().level_basic = levelCommon;
        _LEVEL_SESSION::levelId = level;
        _LEVEL_SESSION::levelMode = mode;
        OpenWindow(1);
        A7::Open();
    }
};

TEST_F(A7Window, AValueOfStageTimeZeroShowsOnceTheWindowHasAppeared) {
    Win("level_0_basic_01", "normal", 0, 40, "a7_levelsummary.normal.stimer_gold_num = 0");
    EXPECT_EQ(1, Profile().level_common);  // booked at opening
    bool shownWhileAppearing = true, goldAfter = false, scoreAfter = true;
    Play([&](long f) {
        if (f == 10) shownWhileAppearing = A7::IsValueShown(A7::kGoldNum);
        if (f == 20) {
            goldAfter = A7::IsValueShown(A7::kGoldNum);
            scoreAfter = A7::IsValueShown(A7::kScoreName);
        }
    });
    EXPECT_FALSE(shownWhileAppearing);
    EXPECT_TRUE(goldAfter);
    EXPECT_FALSE(scoreAfter);
    EXPECT_TRUE(env.NewErrors().empty());
}

// The level's row names its hints from the first up to before the second,
// and of those only hints on what the level holds are drawn: on a bonus
// level with tiles and no hero, {3, 4} and {2, 5} both leave hint 3.
TEST_F(A7Window, HintNumberIsDrawnFromTheLevelsRange) {
    LevelTipFacts facts;
    facts.mode = "bonus";
    facts.tiles = true;
    SetLevelTipFacts(facts);
    for (const char* row : {"{ 3, 4 }", "{ 2, 5 }"}) {
        Win("level_0_basic_01", "normal", 0, 1, std::string("levels_hints.level_0_basic_01 = ") + row);
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            A7::Close();
            p_engine::SeedRandom(seed);
            A7::Open();
            EXPECT_EQ(3, A7::HintNumber()) << row << " seed " << seed;
        }
        EXPECT_TRUE(env.NewErrors().empty());
        A7::Close();
        game::ClearWindowTable();
        env.Shutdown();
    }
    SetLevelTipFacts(LevelTipFacts());
}

TEST_F(A7Window, ALevelWithoutHintsGetsTheWindowWithoutAHint) {
    Win("level_0_basic_01", "normal", 0, 5, "levels_hints.level_0_basic_01 = nil");
    const std::vector<std::string> errors = env.NewErrors();
    ASSERT_EQ(1u, errors.size());
    EXPECT_NE(std::string::npos, errors[0].find("levels_hints")) << errors[0];
    EXPECT_TRUE(IsWindowOpen(7));
}

TEST_F(A7Window, APuzzleIsBookedOnceWhenItsDrawEnds) {
    Win("level_0_basic_06", "puzzle", 5, 600);
    EXPECT_EQ(5, Profile().level_common);
    A7::OnContinue();
    EXPECT_FALSE(_TRANSITION::IsRunning());
    const int gold = Profile().gold;
    bool twisted = false;
    Play([&](long f) {
        if (f == 20) {
            A7::OnTwist();
            twisted = true;
        }
        if (twisted && f > 20 && !A7::DrawFinished()) A7::OnTwist();  // a second start changes nothing
    });
    ASSERT_TRUE(A7::DrawFinished());
    EXPECT_EQ(6, Profile().level_common);
    EXPECT_GE(Profile().gold, gold);
    A7::OnContinue();
    EXPECT_EQ(55, _TRANSITION::GetCode());
    EXPECT_TRUE(env.NewErrors().empty());
}

// After the draw every reel's payout is still readable, and the total
// says what they make together.
TEST_F(A7Window, TheDrawLeavesEachPayoutAndTheirTotalOnShow) {
    Win("level_0_basic_06", "puzzle", 5, 600);
    Play([&](long f) {
        if (f == 20) A7::OnTwist();
    });
    ASSERT_TRUE(A7::DrawFinished());
    const std::vector<std::string> shown = A7::DrawPayoutsShown();
    ASSERT_GE(shown.size(), 3u) << "at most one reel pays nothing";
    int men = 0, gold = 0;
    for (size_t i = 0; i + 1 < shown.size(); ++i) {
        int n = 0;
        char what[16] = {};
        ASSERT_EQ(2, std::sscanf(shown[i].c_str(), "+%d %15s", &n, what)) << shown[i];
        (std::string(what) == "settlers" ? men : gold) += n;
    }
    std::string total = "In all: ";
    if (men) total += "+" + std::to_string(men) + " settlers";
    if (men && gold) total += ", ";
    if (gold) total += "+" + std::to_string(gold) + " gold";
    EXPECT_EQ(total, shown.back());
    // Dark ink once it has faded in: it stands on the light parchment. Its
    // colour as drawn is its own times its holders' up to the window.
    std::shared_ptr<p_engine::TextNode> totalNode;
    std::vector<p_engine::NodePtr> open(A7::WindowNode()->GetChildren());
    while (!open.empty() && !totalNode) {
        const p_engine::NodePtr node = open.back();
        open.pop_back();
        auto text = std::dynamic_pointer_cast<p_engine::TextNode>(node);
        if (text && p_engine::Utf16ToUtf8(text->GetText()) == total) totalNode = text;
        open.insert(open.end(), node->GetChildren().begin(), node->GetChildren().end());
    }
    ASSERT_NE(nullptr, totalNode);
    float drawn[4] = {1, 1, 1, 1};
    for (const p_engine::Node* n = totalNode.get(); n && n != A7::WindowNode().get(); n = n->GetParent()) {
        ASSERT_TRUE(!n->GetFx() || n->GetFx()->IsFinished()) << "faded in";
        float c[4];
        n->GetColor(&c[0], &c[1], &c[2], &c[3]);
        for (int i = 0; i < 4; ++i) drawn[i] *= c[i];
    }
    EXPECT_FLOAT_EQ(1.0f, drawn[3]);
    EXPECT_LT(drawn[0] + drawn[1] + drawn[2], 3 * 0.4f) << drawn[0] << " " << drawn[1] << " " << drawn[2];
    EXPECT_TRUE(env.NewErrors().empty());
}

TEST_F(A7Window, APuzzleWithoutItsPrizesPaysNothingAndIsStillBooked) {
    Win("level_0_basic_06", "puzzle", 5, 600, "levels_puzzleprizes.level_0_basic_06 = nil");
    Profile().level_type = 1;  // a replayed level: the win itself brings no men
    // The chapter's income is another purse.
    struct NoMapResult {
        bool was = GameConfig().is_mapresult;
        NoMapResult() { GameConfig().is_mapresult = false; }
        ~NoMapResult() { GameConfig().is_mapresult = was; }
    } noMapResult;
    const int gold = Profile().gold, men = _LEVEL_SESSION::menWon;
    Play([&](long f) {
        if (f == 20) A7::OnTwist();
    });
    ASSERT_TRUE(A7::DrawFinished());
    const std::vector<std::string> errors = env.NewErrors();
    ASSERT_EQ(1u, errors.size()) << ::testing::PrintToString(errors);
    EXPECT_NE(std::string::npos, errors[0].find("levels_puzzleprizes")) << errors[0];
    EXPECT_EQ(6, Profile().level_common);
    EXPECT_EQ(gold, Profile().gold);
    EXPECT_EQ(men, _LEVEL_SESSION::menWon);
    A7::OnContinue();
    EXPECT_EQ(55, _TRANSITION::GetCode());
}

TEST_F(A7Window, WithoutItsLayoutTheSummaryStillLeadsOn) {
    Win("level_0_basic_01", "normal", 0, 300, "a7_levelsummary = nil");
    EXPECT_FALSE(env.NewErrors().empty()) << "the missing layout is logged";
    EXPECT_TRUE(IsWindowOpen(7));
    EXPECT_EQ(1, Profile().level_common);
    Play([](long) {});
    A7::OnContinue();  // shows what is still to come
    A7::OnContinue();
    EXPECT_TRUE(_TRANSITION::IsRunning());
    EXPECT_EQ(A7::ContinueCode(false, false, 0, 1), _TRANSITION::GetCode());
}

TEST_F(A7Window, CloseLetsTheLevelGo) {
    Win("level_0_basic_01", "normal", 0, 5);
    EXPECT_TRUE(_LEVEL_SESSION::levelPopup);
    A7::Close();
    EXPECT_FALSE(_LEVEL_SESSION::levelPopup);
    EXPECT_FALSE(ModalByte());
    EXPECT_TRUE(IsWindowClosed(7));
}

}  // namespace

namespace {

// The rank's mark ("Hero!", "Expert!") is a stamp inside the window that
// covers none of its rows, their values, the hint or the Continue button
// (it once stood on the rank's row, over the row it explains).
TEST_F(A7Window, TheRankMarkCoversNothingOfTheSummary) {
    // Apart when one box ends before the other begins along some axis.
    auto apart = [](const A7::RankMarkPlace& m, float l, float t, float r, float b) {
        return m.right <= l || r <= m.left || m.bottom <= t || b <= m.top;
    };
    for (int rank : {0, 1}) {
        SCOPED_TRACE(rank);
        Win("level_0_basic_01", "normal", 0, 200);
        _G_INT_TIMER::rank = rank;
        A7::OnContinue();  // every row at once; the mark follows
        Play([](long) {});
        const A7::RankMarkPlace m = A7::RankMarkPlaced();
        ASSERT_TRUE(m.placed);
        EXPECT_GT(m.right - m.left, 60.0f);
        int seen = 0;
        for (const p_engine::NodePtr& child : A7::WindowNode()->GetChildren()) {
            const hgeVector p = child->GetPosition();
            if (auto text = std::dynamic_pointer_cast<p_engine::TextNode>(child)) {
                if (!child->IsVisible() || text->GetWidth() == 0) continue;
                ++seen;
                const float w = text->GetWidth() / 2, h = text->GetHeight() / 2;
                EXPECT_TRUE(apart(m, p.x - w, p.y - h, p.x + w, p.y + h))
                    << p_engine::Utf16ToUtf8(text->GetText());
            } else if (auto menu = std::dynamic_pointer_cast<p_engine::Gui::Element>(child)) {
                for (const p_engine::NodePtr& e : menu->GetChildren()) {
                    auto button = std::dynamic_pointer_cast<p_engine::Gui::Element>(e);
                    if (!button) continue;
                    ++seen;
                    const hgeVector q = p + button->GetPosition();
                    const float w = button->GetWidth() / 2, h = button->GetHeight() / 2;
                    EXPECT_TRUE(apart(m, q.x - w, q.y - h, q.x + w, q.y + h)) << button->GetName();
                }
            }
        }
        EXPECT_LT(8, seen) << "the rows were measured";
        EXPECT_TRUE(env.NewErrors().empty());
        A7::Close();
        ClearWindowTable();
        _TRANSITION::Reset();
        env.Shutdown();
    }
}

}  // namespace
