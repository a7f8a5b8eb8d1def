#include "terminal_text.h"

#include <cstdint>
#include <cstring>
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

// The first byte from `i` on with which a control character may begin, or the end: eight
// bytes are looked at at once, as a word, and only a word that may hold one byte by byte.
std::size_t NextMaybeControl(std::string_view text, std::size_t i) {
    constexpr std::uint64_t kOnes = 0x0101010101010101, kHigh = 0x8080808080808080;
    // The high bit of a byte set where that byte of `x` is 0; exact as to whether any is.
    const auto zeroIn = [](std::uint64_t x) { return (x - kOnes) & ~x & kHigh; };
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        const std::uint64_t below20 = (word - kOnes * 0x20) & ~word & kHigh;
        if (below20 | zeroIn(word ^ (kOnes * 0x7F)) | zeroIn(word ^ (kOnes * 0xC2))) break;
    }
    while (i < text.size() && !MayBeginControl(text[i])) ++i;
    return i;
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
    for (std::size_t i = NextMaybeControl(utf8, 0); i < utf8.size();
         i = NextMaybeControl(utf8, i)) {
        const std::size_t control = ControlLength(utf8, i);
        if (!control) {
            ++i;
            continue;
        }
        if (i > run) put(utf8.substr(run, i - run));
        put("?");
        i += control;
        run = i;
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
    for (std::size_t i = NextMaybeControl(utf8, 0); i < utf8.size();
         i = NextMaybeControl(utf8, i + 1))
        if (ControlLength(utf8, i)) return true;
    return false;
}

TextLook LookAt(std::string_view utf8) {
    // A longer text is looked at a word at a time, twice.
    if (utf8.size() > 16) return {TextWidth(utf8), HoldsControl(utf8)};
    // Most are figures and names of plain ASCII: a character a byte, none a control.
    bool plain = true;
    for (const char c : utf8) plain &= static_cast<unsigned char>(c - 0x20) < 0x5F;
    if (plain) return {utf8.size(), false};
    TextLook look;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        look.width += !IsContinuationByte(utf8[i]);
        if (MayBeginControl(utf8[i]) && ControlLength(utf8, i)) look.control = true;
    }
    return look;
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
