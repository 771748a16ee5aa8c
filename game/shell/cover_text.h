// Cover texts: hover captions. One text node is shown at the pointer once it
// has stayed on one of a set of named intersect shapes for that entry's wait,
// with an appear effect and a sound, and leaves with a disappear effect and a
// sound when the pointer leaves the shape. A _COVERTEXT serves one group of
// "covertext.lua" and holds up to 100 entries that its owner adds and removes
// as the things they describe come and go; the caption's layout follows the
// screen half the pointer is in.
#pragma once

#include <memory>
#include <string>

#include "engine/p_lua.h"
#include "engine/p_node.h"

namespace p_engine {
class TextNode;
}

namespace game {

// The state "covertext.lua" runs in, created on first use.
p_engine::Lua::State& CoverTextsState();
// Runs shared_config_dir .. "covertext.lua" into it; once at start, after
// the intersects and before the cover nodes.
void LoadCovertextFile();

// A caption whose disappear effect has not ended this long after it began
// leaving is dropped all the same (an effect may never end by itself).
constexpr int kCoverTextLeaveLimitMs = 2000;

struct _COVERTEXT {
    static constexpr int kMaxEntries = 100;

    struct Entry {
        std::string name;
        int wait = 0;
        std::string intersect;
        std::string text;
    };

    std::string group, intersect_group, sound_app_name, sound_dis_name;
    // Indices 0 .. count - 1 in use, in the order they were added.
    Entry entries[kMaxEntries];
    int count = 0;
    // Follows the pointer; holds the caption while attached.
    p_engine::NodePtr root;
    std::shared_ptr<p_engine::TextNode> text_node;
    // visible: drawn; shown: up and not leaving; ready: the hovered entry's
    // wait has passed (for one frame); attached: the caption is under root.
    bool visible = false, shown = false, ready = false, attached = false;
    // Entry under the pointer in this frame and in the last one, -1 for none.
    int hovered = -1, previous = -1;
    int hover_timer = 0;
    // Milliseconds since the caption began leaving.
    int leave_timer = 0;

    // Reads the group's root node, intersect group and sounds and clears
    // every entry and all state. A missing group is logged at Error and
    // leaves the set empty.
    void Load(const std::string& groupName);
    // Appends the entry covertext[group][name]; an empty name, a full set or
    // an entry without shape or text adds nothing. A missing entry is logged
    // at Error.
    void Add(const std::string& entryName);
    // Removes the first entry of that name; the caption vanishes at once.
    void Remove(const std::string& entryName);
    // Once a frame in the owner's update or control step.
    void Update();
    // Marks the entry as hovered and shows its caption when ready.
    void OnHover(int index);
    // Once a frame in the owner's render step, after its own drawing.
    void Render();
    // The same, the caption moved along the pointer's row as far as it takes
    // to lie between x `left` and `right` (a side panel's captions stay on
    // the panel); one wider than that stays at the pointer.
    void Render(float left, float right);
    // The same within a panel picture (an image node) centred at x
    // `centreX`, `margin` pixels in from its edges.
    void RenderOn(const p_engine::NodePtr& panel, float centreX, float margin);
    // Back to idle at once; the entries stay.
    void Reset();

private:
    // covertext[group] of the cover text state.
    p_engine::Lua::StackValue GroupTable() const;
};

}  // namespace game
