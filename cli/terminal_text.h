// Texts as a terminal shows them. Every character a decoded log text can hold takes one
// column (its width and padding are those of fixed_width_table.h); control characters, which
// a terminal would act on, are shown as '?'.
#pragma once

#include <cstddef>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace skald::cli {

// `utf8` with every control character (U+0000 to U+001F, U+007F to U+009F) replaced by '?'.
std::string Printable(std::string_view utf8);

// Whether Printable would change `utf8`: it holds a control character.
bool HoldsControl(std::string_view utf8);

// The columns a text takes and whether it holds a control character, in one look at a short
// text's bytes.
struct TextLook {
    std::size_t width = 0;
    bool control = false;
};
TextLook LookAt(std::string_view utf8);

// `utf8` as Printable makes it, added to `out`.
void AppendPrintable(std::string& out, std::string_view utf8);

// The same written to `out` as it goes, so that a long text is not copied whole.
void WritePrintable(std::ostream& out, std::string_view utf8);

// A log text (Windows-1252 bytes) decoded and written as WritePrintable writes it, a piece
// at a time.
void WritePrintable1252(std::ostream& out, std::string_view bytes);

// Passes what is written through to another stream as WritePrintable writes it, line ends
// kept: for a report written in many pieces, none of them copied to be made printable.
// What is held back (the first byte of a character not yet complete) goes on when the
// filter is destroyed.
class PrintableFilter : public std::streambuf {
public:
    explicit PrintableFilter(std::ostream& to) : to_(to) {}
    ~PrintableFilter() override;
    PrintableFilter(const PrintableFilter&) = delete;
    PrintableFilter& operator=(const PrintableFilter&) = delete;

protected:
    int overflow(int c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;

private:
    std::ostream& to_;
    bool heldLead_ = false;  // a 0xC2 whose next byte decides whether it is a control
};

// The text cut to at most `width` columns (at least 1); a text that had to be cut ends in
// "…" so that the cut shows.
std::string Shortened(std::string_view utf8, std::size_t width);

// The text as Printable(Shortened(utf8, width)) makes it, added to `out`, without a copy on
// the way.
void AppendShortenedPrintable(std::string& out, std::string_view utf8, std::size_t width);

}  // namespace skald::cli
