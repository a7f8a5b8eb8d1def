// The window's languages: every text of the window's sources has a translation in each
// language's file, the user's language is taken from the locale (English where Skald has
// none), and the window is shown in it, while the War Belt report and the clipboard stay
// in English.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "language.h"
#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

// The source texts of a Qt Linguist file that have no finished translation.
QStringList Untranslated(const QString& tsFile) {
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly)) return {tsFile + " cannot be read"};
    QStringList untranslated;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = !xml.attributes().value("type").isEmpty();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (unfinished || text.trimmed().isEmpty()) untranslated << source;
        }
    }
    if (xml.hasError()) untranslated << tsFile + ": " + xml.errorString();
    return untranslated;
}

// lupdate reads the sources again into copies of the files: a text it finds that a file lacks
// comes in unfinished.
TEST(TranslationsTest, EveryTextOfTheWindowHasATranslationInEachLanguage) {
    QTemporaryDir copies;
    const QString source = QStringLiteral(SKALD_SOURCE_DIR);
    for (const char* language : {"de", "nl"}) {
        SCOPED_TRACE(language);
        const QString name = QStringLiteral("skald_%1.ts").arg(language);
        const QString copy = copies.filePath(name);
        ASSERT_TRUE(QFile::copy(source + "/translations/" + name, copy));
        QProcess lupdate;
        lupdate.setWorkingDirectory(source);
        lupdate.start(QStringLiteral(SKALD_LUPDATE), {"-silent", "-no-obsolete", "-locations",
                                                      "none", "ui", "startup", "-ts", copy});
        ASSERT_TRUE(lupdate.waitForFinished(60000)) << lupdate.errorString().toStdString();
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
        EXPECT_EQ(Untranslated(copy), QStringList())
            << "translate these in translations/" << name.toStdString()
            << " (cmake --build <build> --target skald_lupdate adds them there)";
    }
}

// The placeholders of a text (%1, %L2, %n) in the order they stand.
QStringList Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%L?(?:[0-9]{1,2}|n)"));
    QStringList found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found << match.next().captured();
    return found;
}

// The finished translations whose placeholders are not their source's, each as
// "source => translation". Every translation keeps them in the source's order: QString::arg()
// fills them by number, so a swapped pair shows a name where a reason belongs.
QStringList PlaceholdersChanged(const QString& tsFile) {
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly)) return {tsFile + " cannot be read"};
    QStringList changed;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (Placeholders(text) != Placeholders(source)) changed << source + " => " + text;
        }
    }
    if (xml.hasError()) changed << tsFile + ": " + xml.errorString();
    return changed;
}

TEST(TranslationsTest, EachTranslationKeepsThePlaceholdersOfItsSourceInOrder) {
    const QString folder = QStringLiteral(SKALD_SOURCE_DIR) + "/translations/";
    for (const char* language : {"de", "nl"}) {
        SCOPED_TRACE(language);
        EXPECT_EQ(PlaceholdersChanged(folder + QStringLiteral("skald_%1.ts").arg(language)),
                  QStringList());
    }
}

// Brings English back, whatever the test did.
struct EnglishAfterwards {
    ~EnglishAfterwards() { UseLanguage(QLocale(QLocale::English)); }
};

class LanguageTest : public Form1Test {
protected:
    EnglishAfterwards english;
};

TEST_F(LanguageTest, TheLocaleChoosesTheLanguageAndEnglishIsTheDefault) {
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {
        {"de_DE", "de"}, {"de_AT", "de"}, {"nl_NL", "nl"}, {"nl_BE", "nl"},
        {"en_US", "en"}, {"fr_FR", "en"}, {"C", "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UseLanguage(QLocale(QString::fromLatin1(c.locale))), c.language) << c.locale;
}

TEST_F(LanguageTest, TheWindowSpeaksTheLanguageAndTheReportStaysEnglish) {
    ClickLog("internet_duel.log");
    const QStringList englishReport = WarBeltLines();
    const QString englishClipboard = QGuiApplication::clipboard()->text();
    ASSERT_FALSE(englishReport.isEmpty());

    const struct {
        const char* language;
        const char* check;
        const char* unitSize;
        const char* titleStart;
    } cases[] = {
        {"de", "Werte gleich zeigen", "Stärke", "Skald 0.3 (22-06-2003) - Schlachtprotokoll-Leser"},
        {"nl", "Cijfers direct tonen", "Grootte", "Skald 0.3 (22-06-2003) - slaglogboeklezer"},
        {"en", "Show immediatly stats", "Unit size", "Skald 0.3 (22-06-2003) - battle log reader"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_EQ(UseLanguage(QLocale(QString::fromLatin1(c.language))), c.language);
        MakeWindow();
        EXPECT_EQ(Find<QCheckBox>("ReadLogfileCheck")->text(), QString::fromUtf8(c.check));
        EXPECT_EQ(Find<QTableWidget>("ArmyGrid")->item(kUnitSizeRow, 0)->text(),
                  QString::fromUtf8(c.unitSize));
        EXPECT_TRUE(form->windowTitle().startsWith(QString::fromUtf8(c.titleStart)))
            << form->windowTitle().toStdString();
        QGuiApplication::clipboard()->clear();
        ClickLog("internet_duel.log");
        EXPECT_EQ(WarBeltLines(), englishReport);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), englishClipboard);
    }
}

}  // namespace
}  // namespace skald::ui::test
