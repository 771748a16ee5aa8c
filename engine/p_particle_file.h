// Particle files: the look of a particle system as a fixed 156-byte record of
// little-endian values, optionally followed by shape data (an int32 byte
// count and that many bytes). The reader works on bytes, so the loader and
// the fuzzer share it; the writer is the particle tool's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace p_engine {

constexpr size_t kParticleRecordSize = 156;

// Emitter shapes; their offsets are drawn by the particle system.
enum ParticleShape : int32_t {
    kShapeRect = 0,
    kShapeEllipse = 1,
    kShapeRectOutline = 2,
    kShapeEllipseOutline = 3,
    kShapeTriangles = 4,   // shape data: records {weight, ax, ay, bx, by, cx, cy}
    kShapePolyline = 5,    // shape data: points {x, y}, closed
    kShapePoints = 6,      // shape data: points {x, y}
};

enum ParticleGravityMode : int32_t {
    kGravityDirectional = 0,
    kGravityInverseSquare = 1,
    kGravityConstant = 2,
};

// The record in file order. Times in seconds, angles in radians (direction
// 0 points up the screen, growing clockwise), colours 0..1.
struct ParticleSettings {
    int32_t emission = 0;      // particles a second
    float lifetime = 0;        // seconds the emitter runs once fired; -1 endless
    float lifeMin = 0, lifeMax = 0;
    float direction = 0;
    float spread = 0;
    bool relative = false;     // direction taken against the emitter's movement
    float speedMin = 0, speedMax = 0;
    float gravityMin = 0, gravityMax = 0;
    float radialMin = 0, radialMax = 0;
    float tangentialMin = 0, tangentialMax = 0;
    float sizeStart = 0, sizeEnd = 0, sizeVar = 0;
    float spinStart = 0, spinEnd = 0, spinVar = 0;
    float colorStart[4] = {0, 0, 0, 0};  // red, green, blue, alpha
    float colorEnd[4] = {0, 0, 0, 0};
    float colorVar = 0, alphaVar = 0;
    int32_t blendMode = 0;
    int32_t shape = 0;
    float shapeW = 0, shapeH = 0;
    int32_t gravityMode = 0;
    float gravityAngle = 0;    // radians, 0 right, growing clockwise
    float attractorX = 0, attractorY = 0;
};

struct ParticleFileData {
    ParticleSettings settings;
    std::vector<uint8_t> shapeData;
};

struct ParticleFileResult {
    bool ok = false;
    std::string error;  // what is wrong with the bytes when not ok
    ParticleFileData data;
};

// Reads a particle file's bytes. A record cut short, a shape-data count cut
// short or a count larger than the bytes that follow it is refused: nothing
// is ever read past the end. A count of 0 or less means no shape data; bytes
// after the shape data are ignored.
ParticleFileResult ParseParticleFile(const uint8_t* bytes, size_t size);

// The bytes of a particle file; shape data, when there is any, follows the
// record with its count.
std::vector<uint8_t> EncodeParticleFile(const ParticleSettings& settings, const std::vector<uint8_t>& shapeData);

// Reads the file at path (no folder prefix). False, with the data left as it
// was, when it cannot be opened (the stream logs that) or is refused (logged
// here at level Error with the file's name and the reason).
bool LoadParticleFile(const std::string& path, ParticleFileData* out);

// Little-endian float at a byte offset of the data; the caller keeps
// offset + 4 within the data.
float ReadFloatLE(const uint8_t* bytes);

}  // namespace p_engine
