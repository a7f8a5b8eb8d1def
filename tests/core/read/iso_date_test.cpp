// The log's dd/mm/yy date as YYYY-MM-DD, the two-digit year read around 1970.
#include "read/iso_date.h"

#include <gtest/gtest.h>

namespace skald::test {
namespace {

TEST(IsoDate, ReadsDayMonthYearAndLeavesEverythingElseEmpty) {
    const struct {
        const char* date;
        const char* iso;
    } cases[] = {
        {"14/01/04", "2004-01-14"},
        {"05/07/03", "2003-07-05"},
        {"31/12/99", "1999-12-31"},
        {"01/01/70", "1970-01-01"},
        {"31/12/69", "2069-12-31"},
        {"01/01/00", "2000-01-01"},
        {" 14/06/03 ", "2003-06-14"},
        {"29/02/00", "2000-02-29"},
        {"29/02/04", "2004-02-29"},
        // not a day of the calendar
        {"29/02/03", ""},
        {"31/04/03", ""},
        {"00/01/03", ""},
        {"01/13/03", ""},
        {"01/00/03", ""},
        // not dd/mm/yy
        {"", ""},
        {"2003-07-05", ""},
        {"5/7/03", ""},
        {"05/07/2003", ""},
        {"05.07.03", ""},
        {"05/07/0x", ""},
        {"+5/07/03", ""},
        {"05/07/03 21:30", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(IsoDate(c.date), c.iso) << '"' << c.date << '"';
}

}  // namespace
}  // namespace skald::test
