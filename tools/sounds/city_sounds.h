// Sounds of the city map: the river's loop, the chime of a building that
// rises, three bells that follow it, the festival's fanfare and the
// fireworks' launches and bursts.
#pragma once

#include <functional>
#include <string>

#include "synth.h"

namespace sounds {

// Calls write(name, buffer) for every city sound; the name is the file name
// without ".wav".
void MakeCitySounds(const std::function<void(const std::string&, const Buffer&)>& write);

}  // namespace sounds
