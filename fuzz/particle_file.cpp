// Particle files come from the content folder, which a player can change:
// any bytes must be refused or read within their bounds, and what is read
// must drive a particle system (shapes, emission, drawing) safely.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/p_core.h"
#include "engine/p_particle_file.h"
#include "engine/p_particle_node.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    p_engine::ParticleFileResult r = p_engine::ParseParticleFile(data, size);
    if (!r.ok) return 0;
    p_engine::SeedRandom(1);
    auto system = std::make_unique<p_engine::ParticleSystem>();
    system->SetFileData(r.data);
    system->SetSprite(std::make_shared<p_engine::Sprite>(0, 0, 0, 1, 1));
    system->FireAt(10, 10);
    for (int frame = 0; frame < 20; ++frame) {
        system->MoveTo(10.0f + frame, 10, frame % 2 == 0);
        system->Update(1.0f / 60);
        system->Render();
    }
    return 0;
}
