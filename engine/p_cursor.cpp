#include "engine/p_cursor.h"

namespace p_engine {

// The custom pointer arrives with the scene graph.
void InitCursor() {}
void UpdateCursor() {}

}  // namespace p_engine
