// The names of the site's files, and the figures its tables sort by.
#include "site/site_html.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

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

// The figures a table's cells sort by, in the order of its rows (one figure column).
std::vector<double> SortFigures(const std::string& html) {
    static const std::regex figure("data-sort=\"([^\"]*)\"");
    std::vector<double> figures;
    for (auto m = std::sregex_iterator(html.begin(), html.end(), figure);
         m != std::sregex_iterator(); ++m)
        figures.push_back(std::stod((*m)[1]));
    return figures;
}

// A player whose cost is 0 has no score: descending, as a first click sorts, the row comes
// after every real score, a score of 0 % too, and ascending before them.
TEST(SiteTables, AMissingScoreSortsBelowEveryScore) {
    StandingsTable standings;
    standings.columns = {{"Player", "player", FieldKind::Text},
                         {"Battle score", "battleScore", FieldKind::Score}};
    for (const auto& [name, score] : std::vector<std::pair<std::string, std::optional<double>>>{
             {"Unscored", std::nullopt}, {"Routed", 0.0}, {"Won", 76.7}})
        standings.rows.push_back({name, score});
    const std::vector<double> players = SortFigures(StandingsTableHtml(standings));

    const std::vector<double> battles = SortFigures(
        TextTableHtml({"Battle", "Battle score"}, {{"a", ""}, {"b", "0"}, {"c", "76.7"}},
                      {TextColumn::Name, TextColumn::Figure}, {}));

    for (const std::vector<double>& figures : {players, battles}) {
        ASSERT_EQ(figures.size(), 3u);
        EXPECT_LT(figures[0], figures[1]);
        EXPECT_LT(figures[1], figures[2]);
    }
}

}  // namespace
}  // namespace skald
