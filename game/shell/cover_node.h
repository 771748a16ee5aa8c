// Cover nodes: the game's hover pop-ups. A small window of scene nodes opens
// next to the pointer once it has rested on a named intersect shape for a
// configured time, follows the pointer while it stays there, and leaves with
// a disappear effect when the pointer goes. Each node has four layouts of its
// window, one per screen quarter, and takes the one of the quarter where the
// pointer is when it opens. Everything comes from "covernode.lua"; a manager
// holds up to 50 nodes and lets one of them be open at a time, earlier slots
// taking precedence.
#pragma once

#include <string>

#include "engine/p_lua.h"
#include "engine/p_node.h"
#include "engine/p_vector.h"

namespace game {

// The state "covernode.lua" runs in, created on first use.
p_engine::Lua::State& CoverNodesState();
// Runs shared_config_dir .. "covernode.lua" into it; once at start, after
// the intersects and the cover texts.
void LoadCovernodesFile();

// Window layouts in the order of their keys.
enum CoverQuarter { kLeftUp = 0, kRightUp = 1, kRightDown = 2, kLeftDown = 3 };
// The quarter of a point against the centre of the configured screen; a
// point on a centre line belongs to the right or the lower half.
int CoverQuarterAt(float x, float y);

// A window whose disappear effect has not ended this long after it began
// closing is dropped all the same (an effect may never end by itself).
constexpr int kCoverCloseLimitMs = 2000;

struct _COVERNODE {
    std::string group, name;
    std::string intersect_group, intersect;
    int ttime = 0;
    std::string win, node_id, fx_app, fx_dis, sound_app_name, sound_dis_name;
    std::string window_ids[4];
    hgeVector hotspots[4];
    // root follows the pointer, holder carries the effects, window is the
    // current quarter's layout holding content and extra.
    p_engine::NodePtr root, holder, window, content, extra;
    bool open = false, enabled = false, pending = false, visible = false;
    int hover_timer = 0;
    // Milliseconds since the window began closing.
    int closing_timer = 0;
    bool anchored = false;
    float anchor_x = 0, anchor_y = 0;

    // Reads covernodes[group][name] (entry keys falling back to the group's
    // `default_` keys) and its window set, builds the tree and leaves the
    // node enabled and closed. Missing tables are logged at Error and leave
    // the node unloaded and disabled.
    void Load(const std::string& groupName, const std::string& nodeName);
    // Once a frame: hover test and timing; true when the mouse is on the shape.
    bool Update();
    // Once a frame in the owner's render step, after its own drawing.
    void Render();
    // Opening picks the quarter, starts the appear effect and sound; closing
    // starts the disappear effect and sound.
    void SetOpen(bool openNow);
    // Replaces extra by a deep copy of the node; it goes with every window.
    void SetContent(const p_engine::NodePtr& node);
    void SetIntersect(const std::string& shape) { intersect = shape; }
    // Back to idle at once: the window vanishes without effect or sound.
    void Reset();

    bool IsLoaded() const { return root != nullptr; }

private:
    void Close();
};

struct _COVERNODE_MANAGER {
    static constexpr int kSlots = 50;

    _COVERNODE nodes[kSlots];
    bool used[kSlots] = {};

    // Frees every slot, then adds the pairs {group, name} of
    // managers[managerName], at most kSlots of them. A missing list is
    // logged at Error and leaves the manager empty.
    void LoadGroup(const std::string& managerName);
    // Loads the node into the lowest free slot; ignored when all are used.
    void Add(const std::string& group, const std::string& name);
    // Once a frame: open nodes first, then closed ones before the last open
    // one, until one of them finds the mouse; that one closes the others.
    void Update();
    void Render();
    void Reset();
    void SetAllOpen(bool open);
    // Disabling also drops the node to idle at once.
    void SetEnabled(bool enabled);
    // The operations on one node act on the first used slot loaded with that
    // group and name, and do nothing when there is none.
    void SetNodeEnabled(const std::string& group, const std::string& name, bool enabled);
    void SetNodeIntersect(const std::string& group, const std::string& name, const std::string& intersect);
    // Tests the node's shape moved to (x, y) from now on.
    void SetNodeIntersectPos(const std::string& group, const std::string& name, float x, float y);
    void SetNodeContent(const std::string& group, const std::string& name, const p_engine::NodePtr& node);
    // The slot 0..49, or -1.
    int IndexOf(const std::string& group, const std::string& name) const;

private:
    _COVERNODE* Find(const std::string& group, const std::string& name);
};

}  // namespace game
