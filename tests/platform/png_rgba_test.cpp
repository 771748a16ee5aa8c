#include "platform/png_rgba.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/headless/headless_graphics.h"

namespace {

using Bytes = std::vector<uint8_t>;

void PutBig32(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void PutChunk(Bytes& out, const char* type, const Bytes& data) {
    PutBig32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBig32(out, static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

uint8_t Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// A file as the tools write one: `filters` gives each row's filter in turn
// (5 and up are not filters), the stream cut into IDAT chunks of
// `chunkBytes`; `extraRows` rows of data more than the picture has, and
// `before` a chunk ahead of the pixels.
struct Encoding {
    std::vector<uint8_t> filters = {0, 1, 2, 3, 4};
    size_t chunkBytes = 1 << 20;
    int extraRows = 0;
    int interlace = 0;
    int colourType = 6;
    const char* before = nullptr;
    bool dictionaryFlag = false;
    size_t cutStream = 0;  // bytes taken off the stream's end
};

Bytes Encode(const platform::Picture& p, const Encoding& e) {
    const size_t rowBytes = static_cast<size_t>(p.width) * 4;
    Bytes raw, above(rowBytes, 0);
    for (int y = 0; y < p.height + e.extraRows; ++y) {
        Bytes row(rowBytes);
        for (int x = 0; x < p.width; ++x) {
            const uint32_t c = p.pixels[static_cast<size_t>(y % p.height) * p.width + x];
            const uint8_t rgba[4] = {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                                     static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 24)};
            std::memcpy(&row[static_cast<size_t>(x) * 4], rgba, 4);
        }
        const uint8_t type = e.filters[static_cast<size_t>(y) % e.filters.size()];
        raw.push_back(type);
        for (size_t i = 0; i < rowBytes; ++i) {
            const int a = i >= 4 ? row[i - 4] : 0, b = above[i], c = i >= 4 ? above[i - 4] : 0;
            const int predicted = type == 1 ? a : type == 2 ? b : type == 3 ? (a + b) / 2 : type == 4 ? Paeth(a, b, c) : 0;
            raw.push_back(static_cast<uint8_t>(row[i] - predicted));
        }
        above = row;
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(packedSize);
    compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(packedSize - e.cutStream);
    if (e.dictionaryFlag) {
        // The flag set and the header's check made valid again.
        packed[1] = static_cast<uint8_t>((packed[1] & 0xC0) | 0x20);
        packed[1] = static_cast<uint8_t>(packed[1] + (31 - (packed[0] * 256 + packed[1]) % 31) % 31);
    }

    Bytes file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes header;
    PutBig32(header, static_cast<uint32_t>(p.width));
    PutBig32(header, static_cast<uint32_t>(p.height));
    for (int v : {8, e.colourType, 0, 0, e.interlace}) header.push_back(static_cast<uint8_t>(v));
    PutChunk(file, "IHDR", header);
    if (e.before) PutChunk(file, e.before, Bytes(4, 0));
    for (size_t at = 0; at < packed.size(); at += e.chunkBytes) {
        const size_t n = std::min(e.chunkBytes, packed.size() - at);
        PutChunk(file, "IDAT", Bytes(packed.begin() + at, packed.begin() + at + n));
    }
    PutChunk(file, "IEND", {});
    return file;
}

// Colours that make every filter predict wrong somewhere: gradients, noise
// and see-through pixels.
platform::Picture Sample(int width, int height) {
    platform::Picture p{width, height, {}};
    uint32_t seed = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            const uint32_t noise = seed >> 8;
            const uint32_t a = (x + y) % 5 == 0 ? 0 : 0xFF - (noise & 0x3F);
            p.pixels.push_back(a << 24 | ((x * 9) & 0xFF) << 16 | ((y * 13 + (noise & 7)) & 0xFF) << 8 | (noise & 0xFF));
        }
    return p;
}

std::vector<uint32_t> Unpack(const Bytes& file, int width, int height, bool* ok) {
    std::vector<uint32_t> out(static_cast<size_t>(width) * height, 0xDEADBEEF);
    *ok = platform::UnpackPlainRgbaPng(file.data(), file.size(), width, height, out.data());
    return out;
}

TEST(PngRgba, UnpacksEveryFilterAndChunkingToTheSamePixels) {
    const platform::Picture p = Sample(37, 23);
    struct Case {
        const char* what;
        std::vector<uint8_t> filters;
        size_t chunkBytes;
    } cases[] = {
        {"none", {0}, 1 << 20},
        {"sub", {1}, 1 << 20},
        {"up", {2}, 1 << 20},
        {"average", {3}, 1 << 20},
        {"paeth", {4}, 1 << 20},
        {"each in turn", {0, 1, 2, 3, 4, 4, 3, 2, 1}, 1 << 20},
        // The stream's end may fall in a chunk of its own, some bytes long.
        {"small chunks", {4, 2, 1}, 7},
        {"one-byte chunks", {3, 4}, 1},
    };
    for (const Case& c : cases) {
        Encoding e;
        e.filters = c.filters;
        e.chunkBytes = c.chunkBytes;
        bool ok = false;
        EXPECT_EQ(Unpack(Encode(p, e), p.width, p.height, &ok), p.pixels) << c.what;
        EXPECT_TRUE(ok) << c.what;
    }
}

TEST(PngRgba, RefusesWhatItDoesNotUnpackExactly) {
    const platform::Picture p = Sample(16, 9);
    struct Case {
        const char* what;
        Encoding e;
        int width, height;
    } cases[] = {
        {"another width", {}, 15, 9},
        {"another height", {}, 16, 10},
        {"interlaced", [] { Encoding e; e.interlace = 1; return e; }(), 16, 9},
        {"RGB without alpha", [] { Encoding e; e.colourType = 2; return e; }(), 16, 9},
        // A colour chunk ahead would make the image library adjust the pixels.
        {"a chunk before the pixels", [] { Encoding e; e.before = "gAMA"; return e; }(), 16, 9},
        {"an unknown filter", [] { Encoding e; e.filters = {2, 5}; return e; }(), 16, 9},
        {"rows more than the picture", [] { Encoding e; e.extraRows = 1; return e; }(), 16, 9},
        {"a preset dictionary", [] { Encoding e; e.dictionaryFlag = true; return e; }(), 16, 9},
        {"a cut stream", [] { Encoding e; e.cutStream = 30; return e; }(), 16, 9},
    };
    for (const Case& c : cases) {
        bool ok = true;
        Unpack(Encode(p, c.e), c.width, c.height, &ok);
        EXPECT_FALSE(ok) << c.what;
    }
    // Rows fewer than the picture: the file claims a taller picture.
    Bytes shortFile = Encode(p, {});
    shortFile[23] = 10;  // the header's height, CRC left stale: checked at the load, not here
    bool ok = true;
    Unpack(shortFile, 16, 10, &ok);
    EXPECT_FALSE(ok) << "rows fewer than the picture";
    const Bytes good = Encode(p, {});
    for (size_t cut : {size_t{0}, size_t{8}, size_t{30}, good.size() - 13}) {
        Unpack(Bytes(good.begin(), good.begin() + cut), 16, 9, &ok);
        EXPECT_FALSE(ok) << "a file cut to " << cut << " bytes";
    }
}

// A shipped picture, written by the art tool with its own choice of
// filters, reads as the image library reads it.
TEST(PngRgba, ShippedAtlasUnpacksAsTheImageLibraryReadsIt) {
    const std::string file = std::string(TOLLAMIR_TEST_CONTENT) + "/gen/art/atlas_field.png";
    platform::Picture library;
    ASSERT_TRUE(platform::LoadPicture(file, &library)) << file;
    FILE* f = std::fopen(file.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    Bytes bytes;
    for (int c; (c = std::fgetc(f)) != EOF;) bytes.push_back(static_cast<uint8_t>(c));
    std::fclose(f);
    bool ok = false;
    const std::vector<uint32_t> ours = Unpack(bytes, library.width, library.height, &ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(ours == library.pixels);
}

}  // namespace
