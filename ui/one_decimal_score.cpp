/*
 * Adds a zero decimal before a trailing " %": with "." as separator, "80 %" becomes "80.0 %".
 */
#include "one_decimal_score.h"

namespace skald::ui {

QString OneDecimalScore(QString score, const QString& separator) {
    const QString unit = QStringLiteral(" %");
    if (score.endsWith(unit) && !score.contains(separator))
        score.insert(score.size() - unit.size(), separator + QLatin1Char('0'));
    return score;
}

}  // namespace skald::ui
