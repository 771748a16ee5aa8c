/*
 * Keeps one record per loaded sound id, loaded on first use from the Lua `SOUNDS` table, and
 * drives the platform audio layer from it. A sound's volume is its class volume times its own, and
 * the two music classes share one volume and enabled flag through Partner. Play, stop and music
 * calls rely on each record's playing mark, which MarkedPlaying clears once the layer reports the
 * sound silent. A dip queues a restore that UpdateSoundSlides fires once fade plus hold have
 * passed. Records, slides, the unloadable list and the audio layer exist only between InitSound
 * and ShutdownSound.
 */
#include "engine/p_sound.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "platform/os.h"

namespace p_engine {
namespace {

const char* const kSource = "p_sound";
constexpr int kPlaybacksPerSample = 3;
constexpr int kUnchanged = -1000;  // PlaySoundEx: leave the attribute as it is

struct ClassRecord {
    int volume;
    int pan;
    bool enabled;
};

// A pending restore of a dip.
struct SoundSlide {
    platform::AudioHandle channel;
    int restoreVolume;
    int fadeTime;
    int holdTime;
    long long elapsed;
};

struct SoundState {
    std::unique_ptr<platform::Audio> audio;
    std::unique_ptr<platform::AudioDevice> nextDevice;
    bool enabled = false;
    // Indexed by SoundClass; InitSound reloads these from Settings before any sound is loaded.
    ClassRecord classes[3] = {{0, 0, false}, {0, 0, false}, {100, 0, false}};
    std::unordered_map<std::string, SoundRecord> sounds;
    // Sounds that could not be loaded: said once, then silent until the
    // sound engine starts again (a looping ambience asks every frame).
    std::unordered_set<std::string> unloadable;
    // Pending dip restores, advanced and fired by UpdateSoundSlides.
    std::vector<SoundSlide> slides;
    int fadeIn = 5000;
    int fadeOut = 3000;
    bool restartMusic = false;
    // Tracked here rather than searched for among the playing sounds, so an
    // ambient loop of a music class is never taken for the music.
    std::string currentMusic;
};

SoundState& S() {
    static SoundState state;
    return state;
}

int Clamp100(int v) { return std::clamp(v, 0, 100); }
// (volume clamped) times the sound's own volume / 100, truncated, clamped.
// In 64 bits: a descriptor's own volume may be any integer.
int Scale(int volume, int soundVolume) {
    // Example: class 80 and own 50 give 80*50/100 = 40; own 300 gives 240, clamped to 100; a
    // negative own volume ends at 0.
    const long long v = static_cast<long long>(Clamp100(volume)) * soundVolume / 100;
    return static_cast<int>(std::clamp(v, 0LL, 100LL));
}
bool IsMusicClass(int c) { return c == SOUND_MUSIC_SAMPLE || c == SOUND_MUSIC_MODULE; }
// Maps 1 and 2 to each other and any other class to itself, so the two music classes take the same
// settings.
int Partner(int c) { return c == SOUND_MUSIC_SAMPLE ? SOUND_MUSIC_MODULE : c == SOUND_MUSIC_MODULE ? SOUND_MUSIC_SAMPLE : c; }
// Any class outside 0 to 2 counts as disabled instead of indexing past the array.
bool ClassEnabled(int c) { return c >= 0 && c <= 2 && S().classes[c].enabled; }
// Records come only from LoadSoundOnce, which stores classes 0 to 2 and nothing else, so this
// index stays in range.
int Effective(const SoundRecord& r) { return Scale(S().classes[r.soundClass].volume, r.volume); }

void LogError(const boost::format& f) { P_LOG(LOG_ERROR, kSource, f); }
// The loader has said why a sound it could not load is missing.
void LogNotFound(const std::string& id) {
    if (!S().unloadable.count(id)) LogError(boost::format("sound not found [%1%]") % id);
}

bool ChannelSounds(const SoundRecord& r) {
    platform::Audio* a = S().audio.get();
    if (!a) return false;
    // An effect sounds while any of its playbacks does; StopSound stops them all.
    if (r.soundClass == SOUND_EFFECT) return a->SampleIsActive(r.sample);
    // Music sample and module: the tracked channel, which for a module is its music handle.
    return a->ChannelIsActive(r.channel);
}

// The playing mark, cleared once the sound has ended by itself.
bool MarkedPlaying(SoundRecord& r) {
    // The layer is asked only while the mark is set, so a sound StopSound unmarked stays unmarked
    // even while its fade-out still sounds.
    if (r.playing && !ChannelSounds(r)) r.playing = false;
    return r.playing;
}

void SetSampleVolume(const SoundRecord& r, int volume) {
    platform::SampleInfo info;
    // When the layer gives no info for the handle, the volume is left as it was.
    if (!S().audio->SampleGetInfo(r.sample, &info)) return;
    info.volume = volume;
    S().audio->SampleSetInfo(r.sample, info);
}

}  // namespace

void UseAudioDevice(std::unique_ptr<platform::AudioDevice> device) { S().nextDevice = std::move(device); }

platform::Audio* GetAudio() { return S().audio.get(); }

bool InitSound() {
    SoundState& s = S();
    // Starts from a clean state: a previous layer, its records and its slides go first, so
    // InitSound may run again.
    ShutdownSound();
    s.enabled = true;
    s.classes[0] = {Settings().soundVolume, 0, false};
    s.classes[1] = {Settings().musicVolume, 0, false};
    s.classes[2] = {100, 0, false};

    // A device given by UseAudioDevice is taken once; the next InitSound opens the system's again.
    std::unique_ptr<platform::AudioDevice> device = std::move(s.nextDevice);
    if (!device) {
        std::string why;
        device = platform::OpenAudioDevice(&why);
        if (device->Silent())
            P_LOG(LOG_WARNING, kSource, boost::format("no audio device, sound runs silent: %1%") % why);
    }
    s.audio = std::make_unique<platform::Audio>(std::move(device));

    // Trace: the call for class 1 also writes class 2 as its partner, so when c is 2 the 100 set
    // above is already the music volume, and class 2 ends at Settings().musicVolume.
    for (int c = 0; c < 3; ++c) {
        SetSoundClassVolume(c, s.classes[c].volume);
        s.classes[c].enabled = true;
        s.classes[Partner(c)].enabled = true;
    }
    return true;
}

void ShutdownSound() {
    SoundState& s = S();
    // The records hold the layer's handles, so they are cleared along with it.
    s.audio.reset();
    s.sounds.clear();
    // Emptying this lets the next start try every sound again and log its failure once more.
    s.unloadable.clear();
    s.slides.clear();
    s.currentMusic.clear();
    s.enabled = false;
    for (ClassRecord& c : s.classes) c.enabled = false;
}

namespace {

bool LoadSoundOnce(const std::string& id);

}  // namespace

bool LoadSound(const std::string& id) {
    SoundState& s = S();
    // Before InitSound or after ShutdownSound nothing loads, and no id is marked unloadable.
    if (!s.enabled || !s.audio) return false;
    if (s.sounds.count(id)) {
        P_LOG(LOG_NOTICE, kSource, boost::format("sound [%1%] already loaded") % id);
        return true;
    }
    // A failed id is not tried again, so a sound requested every frame costs one lookup and no log
    // line.
    if (s.unloadable.count(id)) return false;
    if (LoadSoundOnce(id)) return true;
    s.unloadable.insert(id);
    return false;
}

namespace {

bool LoadSoundOnce(const std::string& id) {
    SoundState& s = S();
    // Without a `SOUNDS` table the non-table value falls through, and every id reports no
    // descriptor.
    Lua::StackValue table = Lua::GetEngineLuaState()->GetGlobal("SOUNDS");
    Lua::StackValue desc = table.IsTable() ? table.GetField(id) : table;
    if (!desc.IsTable()) {
        LogError(boost::format("No such sound desriptor [%1%]") % id);
        return false;
    }
    // Descriptor layout, Lua indices 1 to 4: file, class, loop flag, own volume.
    const std::string file = desc.GetIndex(1).ToString();
    const int soundClass = desc.GetIndex(2).ToInt();
    const bool loop = desc.GetIndex(3).ToBool();
    const int volume = desc.GetIndex(4).ToInt();

    SoundRecord r;
    r.soundClass = soundClass;
    r.volume = volume;
    switch (soundClass) {
    case SOUND_EFFECT:
    case SOUND_MUSIC_SAMPLE: {
        r.sample = s.audio->SampleLoad(platform::NativePath(file), kPlaybacksPerSample, loop);
        if (!r.sample) {
            LogError(boost::format("sample load failed: %1%. Sound [%2%] from [%3%] has not been loaded") %
                     s.audio->LastError() % id % file);
            return false;
        }
        platform::SampleInfo info;
        s.audio->SampleGetInfo(r.sample, &info);
        // The sample takes the class pan at load; PlaySoundEx may override it per playback.
        info.pan = s.classes[soundClass].pan;
        s.audio->SampleSetInfo(r.sample, info);
        break;
    }
    case SOUND_MUSIC_MODULE:
        r.music = s.audio->MusicLoad(platform::NativePath(file));
        if (!r.music) {
            LogError(boost::format("music load failed: %1%. Sound [%2%] from [%3%] has not been loaded") %
                     s.audio->LastError() % id % file);
            return false;
        }
        // The module plays on its music handle, so channel and music are the same and
        // CancelSoundSlides can match it.
        r.channel = r.music;
        break;
    default:
        // A class nothing can play is a content error, not a loaded sound.
        LogError(boost::format("unknown sound class %1% in descriptor [%2%]") % soundClass % id);
        return false;
    }
    s.sounds.emplace(id, r);
    // The record is stored first because ApplySoundVolume finds it by id.
    ApplySoundVolume(id, s.classes[soundClass].volume);
    return true;
}

}  // namespace

void LoadSounds(int soundClass) {
    if (!S().enabled) return;
    Lua::StackValue table = Lua::GetEngineLuaState()->GetGlobal("SOUNDS");
    if (!table.IsTable()) return;
    for (const std::string& id : table.GetKeys()) {
        int c;
        {
            Lua::StackValue desc = table.GetField(id);
            if (!desc.IsTable()) continue;
            c = desc.GetIndex(2).ToInt();
        }
        // Asking for either music class loads the sounds of both, since they share volume and
        // enabled state.
        if (c == soundClass || (IsMusicClass(soundClass) && IsMusicClass(c))) LoadSound(id);
    }
}

SoundRecord* FindSound(const std::string& id, bool loadIfMissing) {
    auto& sounds = S().sounds;
    auto it = sounds.find(id);
    // A failed load leaves `it` at the end, so the result is null.
    if (it == sounds.end() && loadIfMissing && LoadSound(id)) it = sounds.find(id);
    return it == sounds.end() ? nullptr : &it->second;
}

void PlaySound(const std::string& id, int fadeInMs) {
    SoundRecord* r = FindSound(id, true);
    if (!r) {
        LogNotFound(id);
        return;
    }
    // Every class is disabled before InitSound and after ShutdownSound, so the audio layer is not
    // reached then.
    if (!ClassEnabled(r->soundClass)) return;
    platform::Audio& a = *S().audio;
    const int v = Effective(*r);
    // Example: PlaySound(id) passes -1, so music fades in over 5000 ms until SetDefaultSoundFades
    // changes it; 0 starts at the effective volume at once.
    const int fade = fadeInMs < 0 ? S().fadeIn : fadeInMs;
    switch (r->soundClass) {
    case SOUND_EFFECT:
        r->channel = a.SamplePlay(r->sample);
        break;
    case SOUND_MUSIC_SAMPLE:
        // A music sample starts silent and slides up to its effective volume; effects never fade
        // in.
        if (fade >= 1) {
            r->channel = a.SamplePlay(r->sample, 0);
            a.ChannelSlideVolume(r->channel, v, fade);
        } else {
            r->channel = a.SamplePlay(r->sample);
        }
        break;
    case SOUND_MUSIC_MODULE:
        // The volume is given on every start: a fade-out leaves the music at 0.
        if (fade >= 1) {
            a.MusicPlay(r->music, 0);
            a.ChannelSlideVolume(r->music, v, fade);
        } else {
            a.MusicPlay(r->music, v);
        }
        break;
    }
    r->playing = true;
}

void PlaySoundEx(const std::string& id, int volume, int pan, int frequency) {
    SoundRecord* r = FindSound(id, true);
    if (!r) {
        LogNotFound(id);
        return;
    }
    // Only samples take a per-playback volume and pan; a module id does nothing here.
    if (r->soundClass != SOUND_EFFECT && r->soundClass != SOUND_MUSIC_SAMPLE) return;
    if (!ClassEnabled(r->soundClass)) return;
    if (frequency != kUnchanged) {
        // One warning per process, for whichever sound asks first.
        static bool warned = false;
        if (!warned)
            P_LOG(LOG_WARNING, kSource,
                  boost::format("playback frequency is not supported, sound [%1%] plays at its own") % id);
        warned = true;
    }
    // Volume and pan go to the playback as given, not scaled by the class or the sound's own
    // volume.
    std::optional<int> v, p;
    if (volume != kUnchanged) v = volume;
    if (pan != kUnchanged) p = pan;
    r->channel = S().audio->SamplePlay(r->sample, v, p);
    r->playing = true;
}

bool IsSoundPlaying(const std::string& id) {
    SoundRecord* r = FindSound(id, true);
    if (!r) {
        LogNotFound(id);
        return false;
    }
    // A disabled class reports not playing, even while a channel of it still sounds.
    if (!ClassEnabled(r->soundClass)) return false;
    return ChannelSounds(*r);
}

void StopSound(const std::string& id, int fadeOutMs) {
    SoundRecord* r = FindSound(id, true);
    // An unmarked sound returns at once; MarkedPlaying also unmarks one that ended by itself.
    if (!r || !MarkedPlaying(*r)) return;
    platform::Audio& a = *S().audio;
    const int fade = fadeOutMs < 0 ? S().fadeOut : fadeOutMs;
    switch (r->soundClass) {
    case SOUND_EFFECT:
        // Stops every playback of the effect's sample, not only the last channel started.
        a.SampleStop(r->sample);
        break;
    case SOUND_MUSIC_SAMPLE:
        if (fade >= 1) {
            // Restores queued by a dip are dropped first, so they cannot lift the fading music
            // back up.
            CancelSoundSlides(*r);
            a.ChannelSlideVolume(r->channel, 0, fade, true);
        } else {
            a.SampleStop(r->sample);
        }
        break;
    case SOUND_MUSIC_MODULE:
        // The module keeps its channel across plays: a pending restore would
        // lift it again after its next start.
        CancelSoundSlides(*r);
        if (fade > 0)
            a.ChannelSlideVolume(r->music, 0, fade, true);
        else
            a.ChannelStop(r->music);
        break;
    }
    // Unmarked at once, even while a fade-out still sounds, so a second StopSound returns early.
    r->playing = false;
}

void StopMusic(int fadeOutMs) {
    SoundState& s = S();
    if (s.currentMusic.empty()) return;
    // Copied and cleared before stopping, so GetCurrentMusic gives nothing from here on, even
    // during the fade.
    const std::string id = s.currentMusic;
    s.currentMusic.clear();
    StopSound(id, fadeOutMs);
}

void PlayMusic(const std::string& id, int fadeOutMs, int fadeInMs) {
    SoundRecord* r = FindSound(id, true);
    if (!r) {
        LogNotFound(id);
        return;
    }
    if (!IsMusicClass(r->soundClass) || !ClassEnabled(r->soundClass)) return;
    SoundState& s = S();
    // Read before the switch below, so stopping the old piece cannot change this piece's mark.
    const bool alreadyPlaying = MarkedPlaying(*r);
    // The old piece is stopped only while still marked; the new id becomes current even when no
    // play follows.
    if (s.currentMusic != id) {
        SoundRecord* old = s.currentMusic.empty() ? nullptr : FindSound(s.currentMusic, false);
        if (old && MarkedPlaying(*old)) StopSound(s.currentMusic, fadeOutMs);
        s.currentMusic = id;
    }
    if (alreadyPlaying) {
        // Without restartMusic, asking for the piece already playing only makes it current; with
        // it, the piece stops and starts again at once without fades.
        if (!s.restartMusic) return;
        StopSound(id, 0);
        PlaySound(id, 0);
        return;
    }
    PlaySound(id, fadeInMs);
}

std::string GetCurrentMusic() {
    SoundState& s = S();
    if (s.currentMusic.empty()) return std::string();
    SoundRecord* r = FindSound(s.currentMusic, false);
    // The name holds only while its record is marked playing; a piece that ended by itself gives
    // an empty string.
    return r && MarkedPlaying(*r) ? s.currentMusic : std::string();
}

void SetSoundVolume(const std::string& id, int volume, int slideMs) {
    SoundRecord* r = FindSound(id, true);
    if (!r || !MarkedPlaying(*r)) return;
    // The class volume is left out of the target: the given volume is scaled by the sound's own
    // only, so 50 with own 80 slides to 40.
    S().audio->ChannelSlideVolume(r->channel, Scale(volume, r->volume), slideMs);
}

void DipSoundVolume(const std::string& id, int volume, int fadeMs, int holdMs) {
    SoundRecord* r = FindSound(id, true);
    if (!r) return;
    // The restore target is the class-scaled volume of now. Example: class 80, own 50, dip to 20:
    // the channel slides to 10 and is later restored to 40.
    S().slides.push_back(SoundSlide{r->channel, Effective(*r), fadeMs, holdMs, 0});
    S().audio->ChannelSlideVolume(r->channel, Scale(volume, r->volume), fadeMs);
}

void SetSoundClassVolume(int soundClass, int volume) {
    if (soundClass < 0 || soundClass > 2) return;
    SoundState& s = S();
    volume = Clamp100(volume);
    s.classes[soundClass].volume = volume;
    // Both music classes always move together.
    s.classes[Partner(soundClass)].volume = volume;
    for (const auto& entry : s.sounds) {
        const int c = entry.second.soundClass;
        // Every record of the class and its partner is applied again; effect playbacks already
        // sounding keep their old volume.
        if (c == soundClass || c == Partner(soundClass)) ApplySoundVolume(entry.first, volume);
    }
    // Written back so the settings follow the class volumes; class 1 stands for both music
    // classes.
    Settings().soundVolume = s.classes[SOUND_EFFECT].volume;
    Settings().musicVolume = s.classes[SOUND_MUSIC_SAMPLE].volume;
}

int GetSoundClassVolume(int soundClass) {
    return soundClass >= 0 && soundClass <= 2 ? S().classes[soundClass].volume : 0;
}

void ApplySoundVolume(const std::string& id, int classVolume) {
    SoundRecord* r = FindSound(id, true);
    if (!r) return;
    const int v = Scale(classVolume, r->volume);
    switch (r->soundClass) {
    case SOUND_EFFECT:
        // Later playbacks take it; those already sounding keep theirs.
        SetSampleVolume(*r, v);
        break;
    case SOUND_MUSIC_SAMPLE:
        SetSampleVolume(*r, v);
        // Only a marked playback's channel changes now; the sample's info covers later starts.
        if (MarkedPlaying(*r)) S().audio->ChannelSetVolume(r->channel, v);
        break;
    case SOUND_MUSIC_MODULE:
        S().audio->ChannelSetVolume(r->music, v);
        break;
    }
}

void CancelSoundSlides(const SoundRecord& record) {
    auto& slides = S().slides;
    // Matched by channel handle, so every restore queued for that playback goes.
    slides.erase(std::remove_if(slides.begin(), slides.end(),
                                [&](const SoundSlide& e) { return e.channel == record.channel; }),
                 slides.end());
}

void SetDefaultSoundFades(int fadeInMs, int fadeOutMs) {
    S().fadeIn = fadeInMs;
    S().fadeOut = fadeOutMs;
}

void SetRestartMusic(bool restart) { S().restartMusic = restart; }

void UpdateSoundSlides() { UpdateSoundSlides(GetFrameDeltaMs()); }

void UpdateSoundSlides(int frameMs) {
    SoundState& s = S();
    // Before InitSound or after ShutdownSound there is nothing to advance.
    if (!s.audio) return;
    // The layer's slides first: a restore started below then runs from the
    // next frame, as a slide started by the game's frame would.
    s.audio->Update(frameMs);
    std::vector<SoundSlide> pending;
    // Each entry is a copy, advanced and then either fired or kept in the new list.
    for (SoundSlide e : s.slides) {
        e.elapsed += frameMs;
        // Fade and hold come from the caller: summed wide, elapsed kept below it.
        const long long end = static_cast<long long>(e.fadeTime) + e.holdTime;
        // Example: fade 300, hold 1000, 16 ms frames: 81 frames reach 1296, so the restore starts
        // in the 82nd (1312 ms) and slides back over another 300 ms.
        if (e.elapsed >= end)
            s.audio->ChannelSlideVolume(e.channel, e.restoreVolume, e.fadeTime);
        else
            pending.push_back(e);
    }
    s.slides.swap(pending);
}

void PauseSound() {
    // Pause and resume need a running layer; before InitSound they do nothing.
    if (S().enabled && S().audio) S().audio->Pause();
}

void ResumeSound() {
    if (S().enabled && S().audio) S().audio->Resume();
}

}  // namespace p_engine
