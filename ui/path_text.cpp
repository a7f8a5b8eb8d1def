/*
 * Converts file names between raw bytes and QString without losing a byte that is not valid UTF-8.
 * PathText stores such bytes as lone low surrogates; PathBytes turns them back and ShownPath
 * replaces them for display, both recognising them by the same test. CurrentFolder gives the
 * working folder in that form, or Qt's own reading of it when that fails.
 */
#include "path_text.h"

#include <QDir>
#include <exception>
#include <filesystem>
#include <system_error>

#include "read/utf8_path.h"
#include "read/utf8_text.h"

namespace skald::ui {

namespace {

constexpr char16_t kKeptByte = 0xDC00;

// A unit from U+DC80 to U+DCFF right after a high surrogate is half of an ordinary character, such
// as U+10080 (D800 DC80), and must not be taken for a byte.
bool IsKeptByte(const QString& text, qsizetype i) {
    const char16_t unit = text[i].unicode();
    return unit >= kKeptByte + 0x80 && unit <= kKeptByte + 0xFF &&
           (i == 0 || !text[i - 1].isHighSurrogate());
}

}  // namespace

QString PathText(const std::string& bytes) {
    QString text;
    std::size_t run = 0;  // the start of the valid run not yet decoded
    auto flush = [&](std::size_t end) {
        text += QString::fromUtf8(bytes.data() + run, static_cast<qsizetype>(end - run));
    };
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = Utf8SequenceLength(bytes, at);
        if (length > 0) {
            at += length;
            continue;
        }
        // The valid run goes out first to keep the order: the bytes 61 E9 62 become "a", U+DCE9,
        // "b".
        flush(at);
        text += QChar(static_cast<char16_t>(kKeptByte + static_cast<unsigned char>(bytes[at])));
        run = ++at;
    }
    flush(bytes.size());
    return text;
}

std::string PathBytes(const QString& path) {
    std::string bytes;
    qsizetype run = 0;
    auto flush = [&](qsizetype end) { bytes += path.mid(run, end - run).toStdString(); };
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!IsKeptByte(path, i)) continue;
        flush(i);
        bytes += static_cast<char>(path[i].unicode() - kKeptByte);
        run = i + 1;
    }
    flush(path.size());
    return bytes;
}

QString CurrentFolder() {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::current_path(ec);
    if (ec) return QDir::currentPath();
    try {
        return QDir::fromNativeSeparators(PathText(Utf8Of(folder)));
    } catch (const std::exception&) {
        // A Windows name of UTF-16 that has no UTF-8 (a lone surrogate): Qt keeps it whole.
        return QDir::currentPath();
    }
}

QString ShownPath(const QString& path) {
    QString shown = path;
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (IsKeptByte(path, i)) shown[i] = QChar::ReplacementCharacter;
    return shown;
}

}  // namespace skald::ui
