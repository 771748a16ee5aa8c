#include "game/windows/city/a3_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/p_lua.h"
#include "engine/p_text_node.h"
#include "game/city/m_build.h"
#include "game/city/m_map.h"
#include "game/city/m_messages.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/intersects.h"
#include "game/shell/level_session.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_state.h"
#include "game/windows/city/a3_map_config.h"
#include "game/windows/city/a40_message.h"
#include "game/windows/front/a11_message.h"
#include "game/windows/front/a25_trophies.h"
#include "game/windows/level/a8_tips.h"
#include "game/windows/level/flow_window_fixture.h"
#include "support/engine/node_box.h"
#include "support/temp_dir.h"

using namespace game;

namespace {

// The game headless: the city loaded from a new game's profile and the map
// interface opened over it, as a transition opens them.
class A3MapTest : public flowtest::FlowWindowTest {
protected:
    void OpenMap() {
        _M_MAP::Init();
        _M_MAP::Start();
        _M_MAP::Open();
        env.MarkErrors();
        _A3_MAP::Open();
    }
    int ErrorsNaming(const std::string& part) {
        int n = 0;
        for (const std::string& e : env.NewErrors())
            if (e.find(part) != std::string::npos) ++n;
        return n;
    }
    void TearDown() override {
        for (int i = 0; i < kBuildSlots; ++i) BuildSlot(i) = _M_BUILD();
        FlowWindowTest::TearDown();
    }
    // A table's next case starts on a fresh game.
    void NextCase(bool* first) {
        if (!*first) {
            TearDown();
            SetUp();
        }
        *first = false;
    }
};

}  // namespace

TEST_F(A3MapTest, MissingTableIsSaidOnceAndTheDefaultsServe) {
    Begin(3, "a3_map = nil");
    OpenMap();
    EXPECT_EQ(1u, env.NewErrors().size());
    EXPECT_TRUE(IsWindowOpen(3));
    const A3MapConfig defaults;
    const A3MapConfig read = ReadA3MapConfig(GameConfigState().GetGlobal("a3_map"));
    EXPECT_EQ(defaults.ctext_total_time, read.ctext_total_time);
    EXPECT_EQ(defaults.add_build_time, read.add_build_time);
}

TEST_F(A3MapTest, DamagedStatusAndEqualThresholdsAreSaidAndHeld) {
    Begin(3);
    Profile().town_status = 99;
    GameConfig().chapter[7].town_status_man[0] = 500;
    GameConfig().chapter[7].town_status_man[1] = 500;
    const int gold = Profile().gold;
    OpenMap();
    EXPECT_EQ(1, ErrorsNaming("town_status ["));
    EXPECT_EQ(1, ErrorsNaming("equal entries"));
    // Nothing else changed.
    EXPECT_EQ(99, Profile().town_status);
    EXPECT_EQ(gold, Profile().gold);
}

TEST_F(A3MapTest, ZeroCountTimeIsSaidAndTheValuesJump) {
    Begin(20, "a3_map.info_ctext_total_time = 0");
    OpenMap();
    EXPECT_EQ(1, ErrorsNaming("info_ctext_total_time"));
    const int before = _A3_MAP::ShownBalance(0);
    Play([&](long frame) {
        if (frame != 2) return;
        _M_MAP::power[kPowerBalanceFood] = before + 37;
        _A3_MAP::SetChangeTextAnim(0, 0, 0, 0, 0);
    });
    EXPECT_FALSE(_A3_MAP::ChangeTextPending());
    EXPECT_EQ(before + 37, _A3_MAP::ShownBalance(0));
}

// The panels of both modes slide out and in by our effects: every switch
// ends. A panel whose effect is missing counts as ended too.
TEST_F(A3MapTest, EverySwitchEndsAlsoWithoutAnEffect) {
    Begin(400);
    OpenMap();
    int buyAt = -1, mainAt = -1;
    Play([&](long frame) {
        if (frame == 1) _A3_MAP::OnBuild();
        if (buyAt < 0 && _A3_MAP::mode == _A3_MAP::kBuyMode && !_A3_MAP::switching) {
            buyAt = static_cast<int>(frame);
            _A3_MAP::OnBack();
        }
        if (buyAt >= 0 && mainAt < 0 && _A3_MAP::mode == _A3_MAP::kMainMode && !_A3_MAP::switching) {
            mainAt = static_cast<int>(frame);
            // No hide effect at all for the info panel now.
            ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString("FX.a3_hide_info = nil", "test"));
            _A3_MAP::OnBuild();
        }
    });
    EXPECT_GT(buyAt, 0);
    EXPECT_GT(mainAt, buyAt);
    EXPECT_EQ(_A3_MAP::kBuyMode, _A3_MAP::mode);
    EXPECT_FALSE(_A3_MAP::switching);
}

// Gold below the price: nothing is paid or built (an Error line), and the
// panels still come back (the purchase raised nothing: the "none" timings).
TEST_F(A3MapTest, APurchaseNeverTakesMoreThanThePlayerHas) {
    Begin(400);
    OpenMap();
    Profile().gold = 50;
    Profile().phoenix = 0;
    bool pendingSeen = false;
    Play([&](long frame) {
        if (frame == 1) {
            _A3_MAP::HidePanels();
            _M_MAP::DisableInput();
            _A3_MAP::BuyBuilding(0);
            EXPECT_EQ(1, ErrorsNaming("not bought"));
        }
        if (_A3_MAP::ChangeTextPending()) pendingSeen = true;
    });
    EXPECT_EQ(50, Profile().gold);
    EXPECT_FALSE(Profile().is_map_build[0]);
    EXPECT_TRUE(pendingSeen);
    EXPECT_EQ(_A3_MAP::kMainMode, _A3_MAP::mode);
    EXPECT_TRUE(_M_MAP::IsInputEnabled());
}

TEST_F(A3MapTest, AffordableBuyPlacesAndTheFirstMillTopUp) {
    Begin(3);
    Profile().level_common = 1;
    Profile().gold = 10;
    OpenMap();
    // The mill's price + 300.
    EXPECT_EQ(BuildSlot(0).GetPrice() + 300, Profile().gold);
    EXPECT_TRUE(_A3_MAP::PlaceOpen(0));
    EXPECT_TRUE(_A3_MAP::PlaceAffordable(0));
    // Price equal to the gold: affordable; the phoenix must cover its part.
    Profile().level_common = 2;
    Profile().gold = BuildSlot(2).GetPrice();
    _A3_MAP::RefreshBuyPlaces();
    EXPECT_TRUE(_A3_MAP::PlaceAffordable(2));
    BuildSlot(2).price_phoenix = 1;
    _A3_MAP::RefreshBuyPlaces();
    EXPECT_FALSE(_A3_MAP::PlaceAffordable(2));
}

TEST_F(A3MapTest, PlayLockedWhileAnExtraLevelWaitsForABuilding) {
    Begin(3);
    Profile().level_type = 2;
    Profile().gold = 5000;
    OpenMap();
    EXPECT_TRUE(_A3_MAP::PlayLocked());
    Profile().chapter_med[0] = 1;
    _A3_MAP::UpdatePlayButton();
    EXPECT_FALSE(_A3_MAP::PlayLocked());
}

// Every buy place of our data, a building's upgrade beside it included,
// lies apart from every other: no point takes the hover of two places.
TEST_F(A3MapTest, NoTwoBuyPlacesShareAPoint) {
    Begin(3);
    OpenMap();
    // The sign's half extents, as its hit shape has them.
    auto reach = [](int dx, int dy) {
        int n = 0;
        while (n < 400 && PointInIntersect("a3_map", "buy", 500 + dx * (n + 1), 400 + dy * (n + 1), 500, 400)) ++n;
        return n;
    };
    const int halfW = reach(1, 0), halfH = reach(0, 1);
    ASSERT_GT(halfW, 10);
    ASSERT_GT(halfH, 10);
    EXPECT_EQ(halfW, reach(-1, 0));
    EXPECT_EQ(halfH, reach(0, -1));
    float x[kBuildSlots], y[kBuildSlots];
    for (int i = 0; i < kBuildSlots; ++i) _A3_MAP::BuyButtonPosition(i, &x[i], &y[i]);
    for (int i = 0; i < kBuildSlots; ++i) {
        EXPECT_GE(x[i] - halfW, 0) << _M_MAP::GetBuildName(i);
        EXPECT_LE(x[i] + halfW, 1024) << _M_MAP::GetBuildName(i);
        EXPECT_GE(y[i] - halfH, 0) << _M_MAP::GetBuildName(i);
        EXPECT_LE(y[i] + halfH, 768) << _M_MAP::GetBuildName(i);
        for (int j = i + 1; j < kBuildSlots; ++j)
            EXPECT_TRUE(std::abs(x[i] - x[j]) > 2 * halfW || std::abs(y[i] - y[j]) > 2 * halfH)
                << _M_MAP::GetBuildName(i) << " and " << _M_MAP::GetBuildName(j);
    }
}

// A buy sign covers neither the castle (its hover area, and each part an
// upgrade adds, a banner above it included) nor the buy mode's panels, the
// gold plate and the back button.
TEST_F(A3MapTest, NoBuySignCoversTheCastleOrThePanels) {
    Begin(3);
    OpenMap();
    // Every castle part's picture where the map places it, less a clear rim.
    auto* lua = p_engine::Lua::GetEngineLuaState();
    ASSERT_EQ(0, lua->DoString(std::string(testsupport::kNodeBoxLua) + R"(
local out = {}
for id in pairs(NODES) do
    local b = id:match("^m_castle_.+_%d+$") and box(id, 4)
    if b then out[#out + 1] = string.format("%s %d %d %d %d", b[1], b[2], b[3], b[4], b[5]) end
end
castle_part_boxes = table.concat(out, "\n")
)", "castle parts"));
    struct Box {
        std::string id;
        int left, top, right, bottom;
    };
    std::vector<Box> parts;
    std::istringstream in(lua->GetGlobal("castle_part_boxes").ToString());
    for (Box b; in >> b.id >> b.left >> b.top >> b.right >> b.bottom;) parts.push_back(b);
    ASSERT_GE(parts.size(), 10u);
    for (int i = 0; i < kBuildSlots; ++i) {
        float x, y;
        _A3_MAP::BuyButtonPosition(i, &x, &y);
        const int left = static_cast<int>(x) - 75, top = static_cast<int>(y) - 37;
        SCOPED_TRACE(_M_MAP::GetBuildName(i));
        std::string hit;
        for (int dy = 0; dy <= 74 && hit.empty(); dy += 2)  // edges included: both sizes are even
            for (int dx = 0; dx <= 150 && hit.empty(); dx += 2) {
                const int px = left + dx, py = top + dy;
                if (PointInIntersect("map", "castle", px, py, kNoAnchor, kNoAnchor)) hit = "the castle";
                if (PointInIntersect("a3_map", "all_interface_shop", px, py, kNoAnchor, kNoAnchor)) hit = "a panel";
                for (const Box& b : parts)
                    if (px > b.left && px < b.right && py > b.top && py < b.bottom) hit = b.id;
            }
        EXPECT_EQ("", hit);
    }
}

// Every hover text of the interface stands inside its box: the shared
// 250 x 72 panel whose top-left corner is the content's origin.
TEST_F(A3MapTest, HoverTextsStandInsideTheirBox) {
    static constexpr float kBoxW = 250, kBoxH = 72;
    Begin(3);
    Profile().men = 13;
    OpenMap();
    // Texts are centred on their point (the interface's texts all are).
    struct Walk {
        static void Texts(const p_engine::NodePtr& node, float ox, float oy, int* seen, const std::string& name) {
            const hgeVector p = node->GetPosition();
            const float x = ox + p.x, y = oy + p.y;
            if (auto t = std::dynamic_pointer_cast<p_engine::TextNode>(node)) {
                if (t->GetWidth() > 0) {
                    ++*seen;
                    std::string text;
                    for (char16_t c : t->GetText()) text += static_cast<char>(c);
                    SCOPED_TRACE(name + ": \"" + text + "\"");
                    EXPECT_EQ(1, t->GetHAlign());
                    EXPECT_EQ(1, t->GetVAlign());
                    EXPECT_GE(x - t->GetWidth() / 2, 0);
                    EXPECT_LE(x + t->GetWidth() / 2, kBoxW);
                    EXPECT_GE(y - t->GetHeight() / 2, 0);
                    EXPECT_LE(y + t->GetHeight() / 2, kBoxH);
                }
                return;
            }
            for (const p_engine::NodePtr& c : node->GetChildren()) Texts(c, x, y, seen, name);
        }
    };
    const struct {
        const char* name;
        int lines;
    } hovers[] = {{"info_food", 1}, {"info_defence", 1}, {"info_culture", 1}, {"up_man", 3}, {"up_castle_1", 1}};
    for (const auto& h : hovers) {
        const p_engine::NodePtr content = _A3_MAP::HoverContent(h.name);
        ASSERT_TRUE(content) << h.name;
        int seen = 0;
        Walk::Texts(content, 0, 0, &seen, h.name);
        EXPECT_EQ(h.lines, seen) << h.name;
    }
}

// A tip waiting for its turn on the map holds the interface's buttons: a
// click in its delay reaches none of them; without a tip each one leads on.
// (Once a tip shows, its window is on top and takes the click.) A trophy
// notice of the map, checked on each input frame, holds them the same way
// while it waits (here behind the castle's, which only the castle shows).
TEST_F(A3MapTest, AQueuedTipOrTrophyHoldsTheButtons) {
    enum Outcome { kNothing, kView, kBuyMode, kMenu, kBack };
    enum Tip { kNoTip, kQueued, kShown };
    struct Case {
        const char* name;
        Tip tip;  // the build reminder, which points at Build
        bool buyMode;
        float x, y;
        Outcome outcome;
        bool goldTrophy = false;  // the player holds the gold trophy's gold
    };
    const Case cases[] = {
        {"view", kNoTip, false, 112, 718, kView},
        {"menu", kNoTip, false, 912, 718, kMenu},
        {"build", kNoTip, false, 905, 360, kBuyMode},
        {"back", kNoTip, true, 112, 718, kBack},
        {"view, a tip queued", kQueued, false, 112, 718, kNothing},
        {"menu, a tip queued", kQueued, false, 912, 718, kNothing},
        {"build, a tip queued", kQueued, false, 905, 360, kNothing},
        {"back, a tip queued", kQueued, true, 112, 718, kNothing},
        // Shown, the tip's window is on top: Build, which it points at,
        // still takes the click (and closes the tip); nothing else does.
        {"build under its tip", kShown, false, 905, 360, kBuyMode},
        {"view under the build tip", kShown, false, 112, 718, kNothing},
        {"menu under the build tip", kShown, false, 912, 718, kNothing},
        {"build, a trophy waiting", kNoTip, false, 905, 360, kNothing, true},
        {"view, a trophy waiting", kNoTip, false, 112, 718, kNothing, true},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCase(&first);
        gameScreen = true;
        Begin(240);
        for (bool& unread : Profile().is_tip) unread = false;
        Profile().is_show_tips = true;
        if (c.goldTrophy) Profile().gold = 20000;
        OpenMap();
        if (c.goldTrophy) {
            const int upgrade = Profile().castle_upgrade;
            Profile().castle_upgrade = GameConfig().max_upgrades;
            _A25_TROPHIES::Check(2, _A25_TROPHIES::kCastle);
            Profile().castle_upgrade = upgrade;
            ASSERT_TRUE(_A25_TROPHIES::IsQueued(2));
        }
        bool trophyHeld = false;
        Outcome seen = kNothing;
        bool queued = false, shownAtClick = false;
        Play([&](long frame) {
            if (frame == 2 && c.buyMode) _A3_MAP::OnBuild();
            if (frame == 180) Mouse(c.x, c.y);
            // The build reminder waits half a second before it shows; till
            // then it holds even the Build button it points at.
            if (frame == (c.tip == kShown ? 100 : 199) && c.tip != kNoTip) {
                Profile().is_tip[90] = true;
                _A8_TIPS::RequestTip(90, _A8_TIPS::kCityMap);
                queued = _A8_TIPS::HasQueuedFor(_A8_TIPS::kCityMap);
            }
            if (frame == 200) {
                shownAtClick = _A8_TIPS::IsShowing(90);
                trophyHeld = _M_MAP::TrophyNoticePending();
                Key(flowtest::kLeftButton, true);
            }
            if (frame == 202) Key(flowtest::kLeftButton, false);
            if (frame > 202 && frame < 210 && seen == kNothing) {
                if (IsWindowOpen(31)) seen = kView;
                if (_TRANSITION::IsRunning()) seen = kMenu;
                if (!c.buyMode && (_A3_MAP::switching || _A3_MAP::mode == _A3_MAP::kBuyMode)) seen = kBuyMode;
                if (c.buyMode && (_A3_MAP::switching || _A3_MAP::mode == _A3_MAP::kMainMode)) seen = kBack;
            }
        });
        EXPECT_EQ(c.tip != kNoTip, queued);
        EXPECT_EQ(c.tip == kShown, shownAtClick);
        EXPECT_EQ(c.goldTrophy, trophyHeld);
        EXPECT_EQ(c.goldTrophy, _A25_TROPHIES::IsQueued(26));
        EXPECT_EQ(c.outcome, seen);
        // The pointed-at click closed the tip; the others left it up.
        if (c.tip == kShown) {
            EXPECT_EQ(c.outcome == kNothing, _A8_TIPS::TakesKeys());
        }
    }
}

namespace {
constexpr int kStatBuildContract = 17;
}  // namespace

// Only a building that rises is a purchase: it is logged, counted toward the
// buildings-bought trophy (the third since the last level wins it) and
// announced by the status tip. A refused one (too little gold) is none of
// these, and the panels still come back.
TEST_F(A3MapTest, OnlyABuildingThatRisesIsLoggedCountedAndAnnounced) {
    const struct {
        const char* name;
        int gold;
        bool rises;
    } cases[] = {
        {"bought", 5000, true},
        {"refused", 10, false},
    };
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NextCase(&first);
        Begin(400);
        GameConfig().is_gamelog = true;
        Profile().level_common = 4;
        Profile().is_show_tips = true;
        // The chapter's other buildings stand: the mill completes it.
        Profile().is_map_build[1] = Profile().is_map_build[2] = true;
        OpenMap();
        Profile().gold = c.gold;
        Profile().stat[kStatBuildContract] = 2;
        const std::string logBefore = testsupport::ReadFile(GameLogPath());
        bool trophyQueued = false;
        Play([&](long frame) {
            if (frame != 1) return;
            _A3_MAP::HidePanels();
            _M_MAP::DisableInput();
            _A3_MAP::BuyBuilding(0);
            trophyQueued = _A25_TROPHIES::IsQueued(25);
        });
        EXPECT_EQ(c.rises, Profile().is_map_build[0]);
        EXPECT_EQ(c.rises ? 3 : 2, Profile().stat[kStatBuildContract]);
        EXPECT_EQ(c.rises, trophyQueued);
        const std::string log = testsupport::ReadFile(GameLogPath()).substr(logBefore.size());
        EXPECT_EQ(c.rises, log.find("BUY BUILDING: name = mill_1") != std::string::npos) << log;
        const bool announced = _A8_TIPS::IsShowing(91) || _A8_TIPS::HasQueuedFor(_A8_TIPS::kCityMap);
        EXPECT_EQ(c.rises, announced);
        // Either way the interface is back and the city takes the mouse.
        EXPECT_EQ(_A3_MAP::kMainMode, _A3_MAP::mode);
        EXPECT_FALSE(_A3_MAP::switching);
    }
}

// A player rich enough waits on the map: after the notice's second of map
// frames the hall opens to show the gold trophy.
TEST_F(A3MapTest, TheGoldTrophyLeadsFromTheMapToTheHall) {
    Begin(400);
    Profile().level_common = 4;
    for (bool& unread : Profile().is_tip) unread = false;
    Profile().gold = 20000;
    OpenMap();
    long queuedAt = -1, hallAt = -1;
    Play([&](long frame) {
        if (queuedAt < 0 && _A25_TROPHIES::IsQueued(26)) queuedAt = frame;
        if (hallAt < 0 && IsWindowOpen(25)) hallAt = frame;
    });
    EXPECT_GE(queuedAt, 0);
    ASSERT_GT(hallAt, 0);
    // The notice's wait (1000 ms of 20-ms frames) came first.
    EXPECT_GE(hallAt - queuedAt, 50);
    EXPECT_FALSE(IsWindowOpen(3));
}

// A new player's first map after the three first tips: the shop's tip comes
// when Build has switched to the buy mode (not before), and holds the city
// while it shows; once the mill is bought its message brings the next tip.
// The tips read the map as the game has it, nothing filled in by hand but
// the tutorial's medal part, which comes here with the first purchase.
// The map after the first level: its letter waits on the mill's site.
TEST_F(A3MapTest, TheShopAndTheFirstLettersBringTheirTips) {
    Begin(900);
    Profile().level_common = 1;
    Profile().is_show_tips = true;
    for (int tip : {67, 69, 70}) Profile().is_tip[tip] = false;
    OpenMap();
    _LEVEL_SESSION::levelId = "level_0_basic_01";
    _A3_MAP::PostLevelMessages();
    long buyModeAt = -1, tip72At = -1, tip74At = -1, tip75At = -1, boughtAt = -1, readAt = -1;
    bool tip72Early = false, cityHeldBy72 = false, cityHeldBy74 = false;
    Play([&](long frame) {
        if (frame == 100) _A3_MAP::OnBuild();
        if (buyModeAt < 0 && _A3_MAP::mode == _A3_MAP::kBuyMode) buyModeAt = frame;
        if (tip72At < 0 && _A8_TIPS::IsShowing(72)) {
            tip72At = frame;
            tip72Early = buyModeAt < 0;
        }
        // The tip window is in: the city takes no mouse; the buy button
        // it points at buys the mill and closes it.
        if (tip72At >= 0 && boughtAt < 0 && frame == tip72At + 40) {
            cityHeldBy72 = !_M_MAP::IsInputEnabled();
            _A8_TIPS::Close();
            _A11_MESSAGE::Open(_A11_MESSAGE::kBuy, 0);
            boughtAt = frame;
        }
        if (tip74At < 0 && _A8_TIPS::IsShowing(74)) tip74At = frame;
        // The tip points at the letter: the player reads it and closes it.
        if (tip74At >= 0 && frame == tip74At + 40) {
            cityHeldBy74 = !_M_MAP::IsInputEnabled();
            _A8_TIPS::Close();
            _M_MESSAGES::OpenFirst();
        }
        if (readAt < 0 && IsWindowOpen(window_id::kMapMessage)) readAt = frame;
        if (readAt >= 0 && frame == readAt + 60) _A40_MESSAGE::Close();
        if (tip75At < 0 && _A8_TIPS::IsShowing(75)) tip75At = frame;
    });
    ASSERT_GT(buyModeAt, 100);
    ASSERT_GT(tip72At, 0) << "no shop tip";
    EXPECT_FALSE(tip72Early);
    EXPECT_TRUE(cityHeldBy72);
    EXPECT_TRUE(Profile().is_map_build[0]);
    ASSERT_GT(tip74At, boughtAt) << "no tip on the letter";
    EXPECT_TRUE(cityHeldBy74);
    ASSERT_GT(readAt, tip74At) << "the letter was not opened";
    EXPECT_GT(tip75At, readAt + 60) << "no tip after the letter was read";
}
