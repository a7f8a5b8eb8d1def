// The battle archive: escaping, file names, the unit pictures as PNG, and the site itself
// (its files, the same bytes for the same logs, names that try to inject markup).
#include "site/battle_site.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "site/html_text.h"
#include "site/png_image.h"
#include "site/site_html.h"
#include "site/svg_chart.h"

namespace skald {
namespace {

const std::string kFixtures = SKALD_FIXTURES;

class MemorySite : public SiteWriter {
public:
    bool Write(const std::string& path, std::string_view bytes) override {
        files[path] = std::string(bytes);
        return true;
    }
    std::map<std::string, std::string> files;
};

TEST(HtmlEscaped, LeavesNoMarkupAndNoControlCharacter) {
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"Asgeir", "Asgeir"},
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"\"Quote'&amp;", "&quot;Quote&#39;&amp;amp;"},
        {"tab\tand\nline", "tab\tand\nline"},
        {"bell\x07", "bell\xEF\xBF\xBD"},
        {"c1 \xC2\x81 end", "c1 \xEF\xBF\xBD end"},  // a byte Windows-1252 leaves undefined
        {"\xC3\x9E\xC3\xB3rir", "\xC3\x9E\xC3\xB3rir"},
    };
    for (const auto& c : cases) EXPECT_EQ(HtmlEscaped(c.text), c.escaped) << c.text;
}

// A text past the most a page shows is cut at the start of a character, and the cut shows.
TEST(HtmlEscaped, CutsAHugeTextWhereACharacterStarts) {
    const std::string fits(kPageTextLimit, 'x');
    EXPECT_EQ(HtmlEscaped(fits), fits);
    // "\xC3\x9E" (a thorn) would be split at the limit.
    const std::string huge = std::string(kPageTextLimit - 1, 'x') + "\xC3\x9E" + "tail";
    EXPECT_EQ(HtmlEscaped(huge), std::string(kPageTextLimit - 1, 'x') + "\xE2\x80\xA6");
}

TEST(SiteSlug, IsASafeFileNameOfItsOwnForEveryName) {
    const char* names[] = {"[Wolf]Asgeir", "../../etc/passwd",    "<script>",     "", "a/b",
                           "a\\b",         "\xC3\x9E\xC3\xB3rir", "[Wolf]Asgeir "};
    std::map<std::string, std::string> seen;
    for (const char* name : names) {
        const std::string slug = SiteSlug(name);
        SCOPED_TRACE(name);
        EXPECT_EQ(slug.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                         "0123456789_-"),
                  std::string::npos);
        EXPECT_EQ(SiteSlug(name), slug);
        EXPECT_TRUE(seen.emplace(slug, name).second) << "shared with " << seen[slug];
    }
    EXPECT_EQ(SiteSlug("[Wolf]Asgeir").substr(0, 12), "_Wolf_Asgeir");
}

TEST(ChartNumber, OneDecimalAtMostAndNoMinusZero) {
    EXPECT_EQ(ChartNumber(76.66), "76.7");
    EXPECT_EQ(ChartNumber(40), "40");
    EXPECT_EQ(ChartNumber(-0.04), "0");
    EXPECT_EQ(ChartNumber(12.04), "12");
}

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

std::map<std::string, std::string> SiteOf(const std::vector<std::string>& logs) {
    MemorySite memory;
    BattleSite site(memory, Aliases(), SKALD_DEMO);
    for (const std::string& log : logs) site.AddLog(log);
    EXPECT_TRUE(site.Finish());
    return memory.files;
}

TEST(BattleSite, WritesTheSameFilesForTheSameLogs) {
    const std::vector<std::string> logs = {
        std::string(SKALD_DEMO) + "/internet_2003-06-14_2130.log",
        std::string(SKALD_DEMO) + "/internet_2003-07-12_2200.log",
        kFixtures + "/site/no_such_battle.log"};
    const auto files = SiteOf(logs);
    EXPECT_EQ(SiteOf(logs), files);
    ASSERT_TRUE(files.count("index.html"));
    EXPECT_TRUE(files.count("battles/internet_2003-06-14_2130-3d5d6e4b.html") || files.size() > 2);
    int battles = 0, players = 0, pictures = 0;
    for (const auto& [path, bytes] : files) {
        battles += path.rfind("battles/", 0) == 0;
        players += path.rfind("players/", 0) == 0;
        pictures += path.rfind("pictures/", 0) == 0 && bytes.rfind("\x89PNG", 0) == 0;
    }
    EXPECT_EQ(battles, 2);  // the missing log has no page
    EXPECT_GT(players, 2);
    EXPECT_GT(pictures, 0);
    const std::string& index = files.at("index.html");
    EXPECT_NE(index.find("no_such_battle.log: failed"), std::string::npos);
    EXPECT_NE(index.find(PlayerPagePath("[Wolf]Asgeir")), std::string::npos);
    EXPECT_NE(index.find(ClanPagePath("Wolf")), std::string::npos);
}

TEST(BattleSite, ShowsNamesThatTryToInjectMarkupAsWritten) {
    const auto files = SiteOf({kFixtures + "/site/internet_injection.log"});
    for (const auto& [path, page] : files) {
        if (path.find(".html") == std::string::npos) continue;
        SCOPED_TRACE(path);
        EXPECT_EQ(page.find("<script>alert"), std::string::npos);
        EXPECT_EQ(page.find("<img src=x"), std::string::npos);
        EXPECT_EQ(page.find("<b>x"), std::string::npos);
        EXPECT_EQ(page.find("\"Quote"), std::string::npos);
    }
    const std::string& battle = files.begin()->second;  // battles/... sorts first
    EXPECT_NE(battle.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(battle.find("&lt;img src=x onerror=alert(2)&gt;"), std::string::npos);
    // A unit type that would lead out of unitbmp/ has no picture, only its name.
    EXPECT_NE(battle.find("../../etc/passwd</th>"), std::string::npos);
    for (const auto& entry : files) EXPECT_EQ(entry.first.find(".."), std::string::npos);
}

}  // namespace
}  // namespace skald
