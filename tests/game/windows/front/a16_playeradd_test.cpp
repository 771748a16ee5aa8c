#include "game/windows/front/a16_playeradd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/p_fnt.h"
#include "engine/p_gui_edit.h"
#include "game/shell/typed_lookups.h"
#include "game/windows/front/a17_playerdelete.h"
#include "game/windows/front/a9_playerselect.h"
#include "tests/game/windows/front/front_fixture.h"

using namespace game;

namespace {

class A16PlayerAdd : public FrontWindows {
protected:
    static p_engine::Gui::EditPtr Edit() {
        return GetMenuChild<p_engine::Gui::Edit>(_A16_PLAYERADD::Frame().gui, "a16_name");
    }
    // Window 16 over player select with a typed name, confirmed (or
    // cancelled) and run to its end.
    void Name(int mode, const std::string& typed, bool cancel = false) {
        _A16_PLAYERADD::Open(mode);
        ASSERT_TRUE(Edit());
        Edit()->SetText(typed);
        _A16_PLAYERADD::Close(cancel);
        Settle(_A16_PLAYERADD::Frame());
        _A16_PLAYERADD::Update();
    }
    void OpenSelect() {
        _A9_PLAYERSELECT::Open(false);
        Settle(_A9_PLAYERSELECT::Frame());
        _A9_PLAYERSELECT::Update();
    }
};

TEST_F(A16PlayerAdd, NamesAcceptedAndRefused) {
    const struct {
        const char* typed;
        bool cancel;
        bool added;
    } cases[] = {
        {"Ann", false, false},  // taken
        {"ann", false, true},   // another case is another name
        {" Ann ", false, true}, // the spaces are kept
        {"  ", false, false},   // spaces only
        {"", false, false},
        {"\tAnn", false, true}, // other white space counts as text
        {"Bob", true, false},   // cancelled
    };
    for (const auto& c : cases) {
        Reset();
        AddLivePlayer("Ann");
        OpenSelect();
        Name(_A16_PLAYERADD::kAdd, c.typed, c.cancel);
        const _PROFILE_LIST& list = ProfileList();
        EXPECT_EQ(c.added, list.is_live[1]) << "[" << c.typed << "]";
        if (c.added) {
            EXPECT_EQ(c.typed, list.name[1]);
        }
        EXPECT_FALSE(_A9_PLAYERSELECT::Frame().popup) << "player select takes input again";
    }
}

TEST_F(A16PlayerAdd, RenameKeepsTheFileAndRefusesAnotherPlayersName) {
    AddLivePlayer("Ann");
    AddLivePlayer("Bob");
    OpenSelect();
    Name(_A16_PLAYERADD::kRename, "Ann");
    EXPECT_EQ("Bob", ProfileList().name[1]) << "another player's name";
    Name(_A16_PLAYERADD::kRename, "Bob");
    EXPECT_EQ("Bob", ProfileList().name[1]) << "the unchanged name is accepted";
    Name(_A16_PLAYERADD::kRename, "Robert");
    EXPECT_EQ("Robert", ProfileList().name[1]);
    EXPECT_EQ(1, ProfileList().slot[1]);
    EXPECT_EQ("Robert", _A9_PLAYERSELECT::SlotText(1)) << "the slots show the new name";
}

TEST_F(A16PlayerAdd, TheLastUinIsFollowedByZero) {
    ProfileList().next_uin = 9999;
    OpenSelect();  // no player: the add window opens at once
    ASSERT_TRUE(IsWindowOpen(16));
    Edit()->SetText("Ann");
    _A16_PLAYERADD::OnOk();
    Settle(_A16_PLAYERADD::Frame());
    _A16_PLAYERADD::Update();
    EXPECT_EQ(9999, Profile().uin);
    EXPECT_EQ(0, ProfileList().next_uin);
    EXPECT_TRUE(_A9_PLAYERSELECT::Frame().closing) << "an added player closes player select";
}

TEST_F(A16PlayerAdd, DeletedPlayersFileNumberIsReused) {
    OpenSelect();
    Name(_A16_PLAYERADD::kAdd, "Ann");
    OpenSelect();
    Name(_A16_PLAYERADD::kAdd, "Bob");
    ASSERT_EQ(1, ProfileList().slot[1]);
    OpenSelect();
    _A9_PLAYERSELECT::OnSlot(0);
    _A17_PLAYERDELETE::Open();
    _A17_PLAYERDELETE::OnYes();
    EXPECT_EQ("Bob", ProfileList().name[0]) << "the later players move down";
    EXPECT_EQ("Bob", _A9_PLAYERSELECT::SlotText(0)) << "refreshed while the window vanishes";
    Settle(_A17_PLAYERDELETE::Frame());
    _A17_PLAYERDELETE::Update();
    Name(_A16_PLAYERADD::kAdd, "Cleo");
    EXPECT_EQ("Cleo", ProfileList().name[1]);
    EXPECT_EQ(0, ProfileList().slot[1]) << "Ann's file number is free again";
}

// The first key typed over the default name empties the edit; later keys
// and an edited name are left alone.
TEST_F(A16PlayerAdd, FirstKeyEmptiesTheDefaultName) {
    AddLivePlayer("Ann");
    OpenSelect();
    _A16_PLAYERADD::Open(_A16_PLAYERADD::kAdd);
    const std::string preset = _A16_PLAYERADD::EditText();
    ASSERT_FALSE(preset.empty());
    _A16_PLAYERADD::OnKey(preset, 13);
    EXPECT_EQ(preset, _A16_PLAYERADD::EditText()) << "Enter is not a first key";
    _A16_PLAYERADD::OnKey(preset, 8);
    EXPECT_EQ("", _A16_PLAYERADD::EditText()) << "Backspace counts";
    Edit()->SetText(preset);
    _A16_PLAYERADD::OnKey(preset, 'x');
    EXPECT_EQ(preset, _A16_PLAYERADD::EditText()) << "only the first key";
}

// A letter typed over the default name takes its place, also one whose low
// byte is Enter's (U+010D, which the font cannot draw, and U+040D); the
// window stays open.
TEST_F(A16PlayerAdd, ALetterTypedOverTheDefaultNameReplacesIt) {
    const struct {
        const char* typed;
        const char* text;
    } cases[] = {{"č", ""}, {"Ѝ", "Ѝ"}, {"a", "a"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Reset();
        AddLivePlayer("Ann");
        OpenSelect();
        _A16_PLAYERADD::Open(_A16_PLAYERADD::kAdd);
        Settle(_A16_PLAYERADD::Frame());
        ASSERT_TRUE(Edit());
        ASSERT_NE("", _A16_PLAYERADD::EditText());
        gfx->TypeChar(p_engine::Utf8ToUtf16(c.typed)[0]);
        p_engine::UpdateInput();
        Edit()->Control();
        EXPECT_EQ(c.text, _A16_PLAYERADD::EditText());
        EXPECT_TRUE(IsWindowOpen(16));
        EXPECT_FALSE(_A16_PLAYERADD::Frame().closing);
    }
}

// A name longer than the list's field is cut at a character boundary, and
// names with the characters of Lua's own syntax come back from the file.
TEST_F(A16PlayerAdd, LongAndAwkwardNamesSurviveThePlayerList) {
    std::string longName;
    for (int i = 0; i < 150; ++i) longName += "ж";
    const std::string names[] = {longName, "back\\slash", "say \"hi\"", "a]]b", "Борис"};
    for (const std::string& name : names) {
        OpenSelect();
        Name(_A16_PLAYERADD::kAdd, name);
    }
    _PROFILE_LIST& list = ProfileList();
    EXPECT_EQ(198u, list.name[0].size()) << "99 two-byte characters fit in 199 bytes";
    EXPECT_EQ(longName.substr(0, 198), list.name[0]);
    ASSERT_TRUE(list.Save());
    _PROFILE_LIST before = list;
    list.Reset();
    list.Load();
    for (int k = 0; k < 5; ++k) EXPECT_EQ(before.name[k], list.name[k]) << k;
}

// A quick typist on a slow frame: two or all six letters of a name fall
// into one frame, and every one of them reaches the name.
TEST_F(A16PlayerAdd, NameTypedQuicklyKeepsEveryLetter) {
    const std::u16string name = u"Newbie";
    for (size_t perFrame : {size_t(1), size_t(2), size_t(6)}) {
        Reset();
        AddLivePlayer("Ann");
        OpenSelect();
        _A16_PLAYERADD::Open(_A16_PLAYERADD::kAdd);
        Settle(_A16_PLAYERADD::Frame());
        _A16_PLAYERADD::Update();
        for (size_t i = 0; i < name.size(); i += perFrame) {
            for (size_t j = i; j < std::min(name.size(), i + perFrame); ++j) gfx->TypeChar(name[j]);
            NextFrame();
            _A16_PLAYERADD::Control();
        }
        EXPECT_EQ("Newbie", _A16_PLAYERADD::EditText()) << perFrame << " a frame";
        gfx->SetKey(platform::kKeyEnter, true);
        NextFrame();
        _A16_PLAYERADD::Control();
        gfx->SetKey(platform::kKeyEnter, false);
        NextFrame();
        Settle(_A16_PLAYERADD::Frame());
        _A16_PLAYERADD::Update();
        EXPECT_TRUE(IsWindowClosed(16)) << perFrame << " a frame";
        EXPECT_TRUE(ProfileList().is_live[1]) << perFrame << " a frame";
        EXPECT_EQ("Newbie", ProfileList().name[1]) << perFrame << " a frame";
    }
}

}  // namespace
