#include "platform/png_rgba.h"

#include <zlib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr size_t kPixelBytes = 4;

uint32_t Big32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

// The IDAT chunks' data, one piece after another, as inflate asks for it.
class IdatReader {
public:
    IdatReader(const uint8_t* bytes, size_t size, size_t first) : bytes_(bytes), size_(size), at_(first) {}

    // The next IDAT chunk's data; false when the next chunk is another or
    // does not fit in the file.
    bool Next(const uint8_t** data, uInt* length) {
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

// Raw inflate over the IDAT data: the zlib header is read by hand, the
// trailing checksum left unread.
class Inflater {
public:
    explicit Inflater(IdatReader idat) : idat_(idat) {}
    ~Inflater() {
        if (open_) inflateEnd(&z_);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    bool Open() {
        uint8_t header[2];
        if (!Fill(header, 2)) return false;
        // Deflate, a window of at most 32 KB, a valid check, no preset dictionary.
        if ((header[0] & 0x0F) != 8 || (header[0] >> 4) > 7 || (header[0] * 256 + header[1]) % 31 != 0 ||
            (header[1] & 0x20) != 0)
            return false;
        open_ = inflateInit2(&z_, -15) == Z_OK;
        return open_;
    }

    // Fills `out` with exactly `size` bytes; false when the stream ends or fails first.
    bool Read(uint8_t* out, size_t size) {
        z_.next_out = out;
        z_.avail_out = static_cast<uInt>(size);
        while (z_.avail_out > 0) {
            if (z_.avail_in == 0 && !Feed()) return false;
            const int r = inflate(&z_, Z_NO_FLUSH);
            if (r == Z_STREAM_END) return z_.avail_out == 0;
            if (r != Z_OK) return false;
        }
        return true;
    }

    // Whether the deflate stream ends here, with no more pixel data.
    bool AtEnd() {
        uint8_t extra;
        z_.next_out = &extra;
        z_.avail_out = 1;
        for (;;) {
            // The stream's end may lie in a chunk of its own.
            if (z_.avail_in == 0 && !Feed()) return false;
            const int r = inflate(&z_, Z_NO_FLUSH);
            if (r == Z_STREAM_END) return z_.avail_out == 1;
            if (r != Z_OK || z_.avail_out == 0) return false;
        }
    }

private:
    // The next chunk's data as inflate's input (zlib does not write to it).
    bool Feed() {
        const uint8_t* data = nullptr;
        if (!idat_.Next(&data, &z_.avail_in)) return false;
        z_.next_in = const_cast<Bytef*>(data);
        return true;
    }

    // Takes `size` bytes from the chunks' data before inflate starts.
    bool Fill(uint8_t* out, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            if (z_.avail_in == 0 && !Feed()) return false;
            out[i] = *z_.next_in++;
            --z_.avail_in;
        }
        return true;
    }

    IdatReader idat_;
    z_stream z_{};
    bool open_ = false;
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
        case 2:
            for (size_t i = 0; i < n; ++i) row[i] = static_cast<uint8_t>(row[i] + above[i]);
            return true;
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
    std::memcpy(out, row, pixels * kPixelBytes);
    for (size_t x = 0; x < pixels; ++x) {
        const uint32_t p = out[x];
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
    Inflater z(IdatReader(bytes, size, kFirstChunk));
    if (!z.Open()) return false;
    const size_t rowBytes = static_cast<size_t>(width) * kPixelBytes;
    // Each row with its filter byte in front; the row above stays unfiltered.
    std::vector<uint8_t> rows(2 * (rowBytes + 1), 0);
    uint8_t* row = rows.data();
    uint8_t* above = rows.data() + rowBytes + 1;
    for (int y = 0; y < height; ++y) {
        if (!z.Read(row, rowBytes + 1) || !Unfilter(row[0], row + 1, above + 1, rowBytes)) return false;
        ToArgb(row + 1, static_cast<size_t>(width), out + static_cast<size_t>(y) * width);
        std::swap(row, above);
    }
    return z.AtEnd();
}

}  // namespace platform
