// The game field's sound effects: links selected, chains released, breaks,
// blasts, flights and the hero powers. One WAV per sound id of the field.
#pragma once

#include <functional>
#include <string>

#include "synth.h"

namespace sounds {

// Calls write(name, buffer) for every field sound; the name is the sound id.
void MakeFieldSounds(const std::function<void(const std::string&, const Buffer&)>& write);

}  // namespace sounds
