// Splits a buffer of bytes into lines without copying them.
//
// A line ends at CR LF, at a lone CR or at a lone LF; the terminator is not part of the line,
// and a terminator at the very end of the buffer makes no extra empty line.
#pragma once

#include <cstddef>
#include <string_view>

namespace skald {

class LineCursor {
public:
    explicit LineCursor(std::string_view bytes) : bytes_(bytes) {}

    bool AtEnd() const { return pos_ >= bytes_.size(); }

    // The next line; an empty view once the end has been reached.
    std::string_view Next() {
        if (AtEnd()) return {};
        const std::size_t start = pos_;
        std::size_t end = start;
        while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n') ++end;
        pos_ = end;
        if (pos_ < bytes_.size()) {
            if (bytes_[pos_] == '\r' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n')
                ++pos_;
            ++pos_;
        }
        ++lineNumber_;
        return bytes_.substr(start, end - start);
    }

    // The 1-based number of the line last returned by Next (0 before the first).
    int lineNumber() const { return lineNumber_; }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
    int lineNumber_ = 0;
};

}  // namespace skald
