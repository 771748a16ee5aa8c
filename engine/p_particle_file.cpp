/*
 * Converts the 156-byte particle record and its optional shape data between bytes and
 * ParticleSettings. Each multi-byte value is assembled or split byte by byte in little-endian
 * order, and moved between integer and float bits through memcpy, so the result does not depend on
 * the host's byte order. The float fields share one offset table, used by both ParseParticleFile
 * and EncodeParticleFile; the emission, the flag, the colours and the three ints are placed by
 * hand. LoadParticleFile reads a whole file into memory and hands it to the parser.
 */
#include "engine/p_particle_file.h"

#include <cstring>

#include "engine/p_fstreams.h"
#include "engine/p_log.h"

namespace p_engine {
namespace {

uint32_t ReadU32LE(const uint8_t* p) {
    // Byte 0 is the lowest: the bytes 01 00 00 00 read as 1.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

int32_t ReadI32LE(const uint8_t* p) {
    const uint32_t u = ReadU32LE(p);
    int32_t i;
    // memcpy moves the bits without the undefined behaviour of a pointer cast; in two's complement
    // 0xFFFFFFFF becomes -1.
    std::memcpy(&i, &u, sizeof i);
    return i;
}

void WriteU32LE(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

void WriteI32LE(uint8_t* p, int32_t v) {
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    WriteU32LE(p, u);
}

void WriteFloatLE(uint8_t* p, float v) {
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    WriteU32LE(p, u);
}

// The floats of the record by offset; the ints and the flag are handled
// apart. One table for reading and writing keeps the two in step.
struct FloatField {
    size_t offset;
    float ParticleSettings::*field;
};

// Offsets 0, 24, 84 to 115, 124, 128 and 140 are not listed: they hold the emission, the flag, the
// colours and the three ints. The last float, at 152, ends at byte 156, the record size.
const FloatField kFloats[] = {
    {4, &ParticleSettings::lifetime},        {8, &ParticleSettings::lifeMin},
    {12, &ParticleSettings::lifeMax},        {16, &ParticleSettings::direction},
    {20, &ParticleSettings::spread},         {28, &ParticleSettings::speedMin},
    {32, &ParticleSettings::speedMax},       {36, &ParticleSettings::gravityMin},
    {40, &ParticleSettings::gravityMax},     {44, &ParticleSettings::radialMin},
    {48, &ParticleSettings::radialMax},      {52, &ParticleSettings::tangentialMin},
    {56, &ParticleSettings::tangentialMax},  {60, &ParticleSettings::sizeStart},
    {64, &ParticleSettings::sizeEnd},        {68, &ParticleSettings::sizeVar},
    {72, &ParticleSettings::spinStart},      {76, &ParticleSettings::spinEnd},
    {80, &ParticleSettings::spinVar},        {116, &ParticleSettings::colorVar},
    {120, &ParticleSettings::alphaVar},      {132, &ParticleSettings::shapeW},
    {136, &ParticleSettings::shapeH},        {144, &ParticleSettings::gravityAngle},
    {148, &ParticleSettings::attractorX},    {152, &ParticleSettings::attractorY},
};

// Each colour is four floats, red to alpha: bytes 84 to 99 for the start colour and 100 to 115 for
// the end colour.
constexpr size_t kColorStart = 84;
constexpr size_t kColorEnd = 100;

}  // namespace

float ReadFloatLE(const uint8_t* bytes) {
    const uint32_t u = ReadU32LE(bytes);
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

ParticleFileResult ParseParticleFile(const uint8_t* bytes, size_t size) {
    ParticleFileResult result;
    // Shorter input is refused before any field is read, so every fixed offset below lies within
    // the data.
    if (size < kParticleRecordSize) {
        result.error = "the record has " + std::to_string(size) + " of " + std::to_string(kParticleRecordSize) +
                       " bytes";
        return result;
    }
    ParticleSettings& s = result.data.settings;
    s.emission = ReadI32LE(bytes);
    for (const FloatField& f : kFloats) s.*f.field = ReadFloatLE(bytes + f.offset);
    s.relative = bytes[24] != 0;  // only the first byte of the four counts
    for (size_t i = 0; i < 4; ++i) {
        s.colorStart[i] = ReadFloatLE(bytes + kColorStart + 4 * i);
        s.colorEnd[i] = ReadFloatLE(bytes + kColorEnd + 4 * i);
    }
    s.blendMode = ReadI32LE(bytes + 124);
    s.shape = ReadI32LE(bytes + 128);
    s.gravityMode = ReadI32LE(bytes + 140);

    // Example: 166 bytes leave a rest of 10; after the 4-byte count 6 bytes remain, so a count of
    // 6 is taken and a count of 7 refused.
    const size_t rest = size - kParticleRecordSize;
    if (rest > 0) {
        if (rest < 4) {
            result.error = "the shape data count is cut short (" + std::to_string(rest) + " of 4 bytes)";
            return result;
        }
        const int32_t count = ReadI32LE(bytes + kParticleRecordSize);
        const size_t available = rest - 4;
        // The count comes from the file: bound it by the bytes really there.
        if (count > 0 && static_cast<uint32_t>(count) > available) {
            result.error = "shape data of " + std::to_string(count) + " bytes, only " + std::to_string(available) +
                           " in the file";
            return result;
        }
        if (count > 0) {
            const uint8_t* data = bytes + kParticleRecordSize + 4;
            result.data.shapeData.assign(data, data + count);
        }
    }
    result.ok = true;
    return result;
}

std::vector<uint8_t> EncodeParticleFile(const ParticleSettings& s, const std::vector<uint8_t>& shapeData) {
    // Zero-filled, so bytes 25 to 27, after the flag byte, stay zero.
    std::vector<uint8_t> out(kParticleRecordSize, 0);
    WriteI32LE(out.data(), s.emission);
    for (const FloatField& f : kFloats) WriteFloatLE(out.data() + f.offset, s.*f.field);
    out[24] = s.relative ? 1 : 0;
    for (size_t i = 0; i < 4; ++i) {
        WriteFloatLE(out.data() + kColorStart + 4 * i, s.colorStart[i]);
        WriteFloatLE(out.data() + kColorEnd + 4 * i, s.colorEnd[i]);
    }
    WriteI32LE(out.data() + 124, s.blendMode);
    WriteI32LE(out.data() + 128, s.shape);
    WriteI32LE(out.data() + 140, s.gravityMode);
    // Without shape data no count is written either; the parser reads an exact 156-byte input as
    // having none.
    if (!shapeData.empty()) {
        uint8_t count[4];
        WriteI32LE(count, static_cast<int32_t>(shapeData.size()));
        out.insert(out.end(), count, count + 4);
        out.insert(out.end(), shapeData.begin(), shapeData.end());
    }
    return out;
}

bool LoadParticleFile(const std::string& path, ParticleFileData* out) {
    InputFile file(path);
    if (!file.IsOpen()) return false;
    const long size = file.Size();
    // A negative Size() leaves the buffer empty and is reported as a read failure just below.
    std::vector<uint8_t> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    if (size < 0 || !file.Read(bytes.data(), bytes.size())) {
        P_LOG(LOG_ERROR, "p_particle_node", boost::format("can't read particle file [%1%]") % path);
        return false;
    }
    // A file shorter than the record, an empty one included, is refused here with its length in
    // the message.
    ParticleFileResult parsed = ParseParticleFile(bytes.data(), bytes.size());
    if (!parsed.ok) {
        P_LOG(LOG_ERROR, "p_particle_node",
              boost::format("particle file [%1%] refused: %2%") % path % parsed.error);
        return false;
    }
    *out = std::move(parsed.data);
    return true;
}

}  // namespace p_engine
