// Splits a buffer of bytes into lines without copying them.
//
// A line ends at CR LF, at a lone CR or at a lone LF; the terminator is not part of the line,
// and a terminator at the very end of the buffer makes no extra empty line.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace skald {

// Where the tabs of a line stand: the 0-based offsets of the first kNoted of them, noted
// while the line is split so that a row of columns is scanned only once.
struct LineTabs {
    static constexpr int kNoted = 24;
    std::size_t offsets[kNoted];
    int count = 0;  // tabs in the line, beyond kNoted too
};

namespace line_cursor_detail {

// Byte classes for the scanning loops: one table look-up a byte.
using StopTable = std::array<bool, 256>;
constexpr StopTable Stops(bool tabs) {
    StopTable t{};
    t['\r'] = t['\n'] = true;
    t['\t'] = tabs;
    return t;
}
inline constexpr StopTable kLineEnds = Stops(false);
inline constexpr StopTable kTabsAndLineEnds = Stops(true);

// The high bit of every byte of `word` that equals `c`, exactly (no carry crosses a byte).
constexpr uint64_t BytesEqual(uint64_t word, unsigned char c) {
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    const uint64_t x = word ^ (0x0101010101010101ull * c);
    return ~(((x & kLow7) + kLow7) | x | kLow7);
}

}  // namespace line_cursor_detail

class LineCursor {
public:
    // Told of every line Next returns, with its number.
    using Observer = void (*)(void* context, std::string_view line, int lineNumber);

    explicit LineCursor(std::string_view bytes) : bytes_(bytes) {}

    // `firstBytes`, when given, names the first bytes of the lines the observer wants; it is
    // not told of the others (empty lines among them).
    void Observe(Observer observer, void* context,
                 const std::array<bool, 256>* firstBytes = nullptr) {
        firstBytes_ = firstBytes;
        observer_ = observer;
        observerContext_ = context;
    }

    bool AtEnd() const { return pos_ >= bytes_.size(); }

    // The next line; an empty view once the end has been reached.
    std::string_view Next() {
        if (AtEnd()) return {};
        const std::size_t start = pos_;
        std::size_t end = start;
        while (end < bytes_.size() && !IsStop(kLineEnds, bytes_[end])) ++end;
        return Finish(start, end);
    }

    // Next, noting where the line's tabs stand. Rows of columns hold a tab every few
    // bytes, so the bytes are looked at sixteen (with SSE2) or eight at a time.
    std::string_view Next(LineTabs& tabs) {
        tabs.count = 0;
        if (AtEnd()) return {};
        const std::size_t start = pos_;
        std::size_t end = start;
        auto note = [&](std::size_t at) {
            if (tabs.count < LineTabs::kNoted) tabs.offsets[tabs.count] = at - start;
            ++tabs.count;
        };
#if defined(__SSE2__)
        // Sixteen bytes at a time: a bit per byte for the tabs and for the line ends.
        const __m128i tab = _mm_set1_epi8('\t'), cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
        while (end + 16 <= bytes_.size()) {
            const __m128i block =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes_.data() + end));
            auto found = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, tab)));
            const auto ends = static_cast<uint32_t>(_mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf))));
            if (ends) found &= (ends & (~ends + 1)) - 1;  // the tabs before the line end
            for (; found; found &= found - 1) note(end + std::countr_zero(found));
            if (ends) return Finish(start, end + std::countr_zero(ends));
            end += 16;
        }
#endif
        if constexpr (std::endian::native == std::endian::little) {
            while (end + 8 <= bytes_.size()) {
                uint64_t word;
                std::memcpy(&word, bytes_.data() + end, 8);
                uint64_t found = line_cursor_detail::BytesEqual(word, '\t');
                const uint64_t ends = line_cursor_detail::BytesEqual(word, '\r') |
                                      line_cursor_detail::BytesEqual(word, '\n');
                if (ends) found &= (ends & (~ends + 1)) - 1;  // the tabs before the line end
                for (; found; found &= found - 1) note(end + std::countr_zero(found) / 8);
                if (ends) return Finish(start, end + std::countr_zero(ends) / 8);
                end += 8;
            }
        }
        for (;;) {
            while (end < bytes_.size() && !IsStop(kTabsAndLineEnds, bytes_[end])) ++end;
            if (end == bytes_.size() || bytes_[end] != '\t') break;
            note(end++);
        }
        return Finish(start, end);
    }

    // Bytes consumed so far, terminators included.
    std::size_t offset() const {
        return pos_;
    }

    // The 1-based number of the line last returned by Next (0 before the first).
    int lineNumber() const {
        return lineNumber_;
    }

private:
    using StopTable = line_cursor_detail::StopTable;
    static constexpr const StopTable& kLineEnds = line_cursor_detail::kLineEnds;
    static constexpr const StopTable& kTabsAndLineEnds = line_cursor_detail::kTabsAndLineEnds;
    static bool IsStop(const StopTable& t, char c) {
        return t[static_cast<unsigned char>(c)];
    }

    std::string_view Finish(std::size_t start, std::size_t end) {
        pos_ = end;
        if (pos_ < bytes_.size()) {
            if (bytes_[pos_] == '\r' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n')
                ++pos_;
            ++pos_;
        }
        if (lineNumber_ < std::numeric_limits<int>::max()) ++lineNumber_;  // held past 2^31 lines
        const std::string_view line = bytes_.substr(start, end - start);
        if (observer_ && (!firstBytes_ ||
                          (!line.empty() && (*firstBytes_)[static_cast<unsigned char>(line[0])])))
            observer_(observerContext_, line, lineNumber_);
        return line;
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
    int lineNumber_ = 0;
    Observer observer_ = nullptr;
    const std::array<bool, 256>* firstBytes_ = nullptr;
    void* observerContext_ = nullptr;
};

}  // namespace skald
