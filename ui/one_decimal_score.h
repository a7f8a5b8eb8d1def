// A score as the season's windows show it: always with one decimal ("80.0 %" beside
// "75.2 %"), so that a column of them lines up on its decimal separator. The rounding stays
// the army table's; an empty score (no cost) stays empty.
#pragma once

#include <QString>

namespace skald::ui {

// `score` as the army table writes it ("80 %", "75.2 %"), with `separator` as its decimal
// separator.
QString OneDecimalScore(QString score, const QString& separator);

}  // namespace skald::ui
