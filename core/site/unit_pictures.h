// The unit pictures of a battle archive: the bitmap of a unit type in the working folder's
// unitbmp/, written into the site once as pictures/<slug>.png, however many armies show it.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "site/site_writer.h"

namespace skald {

class UnitPictures {
public:
    // The bitmaps are read from "unitbmp/" under `workingFolder` (UTF-8).
    UnitPictures(SiteWriter& writer, std::string workingFolder);

    // The site's path of the picture of `unitType` (UTF-8), written the first time it is
    // asked for; none when the unit has no readable picture. Pages made on several threads
    // ask at once: each picture is still read and written once.
    std::optional<std::string> Of(const std::string& unitType);

    // Whether a picture could not be written.
    bool WriteFailed() const;

private:
    mutable std::mutex mutex_;
    SiteWriter& writer_;
    std::string workingFolder_;
    std::map<std::string, std::optional<std::string>> known_;  // unit type: its file, if any
    bool writeFailed_ = false;
};

}  // namespace skald
