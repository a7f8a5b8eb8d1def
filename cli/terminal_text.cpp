#include "terminal_text.h"

#include <ostream>

#include "fixed_width_table.h"
#include "windows_1252.h"

namespace skald::cli {

namespace {

constexpr std::string_view kEllipsis = "\u2026";

// The bytes of the control character that begins at `i`; 0 when none does.
std::size_t ControlLength(std::string_view utf8, std::size_t i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x20 || byte == 0x7F) return 1;
    if (byte == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) <= 0x9F &&
        IsContinuationByte(utf8[i + 1]))
        return 2;  // U+0080 to U+009F
    return 0;
}

}  // namespace

std::string Printable(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (const std::size_t control = ControlLength(utf8, i)) {
            out += '?';
            i += control - 1;
        } else {
            out += utf8[i];
        }
    }
    return out;
}

void WritePrintable(std::ostream& out, std::string_view utf8) {
    std::size_t run = 0;  // the start of the bytes not yet written
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const std::size_t control = ControlLength(utf8, i);
        if (!control) continue;
        out.write(utf8.data() + run, static_cast<std::streamsize>(i - run));
        out.put('?');
        i += control - 1;
        run = i + 1;
    }
    out.write(utf8.data() + run, static_cast<std::streamsize>(utf8.size() - run));
}

void WritePrintable1252(std::ostream& out, std::string_view bytes) {
    // A piece at a time: one byte is one character, so no piece cuts a character.
    constexpr std::size_t kPiece = 4096;
    for (std::size_t i = 0; i < bytes.size(); i += kPiece)
        WritePrintable(out, DecodeWindows1252(bytes.substr(i, kPiece)));
}

std::string Shortened(std::string_view utf8, std::size_t width) {
    if (TextWidth(utf8) <= width) return std::string(utf8);
    // Keep width - 1 characters and the ellipsis.
    std::size_t kept = 0, end = 0;
    while (end < utf8.size()) {
        if (!IsContinuationByte(utf8[end]) && kept++ == width - 1) break;
        ++end;
    }
    return std::string(utf8.substr(0, end)) + std::string(kEllipsis);
}

}  // namespace skald::cli
