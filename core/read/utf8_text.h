// UTF-8 as the tool checks and writes it: the texts of the logs come in Windows-1252, those
// of the alias file and the command line in UTF-8 when they are well-formed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace skald {

// The length of the well-formed UTF-8 sequence that starts at `text[at]` (at < size), or 0
// when none does: no stray continuation byte, no overlong form, no surrogate, nothing beyond
// U+10FFFF, no sequence cut off at the end.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

// Whether `text` is well-formed UTF-8: no stray continuation byte, no overlong form, no
// surrogate, nothing beyond U+10FFFF, no sequence cut off at the end.
bool IsUtf8(std::string_view text);

// `text` with each byte that is not part of well-formed UTF-8 written as U+FFFD, as a file
// name that is not UTF-8 goes into a text for people or programs.
std::string ReplacedUtf8(std::string_view text);

// The UTF-8 of `codePoint` (below U+10000) into `to` (room for 3); its length.
std::size_t EncodeUtf8(char32_t codePoint, char* to);

}  // namespace skald
