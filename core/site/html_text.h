// Texts for the HTML pages of a battle archive: any name shows as written, whatever it holds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace skald {

// The most of one text a page shows, in bytes of UTF-8: no name or value of a log the game
// writes comes near it, while a hostile value of megabytes is cut here, with "…", before any
// page holds it, so that no page holds a copy of a log's bytes.
inline constexpr std::size_t kPageTextLimit = 4096;

// `utf8`, cut after kPageTextLimit bytes, as HTML text or attribute value: "&", "<", ">", '"' and
// "'" become character references, so that no name can open markup or end an attribute; control
// characters (which a page may not hold, and which the Windows-1252 bytes the game leaves undefined
// decode to) become U+FFFD. Tabs and line feeds stay.
std::string HtmlEscaped(std::string_view utf8);
// HtmlEscaped(utf8) added to the end of `out`: a page grows in one buffer.
void AppendHtmlEscaped(std::string& out, std::string_view utf8);

}  // namespace skald
