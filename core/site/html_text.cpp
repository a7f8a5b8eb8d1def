#include "site/html_text.h"

namespace skald {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool IsC0Control(unsigned char c) {
    return (c < 0x20 && c != '\t' && c != '\n') || c == 0x7F;
}

// C1 controls, U+0080 to U+009F, are encoded in UTF-8 as C2 80 to C2 9F.
bool IsC1Control(std::string_view text, std::size_t i) {
    return static_cast<unsigned char>(text[i]) == 0xC2 && i + 1 < text.size() &&
           static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
           static_cast<unsigned char>(text[i + 1]) <= 0x9F;
}

// `utf8` cut at the limit, at the start of a character.
std::string_view PageText(std::string_view utf8, bool& cut) {
    cut = utf8.size() > kPageTextLimit;
    if (!cut) return utf8;
    std::size_t end = kPageTextLimit;
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
    return utf8.substr(0, end);
}

}  // namespace

std::string HtmlEscaped(std::string_view text) {
    bool cut = false;
    const std::string_view utf8 = PageText(text, cut);
    std::string out;
    out.reserve(utf8.size() + (cut ? 3 : 0));
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                if (IsC0Control(c)) {
                    out += kReplacement;
                } else if (IsC1Control(utf8, i)) {
                    out += kReplacement;
                    ++i;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    if (cut) out += "\xE2\x80\xA6";  // U+2026
    return out;
}

}  // namespace skald
