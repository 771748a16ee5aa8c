// Sounds and music.
#pragma once

namespace p_engine {

bool InitSound();
void UpdateSoundSlides();
void PauseSound();
void ResumeSound();
void SetSoundClassVolume(int soundClass, int volume);
int GetSoundClassVolume(int soundClass);

}  // namespace p_engine
