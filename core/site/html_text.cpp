#include "site/html_text.h"

#include <algorithm>
#include <array>

namespace skald {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

constexpr bool IsC0Control(unsigned char c) {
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

// Whether `c` is surely copied to a page as it stands: any byte but the five characters that
// are escaped, the control characters, and 0xC2, which may lead a C1 control.
constexpr bool Plain(unsigned char c) {
    switch (c) {
        case '&':
        case '<':
        case '>':
        case '"':
        case '\'':
        case 0xC2:
            return false;
        default:
            return !IsC0Control(c);
    }
}

constexpr std::array<bool, 256> PlainBytes() {
    std::array<bool, 256> plain{};
    for (int c = 0; c < 256; ++c)
        plain[static_cast<std::size_t>(c)] = Plain(static_cast<unsigned char>(c));
    return plain;
}

constexpr std::array<bool, 256> kPlain = PlainBytes();

}  // namespace

void AppendHtmlEscaped(std::string& out, std::string_view text) {
    bool cut = false;
    const std::string_view utf8 = PageText(text, cut);
    // Names and values seldom hold anything to escape: the runs of plain bytes are copied
    // whole, so that most texts are one append.
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t plain = i;
        while (plain < utf8.size() && kPlain[static_cast<unsigned char>(utf8[plain])]) ++plain;
        out.append(utf8.data() + i, plain - i);
        i = plain;
        if (i == utf8.size()) break;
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
        ++i;
    }
    if (cut) out += "\xE2\x80\xA6";  // U+2026
}

std::string HtmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(std::min(text.size(), kPageTextLimit) + 3);
    AppendHtmlEscaped(out, text);
    return out;
}

}  // namespace skald
