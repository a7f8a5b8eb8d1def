// Texts of a log in labels and buttons of a fixed size: cut to a bounded length before any
// control sees them (a header value may be megabytes long, and a label lays out all it is
// given), then elided with "…" to the room the control has, the whole text in its tooltip.
#pragma once

#include <QString>
#include <string_view>

class QAbstractButton;
class QFont;
class QLabel;

namespace skald::ui {

// The most characters of one log text that any control is given, its tooltip and the name a
// screen reader reads included. No log the game writes comes near it (its names and values
// are a few dozen characters), so every real text is shown whole; a hostile log's text of
// megabytes is decoded only as far as this, and not held again by each control, at two bytes
// a character.
inline constexpr qsizetype kShownTextLimit = 1000;

// A log text (Windows-1252 bytes) decoded, cut to kShownTextLimit characters; a cut text
// ends in "…".
QString BoundedShownText(std::string_view logBytes);
// A text the core decoded (UTF-8), cut the same way.
QString BoundedUtf8(std::string_view utf8);

// `text` in at most `lines` lines no wider than `width` pixels in `font`, broken at spaces
// where it can be; what does not fit ends the last line in "…", and sets `cut`.
QString Elided(const QString& text, const QFont& font, int width, int lines = 1,
               bool* cut = nullptr);

// `text` for a tooltip: in lines of at most 80 characters, broken at spaces where it can be.
QString TooltipText(const QString& text);

// Shows `text` in `label`, elided to the lines its height holds (its own wrapping is
// turned off). An elided text is whole in
// the tooltip (after `tip`, the label's own tooltip, when there is one) and in the name a
// screen reader reads.
void ShowFitted(QLabel* label, const QString& text, const QString& tip = QString());

// Shows `text` on `button` elided to `width` pixels of caption ("&" reads as written).
void ShowFitted(QAbstractButton* button, const QString& text, int width);

}  // namespace skald::ui
