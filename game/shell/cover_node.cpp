/*
 * Runs hover pop-ups configured in their own Lua state, which is loaded from covernode.lua. Each
 * node reads its entry, with fallbacks to the group's default_ keys, and builds a tree of root,
 * holder, window, then content and extra. Update counts hover time over the node's intersect area
 * and opens the node after ttime milliseconds. Opening picks the window graphic for the mouse's
 * screen quarter, and the root then follows the mouse. Closing plays the disappear effect and
 * keeps drawing until that effect ends or a time limit passes. The manager keeps nodes in fixed
 * slots, loads named lists and closes the other open nodes when a new one is hovered.
 */
#include "game/shell/cover_node.h"

#include "engine/p_core.h"
#include "engine/p_data_readers.h"
#include "engine/p_input.h"
#include "engine/p_log.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "game/shell/intersects.h"

namespace game {

using p_engine::Lua::StackValue;
using p_engine::NodePtr;

namespace {

constexpr const char* kSource = "cover_node";
// The keys are read in this order into window_ids and hotspots, at indices 0 to 3.
constexpr const char* kQuarterKeys[4] = {"left_up", "right_up", "right_down", "left_down"};
// The sound manager takes a negative fade as its default.
constexpr int kDefaultFade = -1000;

// Disabling also clears open, pending and visible, so the node stops drawing at once, with no
// disappear effect or sound. Enabling sets only the flag.
void SetEnabledNode(_COVERNODE& node, bool enabled) {
    node.enabled = enabled;
    if (enabled) return;
    node.open = false;
    node.pending = false;
    node.visible = false;
}

}  // namespace

p_engine::Lua::State& CoverNodesState() {
    // This function-local static is one state for the whole process, made on first use. Load and
    // LoadGroup look up their tables in it, so LoadCovernodesFile has to have run before them.
    static p_engine::Lua::State state;
    return state;
}

void LoadCovernodesFile() { CoverNodesState().DoFile(SharedConfigFile("covernode.lua")); }

// Splits the screen at its centre using integer halving, so a width of 1023 splits at 511. A point
// exactly on the centre counts as right or down.
int CoverQuarterAt(float x, float y) {
    const float cx = static_cast<float>(p_engine::Settings().screenWidth / 2);
    const float cy = static_cast<float>(p_engine::Settings().screenHeight / 2);
    if (y < cy) return x < cx ? kLeftUp : kRightUp;
    return x < cx ? kLeftDown : kRightDown;
}

// ---- _COVERNODE

void _COVERNODE::Load(const std::string& groupName, const std::string& nodeName) {
    group = groupName;
    name = nodeName;
    open = pending = visible = false;
    try {
        p_engine::Lua::State& lua = CoverNodesState();
        StackValue groupTable = lua.GetGlobal("covernodes").GetField(group);
        StackValue entry = groupTable.GetField(name);
        // An entry key, else the group's default_ key.
        auto pick = [&](const std::string& key) {
            StackValue v = entry.GetField(key);
            if (!v.IsNil()) return v;
            return groupTable.GetField("default_" + key);
        };
        ttime = pick("ttime").ToInt();
        win = pick("win").ToString();
        intersect_group = pick("intersect_group").ToString();
        fx_app = pick("fx_app").ToString();
        fx_dis = pick("fx_dis").ToString();
        sound_app_name = groupTable.GetField("sound_app_name").ToString();
        sound_dis_name = groupTable.GetField("sound_dis_name").ToString();
        intersect = entry.GetField("intersect").ToString();
        node_id = entry.GetField("node").ToString();

        StackValue windowSet = lua.GetGlobal("windows").GetField(win);
        StackValue ids = windowSet.GetField("node");
        StackValue spots = windowSet.GetField("hotspot");
        for (int q = 0; q < 4; ++q) window_ids[q] = ids.GetField(kQuarterKeys[q]).ToString();
        for (int q = 0; q < 4; ++q) p_engine::ReadPoint(spots.GetField(kQuarterKeys[q]), hotspots[q]);
    } catch (const p_engine::Lua::Error& e) {
        P_LOG(p_engine::LOG_ERROR, kSource,
              boost::format("cover node [%1%].[%2%] can't be loaded: %3%") % group % name % e.what());
        root = holder = window = content = extra = nullptr;
        enabled = false;
        return;
    }

    // root and holder are imageless nodes: the holder carries the appear and disappear effects,
    // and Render moves the root to the mouse.
    root = p_engine::GetNode("noimage");
    holder = p_engine::GetNode("noimage");
    // The node starts with the left-up window, and SetOpen swaps in the window for the mouse's
    // quarter.
    window = p_engine::GetNode(window_ids[kLeftUp]);
    content = p_engine::GetNode(node_id);
    extra = p_engine::GetNode("noimage");
    window->AddChild(content, true);
    window->AddChild(extra, true);
    holder->AddChild(window, true);
    root->AddChild(holder, true);
    hover_timer = 0;
    closing_timer = 0;
    anchored = false;
    enabled = true;
}

bool _COVERNODE::Update() {
    if (!enabled || !IsLoaded()) return false;
    const bool hit = anchored ? MouseInIntersectF(intersect_group, intersect, anchor_x, anchor_y)
                              : MouseInIntersect(intersect_group, intersect, kNoAnchor, kNoAnchor);
    if (hit) {
        // The hover timer starts only at the beginning of a hover. A node that is already open or
        // pending keeps its state.
        if (!open && !pending) {
            pending = true;
            hover_timer = 0;
        }
    } else {
        // Leaving the area closes an open node and cancels a pending one, so the hover has to last
        // ttime milliseconds without a break.
        if (open) Close();
        pending = false;
    }
    const int frameMs = p_engine::GetFrameDeltaMs();
    // While the node is closing, visible stays true so Render can draw the disappear effect. The
    // node is hidden once the holder's FX is missing or finished, or closing_timer reaches
    // kCoverCloseLimitMs.
    if (visible && !open) {
        closing_timer += frameMs;
        const p_engine::FxPtr& fx = holder->GetFx();
        if (!fx || fx->IsFinished() || closing_timer >= kCoverCloseLimitMs) {
            pending = false;
            open = false;
            visible = false;
        }
    }
    if (pending) {
        hover_timer += frameMs;
        // The test is strictly greater. With a ttime of 300 and 16 ms frames, the node opens on
        // the 19th frame of the hover, since 304 > 300 and 288 is not.
        if (hover_timer > ttime) SetOpen(true);
    }
    return hit;
}

void _COVERNODE::Close() {
    holder->StartFx(fx_dis);
    open = false;
    pending = false;
    // closing_timer restarts so that each fade-out gets the full time limit. visible is left set
    // so the fade is still drawn.
    closing_timer = 0;
    p_engine::PlaySound(sound_dis_name, kDefaultFade);
}

void _COVERNODE::SetOpen(bool openNow) {
    if (!IsLoaded()) return;
    if (!openNow) {
        if (open) Close();
        return;
    }
    // Opening a node that is already open does nothing, so the sound does not repeat.
    if (open) return;
    pending = false;
    open = true;
    visible = true;
    const hgeVector mouse = p_engine::GetMousePos();
    // The window and its two children are taken apart here and reattached to the window of the
    // mouse's quarter, so content and extra carry over.
    holder->RemoveChild(window, false);
    window->RemoveChild(content, false);
    window->RemoveChild(extra, false);
    const int q = CoverQuarterAt(mouse.x, mouse.y);
    window = p_engine::GetNode(window_ids[q]);
    window->SetPosition(hotspots[q].x, hotspots[q].y, true);
    window->AddChild(content, true);
    window->AddChild(extra, true);
    holder->AddChild(window, true);
    holder->StartFx(fx_app);
    p_engine::PlaySound(sound_app_name, kDefaultFade);
}

void _COVERNODE::Render() {
    if (!enabled || !visible || !IsLoaded()) return;
    // Only an open node follows the mouse. A closing node stays where it was when it closed.
    if (open) {
        const hgeVector mouse = p_engine::GetMousePos();
        root->SetPosition(mouse.x, mouse.y, true);
    }
    p_engine::UpdateAndRenderNode(root);
}

void _COVERNODE::SetContent(const NodePtr& node) {
    if (!IsLoaded() || !node) return;
    window->RemoveChild(extra, false);
    // A duplicate of the given node is attached in place of the previous extra.
    extra = node->Duplicate(true);
    window->AddChild(extra, true);
}

// Unlike Close, this clears the state with no effect or sound, and it leaves the timers and
// enabled as they are.
void _COVERNODE::Reset() {
    open = false;
    visible = false;
    pending = false;
}

// ---- _COVERNODE_MANAGER

void _COVERNODE_MANAGER::LoadGroup(const std::string& managerName) {
    // All slots are freed first. The nodes themselves are not cleared; Add reloads them one by
    // one.
    for (bool& u : used) u = false;
    try {
        StackValue list = CoverNodesState().GetGlobal("managers").GetField(managerName);
        // A list that is missing or not a table is logged the same way as a Lua error.
        if (!list.IsTable()) throw p_engine::Lua::Error("no list of that name");
        for (int i = 1; i <= kSlots; ++i) {
            StackValue pair = list.GetIndex(i);
            // Each element is a {group, name} pair. The list ends at its first element that is not
            // a table, or after kSlots entries.
            if (!pair.IsTable()) break;
            Add(pair.GetIndex(1).ToString(), pair.GetIndex(2).ToString());
        }
    } catch (const p_engine::Lua::Error& e) {
        P_LOG(p_engine::LOG_ERROR, kSource,
              boost::format("cover node manager [%1%] can't be loaded: %2%") % managerName % e.what());
    }
}

// Add takes the lowest free slot and does nothing when all slots are full. The slot is marked used
// even when Load fails, and the node then stays disabled.
void _COVERNODE_MANAGER::Add(const std::string& group, const std::string& name) {
    for (int i = 0; i < kSlots; ++i) {
        if (used[i]) continue;
        nodes[i].Load(group, name);
        used[i] = true;
        return;
    }
}

void _COVERNODE_MANAGER::Update() {
    // With no open node, the second loop is bounded only by kSlots and last. When nodes are open,
    // closed nodes are polled only in slots below the highest open slot.
    int last = 1000;
    for (int i = 0; i < kSlots; ++i) {
        if (!used[i] || !nodes[i].open) continue;
        last = i;
        nodes[i].Update();
    }
    for (int j = 0; j < kSlots && j < last; ++j) {
        if (!used[j] || nodes[j].open) continue;
        if (!nodes[j].Update()) continue;
        // When one closed node reports a hit, every other open node is closed and polling stops
        // for this frame, so the hovered node is left as the only open one.
        for (int k = 0; k < kSlots; ++k)
            if (k != j && used[k] && nodes[k].open) nodes[k].SetOpen(false);
        return;
    }
}

void _COVERNODE_MANAGER::Render() {
    for (int i = 0; i < kSlots; ++i)
        if (used[i]) nodes[i].Render();
}

void _COVERNODE_MANAGER::Reset() {
    for (int i = 0; i < kSlots; ++i)
        if (used[i]) nodes[i].Reset();
}

void _COVERNODE_MANAGER::SetAllOpen(bool open) {
    for (int i = 0; i < kSlots; ++i)
        if (used[i]) nodes[i].SetOpen(open);
}

void _COVERNODE_MANAGER::SetEnabled(bool enabled) {
    for (int i = 0; i < kSlots; ++i)
        if (used[i]) SetEnabledNode(nodes[i], enabled);
}

_COVERNODE* _COVERNODE_MANAGER::Find(const std::string& group, const std::string& name) {
    const int i = IndexOf(group, name);
    // Find returns the first match, so a duplicate group and name in a later slot is never found.
    return i < 0 ? nullptr : &nodes[i];
}

void _COVERNODE_MANAGER::SetNodeEnabled(const std::string& group, const std::string& name, bool enabled) {
    if (_COVERNODE* node = Find(group, name)) SetEnabledNode(*node, enabled);
}

void _COVERNODE_MANAGER::SetNodeIntersect(const std::string& group, const std::string& name,
                                          const std::string& intersect) {
    if (_COVERNODE* node = Find(group, name)) node->SetIntersect(intersect);
}

void _COVERNODE_MANAGER::SetNodeIntersectPos(const std::string& group, const std::string& name, float x, float y) {
    if (_COVERNODE* node = Find(group, name)) {
        // From now on, hit tests use MouseInIntersectF at these coordinates, until a successful
        // Load clears anchored.
        node->anchored = true;
        node->anchor_x = x;
        node->anchor_y = y;
    }
}

void _COVERNODE_MANAGER::SetNodeContent(const std::string& group, const std::string& name, const NodePtr& node) {
    if (_COVERNODE* cover = Find(group, name)) cover->SetContent(node);
}

int _COVERNODE_MANAGER::IndexOf(const std::string& group, const std::string& name) const {
    for (int i = 0; i < kSlots; ++i)
        if (used[i] && nodes[i].group == group && nodes[i].name == name) return i;
    return -1;
}

}  // namespace game
