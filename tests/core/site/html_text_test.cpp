// Texts of the pages: no markup and no control character from a name, a huge text cut.
#include "site/html_text.h"

#include <gtest/gtest.h>

#include <string>

namespace skald {
namespace {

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
        {"del\x7F", "del\xEF\xBF\xBD"},
        {"\xC2\x80start", "\xEF\xBF\xBDstart"},  // U+0080, the first C1 control
        {"last\xC2\x9F", "last\xEF\xBF\xBD"},    // U+009F, the last
        {"no\xC2\xA0space", "no\xC2\xA0space"},  // U+00A0, the first character after them
        {"\xC3\x9E\xC3\xB3rir", "\xC3\x9E\xC3\xB3rir"},
        {"lone\xC2", "lone\xC2"},  // a lead byte with nothing after it
        {"&<>", "&amp;&lt;&gt;"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HtmlEscaped(c.text), c.escaped) << c.text;
        std::string page = "<p>";
        AppendHtmlEscaped(page, c.text);
        EXPECT_EQ(page, std::string("<p>") + c.escaped) << c.text;
    }
}

// A text past the most a page shows is cut at the start of a character, and the cut shows.
TEST(HtmlEscaped, CutsAHugeTextWhereACharacterStarts) {
    const std::string fits(kPageTextLimit, 'x');
    EXPECT_EQ(HtmlEscaped(fits), fits);
    // "\xC3\x9E" (a thorn) would be split at the limit.
    const std::string huge = std::string(kPageTextLimit - 1, 'x') + "\xC3\x9E" + "tail";
    EXPECT_EQ(HtmlEscaped(huge), std::string(kPageTextLimit - 1, 'x') + "\xE2\x80\xA6");
}

}  // namespace
}  // namespace skald
