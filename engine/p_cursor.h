// The mouse pointer: the system arrow, or a custom pointer drawn as a scene
// node that follows the mouse on the topmost layer 10000. Screens select
// their pointer by CURSOR id; each selection is kept on a stack until the
// cursors are cleared.
#pragma once

#include <deque>
#include <string>

#include "engine/p_node.h"

namespace p_engine {

constexpr int kCursorLayer = 10000;

// Creates the node that carries the custom pointer; run by engine start.
void InitCursor();
// Drops the carrier and every selection; run by engine shutdown, so an
// engine started again shows nothing of the last run's pointer.
void ShutdownCursor();
// Moves the pointer to the mouse; run once a frame by the frame wrapper.
void UpdateCursor();
// Shows CURSOR[id]: {node = NODES id, force_custom = shown even when the
// system cursor is chosen}. A missing descriptor is logged and changes nothing.
void SelectCursor(const std::string& id);
void PushCursorNode(const NodePtr& node, bool forceCustom);
// Drops every selected pointer; nothing custom is drawn until the next selection.
void ClearCursors();
// Switches between the system arrow and the custom pointer; with remember,
// the choice goes into the settings ("custom_cursor" of the settings file).
void SetSystemCursor(bool useSystem, bool remember);

// The carrier node (the parent of the shown pointer) and the selections, newest last.
const NodePtr& GetCursorNode();
const std::deque<NodePtr>& GetCursorStack();

}  // namespace p_engine
