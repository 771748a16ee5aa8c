#include "engine/p_gui_edit.h"

#include "engine/p_fnt.h"
#include "engine/p_gui_factory.h"
#include "engine/p_input.h"
#include "engine/p_node_factory.h"
#include "engine/p_text_node.h"

namespace p_engine {
namespace Gui {

namespace {

constexpr char16_t kBackspace = 8;
constexpr char16_t kEnter = 13;

struct Range {
    char16_t first, last;
};

bool InRanges(char16_t c, const Range* ranges, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (c >= ranges[i].first && c <= ranges[i].last) return true;
    return false;
}

// Letters: Latin, Greek, Cyrillic, Armenian, Hebrew, Arabic, kana, CJK and Hangul.
constexpr Range kLetters[] = {
    {u'A', u'Z'}, {u'a', u'z'}, {0x00AA, 0x00AA}, {0x00B5, 0x00B5}, {0x00BA, 0x00BA},
    {0x00C0, 0x00D6}, {0x00D8, 0x00F6}, {0x00F8, 0x024F},
    {0x0370, 0x0373}, {0x0376, 0x0377}, {0x037B, 0x037D}, {0x0386, 0x0386}, {0x0388, 0x03FF},
    {0x0400, 0x0481}, {0x048A, 0x052F}, {0x0531, 0x0556}, {0x0561, 0x0587}, {0x05D0, 0x05EA},
    {0x0620, 0x064A}, {0x1E00, 0x1EFF}, {0x3041, 0x3096}, {0x30A1, 0x30FA}, {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF}, {0xAC00, 0xD7A3},
};

// Punctuation and symbols; the apostrophe and the double quote are left out.
constexpr Range kPunctuation[] = {
    {u'!', u'!'}, {u'#', u'&'}, {u'(', u'/'}, {u':', u'@'}, {u'[', u'`'}, {u'{', u'~'},
    {0x00A1, 0x00A9}, {0x00AB, 0x00B4}, {0x00B6, 0x00B9}, {0x00BB, 0x00BF}, {0x00D7, 0x00D7},
    {0x00F7, 0x00F7}, {0x2010, 0x2027}, {0x2030, 0x205E}, {0x20A0, 0x20BF}, {0x2116, 0x2116},
    {0x2122, 0x2122},
};

constexpr Range kSpaces[] = {
    {u' ', u' '}, {0x00A0, 0x00A0}, {0x2000, 0x200A}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

template <size_t N>
bool In(char16_t c, const Range (&ranges)[N]) {
    return InRanges(c, ranges, N);
}

}  // namespace

bool IsEditCharacter(char16_t c) {
    return In(c, kLetters) || (c >= u'0' && c <= u'9') || In(c, kPunctuation) || In(c, kSpaces);
}

Edit::Edit(const Lua::StackValue& d) : Element(d) {
    maxWidth_ = static_cast<float>(d.GetField("max_width").ToNumber());

    Lua::StackValue background = d.GetField("background");
    background_ = GetNode(SubElementId(background));
    PlaceSubElement(background_, background);

    cursor_ = GetNode(d.GetField("cursor").ToString());

    Lua::StackValue text = d.GetField("text");
    textNode_ = GetNodeAs<TextNode>(SubElementId(text), kNodeText);
    PlaceSubElement(textNode_, text);

    background_->SetZ(-0.1f);
    if (textNode_) textNode_->SetZ(0.0f);
    cursor_->SetZ(0.1f);
    AddChild(background_, true);
    AddChild(textNode_, true);
    AddChild(cursor_, true);
    SetText("");
}

Edit::~Edit() = default;

void Edit::SetText(const std::string& utf8) {
    text_ = Utf8ToUtf16(utf8);
    Refresh();
}

std::string Edit::GetText() const { return Utf16ToUtf8(text_); }

void Edit::Refresh() {
    if (!textNode_) return;
    textNode_->Layout(text_);
    // The text is centred on its position: the cursor goes to its right end.
    const hgeVector at = textNode_->GetPosition();
    cursor_->SetPosition(at.x + textNode_->GetWidth() * 0.5f, at.y, true);
}

void Edit::OnControl() {
    // A copy: a callback may reset the input while the characters are taken.
    const std::u16string typed = GetTypedChars();
    if (typed.empty()) return;
    bool changed = false;
    for (char16_t c : typed) {
        if (KeyFilter filter = keyFilter_) {
            if (!filter(this, GetText(), c)) continue;
        }
        changed = true;
        if (c == kBackspace) {
            if (!text_.empty()) text_.pop_back();
        } else if (c == kEnter) {
            if (EnterCallback enter = onEnter_) {
                enter(this, GetText());
                // The text is handed on: what was typed after Enter in the
                // same frame is no part of it.
                break;
            }
        } else if (textNode_ && textNode_->GetFont() && textNode_->GetFont()->GetSymbol(c) > 0) {
            if (IsEditCharacter(c)) text_.push_back(c);
            // Also when nothing was appended: a text made too wide by SetText
            // shrinks at the next drawable key.
            if (maxWidth_ > 0 && !text_.empty() && textNode_->MeasureLine(text_, 0, true) > maxWidth_)
                text_.pop_back();
        }
    }
    if (changed) Refresh();
}

}  // namespace Gui
}  // namespace p_engine
