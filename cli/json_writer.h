// A JSON writer that writes as it goes: no document is built, the text goes to the stream
// through a buffer of its own. Compact (no blanks), keys in the order they are written.
//
// Strings are written with the escapes of skald-report's other JSON: the two-letter escapes
// for \b \t \n \f \r \" and \\, \u00xx (lower-case hex) for the other control characters
// below 0x20, everything else as it stands, UTF-8. A string that is not valid UTF-8 has its
// stray bytes replaced by U+FFFD, as the documents built with nlohmann::json have them.
//
// The writer does not check the structure it is told: every Key is followed by one value,
// every Begin by its End.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string_view>

namespace skald::cli {

class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out);
    ~JsonWriter();  // writes what is left in the buffer
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }

    // A member's name: plain ASCII with nothing to escape (the names of record fields).
    void Key(std::string_view name) {
        BeforeValue();
        Room(name.size() + 3);
        char* to = buffer_.get() + used_;
        to[0] = '"';
        std::memcpy(to + 1, name.data(), name.size());
        to[name.size() + 1] = '"';
        to[name.size() + 2] = ':';
        used_ += name.size() + 3;
        needComma_ = false;
    }

    void Int(int64_t value) {
        BeforeValue();
        Room(20);
        char* to = buffer_.get() + used_;
        if (value >= 0 && value < 100) {  // most figures of a soldier row
            if (value >= 10) *to++ = static_cast<char>('0' + value / 10), ++used_;
            *to = static_cast<char>('0' + value % 10);
            ++used_;
            return;
        }
        used_ += static_cast<std::size_t>(std::to_chars(to, to + 20, value).ptr - to);
    }
    void Double(double value);  // the shortest text that reads back as the same double
    void Null();
    void String(std::string_view utf8);
    // A text of a log, decoded from Windows-1252 as it is written.
    void Text1252(std::string_view bytes);

    // Hands the buffer to the stream.
    void Flush();

private:
    static constexpr std::size_t kCapacity = 1 << 16;

    void Open(char bracket);
    void Close(char bracket);
    void BeforeValue() {
        if (needComma_) Put(',');
        needComma_ = true;
    }
    // Room for `n` more bytes in the buffer (n <= kCapacity).
    void Room(std::size_t n) {
        if (kCapacity - used_ < n) Flush();
    }
    void Put(char c) {
        Room(1);
        buffer_[used_++] = c;
    }
    void Append(std::string_view bytes);
    void EscapedUtf8(std::string_view utf8);
    void Replaced(std::string_view utf8);

    std::ostream& out_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    bool needComma_ = false;
};

}  // namespace skald::cli
