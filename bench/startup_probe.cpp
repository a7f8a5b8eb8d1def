// skald started as its main() starts it, with the measurements of the start-up benchmark
// (bench/startup_bench.sh) added; the product itself carries none of this.
//
//   startup_probe             once the opening window's first expose has been handled (the
//                             window drawn and put on the screen), prints on stderr
//                               shown_ms=<milliseconds from the start of main> vmhwm_kb=<peak>
//                             and quits.
//   startup_probe --load LOG  the same, then enters the main window, loads LOG as a click on
//                             it does, and once the window is drawn prints
//                               loaded_ms=<milliseconds from the start of main> vmhwm_kb=<peak>
//                             and quits.
//
// Messages go to stderr instead of a message box, so nothing waits for a user.
#include <QApplication>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "form1.h"
#include "message_box.h"
#include "peak_resident_memory.h"
#include "start_up.h"

namespace skald::bench {

namespace {

// The top-level widget of `window`, when it is the one named `name`.
QWidget* WidgetOf(QObject* window, const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == window && widget->objectName() == QLatin1String(name))
            return widget;
    return nullptr;
}

// Runs `step` from the application's event loop: the opening window is shown before the
// loop runs, and quitting outside it would be lost.
void WhenLoopRuns(QObject* context, std::function<void()> step) {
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
            qApp->removeEventFilter(this);
            auto* form1 = static_cast<ui::Form1*>(awaited);
            WhenLoopRuns(this, [this, form1] {
                form1->LoadBattleLog(log_);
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
    QWidget* splash_ = nullptr;
};

}  // namespace

}  // namespace skald::bench

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype load = arguments.indexOf(QStringLiteral("--load"));
    skald::ui::SetMessageHandler([](QWidget*, const QString& text) {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    });
    new skald::bench::BenchProbe(
        started, load > 0 && load + 1 < arguments.size() ? arguments[load + 1] : QString());
    skald::startup::StartUp startUp(skald::startup::StartOptionsOf(std::string()));
    startUp.Run();
    return app.exec();
}
