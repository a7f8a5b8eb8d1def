#include "core_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <array>

#include "shown_text.h"

namespace skald::ui {

namespace {

constexpr const char* kContext = "skald::ui::CoreText";

// The core's sentences, with %1 and %2 where it puts a key, a name or a number.
constexpr std::array kSentences = {
    // The unit production table's one message.
    QT_TRANSLATE_NOOP("skald::ui::CoreText",
                      "Its most likely that you miss a file, named: VIKINGS_UNIT_PROD.txt Please "
                      "put it in the same folder as this tool!"),
    // The warnings of a damaged log.
    QT_TRANSLATE_NOOP("skald::ui::CoreText", "the value of %1 does not fit its field; held at %2"),
    QT_TRANSLATE_NOOP("skald::ui::CoreText", "the value of %1 is not a number; 0 is taken"),
    QT_TRANSLATE_NOOP("skald::ui::CoreText", "a soldier column does not fit its field; held at %1"),
    QT_TRANSLATE_NOOP("skald::ui::CoreText",
                      "a player block beyond the %1 player slots is skipped"),
    QT_TRANSLATE_NOOP("skald::ui::CoreText",
                      "the log ends inside a player's key lines, before \"General's Rank::\""),
    QT_TRANSLATE_NOOP("skald::ui::CoreText",
                      "the log ends inside a unit's key lines, before its \"Soldier\" line"),
    QT_TRANSLATE_NOOP("skald::ui::CoreText",
                      "a \"Unit Type:\" block before any \"Player Name::\" line is skipped"),
    QT_TRANSLATE_NOOP("skald::ui::CoreText",
                      "a unit block beyond the %1 unit slots of a player is skipped"),
    QT_TRANSLATE_NOOP("skald::ui::CoreText",
                      "the log ends inside a soldier table, before the empty line that ends it"),
    QT_TRANSLATE_NOOP("skald::ui::CoreText", "soldier rows beyond the %1 of a unit are skipped"),
    QT_TRANSLATE_NOOP("skald::ui::CoreText", "the log ends before its \"%1\" line"),
    QT_TRANSLATE_NOOP("skald::ui::CoreText", "%1 more warnings from here on are not listed"),
    // Why a log cannot be read.
    QT_TRANSLATE_NOOP("skald::ui::CoreText", "No such file or directory"),
    QT_TRANSLATE_NOOP("skald::ui::CoreText", "Permission denied"),
    QT_TRANSLATE_NOOP("skald::ui::CoreText", "It is a folder"),
    QT_TRANSLATE_NOOP("skald::ui::CoreText", "It is not a regular file"),
    QT_TRANSLATE_NOOP("skald::ui::CoreText", "It was replaced while it was opened"),
    QT_TRANSLATE_NOOP("skald::ui::CoreText", "A read error occurred"),
    QT_TRANSLATE_NOOP("skald::ui::CoreText", "It holds more than the limit of %1"),
    QT_TRANSLATE_NOOP("skald::ui::CoreText", "It is %1 bytes, over the limit of %2"),
    QT_TRANSLATE_NOOP("skald::ui::CoreText", "There is not enough memory to read it"),
    // A folder or file given on the command line that is not taken.
    QT_TRANSLATE_NOOP("skald::ui::CoreText",
                      "\"%1\" cannot be opened: %2. Skald starts without it."),
};

// The sentence as a pattern that takes whatever stands at each %N.
QRegularExpression PatternOf(const QString& sentence) {
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    QStringList pieces;
    for (const QString& piece : sentence.split(placeholder))
        pieces << QRegularExpression::escape(piece);
    return QRegularExpression(
        QRegularExpression::anchoredPattern(pieces.join(QStringLiteral("(.*)"))),
        QRegularExpression::DotMatchesEverythingOption);
}

}  // namespace

QString CoreText(std::string_view text) {
    const QString given = FromUtf8(text);
    for (const char* sentence : kSentences) {
        const QRegularExpressionMatch match = PatternOf(QString::fromLatin1(sentence)).match(given);
        if (!match.hasMatch()) continue;
        // One pass over the placeholders, so that a %2 inside a name is left as it is.
        const QString shown = QCoreApplication::translate(kContext, sentence);
        // A reason inside a sentence is one of the core's too.
        const auto part = [&match](int i) { return CoreText(match.captured(i).toStdString()); };
        if (match.lastCapturedIndex() == 1) return shown.arg(part(1));
        if (match.lastCapturedIndex() == 2) return shown.arg(part(1), part(2));
        return shown;
    }
    return given;
}

}  // namespace skald::ui
