// Where a battle archive's files go: a folder (SiteFolder), or memory in the tests.
#pragma once

#include <string>
#include <string_view>

namespace skald {

class SiteWriter {
public:
    virtual ~SiteWriter() = default;
    // Writes the file `path` of the site ("index.html", "battles/x.html"); false when it
    // could not be written.
    virtual bool Write(const std::string& path, std::string_view bytes) = 0;
};

}  // namespace skald
