// The window's languages: every text of the window's sources has a translation in each
// language's file, the user's language is taken from the locale (English where Skald has
// none), and the window is shown in it, while the War Belt report and the clipboard stay
// in English.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <tuple>

#include "battle/battle_log.h"
#include "core_texts.h"
#include "language.h"
#include "open_splash.h"
#include "read/unit_prod_table.h"
#include "standings_words.h"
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

// The core's sentences come to the window in English; it shows them in the user's language,
// with the keys, names and numbers in them as they stand.
TEST_F(LanguageTest, TheCoresTextsAreShownInTheLanguage) {
    const struct {
        const char* language;
        const char* core;
        const char* shown;
    } cases[] = {
        {"de", "the value of \"Unit Size::\" does not fit its field; held at 32767",
         "der Wert von \"Unit Size::\" passt nicht in sein Feld; gehalten bei 32767"},
        {"nl", "soldier rows beyond the 120 of a unit are skipped",
         "soldatenregels voorbij de 120 van een eenheid worden overgeslagen"},
        {"de",
         "\"/games/%2 logs\" cannot be opened: No such file or directory. Skald starts without it.",
         "„/games/%2 logs“ kann nicht geöffnet werden: Datei oder Verzeichnis nicht gefunden. "
         "Skald startet ohne."},
        {"nl", "It is 20000000 bytes, over the limit of 16 MB",
         "Het is 20000000 bytes, boven de grens van 16 MB"},
        {"de", "a sentence the window does not know", "a sentence the window does not know"},
        {"en", "Permission denied", "Permission denied"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(UseLanguage(QLocale(QString::fromLatin1(c.language))), c.language);
        EXPECT_EQ(CoreText(c.core), QString::fromUtf8(c.shown)) << c.core;
    }
}

// Every warning the damaged and the hostile logs give, and the missing table's message, has
// its translation: a sentence the core gains must be added to core_texts.cpp.
TEST_F(LanguageTest, EveryTextTheCoreTellsTheWindowIsTranslated) {
    std::vector<std::string> told = {std::string(kUnitProdMissingMessage),
                                     std::string(kOutOfMemoryReason)};
    for (const char* log : {"internet_damaged.log", "internet_hostile.log"}) {
        BattleRecords records;
        CoreHost quiet;
        const BattleLogRead read = ReadBattleLog(folder.File(log).toStdString(), records, quiet);
        for (const ReadWarning& warning : read.warnings) told.push_back(warning.message);
    }
    BattleRecords none;
    CoreHost quiet;
    told.push_back(ReadBattleLog(folder.File("missing.log").toStdString(), none, quiet).reason);
    ASSERT_GT(told.size(), 4u);
    for (const char* language : {"de", "nl"}) {
        ASSERT_EQ(UseLanguage(QLocale(QString::fromLatin1(language))), language);
        for (const std::string& text : told)
            EXPECT_NE(CoreText(text), QString::fromStdString(text)) << language << ": " << text;
    }
}

// The opening window's title and makers' line stand on one line in every language, in a
// smaller size only where the translation needs it.
TEST_F(LanguageTest, TheOpeningWindowsTitleFitsInEachLanguage) {
    for (const char* language : {"en", "de", "nl"}) {
        SCOPED_TRACE(language);
        ASSERT_EQ(UseLanguage(QLocale(QString::fromLatin1(language))), language);
        startup::OpenSplash splash;
        for (const char* name : {"TitleLabel", "MakersLabel"}) {
            const auto* label = splash.findChild<QLabel*>(name);
            ASSERT_NE(label, nullptr);
            EXPECT_FALSE(label->wordWrap()) << name;
            EXPECT_LE(QFontMetricsF(label->font()).horizontalAdvance(label->text()), label->width())
                << name << ": " << label->text().toStdString();
        }
        if (QString::fromLatin1(language) == "en") {
            EXPECT_EQ(splash.findChild<QLabel*>("TitleLabel")->font().pointSizeF(), 21.75);
        }
    }
}

// The season's texts the core hands over as headings and counts are worded in the window's
// language; skald-report keeps its English.
TEST(SeasonWordsTest, HeadingsAndCountsSpeakTheWindowsLanguage) {
    EnglishAfterwards english;
    const LogCounts counts{4, 1, 1};
    EXPECT_EQ(HeadingText("Rank"), "Rank");
    EXPECT_EQ(LogCountsWords(counts), QString::fromStdString(LogCountsText(counts)));
    EXPECT_EQ(LogCountsWords({1, 0, 0}), "1 log read, 0 with warnings, 0 failed");
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"de_DE", "Rang", "Wertung", "4 Protokolle gelesen, 1 mit Warnungen, 1 fehlgeschlagen"},
        {"nl_NL", "Rang", "Waardering", "4 logboeken gelezen, 1 met waarschuwingen, 1 mislukt"},
    };
    for (const auto& [locale, rank, rating, footer] : cases) {
        UseLanguage(QLocale(QString::fromLatin1(locale)));
        EXPECT_EQ(HeadingText("Rank"), QString::fromUtf8(rank)) << locale;
        EXPECT_EQ(HeadingText("Rating"), QString::fromUtf8(rating)) << locale;
        EXPECT_EQ(LogCountsWords(counts), QString::fromUtf8(footer)) << locale;
    }
}

}  // namespace
}  // namespace skald::ui::test
