#include "startup/bench_probe.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QWindow>
#include <cstdio>

#include "startup/start_up.h"
#include "ui/message_box.h"

namespace skald::startup {

namespace {

long PeakResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

class BenchProbe : public QObject {
public:
    BenchProbe(StartUp& startUp, std::chrono::steady_clock::time_point started, QString log)
        : QObject(&startUp), startUp_(startUp), started_(started), log_(std::move(log)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose) return false;
        QWidget* awaited = splashShown_ ? static_cast<QWidget*>(&startUp_.MainWindow())
                                        : static_cast<QWidget*>(&startUp_.Splash());
        if (watched != awaited->windowHandle()) return false;
        watched->event(event);  // handled here, so that the drawing is over when we measure
        if (!awaited->windowHandle()->isExposed()) return true;
        if (!splashShown_) {
            splashShown_ = true;
            Report("shown_ms");
            if (log_.isEmpty()) {
                QCoreApplication::exit(0);
            } else if (auto* enter =
                           startUp_.Splash().findChild<QPushButton*>(QStringLiteral("Command1"))) {
                QMetaObject::invokeMethod(enter, &QPushButton::click, Qt::QueuedConnection);
            }
        } else if (!loaded_) {
            loaded_ = true;
            qApp->removeEventFilter(this);
            QMetaObject::invokeMethod(this, &BenchProbe::Load, Qt::QueuedConnection);
        }
        return true;
    }

private:
    void Load() {
        startUp_.MainWindow().LoadBattleLog(log_);
        for (int round = 0; round < 10; ++round) QApplication::processEvents();
        Report("loaded_ms");
        QCoreApplication::exit(0);
    }

    void Report(const char* what) const {
        const std::chrono::duration<double, std::milli> since =
            std::chrono::steady_clock::now() - started_;
        std::fprintf(stderr, "%s=%.3f vmhwm_kb=%ld\n", what, since.count(), PeakResidentKb());
    }

    StartUp& startUp_;
    std::chrono::steady_clock::time_point started_;
    QString log_;
    bool splashShown_ = false;
    bool loaded_ = false;
};

}  // namespace

void WatchForBenchmarks(StartUp& startUp, std::chrono::steady_clock::time_point mainStarted) {
    const QString log = qEnvironmentVariable("SKALD_BENCH_LOAD");
    if (log.isEmpty() && qEnvironmentVariableIntValue("SKALD_EXIT_WHEN_SHOWN") != 1) return;
    ui::SetMessageHandler([](QWidget*, const QString& text) {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    });
    new BenchProbe(startUp, mainStarted, log);
}

}  // namespace skald::startup
