#include "ui_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "battle/battle_log.h"
#include "battle/core_host.h"

namespace skald::ui::test {

namespace {

const QStringList kFixtureLogs = {
    QStringLiteral("internet_duel.log"),      QStringLiteral("internet_second.log"),
    QStringLiteral("internet_greetings.log"), QStringLiteral("internet_damaged.log"),
    QStringLiteral("internet_hostile.log"),
};

// Every unit type of the fixture logs but the hostile one.
const QStringList kFixtureUnitTypes = {
    QStringLiteral("Hirdmen"),       QStringLiteral("Thralls"), QString::fromUtf8("Þrælar"),
    QStringLiteral("Huscarls"),      QStringLiteral("Kerns"),   QStringLiteral("Berserkers"),
    QStringLiteral("Fyrd Spearmen"),
};

}  // namespace

WorkingFolder::WorkingFolder() : previous_(QDir::currentPath()) {
    QDir::setCurrent(dir_.path());
}

WorkingFolder::~WorkingFolder() {
    // Leaves the folder first: dir_ deletes it right after this body, and some systems refuse to
    // delete a folder that is still the working folder.
    QDir::setCurrent(previous_);
}

void WorkingFolder::CopyLog(const QString& name, const QString& into) const {
    const QString from = QStringLiteral(SKALD_FIXTURES "/ui/") + name;
    const QString to = QDir(into.isEmpty() ? Path() : into).filePath(name);
    // QFile::copy does not overwrite, so copying the same log twice into one folder fails here.
    // The assertion leaves only this method; the caller runs on.
    ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
}

void WorkingFolder::AddPicture(const QString& unitType, const QString& into) const {
    QDir dir(into.isEmpty() ? Path() : into);
    dir.mkpath(QStringLiteral("unitbmp"));
    QImage picture(48, 48, QImage::Format_RGB32);
    picture.fill(QColor(0x40, 0x80, 0xC0));
    ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("unitbmp/") + unitType + ".bmp"), "BMP"));
}

void WorkingFolder::WriteFile(const QString& name, const QByteArray& bytes) const {
    QFile file(File(name));
    // Opening for writing empties a file that is already there, and without the Text flag the
    // bytes are written as given, line ends included.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

MessageRecorder::MessageRecorder() {
    // The lambda keeps this object's address, so the recorder has to stay in place while
    // installed. The text is stored before onMessage runs, so the callback finds it at the end of
    // texts. Nested recorders have to end in reverse order, since each puts back the handler it
    // found.
    previous_ = SetMessageHandler([this](QWidget*, const QString& text) {
        texts << text;
        if (onMessage) onMessage(text);
    });
}

MessageRecorder::~MessageRecorder() {
    SetMessageHandler(std::move(previous_));
}

bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds succeeds without
    // waiting, and after the last wait it gets one more try before the time-out counts.
    while (!done()) {
        if (timer.elapsed() > ms) return false;
        QTest::qWait(10);
    }
    return true;
}

std::string SystemDecimalSeparator() {
    return QLocale::system().decimalPoint().toStdString();
}

BattleRecords ReadAlone(const QString& path) {
    BattleRecords records;
    CoreHost quiet;
    ReadOptions options;
    options.decimalSeparator = SystemDecimalSeparator();
    ReadBattleLog(path.toStdString(), records, quiet, options);
    return records;
}

void Form1Test::SetUp() {
    for (const QString& log : kFixtureLogs) folder.CopyLog(log);
    for (const QString& type : kFixtureUnitTypes) folder.AddPicture(type);
    QGuiApplication::clipboard()->clear();
    MakeWindow();
}

void Form1Test::TearDown() {
    form.reset();
}

void Form1Test::MakeWindow() {
    // Destroys the old window before the new one is built; the assignment alone would have both
    // alive for a moment.
    form.reset();
    form = std::make_unique<Form1>();
    form->SetupArmyGrid();
    form->resize(1100, 800);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

QString Form1Test::Text(const QString& labelName) const {
    const QLabel* label = Find<QLabel>(labelName);
    return label ? label->text() : QString();
}

void Form1Test::ClickLog(const QString& name) {
    QListWidget* list = File2();
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString() << " is not listed";
    // visualItemRect is in the viewport's coordinates and lies outside it for a row scrolled away,
    // so the row is brought into view before its middle is clicked.
    list->scrollToItem(found.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.front()).center());
}

void Form1Test::ClickPlayer(int slot) {
    auto* button = Find<QRadioButton>(QStringLiteral("PlayerNameOption%1").arg(slot));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

void Form1Test::MoveMouse(QPoint point) {
    const QWidget* picture1 = Find<QWidget>(QStringLiteral("Picture1"));
    // A move onto the place the pointer already is would not count as one.
    QTest::mouseMove(form->windowHandle(), picture1->mapTo(form.get(), point + QPoint(1, 1)));
    // For the point (100, 50) the pointer goes to (101, 51) and then to (100, 50), both mapped
    // from Picture1 to the form, whose window receives the events.
    QTest::mouseMove(form->windowHandle(), picture1->mapTo(form.get(), point));
}

void Form1Test::ClickAt(QPoint point) {
    const QWidget* picture1 = Find<QWidget>(QStringLiteral("Picture1"));
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, picture1->mapTo(form.get(), point));
}

QPoint Form1Test::LogPoint(const QString& name) const {
    QListWidget* list = File2();
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    // EXPECT, because ASSERT cannot be used in a function that returns a value; without a match
    // the result is the point (0, 0).
    EXPECT_EQ(found.size(), 1);
    if (found.isEmpty()) return {};
    const QPoint inList = list->visualItemRect(found.front()).center();
    return list->viewport()->mapTo(Find<QWidget>(QStringLiteral("Picture1")), inList);
}

QStringList Form1Test::GridCells() const {
    QStringList cells;
    const auto* grid = Find<QTableWidget>(QStringLiteral("ArmyGrid"));
    // Goes row by row in the same order as TableCells, so the two lists can be compared directly.
    // The cell text is put in last, so a percent sign followed by a digit in it is not taken for a
    // place marker.
    for (int r = 0; r < kArmyRows; ++r)
        for (int c = 0; c < kArmyColumns; ++c)
            cells << QStringLiteral("%1,%2=%3").arg(r).arg(c).arg(grid->item(r, c)->text());
    return cells;
}

QStringList Form1Test::TableCells(const BattleRecords& records, int slot) {
    const ArmyTable table = BuildArmyTable(*records.players, slot, SystemDecimalSeparator());
    QStringList cells;
    for (int r = 0; r < kArmyRows; ++r)
        for (int c = 0; c < kArmyColumns; ++c)
            cells << QStringLiteral("%1,%2=%3")
                         .arg(r)
                         .arg(c)
                         .arg(QString::fromStdString(table.cells[r][c]));
    return cells;
}

QStringList Form1Test::WarBeltLines() const {
    QStringList lines;
    const auto* list = Find<QListWidget>(QStringLiteral("WarBeltList"));
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
}

QStringList Form1Test::Shown() const {
    QStringList shown;
    // Labels without an object name are left out, as their entries could not be told apart.
    // isHidden() gives the label's own state, where isVisible() would also be false under a hidden
    // parent.
    for (const QLabel* label : form->findChildren<QLabel*>())
        if (!label->objectName().isEmpty())
            shown << label->objectName() + "=" + label->text() + "/" +
                         (label->isHidden() ? "hidden" : "shown");
    for (const QRadioButton* button : form->findChildren<QRadioButton*>())
        shown << button->objectName() + "=" + button->text() + (button->isChecked() ? "*" : "");
    for (int i = 0; i < 3; ++i) {
        const auto* cover = Find<QWidget>(QStringLiteral("SelectLogfilePicture%1").arg(i));
        shown << cover->objectName() + (cover->isHidden() ? "=hidden" : "=shown");
    }
    shown << QStringLiteral("LogChosen=%1").arg(form->LogChosen());
    shown << GridCells() << WarBeltLines();
    shown << QStringLiteral("clipboard=") + QGuiApplication::clipboard()->text();
    return shown;
}

QString WindowScore(const std::string& text) {
    QString shown = QString::fromStdString(text);
    const QString separator = QString::fromStdString(SystemDecimalSeparator());
    if (shown.endsWith(QStringLiteral(" %")) && !shown.contains(separator))
        shown.insert(shown.size() - 2, separator + QLatin1Char('0'));
    return shown;
}

}  // namespace skald::ui::test
