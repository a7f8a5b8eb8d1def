/*
 * Builds the sentences the standings' window shows, from translated patterns with numbered places.
 * Words looks a pattern up, Counted picks between singular and plural and fills in the count, and
 * the public functions put in the names and the other numbers. The functions that return lists
 * share one shape, a headline followed by any details, which StandingsWindow relies on when it
 * treats the first line apart from the rest.
 */
#include "standings_words.h"

#include <QCoreApplication>
#include <array>

#include "season/standings_cells.h"
#include "shown_text.h"

namespace skald::ui {

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP marks: the macro only marks a text for lupdate,
// and the lookup uses this name. If they differ, the English text comes back.
constexpr const char* kContext = "StandingsWords";

// Every heading the core's tables have, so that lupdate finds them.
constexpr std::array kHeadings = {
    QT_TRANSLATE_NOOP("StandingsWords", "Rank"),
    QT_TRANSLATE_NOOP("StandingsWords", "Player"),
    QT_TRANSLATE_NOOP("StandingsWords", "Rating"),
    QT_TRANSLATE_NOOP("StandingsWords", "Clan"),
    QT_TRANSLATE_NOOP("StandingsWords", "Battles"),
    QT_TRANSLATE_NOOP("StandingsWords", "Attacker"),
    QT_TRANSLATE_NOOP("StandingsWords", "Defender"),
    QT_TRANSLATE_NOOP("StandingsWords", "Won"),
    QT_TRANSLATE_NOOP("StandingsWords", "Cost"),
    QT_TRANSLATE_NOOP("StandingsWords", "Worth"),
    QT_TRANSLATE_NOOP("StandingsWords", "Vict. worth"),
    QT_TRANSLATE_NOOP("StandingsWords", "Battle score"),
    QT_TRANSLATE_NOOP("StandingsWords", "War Belt score"),
    QT_TRANSLATE_NOOP("StandingsWords", "Members"),
    QT_TRANSLATE_NOOP("StandingsWords", "Unit"),
    QT_TRANSLATE_NOOP("StandingsWords", "Units"),
    QT_TRANSLATE_NOOP("StandingsWords", "Soldiers"),
    QT_TRANSLATE_NOOP("StandingsWords", "Victorious"),
    QT_TRANSLATE_NOOP("StandingsWords", "Withdrew"),
    QT_TRANSLATE_NOOP("StandingsWords", "Routed"),
    QT_TRANSLATE_NOOP("StandingsWords", "Captured"),
    QT_TRANSLATE_NOOP("StandingsWords", "Dead"),
    QT_TRANSLATE_NOOP("StandingsWords", "Log"),
    QT_TRANSLATE_NOOP("StandingsWords", "Date"),
    QT_TRANSLATE_NOOP("StandingsWords", "Time"),
    QT_TRANSLATE_NOOP("StandingsWords", "Battle"),
    QT_TRANSLATE_NOOP("StandingsWords", "Side"),
};

QString Words(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

// English, German and Dutch all say one thing for 1 and another for any other count: the
// two are texts of their own, so that the English needs no translation of its own.
QString Counted(int n, const char* one, const char* many) {
    // Zero takes the plural. arg fills the lowest-numbered place, so a pattern's %1 must be the
    // count, while %2 and above are left for the caller: for 12, "%2: read with %1 warnings"
    // becomes "%2: read with 12 warnings".
    return (n == 1 ? Words(one) : Words(many)).arg(n);
}

}  // namespace

QString HeadingText(std::string_view heading) {
    for (const char* known : kHeadings)
        if (heading == known) return Words(known);
    return FromUtf8(heading);
}

QString LogCountsWords(const LogCounts& counts) {
    return Counted(counts.read, QT_TRANSLATE_NOOP("StandingsWords", "%1 log read"),
                   QT_TRANSLATE_NOOP("StandingsWords", "%1 logs read")) +
           Words(QT_TRANSLATE_NOOP("StandingsWords", ", %1 with warnings"))
               .arg(counts.withWarnings) +
           Words(QT_TRANSLATE_NOOP("StandingsWords", ", %1 failed")).arg(counts.failed);
}

namespace {

void AddWarnings(QStringList& lines, const std::vector<ReadWarning>& warnings) {
    // Line and message are filled in by one call, so a "%1" inside a warning's message stays as it
    // is.
    for (const ReadWarning& w : warnings)
        lines << Words(QT_TRANSLATE_NOOP("StandingsWords", "line %1: %2"))
                     .arg(QString::number(w.line), FromUtf8(w.message));
}

}  // namespace

QStringList LogProblemWords(const LogStatus& log) {
    const QString name = FromUtf8(LogFileName(log.file));
    switch (log.outcome) {
        case LogOutcome::Read:
            return {};
        case LogOutcome::Failed:
            return {Words(QT_TRANSLATE_NOOP("StandingsWords", "%1: failed: %2"))
                        .arg(name, FromUtf8(log.reason))};
        case LogOutcome::Warned:
            break;
    }
    const auto count = static_cast<int>(log.warningCount);
    QStringList lines{Counted(count,
                              QT_TRANSLATE_NOOP("StandingsWords", "%2: read with %1 warning"),
                              QT_TRANSLATE_NOOP("StandingsWords", "%2: read with %1 warnings"))
                          .arg(name)};
    AddWarnings(lines, log.firstWarnings);
    const auto listed = static_cast<int>(log.firstWarnings.size());
    // Compares the full number with the warnings kept: 12 with 3 kept adds "and 9 more", 3 with 3
    // kept adds nothing.
    if (count > listed)
        lines << Words(QT_TRANSLATE_NOOP("StandingsWords", "and %1 more")).arg(count - listed);
    return lines;
}

QStringList AliasFileWords(const AliasFile& file) {
    if (!file.Read()) return {};
    const auto count = static_cast<int>(file.aliases.Count());
    // A file that was read gives its headline even with 0 aliases, so an empty result means that
    // it was not read.
    QStringList lines{Counted(count, QT_TRANSLATE_NOOP("StandingsWords", "%2: %1 alias applied"),
                              QT_TRANSLATE_NOOP("StandingsWords", "%2: %1 aliases applied"))
                          .arg(FromUtf8(LogFileName(file.path)))};
    AddWarnings(lines, file.warnings);
    return lines;
}

QString StoppedReadWords(const LogCounts& counts, int total) {
    // The total chooses the wording and fills %1; the two calls below then fill %2 and %3 in turn.
    // With 9 read and 1 failed of 200 it starts "Stopped after 10 of 200 logs".
    return Counted(total, QT_TRANSLATE_NOOP("StandingsWords", "Stopped after %2 of %1 log: %3"),
                   QT_TRANSLATE_NOOP("StandingsWords", "Stopped after %2 of %1 logs: %3"))
        .arg(counts.read + counts.failed)
        .arg(LogCountsWords(counts));
}

}  // namespace skald::ui
