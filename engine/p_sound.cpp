#include "engine/p_sound.h"

#include "engine/p_core.h"

namespace p_engine {
namespace {
int g_classVolume[3] = {0, 0, 0};
}

// Playback arrives with the audio layer; the class volumes are kept already
// because the settings file writes them back.
bool InitSound() {
    g_classVolume[0] = Settings().soundVolume;
    g_classVolume[1] = g_classVolume[2] = Settings().musicVolume;
    return true;
}
void UpdateSoundSlides() {}
void PauseSound() {}
void ResumeSound() {}
void SetSoundClassVolume(int soundClass, int volume) {
    if (soundClass < 0 || soundClass > 2) return;
    g_classVolume[soundClass] = volume;
    Settings().soundVolume = g_classVolume[0];
    Settings().musicVolume = g_classVolume[1];
}
int GetSoundClassVolume(int soundClass) {
    return soundClass >= 0 && soundClass < 3 ? g_classVolume[soundClass] : 0;
}

}  // namespace p_engine
