#include "platform/png_rgba.h"

#include <zlib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr size_t kPixelBytes = 4;

uint32_t Big32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

// The IDAT chunks' data, one piece after another.
class IdatReader {
public:
    IdatReader(const uint8_t* bytes, size_t size, size_t first) : bytes_(bytes), size_(size), at_(first) {}

    // The next IDAT chunk's data; false when the next chunk is another or
    // does not fit in the file.
    bool Next(const uint8_t** data, size_t* length) {
        for (;;) {
            if (at_ + 12 > size_ || std::memcmp(bytes_ + at_ + 4, "IDAT", 4) != 0) return false;
            const uint32_t n = Big32(bytes_ + at_);
            if (n > size_ - at_ - 12) return false;
            *data = bytes_ + at_ + 8;
            *length = n;
            at_ += 12 + static_cast<size_t>(n);
            if (n > 0) return true;
        }
    }

private:
    const uint8_t* bytes_;
    size_t size_, at_;
};

// The Paeth filter undone a pixel at a time: the four channels of a pixel
// together, the main cost of unpacking an atlas.
void UnfilterPaeth(uint8_t* row, const uint8_t* above, size_t n) {
    for (size_t i = 0; i < kPixelBytes; ++i) row[i] = static_cast<uint8_t>(row[i] + above[i]);
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    auto load = [&](const uint8_t* p) {
        int v;
        std::memcpy(&v, p, 4);
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(v), zero);
    };
    auto abs16 = [](__m128i v) { return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v)); };
    __m128i a = load(row);
    for (size_t i = kPixelBytes; i < n; i += kPixelBytes) {
        const __m128i b = load(above + i), c = load(above + i - kPixelBytes);
        const __m128i pa = abs16(_mm_sub_epi16(b, c)), pb = abs16(_mm_sub_epi16(a, c));
        const __m128i pc = abs16(_mm_sub_epi16(_mm_add_epi16(a, b), _mm_add_epi16(c, c)));
        // a where pa <= pb and pa <= pc, else b where pb <= pc, else c.
        const __m128i useA = _mm_andnot_si128(_mm_or_si128(_mm_cmpgt_epi16(pa, pb), _mm_cmpgt_epi16(pa, pc)),
                                              _mm_set1_epi16(-1));
        const __m128i useB = _mm_andnot_si128(_mm_cmpgt_epi16(pb, pc), _mm_set1_epi16(-1));
        const __m128i bc = _mm_or_si128(_mm_and_si128(useB, b), _mm_andnot_si128(useB, c));
        const __m128i predicted = _mm_or_si128(_mm_and_si128(useA, a), _mm_andnot_si128(useA, bc));
        a = _mm_and_si128(_mm_add_epi16(load(row + i), predicted), _mm_set1_epi16(0xFF));
        const int v = _mm_cvtsi128_si32(_mm_packus_epi16(a, zero));
        std::memcpy(row + i, &v, 4);
    }
#else
    auto paeth = [](int a, int b, int c) {
        const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
        return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
    };
    for (size_t i = kPixelBytes; i < n; ++i)
        row[i] = static_cast<uint8_t>(row[i] + paeth(row[i - kPixelBytes], above[i], above[i - kPixelBytes]));
#endif
}

// Undoes a row's filter in place; `above` is the row above, unfiltered
// (zeros for the first row). False for an unknown filter.
bool Unfilter(uint8_t type, uint8_t* row, const uint8_t* above, size_t n) {
    switch (type) {
        case 0:
            return true;
        case 1:
            for (size_t i = kPixelBytes; i < n; ++i) row[i] = static_cast<uint8_t>(row[i] + row[i - kPixelBytes]);
            return true;
        case 2: {
            size_t i = 0;
#if defined(__SSE2__)
            // Sixteen bytes at once: the rows lie in one buffer, which keeps
            // the compiler from doing it.
            for (; i + 16 <= n; i += 16) {
                const __m128i r = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
                const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_add_epi8(r, a));
            }
#endif
            for (; i < n; ++i) row[i] = static_cast<uint8_t>(row[i] + above[i]);
            return true;
        }
        case 3:
            for (size_t i = 0; i < kPixelBytes; ++i) row[i] = static_cast<uint8_t>(row[i] + (above[i] >> 1));
            for (size_t i = kPixelBytes; i < n; ++i)
                row[i] = static_cast<uint8_t>(row[i] + ((row[i - kPixelBytes] + above[i]) >> 1));
            return true;
        case 4:
            UnfilterPaeth(row, above, n);
            return true;
        default:
            return false;
    }
}

// RGBA bytes to ARGB words.
void ToArgb(const uint8_t* row, size_t pixels, uint32_t* out) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // Each pixel read as a word is ABGR: red and blue swap.
    size_t x = 0;
#if defined(__SSE2__)
    const __m128i greenAlpha = _mm_set1_epi32(static_cast<int>(0xFF00FF00u));
    for (; x + 4 <= pixels; x += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x * kPixelBytes));
        const __m128i redBlue = _mm_andnot_si128(greenAlpha, p);
        const __m128i swapped = _mm_or_si128(_mm_slli_epi32(redBlue, 16), _mm_srli_epi32(redBlue, 16));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_or_si128(_mm_and_si128(greenAlpha, p), swapped));
    }
#endif
    for (; x < pixels; ++x) {
        uint32_t p;
        std::memcpy(&p, row + x * kPixelBytes, sizeof p);
        out[x] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
    }
#else
    for (size_t x = 0; x < pixels; ++x, row += kPixelBytes)
        out[x] = (static_cast<uint32_t>(row[3]) << 24) | (static_cast<uint32_t>(row[0]) << 16) |
                 (static_cast<uint32_t>(row[1]) << 8) | row[2];
#endif
}

}  // namespace

bool UnpackPlainRgbaPng(const uint8_t* bytes, size_t size, int width, int height, uint32_t* out) {
    constexpr size_t kFirstChunk = 8 + 8 + 13 + 4;  // signature, IHDR with its CRC
    if (width <= 0 || height <= 0 || size < kFirstChunk + 12 ||
        std::memcmp(bytes, "\x89PNG\r\n\x1a\n", 8) != 0 || Big32(bytes + 8) != 13 ||
        std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return false;
    const uint8_t* header = bytes + 16;
    // 8 bits, RGBA, deflate, the standard filters, not interlaced.
    if (Big32(header) != static_cast<uint32_t>(width) || Big32(header + 4) != static_cast<uint32_t>(height) ||
        header[8] != 8 || header[9] != 6 || header[10] != 0 || header[11] != 0 || header[12] != 0)
        return false;
    // The IDAT chunks' data in one piece: a file has several as a rule.
    IdatReader idat(bytes, size, kFirstChunk);
    const uint8_t* data = nullptr;
    size_t length = 0;
    if (!idat.Next(&data, &length)) return false;
    const uint8_t* stream = data;
    size_t streamSize = length;
    std::vector<uint8_t> joined;
    if (idat.Next(&data, &length)) {
        joined.assign(stream, stream + streamSize);
        do joined.insert(joined.end(), data, data + length);
        while (idat.Next(&data, &length));
        stream = joined.data();
        streamSize = joined.size();
    }
    // Deflate, a window of at most 32 KB, a valid check, no preset
    // dictionary; the trailing checksum is left unread.
    if (streamSize < 2 || (stream[0] & 0x0F) != 8 || (stream[0] >> 4) > 7 || (stream[0] * 256 + stream[1]) % 31 != 0 ||
        (stream[1] & 0x20) != 0)
        return false;
    // Every row with its filter byte in front, unpacked at once.
    const size_t rowBytes = static_cast<size_t>(width) * kPixelBytes;
    const size_t filteredSize = (rowBytes + 1) * static_cast<size_t>(height);
    // Deflate packs at most 1032 to 1: a stream too short for the picture
    // claims no memory for it.
    if (filteredSize / 1032 > streamSize) return false;
    std::unique_ptr<uint8_t[]> filtered(new uint8_t[filteredSize]);
    // Raw inflate (the zlib header was read above) straight into the
    // buffer, which it must fill exactly.
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK) return false;
    z.next_in = const_cast<Bytef*>(stream + 2);  // zlib does not write to its input
    z.avail_in = static_cast<uInt>(streamSize - 2);
    z.next_out = filtered.get();
    z.avail_out = static_cast<uInt>(filteredSize);
    const int inflated = inflate(&z, Z_FINISH);
    const bool whole = inflated == Z_STREAM_END && z.total_out == filteredSize;
    inflateEnd(&z);
    if (!whole) return false;
    // The row above stays unfiltered (zeros above the first).
    const std::vector<uint8_t> zeros(rowBytes, 0);
    const uint8_t* above = zeros.data();
    for (int y = 0; y < height; ++y) {
        uint8_t* row = filtered.get() + static_cast<size_t>(y) * (rowBytes + 1);
        if (!Unfilter(row[0], row + 1, above, rowBytes)) return false;
        ToArgb(row + 1, static_cast<size_t>(width), out + static_cast<size_t>(y) * width);
        above = row + 1;
    }
    return true;
}

}  // namespace platform
