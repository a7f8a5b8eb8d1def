// The names of the site's files.
#include "site/site_html.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace skald {
namespace {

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

}  // namespace
}  // namespace skald
