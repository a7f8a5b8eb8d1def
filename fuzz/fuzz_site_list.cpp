// Fuzz target: the site folder's list of files (skald-site.txt). Each input is the list of a
// site written before, below the line that marks it as Skald's; the site is opened and
// closed again with no page written, which removes every file of the list. Whatever the list
// names, nothing is removed or written outside the site's folder, and nothing in it but
// files of the shape a site gives them.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "site/site_folder.h"

namespace {

using namespace skald;
namespace fs = std::filesystem;

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz_site_list: broken invariant: %s\n", what);
    std::abort();
}

std::string Text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Put(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct Place {
    fs::path root, site, outside;
    std::string mark;  // the first line of a list Skald writes
};

// A folder of this process's own: the site, and beside it files the list must never reach.
const Place& ThePlace() {
    static const Place place = [] {
        Place p;
        // In memory where the system has a folder there: each run writes a dozen files.
        std::error_code error;
        const fs::path base =
            fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        p.root = base / ("skald-fuzz-site-" + std::to_string(::getpid()));
        fs::remove_all(p.root);
        fs::create_directories(p.root);
        p.site = p.root / "site";
        p.outside = p.root / "outside";
        SiteFolder empty;
        Require(empty.Open(p.site.string()).empty(), "a new folder is taken");
        Require(empty.Close().empty(), "an empty site is written");
        const std::string list = Text(p.site / std::string(kSiteListName));
        p.mark = list.substr(0, list.find('\n'));
        fs::remove_all(p.root);
        return p;
    }();
    return place;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const Place& place = ThePlace();
    const std::string_view lines(reinterpret_cast<const char*>(data), size);
    Put(place.site / std::string(kSiteListName), place.mark + "\n" + std::string(lines));
    Put(place.site / "index.html", "index");
    Put(place.site / "battles" / "a.html", "a");
    Put(place.site / ".git" / "HEAD", "ref");
    Put(place.outside / "a.html", "mine");
    Put(place.root / "index.html", "mine");

    SiteFolder folder;
    if (folder.Open(place.site.string()).empty()) folder.Close();

    Require(Text(place.outside / "a.html") == "mine", "a file beside the site is kept");
    Require(Text(place.root / "index.html") == "mine", "a file above the site is kept");
    Require(Text(place.site / ".git" / "HEAD") == "ref", "a hidden file is no site's");
    std::size_t entries = 0;
    for (const auto& entry : fs::directory_iterator(place.root)) {
        (void)entry;
        ++entries;
    }
    Require(entries == 3, "nothing is made beside the site");
    for (const auto& entry : fs::recursive_directory_iterator(place.site)) {
        const std::string name = entry.path().filename().string();
        Require(!entry.is_symlink(), "no link is made");
        Require(name.find(".skald-") == std::string::npos, "no temporary file is left");
    }
    // Nothing is left behind when the run ends, however it ends.
    fs::remove_all(place.root);
    return 0;
}
