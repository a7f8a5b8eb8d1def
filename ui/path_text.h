// Paths as the window holds them. A file name is bytes, mostly UTF-8; Qt's own file classes
// cannot name a file whose bytes are not valid UTF-8 (its listing leaves such files out), so
// the window holds a path as a QString that keeps every byte: each byte that is not part of
// valid UTF-8 (0x80 to 0xFF) stands as the lone code unit U+DC00 + byte, which no valid
// UTF-8 decodes to.
#pragma once

#include <QString>
#include <string>

namespace skald::ui {

// The path of `bytes`, every byte kept.
QString PathText(const std::string& bytes);

// The bytes of a path made by PathText (any other text: its UTF-8).
std::string PathBytes(const QString& path);

// The working folder as a path made by PathText. Qt's QDir::currentPath() decodes the
// folder's name, losing each byte that is not UTF-8, so that the folder could not be found
// again by it.
QString CurrentFolder();

// `path` as the user sees it: a kept byte shows as the replacement character U+FFFD.
QString ShownPath(const QString& path);

}  // namespace skald::ui
