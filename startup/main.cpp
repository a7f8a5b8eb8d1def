// Skald: picks a battle log and shows its summary, each player's army and the War Belt report.
#include <QApplication>
#include <chrono>

#include "bench_probe.h"
#include "start_up.h"

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    QApplication app(argc, argv);
    skald::startup::WatchForBenchmarks(started);  // only when asked for
    skald::startup::StartUp startUp;
    startUp.Run();
    return app.exec();
}
