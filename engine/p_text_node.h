// The text node: a string in a bitmap font, wrapped at word boundaries to a
// width, aligned about the node's origin, and drawn one glyph node per
// character so that a text module can move each letter on its own.
#pragma once

#include <string>
#include <vector>

#include "engine/p_distortion.h"
#include "engine/p_fnt.h"
#include "engine/p_node.h"

namespace p_engine {

class TextNode : public Node, public TextModuleTarget {
public:
    TextNode() = default;
    // The copy owns copies of the glyph nodes and of the module.
    TextNode(const TextNode& other);
    ~TextNode() override;

    NodePtr Clone() const override;
    // Keys `font`, `h_al`, `v_al`, `max_width`, `vivid_letters`, `text`,
    // `algorithm`.
    void Load(const Lua::StackValue& descriptor) override;
    // Advances the module, then the glyphs.
    void OnUpdate() override;
    // Draws the glyphs in text order.
    void OnRender() override;

    // UTF-8 text, converted and laid out.
    void SetText(const std::string& utf8);
    // Stores the text, wraps it when a wrap width is set, rebuilds the glyphs.
    void Layout(const std::u16string& text);

    // Width of the widest laid-out line and height of all lines, in pixels.
    float GetWidth() const { return width_; }
    float GetHeight() const { return height_; }
    // UTF-16 units of the laid-out text (inserted line breaks included).
    int GetLength() const { return static_cast<int>(text_.size()); }
    const std::u16string& GetText() const { return text_; }
    const FontPtr& GetFont() const { return font_; }
    // Width of the line that begins at `start`, up to a line feed or the
    // end; its trailing white space counts, its leading white space only
    // when keepLeadingSpace.
    float MeasureLine(const std::u16string& text, int start, bool keepLeadingSpace) const;

    int GetGlyphCount() const override { return static_cast<int>(glyphs_.size()); }
    // Local data of the image of glyph `index`; an index outside is ignored.
    void SetGlyphData(int index, const NodeData& data) override;
    // Glyph containers in text order; each holds its image as child 0.
    const std::vector<NodePtr>& GetGlyphs() const { return glyphs_; }

    // Settings for texts built from code; they take effect at the next
    // SetText or Layout.
    void SetFont(const FontPtr& font) { font_ = font; }
    void SetAlign(int hAlign, int vAlign) {
        hAlign_ = hAlign;
        vAlign_ = vAlign;
    }
    int GetHAlign() const { return hAlign_; }
    int GetVAlign() const { return vAlign_; }
    void SetMaxWidth(float maxWidth) { maxWidth_ = maxWidth; }
    float GetMaxWidth() const { return maxWidth_; }
    void SetVividLetters(bool vivid) { vividLetters_ = vivid; }
    bool GetVividLetters() const { return vividLetters_; }
    void SetTextModule(const TextModulePtr& module) { module_ = module; }
    const TextModulePtr& GetTextModule() const { return module_; }

private:
    void BuildGlyphs();

    std::u16string text_;
    FontPtr font_;
    float maxWidth_ = 0;
    int vAlign_ = 0;
    int hAlign_ = 0;
    float width_ = 0;
    float height_ = 0;
    bool vividLetters_ = false;
    std::vector<NodePtr> glyphs_;
    TextModulePtr module_;
};

// Creator of node type 4: a new, empty text node.
NodePtr CreateTextNode();
// Enters CreateTextNode into the node factory under type 4; false when the
// type was already registered.
bool RegisterTextNodeType();

}  // namespace p_engine
