// Texts of a log reach the screen, the clipboard and JSON decoded from Windows-1252, the
// code page the game writes in.
#pragma once

#include <string>
#include <string_view>

namespace skald {

// UTF-8 for the Windows-1252 bytes in `text`. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same number.
std::string DecodeWindows1252(std::string_view text);

// The code point of one Windows-1252 byte, as DecodeWindows1252 decodes it.
char32_t Windows1252CodePoint(unsigned char byte);

}  // namespace skald
