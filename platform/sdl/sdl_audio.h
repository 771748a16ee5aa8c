// The audio device over SDL_mixer: 44100 Hz stereo, sample playbacks on
// mixer channels (added as they run out), modules and other music on the
// mixer's single music stream.
#pragma once

#include <memory>
#include <string>

#include "platform/audio.h"

namespace platform {

// Null with the reason in *error when no output device opens. One device at
// a time: SDL_mixer keeps its state globally.
std::unique_ptr<AudioDevice> OpenSdlAudioDevice(std::string* error);

}  // namespace platform
