// The unit pictures: the game's bitmaps read, written again as PNG.
#include "site/png_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace skald {
namespace {

// A 2 x 2 bitmap of 24 bits a pixel, rows bottom-up and padded to 4 bytes.
std::string TwoByTwoBmp() {
    std::string bmp = "BM";
    auto le = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) bmp += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    le(54 + 16, 4), le(0, 4), le(54, 4);                 // file header
    le(40, 4), le(2, 4), le(2, 4), le(1, 2), le(24, 2);  // info header
    le(0, 4), le(16, 4), le(2835, 4), le(2835, 4), le(0, 4), le(0, 4);
    // Bottom row: blue, green; top row: red, white (each pixel B, G, R).
    bmp += std::string("\xFF\x00\x00\x00\xFF\x00\x00\x00", 8);
    bmp += std::string("\x00\x00\xFF\xFF\xFF\xFF\x00\x00", 8);
    return bmp;
}

TEST(DecodeBmp, ReadsTheRowsFromTheTop) {
    const std::optional<RgbImage> image = DecodeBmp(TwoByTwoBmp());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->height, 2);
    const std::vector<std::uint8_t> expected = {255, 0, 0, 255, 255, 255, 0, 0, 255, 0, 255, 0};
    EXPECT_EQ(image->rgb, expected);
}

TEST(DecodeBmp, RefusesWhatIsNoPicture) {
    const std::string bmp = TwoByTwoBmp();
    std::string huge = bmp;
    huge[18] = '\x00', huge[19] = '\x10';  // 4096 wide
    std::string compressed = bmp;
    compressed[30] = 1;
    for (const std::string& bytes : {std::string(), std::string("BM"), bmp.substr(0, 60), huge,
                                     compressed, std::string(bmp.size(), 'x')})
        EXPECT_FALSE(DecodeBmp(bytes)) << bytes.size();
}

TEST(EncodePng, WritesTheSignatureAndTheImagesSize) {
    const std::string png = EncodePng(*DecodeBmp(TwoByTwoBmp()));
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1A\n");
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\0\2\0\0\0\2", 8));
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
}

}  // namespace
}  // namespace skald
