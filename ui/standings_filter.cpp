/*
 * Brings table texts and the typed text into one plain form, so that filtering is a simple
 * substring test. StandingsModel folds its rows once, when its table is set; SetText() folds the
 * search.
 */
#include "standings_filter.h"

#include "standings_model.h"

namespace skald::ui {

namespace {

QString Spelt(QChar c) {
    switch (c.unicode()) {
        case 0x00E6:  // æ
            return QStringLiteral("ae");
        case 0x0153:  // œ
            return QStringLiteral("oe");
        case 0x00F8:  // ø
            return QStringLiteral("o");
        case 0x00FE:  // þ
            return QStringLiteral("th");
        case 0x00F0:  // ð
        case 0x0111:  // đ
            return QStringLiteral("d");
        case 0x0142:  // ł
            return QStringLiteral("l");
        default:
            return QString(c);
    }
}

}  // namespace

QString FoldedForSearch(const QString& text) {
    // Decomposing splits accents off as marks for the loop to drop, and case folding comes before
    // Spelt(), which knows small letters only: "Þó" becomes "þ", "o" and a mark, then "tho".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD).toCaseFolded();
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing) folded += Spelt(c);
    return folded;
}

void StandingsFilter::SetText(const QString& text) {
    const QString folded = FoldedForSearch(text.trimmed());
    // "Asg" and "asg " fold alike, so the rows are not filtered again.
    if (folded == folded_) return;
    folded_ = folded;
    invalidateFilter();
}

bool StandingsFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    if (folded_.isEmpty()) return true;
    const auto* model = qobject_cast<const StandingsModel*>(sourceModel());
    return model && model->SearchText(sourceRow).contains(folded_);
}

}  // namespace skald::ui
