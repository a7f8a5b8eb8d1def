/*
 * Builds the translated texts for a failed or damaged load as strings for the caller, passing the
 * core's own words through CoreText first.
 */
#include "load_messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "core_texts.h"
#include "shown_text.h"

namespace skald::ui {

QString ReadFailureText(const QString& path, const std::string& reason) {
    // Both values go in with one arg() call, so a "%2" inside a file's name is not taken for the
    // reason's place.
    return QCoreApplication::translate("Form1", "The battle log %1 cannot be read: %2.")
        .arg(QDir::toNativeSeparators(path), CoreText(reason));
}

QString WarningsText(const QString& path, const std::vector<ReadWarning>& warnings) {
    QStringList lines;
    lines << QCoreApplication::translate("Form1",
                                         "The battle log %1 is damaged; it is shown as far as "
                                         "it could be read.")
                 .arg(QFileInfo(path).fileName());
    // With 13 warnings the first 10 are listed and "and 3 more" follows; with 10 or fewer that
    // last line is left out.
    const int listed = std::min<int>(kWarningsListed, static_cast<int>(warnings.size()));
    for (int i = 0; i < listed; ++i)
        lines << QCoreApplication::translate("Form1", "line %1: %2")
                     .arg(warnings[i].line)
                     .arg(CoreText(warnings[i].message));
    if (static_cast<int>(warnings.size()) > listed)
        lines << QCoreApplication::translate("Form1", "and %1 more")
                     .arg(static_cast<qsizetype>(warnings.size()) - listed);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace skald::ui
