// The mouse pointer: system arrow or a custom node.
#pragma once

namespace p_engine {

void InitCursor();
void UpdateCursor();

}  // namespace p_engine
