/*
 * Swaps the shared generator's state for a stream's own while a RandomStreamScope lives, and wraps
 * the shared draws so that effects take theirs from one file-local stream seeded from the shared
 * state.
 */
#include "engine/p_random_stream.h"

#include "engine/p_core.h"

namespace p_engine {

void SeedRandomStream(RandomStream& stream, uint32_t salt) { stream.state = Settings().randomState ^ salt; }

RandomStreamScope::RandomStreamScope(RandomStream& stream) {
    // A nested scope over a stream already swapped in does nothing, so only the outermost scope's
    // destructor writes the state back.
    if (stream.inUse) return;
    stream_ = &stream;
    stream.inUse = true;
    shared_ = Settings().randomState;
    Settings().randomState = stream.state;
}

RandomStreamScope::~RandomStreamScope() {
    if (!stream_) return;
    stream_->state = Settings().randomState;
    stream_->inUse = false;
    Settings().randomState = shared_;
}

namespace {
// The effects' stream starts elsewhere than the shared one from one seed.
constexpr uint32_t kEffectSalt = 0x9E3779B9u;
RandomStream g_effects;
}  // namespace

void SeedEffectRandoms() { SeedRandomStream(g_effects, kEffectSalt); }

int EffectRandomBetween(int min, int max) {
    // Each draw runs under its own scope, so the shared state is back in place before the value
    // returns.
    RandomStreamScope scope(g_effects);
    return RandomBetween(min, max);
}

uint32_t ReserveEffectRandomDraws(uint32_t count) {
    RandomStreamScope scope(g_effects);
    return ReserveRandomDraws(count);
}

uint32_t EffectRandomBelow(uint32_t n) {
    RandomStreamScope scope(g_effects);
    return RandomBelow(n);
}

float EffectRandomFloat(float min, float max) {
    RandomStreamScope scope(g_effects);
    return RandomFloat(min, max);
}

}  // namespace p_engine
