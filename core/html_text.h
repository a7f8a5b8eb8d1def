// Texts for the HTML pages of a battle archive: any name shows as written, whatever it holds.
#pragma once

#include <string>
#include <string_view>

namespace skald {

// `utf8` as HTML text or attribute value: "&", "<", ">", '"' and "'" become character
// references, so that no name can open markup or end an attribute; control characters (which
// a page may not hold, and which the Windows-1252 bytes the game leaves undefined decode to)
// become U+FFFD. Tabs and line feeds stay.
std::string HtmlEscaped(std::string_view utf8);

}  // namespace skald
