// Paths between Qt's texts and the file system's. On Linux and macOS a file name is bytes,
// turned into a text and back as Qt does for every file it opens; on Windows a file name is
// UTF-16 and goes whole through the wide API, so no code page can lose a letter of it.
#pragma once

#include <QFile>
#include <QString>
#include <filesystem>

namespace skald::ui {

inline std::filesystem::path LocalPath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

inline QString FromLocalPath(const std::filesystem::path& path) {
#ifdef Q_OS_WIN
    return QString::fromStdWString(path.wstring());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
#endif
}

}  // namespace skald::ui
