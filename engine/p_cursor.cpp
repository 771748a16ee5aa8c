/*
 * Keeps one carrier node and a stack of selected pointer nodes in function-local statics. A
 * selection hangs its node under the carrier, lifts the carrier to the cursor layer and hides the
 * system arrow when the custom pointer is wanted. UpdateCursor then moves the carrier to the mouse
 * each frame. ClearCursors empties the carrier and the stack, ShutdownCursor also drops the
 * carrier, and PushCursorNode recreates it when needed.
 */
#include "engine/p_cursor.h"

#include "engine/p_core.h"
#include "engine/p_input.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_scene_manager.h"
#include "platform/graphics.h"

namespace p_engine {
namespace {

NodePtr& CursorNode() {
    static NodePtr node;
    return node;
}

std::deque<NodePtr>& CursorStack() {
    static std::deque<NodePtr> stack;
    return stack;
}

// The custom pointer shown (system arrow hidden) or hidden (arrow shown).
void ShowCustom(bool custom) {
    // Before InitCursor there is no carrier to show or hide, but the system arrow is still
    // switched.
    if (CursorNode()) CursorNode()->SetVisible(custom);
    if (platform::Graphics* gfx = GetGraphics()) gfx->SetHideMouse(custom);
}

}  // namespace

void InitCursor() { CursorNode() = CreatePlainNode(); }

void ShutdownCursor() {
    ClearCursors();
    CursorNode().reset();
}

void UpdateCursor() {
    if (!CursorNode()) return;
    hgeVector mouse = GetMousePos();
    CursorNode()->SetPosition(mouse.x, mouse.y, true);
}

void SelectCursor(const std::string& id) {
    Lua::StackValue descriptor = Lua::GetEngineLuaState()->GetGlobal("CURSOR").GetField(id);
    if (!descriptor.IsTable()) {
        P_LOG(LOG_ERROR, "p_cursor", boost::format("cursor descriptor [%1%] not found") % id);
        return;
    }
    std::string nodeId = descriptor.GetField("node").ToString();
    bool force = descriptor.GetField("force_custom").ToBool();
    PushCursorNode(GetNode(nodeId), force);
}

void PushCursorNode(const NodePtr& node, bool forceCustom) {
    // Lets a selection made before start or after shutdown still work.
    if (!CursorNode()) InitCursor();
    const NodePtr& carrier = CursorNode();
    AddToScene(carrier, true, true);
    // Only the newest selection hangs under the carrier; earlier ones stay listed in the stack but
    // are not drawn.
    carrier->RemoveAllChildren(true);
    carrier->AddChild(node, true);
    carrier->SetLayer(kCursorLayer, true);
    CursorStack().push_back(node);
    ShowCustom(Settings().customCursor || forceCustom);
}

void ClearCursors() {
    if (CursorNode()) CursorNode()->RemoveAllChildren(true);
    std::deque<NodePtr>& stack = CursorStack();
    while (!stack.empty()) stack.pop_back();
}

void SetSystemCursor(bool useSystem, bool remember) {
    ShowCustom(!useSystem);
    // Without remember, the choice lasts only until the next PushCursorNode, which shows the
    // pointer from the saved setting again.
    if (remember) Settings().customCursor = !useSystem;
}

const NodePtr& GetCursorNode() { return CursorNode(); }

const std::deque<NodePtr>& GetCursorStack() { return CursorStack(); }

}  // namespace p_engine
