/*
 * Keeps at most two translators in the application, one for Skald's texts and one for Qt's, and
 * swaps them when the language changes. The old pair is removed first, so English is what remains
 * when nothing new loads. A function-local static owns them, so they outlive the call that
 * installs them.
 */
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "translations.h"

namespace skald::ui {

namespace {

struct Installed {
    std::unique_ptr<QTranslator> skald;
    std::unique_ptr<QTranslator> qt;
};

Installed& Current() {
    static Installed installed;
    return installed;
}

// A null pointer, as before the first call or while English is in use, is left alone.
void Remove(std::unique_ptr<QTranslator>& translator) {
    if (translator) QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

}  // namespace

QString UseLanguage(const QLocale& locale) {
    Installed& installed = Current();
    Remove(installed.skald);
    Remove(installed.qt);
    auto skald = std::make_unique<QTranslator>();
    // English is the source texts' language: an English user needs no translation, even
    // where a later language of theirs has one.
    if (locale.uiLanguages().value(0).startsWith(QLatin1String("en")) ||
        !skald->load(locale, QStringLiteral("skald"), QStringLiteral("_"), TranslationsFolder()))
        return QStringLiteral("en");
    const QString language = skald->language().section(QLatin1Char('_'), 0, 0);
    QCoreApplication::installTranslator(skald.get());
    installed.skald = std::move(skald);
    auto qt = std::make_unique<QTranslator>();
    // Asks for the language taken above, not for `locale`, so that the buttons match the rest. A
    // failed load still returns `language`.
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        installed.qt = std::move(qt);
    }
    return language;
}

}  // namespace skald::ui
