// Fuzz target: the window's loading of one battle log, as a click on it in File2 runs it, in
// the real Form1 on Qt's offscreen platform. Each input is written to a log file and read by
// Form1::LoadBattleLog; then the army of every other slot in use is drawn by clicking its
// button. The checks hold what the window shows against what the core reads from the same
// bytes: the summary labels, the player captions, the army cells, pictures and tooltips of
// every slot drawn, the War Belt list and the clipboard; and that every label keeps within
// its box.
//
// One window lives for the whole run, as one lives for a whole session: the summary is kept
// from log to log (a log without a key keeps the value before), and an unticked "Show
// immediatly stats" keeps the players. A reading of the core alone follows the same inputs,
// so that it holds what the window should hold after each.
//
// Each input is read in a working folder of the target's own (the unit pictures are looked
// for there), so a crash file goes where an absolute -artifact_prefix says. Run it with
// LSAN_OPTIONS=suppressions=fuzz/lsan.supp, as scripts/fuzz.sh does.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "army_panel.h"
#include "battle/army_table.h"
#include "battle/battle_log.h"
#include "fitted_text.h"
#include "fonts.h"
#include "form1.h"
#include "message_box.h"
#include "read/battle_records.h"
#include "read/text_rules.h"
#include "recording_host.h"
#include "shown_text.h"
#include "war_belt_list.h"

namespace {

using namespace skald;
using namespace skald::ui;

// The folder the fuzzer was started in: libFuzzer writes what it finds relative to it.
QString& StartFolder() {
    static QString folder;
    return folder;
}

[[noreturn]] void Fail() {
    QDir::setCurrent(StartFolder());
    std::abort();
}

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz_window_load: broken invariant: %s\n", what);
    Fail();
}

void RequireText(bool condition, const char* what, const QString& got, const QString& want) {
    if (condition) return;
    std::fprintf(stderr,
                 "fuzz_window_load: broken invariant: %s\n  shown: %.300s\n  core:  %.300s\n", what,
                 got.toUtf8().constData(), want.toUtf8().constData());
    Fail();
}

// Unit types of the seed logs with a picture in the working folder, and one whose file holds
// no picture.
constexpr const char* kPictured[] = {
    "Huscarls", "Fyrd Spearmen", "Thralls", "Hirdmen", "U0", "U1", "U2", "U3"};
constexpr const char* kDamagedPicture = "Norse Bowmen";

// The target's folders, in memory where the system has a folder for it: the log is written
// anew for every input, and truncating a file on a disk waits for its pages being written
// out, at times for seconds on a busy machine.
QString TemporaryRoot() {
    const QString inMemory = QStringLiteral("/dev/shm");
    const QString base = QFileInfo(inMemory).isDir() && QFileInfo(inMemory).isWritable()
                             ? inMemory
                             : QDir::tempPath();
    return QDir(base).filePath(QStringLiteral("fuzz_window_load-XXXXXX"));
}

// The window and its folders: the working folder with the unit pictures, and the log each
// input is written to in a folder of its own (outside the folder File2 lists and watches).
struct Window {
    QTemporaryDir root{TemporaryRoot()};
    QString workFolder;  // the working folder while an input is read: File2 lists it
    QString logPath;
    std::unique_ptr<Form1> form;
    QStringList messages;
    // The controls the checks read, found once.
    QCheckBox* readLogfileCheck = nullptr;
    std::array<QRadioButton*, kShownPlayers> buttons{};
    QTableWidget* grid = nullptr;
    ArmyPanel* panel = nullptr;
    WarBeltList* warBeltList = nullptr;
    QHash<QString, QLabel*> labels;
    // The core's reading of the same inputs, and the War Belt report it handed over last.
    BattleRecords core;
    std::vector<std::string> warBeltLines;
    std::string clipboard;
    std::string separator;
};

template <typename T>
T* Find(const Form1& form, const QString& name) {
    T* found = form.findChild<T*>(name);
    Require(found != nullptr, "a control of the window found by its name");
    return found;
}

void FindControls(Window& w) {
    const Form1& form = *w.form;
    w.readLogfileCheck = Find<QCheckBox>(form, QStringLiteral("ReadLogfileCheck"));
    for (int slot = 0; slot < kShownPlayers; ++slot)
        w.buttons[static_cast<std::size_t>(slot)] =
            Find<QRadioButton>(form, QStringLiteral("PlayerNameOption%1").arg(slot));
    w.grid = Find<QTableWidget>(form, QStringLiteral("ArmyGrid"));
    w.panel = Find<ArmyPanel>(form, QStringLiteral("FrameAttacker"));
    w.warBeltList = Find<WarBeltList>(form, QStringLiteral("WarBeltList"));
    for (QLabel* label : form.findChildren<QLabel*>())
        if (!label->objectName().isEmpty()) w.labels.insert(label->objectName(), label);
}

Window& TheWindow() {
    static Window* window = [] {
        // Made once and kept for the whole run: QApplication reads its arguments for good.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_window_load";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        InstallFontSubstitutes();
        auto* w = new Window;
        Require(w->root.isValid(), "a temporary folder");
        StartFolder() = QDir::currentPath();
        QDir root(w->root.path());
        root.mkpath(QStringLiteral("work/unitbmp"));
        root.mkpath(QStringLiteral("log"));
        w->workFolder = root.filePath(QStringLiteral("work"));
        QDir::setCurrent(w->workFolder);
        QImage picture(48, 48, QImage::Format_RGB32);
        picture.fill(QColor(0x40, 0x80, 0xC0));
        for (const char* type : kPictured)
            Require(picture.save(QStringLiteral("unitbmp/%1.bmp").arg(type), "BMP"),
                    "a unit picture written");
        QFile damaged(QStringLiteral("unitbmp/%1.bmp").arg(kDamagedPicture));
        Require(damaged.open(QIODevice::WriteOnly) && damaged.write("BM not a picture") > 0,
                "a damaged picture written");
        damaged.close();
        w->logPath = root.filePath(QStringLiteral("log/input.log"));
        SetMessageHandler([w](QWidget*, const QString& text) { w->messages << text; });
        w->form = std::make_unique<Form1>();
        w->form->SetupArmyGrid();
        w->form->resize(1100, 800);
        FindControls(*w);
        // The window lives until the process ends; its folder is taken away then.
        std::atexit([] { TheWindow().root.remove(); });
        w->separator = QLocale::system().decimalPoint().toStdString();
        QDir::setCurrent(StartFolder());
        return w;
    }();
    return *window;
}

QString WithoutSpaces(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text)
        if (!c.isSpace()) kept += c;
    return kept;
}

// `shown` shows `whole` fitted to its box: each line no wider than `width` in `font`, at most
// `lines` of them; whole but for the line breaks, or else cut where lines end in "…", the
// pieces of `whole` in order.
void CheckFitted(const QString& shown, const QString& whole, const QFont& font, int width,
                 int lines, bool cut, const char* what) {
    const QStringList shownLines = shown.split(QLatin1Char('\n'));
    Require(shownLines.size() <= lines, what);
    const QFontMetrics metrics(font);
    for (const QString& line : shownLines)
        if (metrics.horizontalAdvance(line) > width)
            RequireText(false, what,
                        QStringLiteral("%1 (%2 pixels in %3)")
                            .arg(line)
                            .arg(metrics.horizontalAdvance(line))
                            .arg(width),
                        whole);
    const QString rest = WithoutSpaces(whole);
    if (!cut) {
        RequireText(WithoutSpaces(shown) == rest, what, shown, whole);
        return;
    }
    qsizetype from = 0;
    for (QString line : shownLines) {
        if (line.endsWith(QChar(0x2026))) line.chop(1);
        line = WithoutSpaces(line);
        const qsizetype at = rest.indexOf(line, from);
        RequireText(at >= 0, what, shown, whole);
        from = at + line.size();
    }
}

// A value label of the summary shows the core's text, fitted; the whole text is in its
// tooltip (after the label's own tip) and its accessible name when it was cut.
void CheckLabel(const char* name, const QString& whole, const QString& ownTip = {}) {
    const QLabel* label = TheWindow().labels.value(QString::fromLatin1(name));
    Require(label != nullptr, name);
    const int lines = std::max(1, label->height() / QFontMetrics(label->font()).lineSpacing());
    const bool cut = !label->accessibleName().isEmpty();
    CheckFitted(label->text(), whole, label->font(), label->width(), lines, cut, name);
    if (cut) {
        RequireText(label->accessibleName() == whole, "a cut label names its whole text",
                    label->accessibleName(), whole);
        Require(
            label->toolTip().endsWith(TooltipText(whole)) && label->toolTip().startsWith(ownTip),
            "a cut label's tooltip holds its own tip and the whole text");
    } else {
        RequireText(label->toolTip() == ownTip, "a label's own tip", label->toolTip(), ownTip);
    }
}

QString Number(long long n) {
    return QString::fromStdString(NumberText(n));
}

void CheckSummary(const BattleSummary& s) {
    const struct {
        const char* label;
        const std::string& text;
    } texts[] = {
        {"GameNameLabel", s.battleName},
        {"datumLAB", s.date},
        {"tijdLAB", s.time},
        {"hostLAB", s.host},
        {"gametimeLAB", s.gameTime},
        {"provinceLAB", s.mapName},
        {"seasonLAB", s.season},
        {"timelimitLAB", s.timeLimit},
        {"WinnersLab", s.victoryFor},
        {"fatigueLAB", s.fatigue},
        {"moraleLAB", s.morale},
        {"ammoLAB", s.limitedAmmo},
        {"camLAB", s.restrictedCamera},
        {"terminate", s.terminatedHow},
    };
    for (const auto& t : texts) CheckLabel(t.label, BoundedShownText(t.text));
    CheckLabel("unitsizeLAB", Number(s.unitSize));
    CheckLabel("AttKokuLAB", Number(s.attackersFlorins), QStringLiteral("Koku available"));
    CheckLabel("defkokuLAB", Number(s.defendersFlorins), QStringLiteral("Koku available"));
}

// The side labels show the sides as the summary read from every line has them: the header
// read again afterwards does not change them.
void CheckSides(const std::string& attackers, const std::string& defenders) {
    CheckLabel("attLAB", BoundedShownText(attackers), QStringLiteral("Attackers!"));
    CheckLabel("DefLAB", BoundedShownText(defenders), QStringLiteral("Defenders!"));
}

// Records the core's calls, and the sides as they stand when the summary has been read.
class SidesHost : public test::RecordingHost {
public:
    explicit SidesHost(const BattleSummary& summary) : summary_(summary) {}
    void SummaryRead() override {
        RecordingHost::SummaryRead();
        attackers = summary_.attackers;
        defenders = summary_.defenders;
    }
    std::string attackers, defenders;

private:
    const BattleSummary& summary_;
};

// Each player button reads its slot's name, fitted to one line ("&" doubled, as a button
// reads it), or nothing when the captions were cleared.
void CheckCaptions(const Players& players, bool cleared) {
    for (int slot = 0; slot < kShownPlayers; ++slot) {
        const QRadioButton* button = TheWindow().buttons[static_cast<std::size_t>(slot)];
        const QString whole = cleared ? QString() : BoundedShownText(players[slot].name);
        const QString shown =
            QString(button->text()).replace(QLatin1String("&&"), QLatin1String("&"));
        const bool cut = !button->toolTip().isEmpty();
        CheckFitted(shown, whole, button->font(), button->width(), 1, cut, "a player caption");
        if (cut) Require(button->accessibleName() == whole, "a cut caption names its whole text");
    }
}

bool HasPicture(const std::string& unitType) {
    for (const char* type : kPictured)
        if (unitType == type) return true;
    return false;
}

// A cell's text is the core's: whole when it is short (the cells are figures, and names
// that fit their column), otherwise cut as every log text is.
bool ShowsCell(const QTableWidgetItem& cell, const std::string& core) {
    const QString shown = cell.text();
    // Compared as UTF-16: Qt 6.4 tells a UTF-16 text from a UTF-8 view of the same text
    // wrongly when a run of letters such as "Ã" follows the first letters.
    if (core.size() <= static_cast<std::size_t>(kShownTextLimit)) return shown == FromUtf8(core);
    return shown == BoundedUtf8(core);
}

// The army of `slot` as the core builds it, cell by cell, with the pictures of its units
// and the tooltips; nothing shown or explained in the column of a unit the core did not draw.
void CheckArmy(const Players& players, int slot, int missingMessages) {
    Window& w = TheWindow();
    const ArmyTable table = BuildArmyTable(players, slot, w.separator);
    const QTableWidget* grid = w.grid;
    Require(grid->rowCount() == kArmyRows && grid->columnCount() == kArmyColumns,
            "the grid keeps its size");
    for (int r = 0; r < kArmyRows; ++r)
        for (int c = 0; c < kArmyColumns; ++c) {
            const QTableWidgetItem* cell = grid->item(r, c);
            Require(cell != nullptr, "every cell of the grid");
            const std::string& core =
                table.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (!ShowsCell(*cell, core))
                RequireText(false, "an army cell shows the core's cell", cell->text(),
                            FromUtf8(core));
            // The units drawn and the totals are explained, an empty score cell too.
            const bool unitColumn = c > 0 && c < kTotalsColumn;
            if (unitColumn && !table.pictures[static_cast<std::size_t>(c - 1)].shown)
                Require(cell->toolTip().isEmpty(), "no tooltip in the column of no unit");
        }
    bool missing = false;
    for (int u = 0; u < kShownUnits; ++u) {
        const UnitPicture& unit = table.pictures[static_cast<std::size_t>(u)];
        const bool drawn = table.playerDrawn && unit.shown;
        const QString name = drawn ? TooltipText(BoundedUtf8(unit.unitType)) : QString();
        const QTableWidgetItem* nameCell = grid->item(kUnitNameRow, u + 1);
        RequireText(nameCell->toolTip() == name, "a unit's name cell names it whole",
                    nameCell->toolTip(), name);
        const QLabel* picture = w.panel->Picture(u);
        const bool pictured = drawn && HasPicture(players[static_cast<std::size_t>(slot)]
                                                      .units[static_cast<std::size_t>(u)]
                                                      .unitType);
        Require(picture->isVisibleTo(w.panel) == pictured, "a picture shown only for its unit");
        if (drawn) Require(picture->toolTip() == name, "a picture names its unit");
        missing |= drawn && !pictured;
    }
    Require(missingMessages == (missing ? 1 : 0), "missing pictures told once a drawing");
}

// The lines the core handed over, in the list; selected less the heading and copied with
// Ctrl+C, they are the clipboard text.
void CheckWarBelt(const std::vector<std::string>& lines, const std::string& clipboard) {
    WarBeltList* list = TheWindow().warBeltList;
    Require(list->count() == static_cast<int>(lines.size()), "the War Belt list's length");
    for (int i = 0; i < list->count(); ++i)
        RequireText(list->item(i)->text() == FromUtf8(lines[static_cast<std::size_t>(i)]),
                    "a War Belt line", list->item(i)->text(),
                    FromUtf8(lines[static_cast<std::size_t>(i)]));
    const QString want = FromUtf8(clipboard);
    RequireText(QGuiApplication::clipboard()->text() == want, "the clipboard holds the report",
                QGuiApplication::clipboard()->text(), want);
    list->clearSelection();
    for (int i = 1; i < list->count(); ++i) list->item(i)->setSelected(true);
    QGuiApplication::clipboard()->clear();
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QCoreApplication::sendEvent(list, &copy);
    RequireText(QGuiApplication::clipboard()->text() == want,
                "the list's lines less the heading copy as the report",
                QGuiApplication::clipboard()->text(), want);
}

void WriteLog(const QString& path, const uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    Require(file != nullptr, "the log file opened");
    Require(size == 0 || std::fwrite(data, 1, size, file) == size, "the log file written");
    Require(std::fclose(file) == 0, "the log file closed");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TheWindow();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Window& w = TheWindow();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // A quarter of the inputs is read with "Show immediatly stats" unticked, chosen by their
    // size so that a replay reads as the run read.
    const bool showStats = size % 4 != 0;
    w.readLogfileCheck->setChecked(showStats);
    // The army the read draws is that of the selected button; selecting it draws nothing.
    const int selected = static_cast<int>(size / 4 % kShownPlayers);
    w.buttons[static_cast<std::size_t>(selected)]->setChecked(true);
    WriteLog(w.logPath, data, size);
    // The unit pictures are looked for in the working folder.
    QDir::setCurrent(w.workFolder);

    w.messages.clear();
    const BattleLogRead read = w.form->LoadBattleLog(w.logPath);
    Require(read.status == FileStatus::Read, "the log is read");
    Require(QApplication::overrideCursor() == nullptr, "the busy pointer outlives no load");

    SidesHost host(w.core.summary);
    ReadOptions options;
    options.showStats = showStats;
    options.decimalSeparator = w.separator;
    const std::vector<ReadWarning> warnings = ReadBattleLogBytes(bytes, w.core, host, options);
    if (showStats) {
        w.warBeltLines = host.warBeltLines;
        w.clipboard = host.clipboard;
    }
    const BattleRecords& shown = w.form->Records();
    Require(shown.summary == w.core.summary, "the window's summary is the core's");
    Require(*shown.players == *w.core.players, "the window's players are the core's");
    Require(read.warnings.size() == warnings.size(), "the window's warnings are the core's");
    // The read's messages: missing pictures when the army was drawn, then the warnings.
    int missingMessages = 0;
    for (const QString& m : w.messages)
        missingMessages +=
            m == QCoreApplication::translate("skald::ui::ArmyPanel", kMissingPicturesMessage);
    Require(w.messages.size() - missingMessages == (warnings.empty() ? 0 : 1),
            "the warnings told in one message");

    CheckSummary(w.core.summary);
    CheckSides(host.attackers, host.defenders);
    CheckCaptions(*w.core.players, !showStats);
    CheckWarBelt(w.warBeltLines, w.clipboard);

    // The army the read drew, then every other slot in use, and the first empty one (the
    // others would draw the same again).
    const auto inUse = [&](int slot) {
        return (*w.core.players)[static_cast<std::size_t>(slot)].InUse();
    };
    if (showStats) CheckArmy(*w.core.players, selected, missingMessages);
    bool emptyDrawn = showStats && !inUse(selected);
    for (int slot = 0; slot < kShownPlayers; ++slot) {
        if (showStats && slot == selected) continue;
        if (!inUse(slot) && emptyDrawn) continue;
        emptyDrawn |= !inUse(slot);
        w.messages.clear();
        w.buttons[static_cast<std::size_t>(slot)]->click();
        CheckArmy(*w.core.players, slot, static_cast<int>(w.messages.size()));
    }
    // Painting the cells and pictures of the army drawn last takes longer than all the rest:
    // one input in 32 is painted, chosen by its size.
    if (size % 32 == 1) {
        QImage painted(w.panel->size(), QImage::Format_ARGB32_Premultiplied);
        w.panel->render(&painted);
    }
    QCoreApplication::sendPostedEvents();
    QDir::setCurrent(StartFolder());
    return 0;
}
