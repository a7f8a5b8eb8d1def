// Prints the MIME type Qt's MIME database gives each file named, one a line, and the types it
// is a direct sub-class of, as a Qt file manager sees them: `mime_type_of FILE...`. The database is
// the one XDG_DATA_DIRS and XDG_DATA_HOME name.
#include <QCoreApplication>
#include <QMimeDatabase>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QMimeDatabase database;
    for (const QString& file : QCoreApplication::arguments().mid(1)) {
        const QMimeType type = database.mimeTypeForFile(file);
        std::printf("%s %s\n", qPrintable(type.name()),
                    qPrintable(type.parentMimeTypes().join(',')));
    }
    return 0;
}
