// Sounds and music: every effect and piece of music by its id in `SOUNDS`,
// scaled by the volume of its sound class (0 effects, 1 music from a sample,
// 2 music modules), with fades, music switching, volume dips and a pause
// while the window has no focus.
#pragma once

#include <memory>
#include <string>

#include "platform/audio.h"

namespace p_engine {

enum SoundClass { SOUND_EFFECT = 0, SOUND_MUSIC_SAMPLE = 1, SOUND_MUSIC_MODULE = 2 };

struct SoundRecord {
    int soundClass = 0;
    int volume = 0;                     // the sound's own volume, 0..100
    platform::AudioHandle sample = 0;   // classes 0 and 1
    platform::AudioHandle music = 0;    // class 2
    // The playback last started (classes 0 and 1); a module is its own channel.
    platform::AudioHandle channel = 0;
    // Set by every play, cleared by StopSound and once the sound has ended.
    bool playing = false;
};

// Starts the audio layer and the class volumes. Without an output device
// sound goes on over a silent one, so the game behaves the same.
bool InitSound();
// Stops every sound and closes the audio layer.
void ShutdownSound();
// The device the next InitSound uses in place of the system's (tests).
void UseAudioDevice(std::unique_ptr<platform::AudioDevice> device);
// The running audio layer; null before InitSound.
platform::Audio* GetAudio();

bool LoadSound(const std::string& id);
void LoadSounds(int soundClass);
SoundRecord* FindSound(const std::string& id, bool loadIfMissing);

// Negative fade times mean the defaults.
void PlaySound(const std::string& id, int fadeInMs = -1);
// -1000 in an argument leaves that attribute as the sample gives it.
void PlaySoundEx(const std::string& id, int volume, int pan, int frequency);
bool IsSoundPlaying(const std::string& id);
void StopSound(const std::string& id, int fadeOutMs = -1);
void StopMusic(int fadeOutMs = -1);
void PlayMusic(const std::string& id, int fadeOutMs = -1, int fadeInMs = -1);
// The music PlayMusic started last, "" when none.
std::string GetCurrentMusic();

void SetSoundVolume(const std::string& id, int volume, int slideMs);
void DipSoundVolume(const std::string& id, int volume, int fadeMs, int holdMs);
void SetSoundClassVolume(int soundClass, int volume);
int GetSoundClassVolume(int soundClass);
void ApplySoundVolume(const std::string& id, int classVolume);
void CancelSoundSlides(const SoundRecord& record);

// Default fades (5000 and 3000 ms until set) and the restart-music flag,
// which makes PlayMusic of the piece already playing start it again.
void SetDefaultSoundFades(int fadeInMs, int fadeOutMs);
void SetRestartMusic(bool restart);

// Once a frame: the restore list of the dips and the audio layer's slides,
// advanced by the frame time (or by the given milliseconds).
void UpdateSoundSlides();
void UpdateSoundSlides(int frameMs);

void PauseSound();
void ResumeSound();

}  // namespace p_engine
