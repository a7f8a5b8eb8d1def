#include "terminal_text.h"

#include "fixed_width_table.h"

namespace skald::cli {

namespace {

constexpr std::string_view kEllipsis = "\u2026";

}  // namespace

std::string Printable(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x20 || byte == 0x7F) {
            out += '?';
        } else if (byte == 0xC2 && i + 1 < utf8.size() &&
                   static_cast<unsigned char>(utf8[i + 1]) <= 0x9F &&
                   IsContinuationByte(utf8[i + 1])) {
            out += '?';  // U+0080 to U+009F
            ++i;
        } else {
            out += utf8[i];
        }
    }
    return out;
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
