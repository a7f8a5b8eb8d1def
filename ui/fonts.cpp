#include "fonts.h"

#include <QFontDatabase>

namespace skald::ui {

void InstallFontSubstitutes() {
    struct StandIn {
        const char* family;
        const char* standIn;
    };
    static constexpr StandIn kStandIns[] = {
        {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
    };
    for (const StandIn& s : kStandIns) {
        const QString family = QString::fromLatin1(s.family);
        if (!QFontDatabase::hasFamily(family))
            QFont::insertSubstitution(family, QString::fromLatin1(s.standIn));
    }
}

QFont LayoutFont(const QString& family, qreal points, bool bold) {
    QFont font(family);
    // Keeps the fraction of sizes such as 8.25; Qt requires a size above zero.
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace skald::ui
