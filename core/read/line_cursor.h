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

// Where the tabs of a line stand, as the scan that split the line found them: bit i % 64 of
// words[i / 64] is set when byte i of the line is a tab, for the first kBytes bytes of the
// line. A row of columns is cut from these bits without its bytes being looked at again.
struct LineTabs {
    static constexpr std::size_t kBytes = 128;
    static constexpr std::size_t kWords = kBytes / 64;
    uint64_t words[kWords] = {};
    bool whole = true;  // the line has at most kBytes bytes: every tab of it has its bit

    // The offset of the first tab at or after offset `from`, or `none` when no bit says one.
    std::size_t FirstFrom(std::size_t from, std::size_t none) const {
        for (std::size_t w = from / 64; w < kWords; ++w) {
            uint64_t bits = words[w];
            if (w == from / 64) bits &= ~uint64_t{0} << (from % 64);
            if (bits) return w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
        }
        return none;
    }
};

// The tabs of LineTabs one after another, first to last.
class TabWalk {
public:
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max() / 2;

    explicit TabWalk(const LineTabs& tabs) : tabs_(tabs), bits_(tabs.words[0]) {}

    // The offset of the next tab; kNone once there is none, and from then on.
    std::size_t Next() {
        while (bits_ == 0) {
            if (word_ + 1 >= LineTabs::kWords) return kNone;
            bits_ = tabs_.words[++word_];
        }
        const std::size_t at = word_ * 64 + static_cast<std::size_t>(std::countr_zero(bits_));
        bits_ &= bits_ - 1;
        return at;
    }

private:
    const LineTabs& tabs_;
    std::size_t word_ = 0;
    uint64_t bits_;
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

// The high bits of the eight bytes of `word` (nothing else set), as bits 0 to 7: byte k's
// high bit becomes bit k.
constexpr uint64_t HighBitsGathered(uint64_t word) {
    return ((word >> 7) * 0x0102040810204080ull) >> 56;
}

#if defined(__SSE2__)
// A bit per byte of the 16 bytes at `p`, bit 0 for the first: the tabs in `tabs`, the CRs and
// LFs in `ends`.
inline void Compare16(const char* p, uint32_t& tabs, uint32_t& ends) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    tabs = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8('\t'))));
    ends = static_cast<uint32_t>(_mm_movemask_epi8(_mm_or_si128(
        _mm_cmpeq_epi8(block, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(block, _mm_set1_epi8('\n')))));
}

// The same for the 64 bytes at `p`.
inline void Compare64(const char* p, uint64_t& tabs, uint64_t& ends) {
    uint32_t t0, e0, t1, e1, t2, e2, t3, e3;
    Compare16(p, t0, e0);
    Compare16(p + 16, t1, e1);
    Compare16(p + 32, t2, e2);
    Compare16(p + 48, t3, e3);
    tabs = uint64_t{t0} | uint64_t{t1} << 16 | uint64_t{t2} << 32 | uint64_t{t3} << 48;
    ends = uint64_t{e0} | uint64_t{e1} << 16 | uint64_t{e2} << 32 | uint64_t{e3} << 48;
}
#endif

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

    // Next, noting where the line's tabs stand. Rows of columns hold a tab every few bytes,
    // so the bytes are compared 64 at a time (with SSE2) and the compare masks become the bits
    // of `tabs` as they are; near the end of the bytes and past the words, fewer at a time.
    std::string_view Next(LineTabs& tabs) {
        for (uint64_t& word : tabs.words) word = 0;
        tabs.whole = true;
        if (AtEnd()) return {};
        const std::size_t start = pos_;
        std::size_t end = start;
#if defined(__SSE2__)
        for (uint64_t& word : tabs.words) {
            if (end + 64 > bytes_.size()) break;
            uint64_t found, ends;
            line_cursor_detail::Compare64(bytes_.data() + end, found, ends);
            if (ends) {
                word = found & ((ends & (~ends + 1)) - 1);  // the tabs before the line end
                return Finish(tabs, start, end + std::countr_zero(ends));
            }
            word = found;
            end += 64;
        }
#endif
        return NextInSmallSteps(tabs, start, end);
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
        const std::string_view line(bytes_.data() + start, end - start);   // start <= end <= size
        if (observer_ && (!firstBytes_ ||
                          (!line.empty() && (*firstBytes_)[static_cast<unsigned char>(line[0])])))
            observer_(observerContext_, line, lineNumber_);
        return line;
    }

    // The rest of Next(tabs) from `end` on, for the line that starts at `start`: sixteen bytes
    // at a time (with SSE2), then eight, then one. The steps start a multiple of their size
    // from the line's start, so a step's bits never straddle two words.
    std::string_view NextInSmallSteps(LineTabs& tabs, std::size_t start, std::size_t end) {
        // `bits` are the tabs of the bytes from `end` on, bit 0 for the byte at `end`.
        auto mark = [&](uint64_t bits) {
            const std::size_t at = end - start;
            if (at < LineTabs::kBytes) tabs.words[at / 64] |= bits << (at % 64);
        };
#if defined(__SSE2__)
        while (end + 16 <= bytes_.size()) {
            uint32_t found, ends;
            line_cursor_detail::Compare16(bytes_.data() + end, found, ends);
            if (ends) found &= (ends & (~ends + 1)) - 1;  // the tabs before the line end
            mark(found);
            if (ends) return Finish(tabs, start, end + std::countr_zero(ends));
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
                if (ends) found &= (ends & (~ends + 1)) - 1;
                mark(line_cursor_detail::HighBitsGathered(found));
                if (ends) return Finish(tabs, start, end + std::countr_zero(ends) / 8);
                end += 8;
            }
        }
        for (;;) {
            while (end < bytes_.size() && !IsStop(kTabsAndLineEnds, bytes_[end])) ++end;
            if (end == bytes_.size() || bytes_[end] != '\t') break;
            mark(1);
            ++end;
        }
        return Finish(tabs, start, end);
    }

    std::string_view Finish(LineTabs& tabs, std::size_t start, std::size_t end) {
        tabs.whole = end - start <= LineTabs::kBytes;
        return Finish(start, end);
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
    int lineNumber_ = 0;
    Observer observer_ = nullptr;
    const std::array<bool, 256>* firstBytes_ = nullptr;
    void* observerContext_ = nullptr;
};

}  // namespace skald
