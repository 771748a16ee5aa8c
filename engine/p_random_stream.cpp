#include "engine/p_random_stream.h"

#include "engine/p_core.h"

namespace p_engine {

void SeedRandomStream(RandomStream& stream, uint32_t salt) { stream.state = Settings().randomState ^ salt; }

RandomStreamScope::RandomStreamScope(RandomStream& stream) {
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

}  // namespace p_engine
