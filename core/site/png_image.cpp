/*
 * Turns the bytes of an uncompressed bitmap into RGB triples, and such triples into a PNG, without
 * an image or compression library. Reading goes from header to palette to pixels, and each step
 * checks its sizes before the next one indexes by them, so the order of the checks matters.
 * Writing gathers the scan lines in one string, wraps them in a zlib stream and puts each part
 * into a chunk with its length and checksum. Numbers are little-endian in a bitmap and big-endian
 * in a PNG, hence Le and PutBe.
 */
#include "site/png_image.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace skald {

namespace {

// Goes from the last byte to the first, so that the byte at `at` ends in the lowest bits: 36 00 00
// 00 gives 0x36, which is 54. It checks no bounds; the caller must know that at + width is within
// `bytes`.
std::uint32_t Le(std::string_view bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

struct BmpHeader {
    std::size_t pixels = 0;  // where the rows start
    std::size_t infoSize = 0;
    std::int64_t width = 0, height = 0;
    int bitsPerPixel = 0;
    std::uint32_t compression = 0, coloursUsed = 0;
};

// The least size, 54, is the file header of 14 bytes and an info header of 40, which covers every
// offset read here.
std::optional<BmpHeader> ReadHeader(std::string_view bytes) {
    if (bytes.size() < 54 || bytes.substr(0, 2) != "BM") return std::nullopt;
    BmpHeader h;
    h.pixels = Le(bytes, 10, 4);
    h.infoSize = Le(bytes, 14, 4);
    // The sign has to survive the widening to 64 bits: a stored height of 0xFFFFFFD0 is -48, a
    // top-down picture of 48 rows.
    h.width = static_cast<std::int32_t>(Le(bytes, 18, 4));
    h.height = static_cast<std::int32_t>(Le(bytes, 22, 4));
    h.bitsPerPixel = static_cast<int>(Le(bytes, 28, 2));
    h.compression = Le(bytes, 30, 4);
    h.coloursUsed = Le(bytes, 46, 4);
    // The subtraction cannot wrap, as there are at least 54 bytes; the bound keeps the palette's
    // start within them.
    if (h.infoSize < 40 || h.infoSize > bytes.size() - 14 || h.compression != 0)
        return std::nullopt;
    return h;
}

using Palette = std::vector<std::array<std::uint8_t, 3>>;

// An empty palette is a success, for pixels that hold their own colour; none means a palette that
// is too large or cut off.
std::optional<Palette> ReadPalette(std::string_view bytes, const BmpHeader& h) {
    Palette palette;
    if (h.bitsPerPixel > 8) return palette;
    // A count of 0 stands for the full palette: 16 colours at 4 bits.
    const std::size_t count = h.coloursUsed ? h.coloursUsed : std::size_t{1} << h.bitsPerPixel;
    const std::size_t at = 14 + h.infoSize;
    if (count > 256 || at + 4 * count > bytes.size()) return std::nullopt;
    for (std::size_t i = 0; i < count; ++i) {
        const auto b = static_cast<std::uint8_t>(bytes[at + 4 * i]);
        const auto g = static_cast<std::uint8_t>(bytes[at + 4 * i + 1]);
        const auto r = static_cast<std::uint8_t>(bytes[at + 4 * i + 2]);
        palette.push_back({r, g, b});
    }
    return palette;
}

// The colour of pixel `x` of a row, or none for a palette index past the palette.
std::optional<std::array<std::uint8_t, 3>> Pixel(std::string_view row, std::int64_t x, int bits,
                                                 const Palette& palette) {
    // At 32 bits a pixel the fourth byte is skipped.
    if (bits >= 24) {
        const std::size_t at = static_cast<std::size_t>(x) * static_cast<std::size_t>(bits / 8);
        return std::array<std::uint8_t, 3>{static_cast<std::uint8_t>(row[at + 2]),
                                           static_cast<std::uint8_t>(row[at + 1]),
                                           static_cast<std::uint8_t>(row[at])};
    }
    const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bits);
    const unsigned byte = static_cast<unsigned char>(row[bit / 8]);
    // The leftmost pixel is in the highest bits. At 4 bits, pixel 2 starts at bit 8 and is shifted
    // by 4, while pixel 3 starts at bit 12 and is shifted by 0, both in byte 1.
    const unsigned index = (byte >> (8 - bits - static_cast<int>(bit % 8))) & ((1u << bits) - 1);
    if (index >= palette.size()) return std::nullopt;
    return palette[index];
}

std::array<std::uint32_t, 256> CrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

// The CRC-32 that PNG asks for, with all bits inverted at the start and the end; "123456789" gives
// 0xCBF43926.
std::uint32_t Crc32(std::string_view data) {
    static const std::array<std::uint32_t, 256> table = CrcTable();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char ch : data) c = table[(c ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void PutBe(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// The length counts the data alone, but the checksum covers the type too, so the two are joined
// first.
void PutChunk(std::string& out, std::string_view type, std::string_view data) {
    PutBe(out, static_cast<std::uint32_t>(data.size()));
    std::string typed(type);
    typed += data;
    out += typed;
    PutBe(out, Crc32(typed));
}

// The scan lines, each after its filter byte 0, in a zlib stream of stored blocks.
std::string StoredZlib(const std::string& raw) {
    std::string out = "\x78\x01";
    constexpr std::size_t kBlock = 65535;
    std::size_t at = 0;
    // Runs at least once, so that even empty input gets a final block. A 48 x 48 picture has 48 *
    // 145 = 6960 bytes, one block with the length bytes 30 1B and their complement CF E4.
    do {
        const std::size_t size = std::min(kBlock, raw.size() - at);
        const bool last = at + size == raw.size();
        out += static_cast<char>(last ? 1 : 0);
        out += static_cast<char>(size & 0xFF);
        out += static_cast<char>(size >> 8);
        out += static_cast<char>(~size & 0xFF);
        out += static_cast<char>((~size >> 8) & 0xFF);
        out.append(raw, at, size);
        at += size;
    } while (at < raw.size());
    // Adler-32 of the bytes before blocking, which closes a zlib stream.
    std::uint32_t a = 1, b = 0;
    for (const char ch : raw) {
        a = (a + static_cast<unsigned char>(ch)) % 65521;
        b = (b + a) % 65521;
    }
    PutBe(out, (b << 16) | a);
    return out;
}

}  // namespace

std::optional<RgbImage> DecodeBmp(std::string_view bytes) {
    const std::optional<BmpHeader> h = ReadHeader(bytes);
    if (!h) return std::nullopt;
    const int bits = h->bitsPerPixel;
    // Has to come before ReadPalette, which shifts by this number.
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return std::nullopt;
    const std::int64_t width = h->width, height = std::llabs(h->height);
    if (width < 1 || height < 1 || width > kMaxPictureSide || height > kMaxPictureSide)
        return std::nullopt;
    const std::optional<Palette> palette = ReadPalette(bytes, *h);
    if (!palette) return std::nullopt;
    // Rows are padded to a multiple of 4 bytes: 48 pixels take 144 bytes at 24 bits, and 8 rather
    // than 6 at 1 bit.
    const std::size_t stride = static_cast<std::size_t>((width * bits + 31) / 32 * 4);
    if (h->pixels > bytes.size() ||
        stride * static_cast<std::size_t>(height) > bytes.size() - h->pixels)
        return std::nullopt;

    RgbImage image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.rgb.reserve(static_cast<std::size_t>(width * height * 3));
    const bool bottomUp = h->height > 0;
    for (std::int64_t y = 0; y < height; ++y) {
        const std::int64_t stored = bottomUp ? height - 1 - y : y;
        const std::string_view row =
            bytes.substr(h->pixels + static_cast<std::size_t>(stored) * stride, stride);
        for (std::int64_t x = 0; x < width; ++x) {
            const auto colour = Pixel(row, x, bits, *palette);
            if (!colour) return std::nullopt;
            image.rgb.insert(image.rgb.end(), colour->begin(), colour->end());
        }
    }
    return image;
}

// `rgb` must hold width * height * 3 bytes, as the rows are copied by that reckoning.
std::string EncodePng(const RgbImage& image) {
    std::string out = "\x89PNG\r\n\x1A\n";
    std::string header;
    PutBe(header, static_cast<std::uint32_t>(image.width));
    PutBe(header, static_cast<std::uint32_t>(image.height));
    // The length is given because the text would otherwise end at its first zero byte.
    header +=
        std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
    PutChunk(out, "IHDR", header);
    std::string raw;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 3;
    for (int y = 0; y < image.height; ++y) {
        raw += '\0';
        raw.append(reinterpret_cast<const char*>(image.rgb.data()) +
                       static_cast<std::size_t>(y) * rowBytes,
                   rowBytes);
    }
    PutChunk(out, "IDAT", StoredZlib(raw));
    PutChunk(out, "IEND", "");
    return out;
}

}  // namespace skald
