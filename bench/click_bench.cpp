// A click on the largest battle log in File2, until the window shows all of it, beside the
// readings of bench/read_subjects.h, interleaved in random order in one program, so that
// both figures come from the same rounds on the same bytes (bench/interleaved_runs.h).
//
//   click_to_drawn   a real mouse click on "internet_full.log" in File2's viewport, and the
//                    updates it left pending painted; when it returns the summary, the army
//                    table, the War Belt list and the clipboard are filled and the unit
//                    pictures shown.
//
// The goals: the median under one frame at 60 Hz, on Qt's offscreen platform and on X11
// (QT_QPA_PLATFORM chooses; offscreen when unset), and at most 2.5 times full_read. After
// the figures, a "count" line gives the most paints of the army table that one click took:
// one is the table painted once, with everything else the click changed.
//
// The window stands in a temporary working folder holding the log, the unit pictures of the
// demo folder and its unit production table. Before each click the outputs are emptied (not
// timed), and after it each is checked against what the core alone reads (not timed): a
// click that filled nothing stops the benchmark with an error. Under callgrind neither is
// counted either, so that the instructions of a click are those of the click alone, as its
// time is (perf counts them with the click).
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include "battle/army_table.h"
#include "battle/battle_log.h"
#include "battle/war_belt_report.h"
#include "fonts.h"
#include "form1.h"
#include "full_battle_log.h"
#include "interleaved_runs.h"
#include "message_box.h"
#include "read_subjects.h"

namespace {

using namespace skald;

const QString kLogName = QStringLiteral("internet_full.log");

// The labels the summary of a log fills: emptied before each click, like everything else the
// click fills, so that each click fits every one of them again.
constexpr const char* kSummaryLabels[] = {
    "DefLAB",      "attLAB",       "GameNameLabel", "provinceLAB", "seasonLAB",
    "WinnersLab",  "terminate",    "hostLAB",       "datumLAB",    "tijdLAB",
    "gametimeLAB", "timelimitLAB", "AttKokuLAB",    "defkokuLAB",  "unitsizeLAB",
    "fatigueLAB",  "moraleLAB",    "ammoLAB",       "camLAB"};

// Counts the events of drawing the application delivers: layout requests, update requests
// and paints, to whatever receiver.
class DrawingWatch : public QObject {
public:
    int events = 0;
    const QObject* table = nullptr;  // the army table's viewport, whose paints are counted
    int tablePaints = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::UpdateRequest || type == QEvent::Paint || type == QEvent::LayoutRequest)
            ++events;
        if (type == QEvent::Paint && receiver == table) ++tablePaints;
        return false;
    }
};

// The working folder and the window shown over it, made once for all the clicks.
class ClickWindow {
public:
    ClickWindow() {
        previous_ = QDir::currentPath();
        const QDir dir(folder_.path());
        Copy(QString::fromStdString(bench::FullBattleLogFile().string()), dir.filePath(kLogName));
        Copy(QStringLiteral(SKALD_DEMO "/VIKINGS_UNIT_PROD.txt"),
             dir.filePath(QStringLiteral("VIKINGS_UNIT_PROD.txt")));
        dir.mkpath(QStringLiteral("unitbmp"));
        const QDir pictures(QStringLiteral(SKALD_DEMO "/unitbmp"));
        for (const QString& name : pictures.entryList(QDir::Files))
            Copy(pictures.filePath(name), dir.filePath(QStringLiteral("unitbmp/") + name));
        QDir::setCurrent(folder_.path());

        ui::SetMessageHandler([this](QWidget*, const QString& text) {
            ++messages;
            lastMessage = text;
        });
        form = std::make_unique<ui::Form1>();
        form->SetupArmyGrid();
        form->resize(1100, 800);
        form->show();
        ready_ = QTest::qWaitForWindowExposed(form.get());

        list = form->findChild<QListWidget*>(QStringLiteral("File2"));
        warBelt = form->findChild<QListWidget*>(QStringLiteral("WarBeltList"));
        grid = form->findChild<QTableWidget*>(QStringLiteral("ArmyGrid"));
        gameName = form->findChild<QLabel*>(QStringLiteral("GameNameLabel"));
        for (const char* name : kSummaryLabels)
            if (QLabel* label = form->findChild<QLabel*>(QString::fromLatin1(name)))
                summary_.push_back(label);
        for (int u = 0; u < kShownUnits; ++u)
            pictures_[u] = form->findChild<QLabel*>(QStringLiteral("unitpic%1").arg(u));
        if (grid) drawing_.table = grid->viewport();
        qApp->installEventFilter(&drawing_);

        BattleRecords records;
        CoreHost quiet;
        ReadOptions options;
        options.decimalSeparator = QLocale::system().decimalPoint().toStdString();
        ReadBattleLog(dir.filePath(kLogName).toStdString(), records, quiet, options);
        expected_ = BuildWarBeltReport(*records.players, options.decimalSeparator);
        expectedTable_ = BuildArmyTable(*records.players, 0, options.decimalSeparator);
        expectedName_ = QString::fromStdString(records.summary.battleName);
    }

    ~ClickWindow() {
        form.reset();
        ui::SetMessageHandler({});
        QDir::setCurrent(previous_);
    }

    // Why the window cannot be clicked; empty when it can.
    QString Problem() const {
        if (!folder_.isValid()) return QStringLiteral("no temporary folder");
        if (!ready_) return QStringLiteral("the window was never exposed");
        if (!list || !warBelt || !grid || !gameName || summary_.size() != std::size(kSummaryLabels))
            return QStringLiteral("a control is missing");
        for (const QLabel* pic : pictures_)
            if (!pic) return QStringLiteral("a unit picture box is missing");
        if (list->findItems(kLogName, Qt::MatchExactly).size() != 1)
            return QStringLiteral("the log is not listed in File2");
        return {};
    }

    // Empties what a click fills.
    void Empty() {
        QGuiApplication::clipboard()->clear();
        warBelt->clear();
        for (QLabel* label : summary_) label->clear();
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 1; c < grid->columnCount(); ++c) grid->item(r, c)->setText(QString());
        for (QLabel* pic : pictures_) {
            pic->clear();
            pic->hide();
        }
        for (int round = 0; round < 10; ++round) QApplication::processEvents();
    }

    // The click, and the drawing it left pending: the posted events are delivered until a
    // round of them holds no layout, update or paint. False when the drawing never ended.
    [[gnu::noinline]] bool ClickAndDraw() {
        QListWidgetItem* item = list->findItems(kLogName, Qt::MatchExactly).front();
        drawing_.tablePaints = 0;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
        for (int round = 0; round < 100; ++round) {
            const int before = drawing_.events;
            QApplication::processEvents();
            if (drawing_.events == before) {
                tablePaints = drawing_.tablePaints;
                return true;
            }
        }
        return false;
    }

    // What the click left wrong; empty when the window shows the whole log.
    QString Wrong() const {
        if (messages) return QStringLiteral("a message was shown: ") + lastMessage;
        if (gameName->text() != expectedName_) return QStringLiteral("the summary is empty");
        QStringList summary;
        for (const QLabel* label : summary_) summary << label->text();
        if (shownSummary_.isEmpty()) shownSummary_ = summary;  // as the first click showed it
        if (summary != shownSummary_) return QStringLiteral("the summary differs");
        for (int r = 0; r < kArmyRows; ++r)
            for (int c = 1; c < kArmyColumns; ++c)
                if (grid->item(r, c)->text() != QString::fromStdString(expectedTable_.cells[r][c]))
                    return QStringLiteral("army table cell %1,%2 differs").arg(r).arg(c);
        if (warBelt->count() != static_cast<int>(expected_.listLines.size()))
            return QStringLiteral("the War Belt list holds %1 lines").arg(warBelt->count());
        if (QGuiApplication::clipboard()->text() != QString::fromStdString(expected_.clipboardText))
            return QStringLiteral("the clipboard differs from the report");
        for (int u = 0; u < kShownUnits; ++u)
            if (pictures_[u]->isHidden() || pictures_[u]->pixmap().isNull())
                return QStringLiteral("unit picture %1 is missing").arg(u);
        return {};
    }

    std::unique_ptr<ui::Form1> form;
    QListWidget* list = nullptr;
    QListWidget* warBelt = nullptr;
    QTableWidget* grid = nullptr;
    QLabel* gameName = nullptr;
    int messages = 0;
    QString lastMessage;
    int tablePaints = 0;  // the army table's paints in the last click

private:
    static void Copy(const QString& from, const QString& to) {
        QFile::remove(to);
        QFile::copy(from, to);
    }

    QTemporaryDir folder_;
    DrawingWatch drawing_;
    QString previous_;
    bool ready_ = false;
    std::array<QLabel*, kShownUnits> pictures_{};
    std::vector<QLabel*> summary_;
    mutable QStringList shownSummary_;
    WarBeltReport expected_;
    ArmyTable expectedTable_;
    QString expectedName_;
};

// What callgrind leaves out of its count while one lives (nothing outside valgrind).
class NotCounted {
public:
    NotCounted() { Toggle(); }
    ~NotCounted() { Toggle(); }
    NotCounted(const NotCounted&) = delete;
    NotCounted& operator=(const NotCounted&) = delete;

private:
    static void Toggle() {
#if __has_include(<valgrind/callgrind.h>)
        CALLGRIND_TOGGLE_COLLECT;
#endif
    }
};

// Made at the first click, gone before the application.
std::unique_ptr<ClickWindow> theWindow;
// The most paints of the army table that one click took.
int mostTablePaints = 0;

void Require(const QString& problem) {
    if (!problem.isEmpty()) throw std::runtime_error(problem.toStdString());
}

bench::Subject ClickToDrawn() {
    bench::Subject click;
    click.name = "click_to_drawn";
    click.prepare = [] {
        const NotCounted notCounted;
        if (!theWindow) theWindow = std::make_unique<ClickWindow>();
        Require(theWindow->Problem());
        theWindow->Empty();
    };
    click.run = [] {
        if (!theWindow->ClickAndDraw())
            throw std::runtime_error("the drawing after the click never ended");
    };
    click.check = [] {
        const NotCounted notCounted;
        Require(theWindow->Wrong());
        mostTablePaints = std::max(mostTablePaints, theWindow->tablePaints);
    };
    return click;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::InstallFontSubstitutes();
    std::vector<bench::Subject> subjects = bench::ReadSubjects();
    subjects.push_back(ClickToDrawn());
    const int status =
        bench::RunBenchmarks(argc, argv, subjects, {{"click_to_drawn", "full_read"}}, 50);
    theWindow.reset();
    // One paint is the table drawn once; more is a repaint that the click's drawing could
    // have been merged with.
    if (status == 0) std::printf("count\tarmy_table_paints_per_click\t%d\n", mostTablePaints);
    return status;
}
