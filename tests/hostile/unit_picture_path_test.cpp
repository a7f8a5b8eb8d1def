// A unit type names its picture file; a type from a hostile log must not lead out of the
// picture folder.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "battle/army_table.h"

namespace skald {
namespace {

using namespace std::string_view_literals;

struct PictureCase {
    std::string_view unitType;
    std::optional<std::string> path;
};

TEST(UnitPicturePath, HostileUnitTypesGiveNoFile) {
    const PictureCase cases[] = {
        {"Huscarls", "unitbmp/Huscarls.bmp"},
        {"Bondi Spearmen", "unitbmp/Bondi Spearmen.bmp"},
        {"H\xC3\xBAskarl", "unitbmp/H\xC3\xBAskarl.bmp"},
        {"..x", std::nullopt},
        {"../x", std::nullopt},
        {"..", std::nullopt},
        {"a/../../b", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"C:\\x", std::nullopt},
        {"C:x", std::nullopt},
        {"..\\..\\x", std::nullopt},
        {"\\\\server\\share\\x", std::nullopt},
        {"sub/x", std::nullopt},
        {"x\0/../y"sv, std::nullopt},
        {"", std::nullopt},
    };
    for (const PictureCase& c : cases)
        EXPECT_EQ(UnitPicturePath(c.unitType), c.path) << "unit type \"" << c.unitType << '"';
}

}  // namespace
}  // namespace skald
