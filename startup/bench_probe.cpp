/*
 * Times the start of the program by filtering the events of the whole application for the first
 * expose of each of two windows. The expose of the opening window gives the first figure; then the
 * probe either quits or presses the button that leads on, waits for the main window's expose,
 * loads the log and gives the second. Clicking, loading and quitting are put off until the event
 * loop runs.
 */
#include "bench_probe.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <functional>

#include "form1.h"
#include "message_box.h"
#include "peak_resident_memory.h"

namespace skald::startup {

namespace {

// The top-level widget of `window`, when it is the one named `name`.
QWidget* WidgetOf(QObject* window, const char* name) {
    // Expose events go to the QWindow, not to the widget, so the match is made through
    // windowHandle().
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == window && widget->objectName() == QLatin1String(name))
            return widget;
    return nullptr;
}

// Runs `step` from the application's event loop: the opening window is shown before the
// loop runs, and quitting outside it would be lost.
void WhenLoopRuns(QObject* context, std::function<void()> step) {
    // A zero timer can also fire while events are processed outside exec(), where loopLevel() is
    // 0; the step is then queued again. Nothing runs once `context` is gone.
    QTimer::singleShot(0, context, [context, step = std::move(step)]() mutable {
        if (QThread::currentThread()->loopLevel() > 0)
            step();
        else
            WhenLoopRuns(context, std::move(step));
    });
}

class BenchProbe : public QObject {
public:
    BenchProbe(std::chrono::steady_clock::time_point started, QString log)
        : QObject(qApp), started_(started), log_(std::move(log)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose) return false;
        QWidget* awaited = WidgetOf(watched, splash_ ? "Form1" : "OpenSplash");
        if (!awaited) return false;
        watched->event(event);  // handled here, so that the drawing is over when we measure
        // An expose event also reports that a window is no longer exposed. It has been delivered
        // already, so it is swallowed, and the filter keeps waiting.
        if (!awaited->windowHandle()->isExposed()) return true;
        if (!splash_) {
            splash_ = awaited;
            Report("shown_ms");
            if (log_.isEmpty()) {
                Finish();
            } else {
                WhenLoopRuns(this, [this] {
                    if (auto* enter = splash_->findChild<QPushButton*>(QStringLiteral("Command1")))
                        enter->click();
                });
            }
        } else {
            // Removed before the load, so that a later expose of the main window cannot start a
            // second one.
            qApp->removeEventFilter(this);
            auto* form1 = static_cast<ui::Form1*>(awaited);
            WhenLoopRuns(this, [this, form1] {
                form1->LoadBattleLog(log_);
                // Handling one event can post others, such as repaints, so several rounds run
                // before the time is taken.
                for (int round = 0; round < 10; ++round) QApplication::processEvents();
                Report("loaded_ms");
                Finish();
            });
        }
        return true;
    }

private:
    void Report(const char* what) const {
        const std::chrono::duration<double, std::milli> since =
            std::chrono::steady_clock::now() - started_;
        std::fprintf(stderr, "%s=%.3f vmhwm_kb=%ld\n", what, since.count(), PeakResidentKb());
    }

    void Finish() {
        qApp->removeEventFilter(this);
        WhenLoopRuns(this, [] { QCoreApplication::exit(0); });
    }

    std::chrono::steady_clock::time_point started_;
    QString log_;
    // Also the state of the probe: null until the opening window has been exposed, after which the
    // main window is awaited.
    QWidget* splash_ = nullptr;
};

}  // namespace

void WatchForBenchmarks(std::chrono::steady_clock::time_point mainStarted) {
    const QString log = qEnvironmentVariable("SKALD_BENCH_LOAD");
    if (log.isEmpty() && qEnvironmentVariableIntValue("SKALD_EXIT_WHEN_SHOWN") != 1) return;
    ui::SetMessageHandler([](QWidget*, const QString& text) {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    });
    // The application owns the probe as its parent, so a QApplication must exist by now.
    new BenchProbe(mainStarted, log);
}

}  // namespace skald::startup
