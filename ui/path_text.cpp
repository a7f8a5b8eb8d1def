/*
 * Turns a path's bytes into a QString and back without loss. PathText decodes the stretches
 * SequenceLength finds valid and keeps each other byte as a code unit of its own; PathBytes and
 * ShownPath find those units through IsKeptByte, so the three must agree on the same range.
 */
#include "path_text.h"

namespace skald::ui {

namespace {

// Byte 0xE9 is kept as U+DCE9; the units in use run from U+DC80 to U+DCFF.
constexpr char16_t kKeptByte = 0xDC00;

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at `at`, or 0 when the byte there starts none: no
// overlong forms, no surrogates, nothing past U+10FFFF.
std::size_t SequenceLength(const std::string& bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char lead = byte(0);
    const std::size_t left = bytes.size() - at;
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    // 0xC0 and 0xC1 could only start overlong forms, so they fall through to 0, as do stray
    // continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The length is tested first, so that a sequence cut off by the end of the string is not read
    // past it.
    if (left < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!IsContinuation(byte(i))) return 0;
    return length;
}

// A unit in the range that follows a high surrogate is half of a real character: U+1F480 is D83D
// DC80, and its DC80 is no kept byte.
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
    // An invalid byte moves the scan on by one only, so a broken sequence is kept byte by byte and
    // a valid one right after it is still found.
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = SequenceLength(bytes, at);
        if (length > 0) {
            at += length;
            continue;
        }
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

// For display only: PathBytes would turn the replacement character into its own UTF-8, not into
// the byte it hides.
QString ShownPath(const QString& path) {
    QString shown = path;
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (IsKeptByte(path, i)) shown[i] = QChar::ReplacementCharacter;
    return shown;
}

}  // namespace skald::ui
