#include "json_writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>

#include "read/utf8_text.h"
#include "read/windows_1252.h"

namespace skald::cli {

namespace {

// What a byte asks for inside a string: nothing, an escape, or a look at the code point it
// starts (bytes from 0x80).
enum class ByteClass : uint8_t { Plain, Escape, High };

constexpr std::array<ByteClass, 256> kClasses = [] {
    std::array<ByteClass, 256> t{};
    for (int b = 0; b < 0x20; ++b) t[b] = ByteClass::Escape;
    t['"'] = t['\\'] = ByteClass::Escape;
    for (int b = 0x80; b < 0x100; ++b) t[b] = ByteClass::High;
    return t;
}();

ByteClass ClassOf(char c) {
    return kClasses[static_cast<unsigned char>(c)];
}

// The escape of a byte of class Escape, into `to` (room for 6); its length.
std::size_t EscapeByte(char c, char* to) {
    static constexpr char kHex[] = "0123456789abcdef";
    to[0] = '\\';
    switch (c) {
        case '\b':
            to[1] = 'b';
            return 2;
        case '\t':
            to[1] = 't';
            return 2;
        case '\n':
            to[1] = 'n';
            return 2;
        case '\f':
            to[1] = 'f';
            return 2;
        case '\r':
            to[1] = 'r';
            return 2;
        case '"':
            to[1] = '"';
            return 2;
        case '\\':
            to[1] = '\\';
            return 2;
        default:
            break;
    }
    const auto byte = static_cast<unsigned char>(c);
    std::memcpy(to + 1, "u00", 3);
    to[4] = kHex[byte >> 4];
    to[5] = kHex[byte & 0xF];
    return 6;
}

}  // namespace

JsonWriter::JsonWriter(std::ostream& out) : out_(out), buffer_(new char[kCapacity]) {}

JsonWriter::~JsonWriter() {
    Flush();
}

void JsonWriter::Flush() {
    if (used_ == 0) return;
    out_.write(buffer_.get(), static_cast<std::streamsize>(used_));
    used_ = 0;
}

void JsonWriter::Open(char bracket) {
    BeforeValue();
    Put(bracket);
    needComma_ = false;
}

void JsonWriter::Close(char bracket) {
    Put(bracket);
    needComma_ = true;
}

void JsonWriter::Double(double value) {
    if (!std::isfinite(value)) {
        Null();
        return;
    }
    BeforeValue();
    Room(32);
    char* to = buffer_.get() + used_;
    used_ += static_cast<std::size_t>(std::to_chars(to, to + 32, value).ptr - to);
}

void JsonWriter::Null() {
    BeforeValue();
    Append("null");
}

void JsonWriter::Append(std::string_view bytes) {
    while (kCapacity - used_ < bytes.size()) {
        const std::size_t part = kCapacity - used_;
        std::memcpy(buffer_.get() + used_, bytes.data(), part);
        used_ += part;
        bytes.remove_prefix(part);
        Flush();
    }
    std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
}

void JsonWriter::String(std::string_view utf8) {
    BeforeValue();
    if (!IsUtf8(utf8)) {
        Replaced(utf8);
        return;
    }
    Put('"');
    EscapedUtf8(utf8);
    Put('"');
}

// Valid UTF-8: only the bytes of class Escape change.
void JsonWriter::EscapedUtf8(std::string_view utf8) {
    std::size_t run = 0;  // start of the bytes not yet written
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (ClassOf(utf8[i]) != ByteClass::Escape) continue;
        Append(utf8.substr(run, i - run));
        Room(6);
        used_ += EscapeByte(utf8[i], buffer_.get() + used_);
        run = i + 1;
    }
    Append(utf8.substr(run));
}

// The rare string that is not UTF-8 (a path given in another encoding): written by the
// library the other documents use, so that its replacement characters stand where theirs do.
void JsonWriter::Replaced(std::string_view utf8) {
    Append(nlohmann::json(std::string(utf8))
               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void JsonWriter::Text1252(std::string_view bytes) {
    BeforeValue();
    Put('"');
    std::size_t run = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const ByteClass c = ClassOf(bytes[i]);
        if (c == ByteClass::Plain) continue;
        Append(bytes.substr(run, i - run));
        Room(6);
        char* to = buffer_.get() + used_;
        used_ += c == ByteClass::Escape
                     ? EscapeByte(bytes[i], to)
                     : EncodeUtf8(Windows1252CodePoint(static_cast<unsigned char>(bytes[i])), to);
        run = i + 1;
    }
    Append(bytes.substr(run));
    Put('"');
}

}  // namespace skald::cli
