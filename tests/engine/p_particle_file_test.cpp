/*
 * Tests the binary particle file code: ParseParticleFile on hand-built byte buffers,
 * EncodeParticleFile read back through the parser, LoadParticleFile's refusals as logged error
 * lines, stored hostile files run through a live ParticleSystem, and the generated presets checked
 * against their Lua descriptions. The byte helpers write little-endian 32-bit values at chosen
 * offsets and grow the buffer as they go. NumberedRecord gives each field a value that can be told
 * apart, so a field read from the wrong offset fails by name. The parse tests need no engine; the
 * load test needs the engine fixture to collect the error lines.
 */
#include "engine/p_particle_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_lua.h"
#include "engine/p_particle_node.h"
#include "support/engine/engine_fixture.h"
#include "support/temp_dir.h"

using namespace p_engine;

namespace {

using Bytes = std::vector<uint8_t>;

// Writes the low byte first. If the buffer is too short it is zero-padded first, so writing at
// kParticleRecordSize into a bare record appends the shape data count after it.
void PutU32(Bytes& b, size_t at, uint32_t v) {
    if (b.size() < at + 4) b.resize(at + 4, 0);
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
// memcpy keeps the exact bit pattern of the signed value, so -3 is stored as its two's-complement
// bytes with no conversion.
void PutInt(Bytes& b, size_t at, int32_t v) {
    uint32_t u;
    std::memcpy(&u, &v, 4);
    PutU32(b, at, u);
}
// memcpy copies the float's bits rather than converting its value, so the bytes are the ones the
// file format stores.
void PutFloat(Bytes& b, size_t at, float v) {
    uint32_t u;
    std::memcpy(&u, &v, 4);
    PutU32(b, at, u);
}

// A record whose every float field holds its own offset plus a half, so a
// field read from the wrong place shows.
Bytes NumberedRecord() {
    Bytes b(kParticleRecordSize, 0);
    // Starts at 4 because offset 0 holds the int emission. The later PutInt calls overwrite the
    // int fields at 24, 124, 128 and 140 with their own values.
    for (size_t at = 4; at < kParticleRecordSize; at += 4) PutFloat(b, at, static_cast<float>(at) + 0.5f);
    PutInt(b, 0, 77);
    PutU32(b, 24, 0xFFFFFF00u);  // relative: only the first byte counts, and it is 0
    PutInt(b, 124, 2);
    PutInt(b, 128, 5);
    PutInt(b, 140, -3);
    return b;
}

// Reads the whole file in binary mode, so the bytes arrive without newline translation.
Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// trunc replaces any earlier contents of the file, so a file can be rewritten between cases.
void WriteBytes(const std::string& path, const Bytes& b) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

}  // namespace

TEST(ParticleFileParse, FieldsComeFromTheirOffsets) {
    const Bytes b = NumberedRecord();
    ParticleFileResult r = ParseParticleFile(b.data(), b.size());
    ASSERT_TRUE(r.ok) << r.error;
    const ParticleSettings& s = r.data.settings;
    struct Field {
        const char* name;
        float value;
        size_t offset;
    };
    const Field floats[] = {
        {"lifetime", s.lifetime, 4},           {"life_min", s.lifeMin, 8},
        {"life_max", s.lifeMax, 12},           {"direction", s.direction, 16},
        {"spread", s.spread, 20},              {"speed_min", s.speedMin, 28},
        {"speed_max", s.speedMax, 32},         {"gravity_min", s.gravityMin, 36},
        {"gravity_max", s.gravityMax, 40},     {"radial_min", s.radialMin, 44},
        {"radial_max", s.radialMax, 48},       {"tangential_min", s.tangentialMin, 52},
        {"tangential_max", s.tangentialMax, 56}, {"size_start", s.sizeStart, 60},
        {"size_end", s.sizeEnd, 64},           {"size_var", s.sizeVar, 68},
        {"spin_start", s.spinStart, 72},       {"spin_end", s.spinEnd, 76},
        {"spin_var", s.spinVar, 80},           {"color_start red", s.colorStart[0], 84},
        {"color_start alpha", s.colorStart[3], 96}, {"color_end red", s.colorEnd[0], 100},
        {"color_end alpha", s.colorEnd[3], 112}, {"color_var", s.colorVar, 116},
        {"alpha_var", s.alphaVar, 120},        {"shape_w", s.shapeW, 132},
        {"shape_h", s.shapeH, 136},            {"gravity_angle", s.gravityAngle, 144},
        {"attractor_x", s.attractorX, 148},    {"attractor_y", s.attractorY, 152},
    };
    // Exact float equality holds because values such as 84.5 are exactly representable. A field
    // read from another offset gives that offset's value instead, and the message names the field.
    for (const Field& f : floats) EXPECT_EQ(static_cast<float>(f.offset) + 0.5f, f.value) << f.name;
    EXPECT_EQ(77, s.emission);
    EXPECT_FALSE(s.relative);
    EXPECT_EQ(2, s.blendMode);
    EXPECT_EQ(5, s.shape);
    EXPECT_EQ(-3, s.gravityMode);
    EXPECT_TRUE(r.data.shapeData.empty()) << "a file of exactly the record has no shape data";

    // Setting only the low byte of the relative field to 1 turns relative on, while the record's
    // 0xFFFFFF00 left it off. Both results show that the parser reads just that one byte.
    Bytes onlyFirstByte = b;
    PutU32(onlyFirstByte, 24, 0x00000001u);
    EXPECT_TRUE(ParseParticleFile(onlyFirstByte.data(), onlyFirstByte.size()).data.settings.relative);
}

// A count taken from the file is bounded by the bytes really there: a
// truncated or hostile file is refused, never read past its end.
TEST(ParticleFileParse, ShapeDataIsBoundedByTheFile) {
    // recordBytes is how many of the record's bytes are kept, withCount says whether a count int
    // follows the record, dataBytes are the 0xAB bytes after that count, and ok and shapeBytes are
    // the expected results.
    struct Case {
        const char* what;
        size_t recordBytes;     // of the 156
        bool withCount;
        int32_t count;
        size_t dataBytes;       // bytes after the count
        bool ok;
        size_t shapeBytes;
    };
    // For example, "negative count" writes -8 followed by 16 bytes and is accepted with no shape
    // data. "bytes after the data are ignored" writes count 8 followed by 20 bytes and keeps 8.
    const Case cases[] = {
        {"empty file", 0, false, 0, 0, false, 0},
        {"record cut short", 155, false, 0, 0, false, 0},
        {"record alone", 156, false, 0, 0, true, 0},
        {"count cut short", 156, false, 0, 3, false, 0},  // three stray bytes after the record
        {"count of zero", 156, true, 0, 0, true, 0},
        {"negative count", 156, true, -8, 16, true, 0},
        {"count and its bytes", 156, true, 16, 16, true, 16},
        {"bytes after the data are ignored", 156, true, 8, 20, true, 8},
        {"data cut short", 156, true, 16, 15, false, 0},
        {"count with no data", 156, true, 28, 0, false, 0},
        {"hostile count", 156, true, 0x7FFFFFFF, 4, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes b = NumberedRecord();
        if (c.withCount) PutInt(b, kParticleRecordSize, c.count);
        // Grows the buffer to record + count + data, filling the new bytes with 0xAB. For "count
        // cut short" there is no count, so 3 stray bytes follow the record.
        b.resize(kParticleRecordSize + (c.withCount ? 4 : 0) + c.dataBytes, 0xAB);
        // Only cases whose recordBytes is below the record size are cut, which gives the empty and
        // 155-byte files.
        b.resize(c.recordBytes < kParticleRecordSize ? c.recordBytes : b.size());
        // Exactly the bytes of the file: the sanitizer sees any read past them.
        std::vector<uint8_t> exact(b.begin(), b.end());
        ParticleFileResult r = ParseParticleFile(exact.data(), exact.size());
        EXPECT_EQ(c.ok, r.ok) << r.error;
        EXPECT_EQ(c.ok, r.error.empty()) << "a refused file says why";
        EXPECT_EQ(c.shapeBytes, r.data.shapeData.size());
        if (c.shapeBytes) {
            // The last shape byte is 0xAB, which shows the data was taken from the file bytes
            // after the count.
            EXPECT_EQ(0xAB, r.data.shapeData.back());
        }
    }
}

TEST(ParticleFileParse, WhatIsWrittenReadsBack) {
    ParticleSettings s;
    s.emission = 123;
    s.lifetime = -1;
    s.relative = true;
    s.colorEnd[2] = 0.25f;
    s.shape = kShapePoints;
    s.gravityMode = kGravityConstant;
    s.attractorY = -40;
    const Bytes shape = {1, 2, 3, 4, 5, 6, 7, 8};
    for (const Bytes& data : {Bytes(), shape}) {
        const Bytes file = EncodeParticleFile(s, data);
        // With no shape data the encoder writes the bare record and no count. With the eight shape
        // bytes it writes record + 4-byte count + 8.
        EXPECT_EQ(data.empty() ? kParticleRecordSize : kParticleRecordSize + 4 + data.size(), file.size());
        ParticleFileResult r = ParseParticleFile(file.data(), file.size());
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(data, r.data.shapeData);
        EXPECT_EQ(123, r.data.settings.emission);
        EXPECT_EQ(-1.0f, r.data.settings.lifetime);
        EXPECT_TRUE(r.data.settings.relative);
        EXPECT_EQ(0.25f, r.data.settings.colorEnd[2]);
        EXPECT_EQ(kShapePoints, r.data.settings.shape);
        EXPECT_EQ(kGravityConstant, r.data.settings.gravityMode);
        EXPECT_EQ(-40.0f, r.data.settings.attractorY);
    }
}

TEST(ParticleFileLoad, RefusalsAreErrorLinesNamingTheFile) {
    testsupport::EngineFixture env;
    testsupport::TempDir dir;
    ParticleSettings s;
    s.emission = 9;
    Bytes good = EncodeParticleFile(s, {});
    Bytes truncated = good;
    // Cut to 100 bytes, matching the expected "100 of 156" in the error line.
    truncated.resize(100);
    Bytes hostile = good;
    // The count 1 << 30 = 1073741824 lands just past the record and nothing follows it, so the
    // error reports "only 0 in the file".
    PutInt(hostile, kParticleRecordSize, 1 << 30);
    WriteBytes(dir.File("good.psi"), good);
    WriteBytes(dir.File("truncated.psi"), truncated);
    WriteBytes(dir.File("hostile.psi"), hostile);

    struct Case {
        const char* file;
        bool ok;
        const char* line;
    };
    const Case cases[] = {
        {"good.psi", true, nullptr},
        {"truncated.psi", false, "refused: the record has 100 of 156 bytes"},
        {"hostile.psi", false, "refused: shape data of 1073741824 bytes, only 0 in the file"},
        {"missing.psi", false, "can't open file ["},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The number of errors is taken before each load, so each case can check for exactly one
        // new error line.
        const size_t errors = env.Errors().size();
        ParticleFileData data;
        data.settings.emission = -5;  // left alone when the file is refused
        EXPECT_EQ(c.ok, LoadParticleFile(dir.File(c.file), &data));
        // A good load replaces the sentinel with the file's emission of 9. A refused load must
        // leave -5.
        EXPECT_EQ(c.ok ? 9 : -5, data.settings.emission);
        if (c.ok) {
            EXPECT_EQ(errors, env.Errors().size());
        } else {
            ASSERT_EQ(errors + 1, env.Errors().size());
            // A refused load adds one error line, and that line must contain both the reason and
            // the file name.
            EXPECT_NE(std::string::npos, env.Errors().back().find(c.line)) << env.Errors().back();
            EXPECT_NE(std::string::npos, env.Errors().back().find(c.file)) << env.Errors().back();
        }
    }
}

// Stored inputs (the fuzzer's findings and hand-made hostile files) are
// read, and when accepted run through a system for a second, without a
// read past any buffer.
TEST(ParticleFileLoad, StoredHostileFilesAreHandled) {
    // TOLLAMIR_TEST_DATA is the data folder given to the test build. Only its .psi files are read.
    const std::filesystem::path folder = std::filesystem::path(TOLLAMIR_TEST_DATA) / "engine" / "particles";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".psi") continue;
        ++files;
        SCOPED_TRACE(entry.path().filename().string());
        const Bytes b = ReadBytes(entry.path().string());
        ParticleFileResult r = ParseParticleFile(b.data(), b.size());
        // Names say what the file must give: "refused_*" files are refused.
        const bool refused = entry.path().filename().string().rfind("refused_", 0) == 0;
        EXPECT_EQ(!refused, r.ok) << r.error;
        if (!r.ok) continue;
        // Each accepted file drives a system for 60 frames of 1/60 s. The emitter moves one pixel
        // a frame and alternates carried and plain moves, so the update and render paths run on
        // the file's data.
        auto system = std::make_unique<ParticleSystem>();
        system->SetFileData(r.data);
        system->SetSprite(std::make_shared<Sprite>(0, 0, 0, 1, 1));
        system->FireAt(100, 100);
        for (int frame = 0; frame < 60; ++frame) {
            system->MoveTo(100.0f + frame, 100, frame % 2 == 0);
            system->Update(1.0f / 60);
            system->Render();
        }
        // However odd the file's emission value, the live count must stay within kMaxParticles.
        EXPECT_LE(system->GetCount(), ParticleSystem::kMaxParticles);
    }
    // Requiring at least three files keeps an empty or misplaced folder from passing silently.
    EXPECT_GE(files, 3);
}

// The game's presets are written by the particle tool from the readable
// descriptions; what they say must arrive in the files (angles in radians,
// colours reordered to red, green, blue, alpha).
TEST(ParticlePresets, FilesSayWhatTheDescriptionsSay) {
    const std::string content = TOLLAMIR_TEST_CONTENT;
    struct Case {
        const char* name;
        int shape;
        size_t shapeBytes;
    };
    // shapeBytes gives stars 10 points of 8 bytes (two floats each) and fountain 2 triangle
    // records of 28 bytes (seven floats each).
    const Case cases[] = {
        {"sparks", kShapeEllipseOutline, 0},
        {"smoke", kShapeEllipse, 0},
        {"stars", kShapePolyline, 10 * 8},
        {"fountain", kShapeTriangles, 2 * 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes b = ReadBytes(content + "/gen/particles/" + c.name + ".psi");
        ParticleFileResult r = ParseParticleFile(b.data(), b.size());
        ASSERT_TRUE(r.ok) << r.error;
        const ParticleSettings& s = r.data.settings;
        EXPECT_EQ(c.shape, s.shape);
        EXPECT_EQ(c.shapeBytes, r.data.shapeData.size());

        Lua::State L;
        ASSERT_EQ(0, L.DoFile(content + "/particles/" + c.name + ".lua"));
        Lua::StackValue d = L.GetGlobal("PARTICLE");
        EXPECT_EQ(d.GetField("emission").ToInt(), s.emission);
        // The description gives spread in degrees; the file holds radians.
        EXPECT_FLOAT_EQ(static_cast<float>(d.GetField("spread").ToNumber() * 3.14159265358979 / 180), s.spread);
        // Lua lists are 1-based, so index 2 of life is the upper bound that the file stores as
        // lifeMax.
        EXPECT_FLOAT_EQ(static_cast<float>(d.GetField("life").GetIndex(2).ToNumber()), s.lifeMax);
        Lua::StackValue start = d.GetField("color_start");
        // The description lists colour channels as 0..255 with alpha first and red second. The
        // file stores 0..1 with red at index 0 and alpha at index 3.
        EXPECT_FLOAT_EQ(static_cast<float>(start.GetIndex(1).ToNumber() / 255), s.colorStart[3]) << "alpha";
        EXPECT_FLOAT_EQ(static_cast<float>(start.GetIndex(2).ToNumber() / 255), s.colorStart[0]) << "red";
        // A blend of "add" must give mode 0, and any other blend mode 2.
        EXPECT_EQ(d.GetField("blend").ToString() == "add" ? 0 : 2, s.blendMode);
    }
}

// The fountain's two triangles are picked by area through the stored
// weights: 48 and 16 square pixels, so three in four particles start in the
// wide mouth.
TEST(ParticlePresets, TriangleWeightsPickByArea) {
    const Bytes b = ReadBytes(std::string(TOLLAMIR_TEST_CONTENT) + "/gen/particles/fountain.psi");
    ParticleFileResult r = ParseParticleFile(b.data(), b.size());
    ASSERT_TRUE(r.ok) << r.error;
    ParticleSystem system;
    system.SetFileData(r.data);
    // A fixed seed makes the 4000 picks repeatable, so the ±150 bounds cannot fail at random.
    SeedRandom(7);
    int mouth = 0, lip = 0;
    for (int i = 0; i < 4000; ++i) {
        const hgeVector o = system.ShapeOffset();
        // A point at exactly y = -6 is counted in both groups. Every offset must fall between y =
        // 0 and y = -10, with a small tolerance.
        if (o.y >= -6.0f) ++mouth;
        if (o.y <= -6.0f) ++lip;
        EXPECT_TRUE(o.y <= 0.001f && o.y >= -10.001f) << o.y;
    }
    EXPECT_NEAR(3000, mouth, 150);
    EXPECT_NEAR(1000, lip, 150);
}
