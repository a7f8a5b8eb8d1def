// The baselines of the start-up and memory benchmarks: the least a Qt Widgets program does to
// show a window. One QWidget is shown; once its first expose has been handled (the window
// painted and put on the screen) the program prints on stderr
//
//   shown_ms=<milliseconds from the start of main> vmhwm_kb=<peak resident memory>
//
// and quits. Skald is measured the same way (bench/startup_probe.cpp).
//
// With --with-text the window holds one line of text: the baseline the goals are judged
// against, since any window that shows text finds and loads its fonts first. Without it the
// window is empty, a figure for comparison.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>

#include "peak_resident_memory.h"

namespace {

using skald::bench::PeakResidentKb;

class FirstExpose : public QObject {
public:
    FirstExpose(QWidget* window, std::chrono::steady_clock::time_point start)
        : window_(window), start_(start) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (done_ || event->type() != QEvent::Expose || watched != window_->windowHandle())
            return false;
        watched->event(event);  // handled here, so that the drawing is over when we measure
        if (!window_->windowHandle()->isExposed()) return true;
        done_ = true;
        const std::chrono::duration<double, std::milli> shown =
            std::chrono::steady_clock::now() - start_;
        std::fprintf(stderr, "shown_ms=%.3f vmhwm_kb=%ld\n", shown.count(), PeakResidentKb());
        QCoreApplication::exit(0);
        return true;
    }

private:
    QWidget* window_;
    std::chrono::steady_clock::time_point start_;
    bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    QApplication app(argc, argv);
    QWidget window;
    window.resize(496, 286);  // the size of Skald's opening window
    if (argc > 1 && QByteArray(argv[1]) == "--with-text")
        (new QLabel(QStringLiteral("Battle Log Reader"), &window))->move(180, 8);
    FirstExpose watch(&window, start);
    app.installEventFilter(&watch);
    window.show();
    return app.exec();
}
