// Distortion modules for mesh and text nodes.
#pragma once

namespace p_engine {

void RegisterDistortionModules();

}  // namespace p_engine
