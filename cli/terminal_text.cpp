#include "terminal_text.h"

#include <ostream>

#include "battle/fixed_width_table.h"
#include "read/windows_1252.h"

namespace skald::cli {

namespace {

constexpr std::string_view kEllipsis = "\u2026";

// Whether a control character may begin with `byte`: each begins below 0x20, at 0x7F or at
// 0xC2, so the bytes of a text are passed over with this one look each.
inline bool MayBeginControl(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    return b < 0x20 || b == 0x7F || b == 0xC2;
}

// The bytes of the control character that begins at `i`; 0 when none does.
std::size_t ControlLength(std::string_view utf8, std::size_t i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x20 || byte == 0x7F) return 1;
    if (byte == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) <= 0x9F &&
        IsContinuationByte(utf8[i + 1]))
        return 2;  // U+0080 to U+009F
    return 0;
}

// `utf8` as Printable makes it, handed to `put` a piece at a time: the runs between control
// characters as they are, a '?' for each control character.
template <typename Put>
void PrintableTo(std::string_view utf8, Put put) {
    std::size_t run = 0;  // the start of the bytes not yet handed on
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (!MayBeginControl(utf8[i])) continue;
        const std::size_t control = ControlLength(utf8, i);
        if (!control) continue;
        if (i > run) put(utf8.substr(run, i - run));
        put("?");
        i += control - 1;
        run = i + 1;
    }
    if (run < utf8.size()) put(utf8.substr(run));
}

}  // namespace

std::string Printable(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    PrintableTo(utf8, [&](std::string_view piece) { out += piece; });
    return out;
}

bool HoldsControl(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if (MayBeginControl(utf8[i]) && ControlLength(utf8, i)) return true;
    return false;
}

void AppendPrintable(std::string& out, std::string_view utf8) {
    PrintableTo(utf8, [&](std::string_view piece) { out += piece; });
}

void WritePrintable(std::ostream& out, std::string_view utf8) {
    PrintableTo(utf8, [&](std::string_view piece) {
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    });
}

void WritePrintable1252(std::ostream& out, std::string_view bytes) {
    // A piece at a time: one byte is one character, so no piece cuts a character.
    constexpr std::size_t kPiece = 4096;
    for (std::size_t i = 0; i < bytes.size(); i += kPiece)
        WritePrintable(out, DecodeWindows1252(bytes.substr(i, kPiece)));
}

PrintableFilter::~PrintableFilter() {
    if (heldLead_) to_.put('\xC2');
}

int PrintableFilter::overflow(int c) {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    xsputn(&byte, 1);
    return c;
}

std::streamsize PrintableFilter::xsputn(const char* s, std::streamsize n) {
    std::string_view text(s, static_cast<std::size_t>(n));
    if (heldLead_ && !text.empty()) {
        heldLead_ = false;
        const auto next = static_cast<unsigned char>(text.front());
        if (IsContinuationByte(text.front()) && next <= 0x9F) {
            to_.put('?');  // U+0080 to U+009F
            text.remove_prefix(1);
        } else {
            to_.put('\xC2');
        }
    }
    if (!text.empty() && text.back() == '\xC2') {
        heldLead_ = true;
        text.remove_suffix(1);
    }
    // Line by line, each line as WritePrintable writes it.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        WritePrintable(to_, text.substr(0, end));
        if (end == std::string_view::npos) break;
        to_.put('\n');
        text.remove_prefix(end + 1);
    }
    return n;
}

namespace {

// The bytes of `utf8` that Shortened keeps before its ellipsis, or all of them when it fits.
std::size_t KeptBytes(std::string_view utf8, std::size_t width) {
    if (utf8.size() <= width) return utf8.size();  // no more characters than bytes
    // Keep width - 1 characters and the ellipsis.
    std::size_t characters = 0, end = 0;
    for (; end < utf8.size(); ++end) {
        if (IsContinuationByte(utf8[end])) continue;
        if (characters == width - 1) {
            std::size_t more = 0;  // whether the rest fits after all
            for (std::size_t i = end; i < utf8.size() && more <= 1; ++i)
                more += !IsContinuationByte(utf8[i]);
            return more <= 1 ? utf8.size() : end;
        }
        ++characters;
    }
    return end;
}

}  // namespace

std::string Shortened(std::string_view utf8, std::size_t width) {
    const std::size_t kept = KeptBytes(utf8, width);
    if (kept == utf8.size()) return std::string(utf8);
    return std::string(utf8.substr(0, kept)) + std::string(kEllipsis);
}

void AppendShortenedPrintable(std::string& out, std::string_view utf8, std::size_t width) {
    const std::size_t kept = KeptBytes(utf8, width);
    AppendPrintable(out, utf8.substr(0, kept));
    if (kept < utf8.size()) out += kEllipsis;
}

}  // namespace skald::cli
