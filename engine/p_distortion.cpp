#include "engine/p_distortion.h"

namespace p_engine {

// The module registry arrives with the mesh nodes.
void RegisterDistortionModules() {}

}  // namespace p_engine
