// Sounds of the hero wall's jigsaw: a piece picked, two pieces flying to
// each other's cell, a piece home, and the start and win of a jigsaw.
#pragma once

#include <functional>
#include <string>

#include "synth.h"

namespace sounds {

// Calls write(name, buffer) for every jigsaw sound; the name is the file
// name without ".wav".
void MakePuzzleSounds(const std::function<void(const std::string&, const Buffer&)>& write);

}  // namespace sounds
