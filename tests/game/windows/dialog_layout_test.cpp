// Layout rules of the shipped windows, measured on their real nodes: what a
// window shows lies inside its frame, a picture beside a text leaves the
// text free, and a dialog's answers stand apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/p_gui_button.h"
#include "engine/p_image_node.h"
#include "engine/p_node_factory.h"
#include "engine/p_text_node.h"
#include "game/level/level_tables.h"
#include "game/shell/typed_lookups.h"
#include "tests/game/windows/front/front_fixture.h"

using namespace game;

namespace {

struct Box {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool Inside(const Box& o, float margin) const {
        return left >= o.left + margin && right <= o.right - margin && top >= o.top + margin &&
               bottom <= o.bottom - margin;
    }
    // Apart by at least `gap` along one axis.
    bool Apart(const Box& o, float gap) const {
        return right + gap <= o.left || o.right + gap <= left || bottom + gap <= o.top || o.bottom + gap <= top;
    }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
}

void AddPictures(Box& b, const p_engine::NodePtr& node, hgeVector at);

// Where a picture or a text node draws, or the pictures a group holds, in
// its parent's coordinates.
Box NodeBox(const p_engine::NodePtr& node) {
    const p_engine::NodeData& d = node->GetLocalData();
    Box b{d.x, d.y, d.x, d.y};
    if (auto image = std::dynamic_pointer_cast<p_engine::ImageNode>(node)) {
        float hx, hy;
        image->GetSprite().GetHotSpot(&hx, &hy);
        const float w = image->GetSprite().GetWidth(), h = image->GetSprite().GetHeight();
        b = {d.x - hx * d.hscale, d.y - hy * d.vscale, d.x + (w - hx) * d.hscale, d.y + (h - hy) * d.vscale};
    } else if (auto text = std::dynamic_pointer_cast<p_engine::TextNode>(node)) {
        const float w = text->GetWidth(), h = text->GetHeight();
        const float x = d.x - w * 0.5f * static_cast<float>(text->GetHAlign());
        const float y = d.y - h * 0.5f * static_cast<float>(text->GetVAlign());
        b = {x, y, x + w, y + h};
    } else if (!node->GetChildren().empty()) {
        const Box first = NodeBox(node->GetChildren().front());
        b = {d.x + first.left, d.y + first.top, d.x + first.right, d.y + first.bottom};
        AddPictures(b, node, hgeVector(d.x, d.y));
    }
    return b;
}

// Grows `b` by every picture under `node`, whose origin lies at `at`.
void AddPictures(Box& b, const p_engine::NodePtr& node, hgeVector at) {
    for (const p_engine::NodePtr& child : node->GetChildren()) {
        if (std::dynamic_pointer_cast<p_engine::ImageNode>(child)) {
            const Box f = NodeBox(child);
            b = {std::min(b.left, at.x + f.left), std::min(b.top, at.y + f.top), std::max(b.right, at.x + f.right),
                 std::max(b.bottom, at.y + f.bottom)};
        }
        AddPictures(b, child, at + child->GetPosition());
    }
}

// A button as the player sees it: its click area and its face together.
Box ButtonBox(const p_engine::Gui::ButtonPtr& button) {
    const hgeVector p = button->GetPosition();
    Box b{p.x - button->GetWidth() / 2, p.y - button->GetHeight() / 2, p.x + button->GetWidth() / 2,
          p.y + button->GetHeight() / 2};
    AddPictures(b, button->GetNormalGroup(), p + button->GetNormalGroup()->GetPosition());
    return b;
}

using DialogLayout = FrontWindows;

// The two answers of every question stand apart, so a player sees two
// buttons and never clicks the seam between them.
TEST_F(DialogLayout, AnswerButtonsKeepAGap) {
    const struct {
        const char *yes, *no;
    } pairs[] = {{"a10_yes", "a10_no"}, {"a11_newgame_yes", "a11_newgame_no"}, {"a14_yes", "a14_no"},
                 {"a15_yes", "a15_no"}, {"a17_yes", "a17_no"},                 {"a42_yes", "a42_no"}};
    for (const auto& p : pairs) {
        const auto yes = GetButton(p.yes), no = GetButton(p.no);
        ASSERT_TRUE(yes && no) << p.yes;
        EXPECT_TRUE(ButtonBox(yes).Apart(ButtonBox(no), 12)) << p.yes << " " << ButtonBox(yes) << " " << p.no << " "
                                                              << ButtonBox(no);
    }
}

// The castle window's lines (caption and figure) stay inside its frame,
// clear of the rim.
TEST_F(DialogLayout, CastleWindowLinesStayInsideItsFrame) {
    const Box frame = NodeBox(p_engine::GetNode("a34_frame_pic"));
    for (const char* id : {"nt_a34_title", "nt_a34_cur_caption", "nt_a34_need_caption", "nt_a34_manjoy_cur",
                           "nt_a34_manjoy_need"}) {
        const auto text = GetTextNode(id);
        ASSERT_TRUE(text) << id;
        if (text->GetWidth() == 0) text->SetText("1000");  // the figures are written at opening
        EXPECT_TRUE(NodeBox(text).Inside(frame, 24)) << id << " " << NodeBox(text) << " in " << frame;
    }
}

// A help page's picture stands beside its title and text, covering
// neither, and all of it lies on the scroll.
TEST_F(DialogLayout, HelpPagePicturesLeaveTheirTextsFree) {
    const struct {
        const char *prefix, *scroll;
        std::vector<std::string> pages;
    } windows[] = {
        {"a43_", "a43_scroll_pic", {"build", "res", "men", "castle", "status"}},
        {"a44_",
         "a44_scroll_pic",
         {"mode_normal", "mode_med", "mode_bonus", "mode_puzzle", "el_coin", "el_bunch", "el_lightning", "el_bomb",
          "el_time", "el_tile", "el_gem", "el_med", "el_chest", "el_trigger", "el_phoenix", "el_monolith",
          "el_monolithgem", "el_megamonolith", "el_lock", "el_blackchip", "el_stone", "el_door", "hero_zeus",
          "hero_prometheus", "hero_athena", "hero_poseidon", "hero_cyclop", "hero_heracles", "hero_odysseus",
          "hero_aphrodite"}},
    };
    for (const auto& w : windows) {
        const Box scroll = NodeBox(p_engine::GetNode(w.scroll));
        for (const std::string& page : w.pages) {
            const std::string base = std::string(w.prefix) + page;
            const Box title = NodeBox(GetTextNode("nt_" + base + "_title"));
            const Box text = NodeBox(GetTextNode("nt_" + base + "_text"));
            const Box picture = NodeBox(p_engine::GetNode(base + "_pic_1"));
            EXPECT_TRUE(picture.Apart(title, 8)) << base << " " << picture << " " << title;
            EXPECT_TRUE(picture.Apart(text, 8)) << base << " " << picture << " " << text;
            EXPECT_TRUE(picture.Inside(scroll, 20)) << base << " " << picture << " in " << scroll;
        }
    }
}

// The high-score table opens over the main menu: each menu button is
// either wholly under it or wholly clear of it, never cut in half.
TEST_F(DialogLayout, HighScoresCoverMenuButtonsWhollyOrNotAtAll) {
    const p_engine::NodePtr window = p_engine::GetNode("a6_win");
    Box table = NodeBox(p_engine::GetNode("a6_frame"));
    const hgeVector at = window->GetPosition();
    table = {table.left + at.x, table.top + at.y, table.right + at.x, table.bottom + at.y};
    for (const char* id : {"a2_play", "a2_player", "a2_options", "a2_treasures", "a2_heroes", "a2_exit", "a2_view"}) {
        const auto button = GetButton(id);
        ASSERT_TRUE(button) << id;
        const Box b = ButtonBox(button);
        EXPECT_TRUE(b.Inside(table, 0) || b.Apart(table, 0)) << id << " " << b << " under " << table;
    }
}

// Nor does it cut the game's title over the menu: the menu's show effect
// brings every panel to the screen's origin, the title with them.
TEST_F(DialogLayout, HighScoresLeaveTheGamesTitleClear) {
    const p_engine::NodePtr window = p_engine::GetNode("a6_win");
    Box table = NodeBox(p_engine::GetNode("a6_frame"));
    const hgeVector at = window->GetPosition();
    table = {table.left + at.x, table.top + at.y, table.right + at.x, table.bottom + at.y};
    const p_engine::NodePtr logo = p_engine::GetNode("a2_logo");
    Box title = NodeBox(logo);
    const hgeVector home = logo->GetPosition();
    title = {title.left - home.x, title.top - home.y, title.right - home.x, title.bottom - home.y};
    EXPECT_TRUE(title.Apart(table, 0)) << title << " under " << table;
}

// A won task's prize ("+1000 gold") rises beside the task panel, over the
// board's edge, not over the task it pays for or the ones below it.
TEST_F(DialogLayout, TaskPrizeTextRisesBesideTheTaskPanel) {
    const auto prize = GetTextNode("nt_g_int_task_prize");
    ASSERT_TRUE(prize);
    prize->SetText("+1000 gold");
    for (int slot = 1; slot <= 4; ++slot) {
        const hgeVector shown = InterfacePoint("pos_task_slot_show_" + std::to_string(slot));
        const float x = shown.x + InterfacePoint("dpos_task_slot_coins").x;
        EXPECT_LE(x + prize->GetWidth() / 2, shown.x) << "slot " << slot;
        EXPECT_GE(x - prize->GetWidth() / 2, 0.0f) << "slot " << slot;
    }
}

}  // namespace
