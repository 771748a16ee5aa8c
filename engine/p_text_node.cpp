/*
 * Layout wraps the text into a string with inserted line breaks. BuildGlyphs then turns each
 * drawable character into a plain container node that holds the font's glyph image as child 0. The
 * containers only point back to this node as their parent, and the node updates and renders them
 * itself after running the text module. Font, wrap width and alignment must be set before SetText
 * or Layout, because both the wrap and the glyph positions are fixed then.
 */
#include "engine/p_text_node.h"

#include "engine/p_core.h"
#include "engine/p_image_node.h"
#include "engine/p_node_factory.h"
#include "engine/p_node_pool.h"

namespace p_engine {
namespace {

// The characters that separate words: the Unicode white space.
bool IsWhiteSpace(char16_t c) {
    // This set includes the line feed, which Layout first treats as a word break and then as a
    // paragraph end.
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

std::u16string WithoutLeadingSpace(const std::u16string& s) {
    size_t i = 0;
    while (i < s.size() && IsWhiteSpace(s[i])) ++i;
    return s.substr(i);
}

}  // namespace

TextNode::TextNode(const TextNode& other)
    : Node(other),
      text_(other.text_),
      font_(other.font_),
      maxWidth_(other.maxWidth_),
      vAlign_(other.vAlign_),
      hAlign_(other.hAlign_),
      width_(other.width_),
      height_(other.height_),
      vividLetters_(other.vividLetters_) {
    glyphs_.reserve(other.glyphs_.size());
    for (const NodePtr& glyph : other.glyphs_) {
        // Each copied container is re-parented to the new node so that it does not point back at
        // the original.
        NodePtr copy = glyph->Duplicate(true);
        copy->SetParent(this);
        glyphs_.push_back(copy);
    }
    if (other.module_) module_ = other.module_->Clone();
}

TextNode::~TextNode() {
    // Someone may still hold a glyph; it must not point back at us.
    for (const NodePtr& glyph : glyphs_)
        if (glyph->GetParent() == this) glyph->SetParent(nullptr);
}

NodePtr TextNode::Clone() const { return MakePooled<TextNode>(*this); }

void TextNode::Load(const Lua::StackValue& descriptor) {
    font_ = p_engine::GetFont(descriptor.GetField("font").ToString(), true);
    hAlign_ = descriptor.GetField("h_al").ToInt();
    vAlign_ = descriptor.GetField("v_al").ToInt();
    maxWidth_ = static_cast<float>(descriptor.GetField("max_width").ToNumber());
    vividLetters_ = descriptor.GetField("vivid_letters").ToBool();
    SetText(descriptor.GetField("text").ToString());
    Lua::StackValue algorithm = descriptor.GetField("algorithm");
    if (algorithm.IsTable()) module_ = CreateTextModule(algorithm);
}

void TextNode::OnUpdate() {
    if (module_) module_->Update(this, GetFrameDelta());
    for (size_t i = 0; i < glyphs_.size(); ++i) {
        // The local copy of the pointer keeps the glyph alive through its Update even if the
        // vector is rebuilt meanwhile, and the size is read again at each step.
        NodePtr glyph = glyphs_[i];
        glyph->Update(true);
    }
}

void TextNode::OnRender() {
    for (const NodePtr& glyph : glyphs_) {
        // The transform is refreshed before each glyph draws.
        glyph->UpdateTransform(true);
        glyph->Render(true);
    }
}

void TextNode::SetText(const std::string& utf8) { Layout(Utf8ToUtf16(utf8)); }

float TextNode::MeasureLine(const std::u16string& text, int start, bool keepLeadingSpace) const {
    // With no font or a negative start the width is 0; otherwise it is the sum of the font's
    // advances.
    if (!font_ || start < 0) return 0;
    size_t i = static_cast<size_t>(start);
    if (!keepLeadingSpace)
        while (i < text.size() && IsWhiteSpace(text[i])) ++i;
    float sum = 0;
    for (; i < text.size() && text[i] != u'\n'; ++i) sum += static_cast<float>(font_->GetAdvance(text[i]));
    return sum;
}

void TextNode::Layout(const std::u16string& text) {
    // Layout may be called with text_ itself, which then needs no copy.
    if (&text != &text_) text_ = text;
    // Without a font nothing can be measured: the text stays as it is.
    if (maxWidth_ > 0 && font_) {
        std::u16string line, word, result;
        // The line is measured without its leading white space, the word with all of it.
        auto overflows = [&] { return MeasureLine(line, 0, false) + MeasureLine(word, 0, true) > maxWidth_; };
        // The paragraph's last line, then its last word, on a line of its own
        // when it overflows. A word alone on a paragraph's last line takes
        // the line's last word along when both fit and the line keeps one.
        auto endParagraph = [&] {
            const bool over = overflows();
            const std::u16string kept = WithoutLeadingSpace(line);
            // With 10-pixel characters and width 50, "a bb cc" ends with line "a bb " and word
            // "cc" overflowing; "bb " and "cc" fit together, so the result is "a \nbb cc". The
            // test start > 0 keeps a line from being moved whole.
            if (over && !word.empty()) {
                size_t end = kept.size();
                while (end > 0 && IsWhiteSpace(kept[end - 1])) --end;
                size_t start = end;
                while (start > 0 && !IsWhiteSpace(kept[start - 1])) --start;
                const std::u16string moved = kept.substr(start);
                if (start > 0 && end > start &&
                    MeasureLine(moved, 0, true) + MeasureLine(word, 0, true) <= maxWidth_) {
                    result += kept.substr(0, start);
                    result += u'\n';
                    result += moved;
                    result += word;
                    return;
                }
            }
            result += kept;
            if (over) result += u'\n';
            result += word;
        };
        // Non-space characters gather into a word. At each white space the word joins the line if
        // both fit; otherwise the line goes to the result and the word starts a new line. With
        // 10-pixel characters and width 50, "aaa bbb ccc" becomes "aaa \nbbb \nccc", and trailing
        // spaces stay on their lines.
        for (char16_t c : text_) {
            if (!IsWhiteSpace(c)) {
                word += c;
                continue;
            }
            const bool over = overflows();
            if (c == u'\n') {
                endParagraph();
                result += u'\n';
                line.clear();
            } else if (!over) {
                line += word;
                line += c;
            } else {
                result += WithoutLeadingSpace(line);
                // No break is added while the result is empty, so an overflowing first word does
                // not open with an empty line.
                if (!result.empty()) result += u'\n';
                line = word;
                line += c;
            }
            word.clear();
        }
        endParagraph();
        // The wrapped text replaces the stored text, so GetText, GetLength and the glyph indices
        // include the inserted breaks.
        text_ = result;
    }
    BuildGlyphs();
}

void TextNode::BuildGlyphs() {
    for (const NodePtr& glyph : glyphs_)
        if (glyph->GetParent() == this) glyph->SetParent(nullptr);
    glyphs_.clear();
    // Without a font no glyphs are made, and width and height keep their last values.
    if (!font_) return;

    const Font& font = *font_;
    int lines = 1;
    for (char16_t c : text_)
        if (c == u'\n') ++lines;
    const int fh = font.GetLineHeight();
    const int dh = font.GetLineSpacing();
    // Wide: a text may hold any number of lines.
    const long long height = static_cast<long long>(lines) * fh + static_cast<long long>(lines - 1) * dh;
    height_ = static_cast<float>(height);

    int line = 0;
    float penX = 0;
    float z = 0;
    // Each line's own width, leading space included, drives its horizontal alignment, and the
    // widest becomes width_.
    float lineWidth = MeasureLine(text_, 0, true);
    float widest = lineWidth;
    for (size_t i = 0; i < text_.size(); ++i) {
        const char16_t c = text_[i];
        if (c == u'\n') {
            lineWidth = MeasureLine(text_, static_cast<int>(i + 1), true);
            if (lineWidth > widest) widest = lineWidth;
            ++line;
            penX = 0;
            continue;
        }
        const int g = font.GetSymbol(c);
        // A character the font maps to symbol 0 makes no glyph but still moves the pen by the
        // space width.
        if (g == 0) {
            penX += static_cast<float>(font.GetSpaceWidth());
            continue;
        }
        NodePtr container = CreatePlainNode();
        std::shared_ptr<ImageNode> image = font_->CreateGlyphImage(c);
        container->SetLayer(GetLayer(), false);
        // The symbol's shift moves the pen back before the glyph is placed; afterwards the pen
        // advances by the symbol's width.
        penX -= static_cast<float>(font.GetSymbolShift(g));
        image->SetPixelSnap(vividLetters_);
        const int h2 = static_cast<int>(image->GetSprite().GetHeight()) / 2;
        const float w = static_cast<float>(font.GetSymbolWidth(g));
        // With the hot spot at (w, h2) and the container placed at (x + w, y + h2), the image's
        // left edge sits at x and its top at y.
        image->GetSprite().SetHotSpot(w, static_cast<float>(h2));

        const float y0 = static_cast<float>(line * (fh + dh));
        float x = 0, y = 0;
        // A centred line starts half its width left of the origin, and a right-aligned line ends
        // at the origin.
        switch (hAlign_) {
            case 0: x = penX; break;
            case 1: x = penX - lineWidth * 0.5f; break;
            case 2: x = penX - lineWidth; break;
            default: break;
        }
        switch (vAlign_) {
            case 0: y = y0; break;
            // height_ is computed before the loop because vertical alignment moves the whole
            // block: centred text 68 pixels high starts at -34.
            case 1: y = y0 - height_ * 0.5f; break;
            case 2: y = y0 - height_; break;
            default: break;
        }
        container->SetPosition(x + w, y + static_cast<float>(h2), false);
        container->SetZ(z);
        // Each glyph gets a slightly higher depth than the one before it, in text order.
        z += 0.001f;
        penX += w;
        container->AddChild(image, false);
        container->SetParent(this);
        glyphs_.push_back(container);
    }
    width_ = widest;
}

void TextNode::SetGlyphData(int index, const NodeData& data) {
    if (index < 0 || index >= GetGlyphCount()) return;
    // Child 0 is the image added in BuildGlyphs; the container keeps its laid-out position.
    glyphs_[static_cast<size_t>(index)]->GetChild(0)->SetLocalData(data);
}

NodePtr CreateTextNode() { return MakePooled<TextNode>(); }

bool RegisterTextNodeType() { return RegisterNodeType(kNodeText, CreateTextNode); }

}  // namespace p_engine
