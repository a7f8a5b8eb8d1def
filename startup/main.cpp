// Skald: picks a battle log and shows its summary, each player's army and the War Belt report.
#include <QApplication>

#include "start_up.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    skald::startup::StartUp startUp;
    startUp.Run();
    return app.exec();
}
