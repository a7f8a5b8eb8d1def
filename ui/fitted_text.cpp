#include "fitted_text.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QTextLayout>
#include <QVariant>
#include <algorithm>

#include "accessible_text.h"
#include "shown_text.h"

namespace skald::ui {

namespace {

constexpr qsizetype kTooltipLine = 80;
// The property of a label that holds what it was last fitted from, and what it then showed.
const char* const kFittedFrom = "skaldFittedFrom";

QString Cut(QString text) {
    if (text.size() <= kShownTextLimit) return text;
    text.truncate(kShownTextLimit);
    return text + QChar(0x2026);
}

// The lines of `text` as it wraps at `width`, at most `most` of them; `rest` tells where the
// text left after them starts, or -1 when all of it was laid out.
QStringList WrappedLines(const QString& text, const QFont& font, int width, int most,
                         qsizetype& rest) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    rest = -1;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (lines.size() == most) {
            rest = line.textStart();
            break;
        }
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// Qt measures the kept text and the "…" apart and may give back a text a pixel wider than
// `width`; then less room is asked for until the whole fits.
QString ElidedToWidth(const QFontMetrics& metrics, const QString& line, int width) {
    QString elided = metrics.elidedText(line, Qt::ElideRight, width);
    for (int room = width - 1; room > 0 && metrics.horizontalAdvance(elided) > width; --room)
        elided = metrics.elidedText(line, Qt::ElideRight, room);
    return elided;
}

}  // namespace

QString BoundedShownText(std::string_view logBytes) {
    // One byte is one character in Windows-1252: cutting the bytes cuts the text.
    const std::size_t limit = static_cast<std::size_t>(kShownTextLimit) + 1;
    return Cut(ShownText(logBytes.substr(0, std::min(logBytes.size(), limit))));
}

QString BoundedUtf8(std::string_view utf8) {
    // A character takes at most four bytes; the cut is moved back to a character's start.
    std::size_t limit = static_cast<std::size_t>(kShownTextLimit) * 4 + 4;
    if (utf8.size() > limit) {
        while (limit > 0 && (static_cast<unsigned char>(utf8[limit]) & 0xC0) == 0x80) --limit;
        utf8 = utf8.substr(0, limit);
    }
    return Cut(FromUtf8(utf8));
}

QString Elided(const QString& text, const QFont& font, int width, int lines, bool* cut) {
    const QFontMetrics metrics(font);
    qsizetype rest = -1;
    QStringList shown =
        lines <= 1 ? QStringList{text} : WrappedLines(text, font, width, lines, rest);
    bool elided = false;
    if (rest >= 0 && !shown.isEmpty())  // the last line takes what is left, to be elided
        shown.back() += QLatin1Char(' ') + text.mid(rest);
    for (QString& line : shown) {
        if (metrics.horizontalAdvance(line) <= width) continue;
        line = ElidedToWidth(metrics, line, width);
        elided = true;
    }
    if (cut) *cut = elided;
    return shown.join(QLatin1Char('\n'));
}

QString TooltipText(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    while (text.size() - start > kTooltipLine) {
        qsizetype end = text.lastIndexOf(QLatin1Char(' '), start + kTooltipLine);
        if (end <= start) end = start + kTooltipLine;
        lines << text.mid(start, end - start);
        start = text[end] == QLatin1Char(' ') ? end + 1 : end;
    }
    lines << text.mid(start);
    return lines.join(QLatin1Char('\n'));
}

void ShowFitted(QLabel* label, const QString& text, const QString& tip) {
    // Fitting lays the text out; the same text fitted again into the same room and font,
    // while the label still shows what it was given, would come out the same (a click fits
    // the summary twice: as read, and again once the players are tallied).
    const QVariantList from{text, tip, label->size(), label->font()};
    const QVariantList last = label->property(kFittedFrom).toList();
    if (last.size() == from.size() + 1 && last.mid(0, from.size()) == from &&
        last.back().toString() == label->text())
        return;
    const int lines = std::max(1, label->height() / QFontMetrics(label->font()).lineSpacing());
    bool cut = false;
    // The label lays out exactly the lines it is given.
    label->setWordWrap(false);
    label->setText(Elided(text, label->font(), label->width(), lines, &cut));
    QString tooltip = tip;
    if (cut) tooltip += (tip.isEmpty() ? QString() : QStringLiteral("\n")) + TooltipText(text);
    label->setToolTip(tooltip);
    SetAccessibleName(label, cut ? text : QString());
    label->setProperty(kFittedFrom, QVariantList(from) << label->text());
}

void ShowFitted(QAbstractButton* button, const QString& text, int width) {
    bool cut = false;
    const QString shown = Elided(text, button->font(), width, 1, &cut);
    const bool whole = !cut;
    button->setText(QString(shown).replace(QLatin1Char('&'), QLatin1String("&&")));
    button->setToolTip(whole ? QString() : TooltipText(text));
    SetAccessibleName(button, whole ? QString() : text);
}

}  // namespace skald::ui
