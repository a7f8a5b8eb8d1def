// The texts of a log as the screen shows them: the log's bytes are Windows-1252.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "read/windows_1252.h"

namespace skald::ui {

// A text kept as read from the log (Windows-1252 bytes).
inline QString ShownText(std::string_view logBytes) {
    return QString::fromStdString(DecodeWindows1252(logBytes));
}

// A text the core already decoded (UTF-8).
inline QString FromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A name as part of a window title: a title reads "[*]" as the place of its unsaved-changes
// mark (shown only while the window is modified), and "[*][*]" as a plain "[*]".
inline QString InWindowTitle(QString name) {
    return name.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

}  // namespace skald::ui
