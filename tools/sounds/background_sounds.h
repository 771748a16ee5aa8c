// Ambient sounds of the level backgrounds: birds, wind, surf and night
// crickets, each played now and then by the background's ambient loop.
#pragma once

#include <functional>
#include <string>

#include "synth.h"

namespace sounds {

// Calls write(name, buffer) for every background sound; the name is the
// sound id.
void MakeBackgroundSounds(const std::function<void(const std::string&, const Buffer&)>& write);

}  // namespace sounds
