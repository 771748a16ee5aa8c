// A random stream of its own, for a part of the game whose draws must not
// move what the rest draws (the city's ambience must not change the boards
// of the levels after it). While a RandomStreamScope over it lives, every
// draw of the shared generator (p_core.h) takes from it and the shared
// stream stays where it was. The same generator: from the same state, the
// same draws.
#pragma once

#include <cstdint>

namespace p_engine {

struct RandomStream {
    uint32_t state = 0;
    bool inUse = false;
};

// `stream` starts from the shared stream's state mixed with `salt`; the
// shared stream is read, not drawn from.
void SeedRandomStream(RandomStream& stream, uint32_t salt);

class RandomStreamScope {
public:
    explicit RandomStreamScope(RandomStream& stream);
    ~RandomStreamScope();
    RandomStreamScope(const RandomStreamScope&) = delete;
    RandomStreamScope& operator=(const RandomStreamScope&) = delete;

private:
    // Null inside an outer scope over the same stream: that one swaps back.
    RandomStream* stream_ = nullptr;
    uint32_t shared_ = 0;
};

// The effects' stream: whatever only shows (particles, motions, frame
// times, a sound's variant) draws from it, so that changing an effect never
// moves what the boards draw from the shared stream. SeedRandom seeds it
// from the shared stream's new state.
void SeedEffectRandoms();
// The shared generator's draws (p_core.h), from the effects' stream.
int EffectRandomBetween(int min, int max);
uint32_t ReserveEffectRandomDraws(uint32_t count);
uint32_t EffectRandomBelow(uint32_t n);
float EffectRandomFloat(float min, float max);

}  // namespace p_engine
