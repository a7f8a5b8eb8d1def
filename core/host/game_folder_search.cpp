#include "host/game_folder_search.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <memory_resource>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#include "read/battle_log_folder.h"
#include "read/unit_prod_table.h"

namespace skald {

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
// Paths are kept in the system's own form: bytes here, UTF-16 on Windows.
using Native = fs::path::string_type;
using NativeView = std::basic_string_view<fs::path::value_type>;

bool IsSeparator(fs::path::value_type c) {
    return c == '/' || c == fs::path::preferred_separator;
}

// The name of an entry: what follows the last separator of its path.
NativeView NameIn(NativeView path) {
    size_t start = path.size();
    while (start > 0 && !IsSeparator(path[start - 1])) --start;
    return path.substr(start);
}

// A name as the ASCII text the file names the game uses are compared with; any other
// character stands as '?'.
std::string AsciiName(NativeView name) {
    std::string ascii(name.size(), '?');
    for (size_t i = 0; i < name.size(); ++i)
        if (const auto c = static_cast<std::make_unsigned_t<fs::path::value_type>>(name[i]);
            c > 0 && c < 128)
            ascii[i] = static_cast<char>(c);
    return ascii;
}

// Wine's own system folder holds thousands of folders and never a game: reading it would
// spend the budget before the program folders.
bool IsWineSystemFolder(NativeView parent, const std::string& name) {
    if (AsciiName(NameIn(parent)) != "drive_c" || name.size() != 7) return false;
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "windows";
}

// The paths met so far, in one flat table (open addressing): a large tree meets tens of
// thousands, and a table of nodes takes too long to give back within the budget.
class PathSet {
public:
    PathSet() : slots_(1024) {}

    // Adds `path` (which must outlive the set); false when it was there already.
    bool Insert(NativeView path) {
        if (2 * (used_ + 1) > slots_.size()) Grow();
        if (!Place(slots_, path)) return false;
        ++used_;
        return true;
    }

private:
    static bool Place(std::vector<NativeView>& slots, NativeView path) {
        const size_t mask = slots.size() - 1;
        for (size_t i = std::hash<NativeView>{}(path)&mask;; i = (i + 1) & mask) {
            if (slots[i].data() == nullptr) {
                slots[i] = path;
                return true;
            }
            if (slots[i] == path) return false;
        }
    }

    void Grow() {
        std::vector<NativeView> larger(2 * slots_.size());
        for (NativeView path : slots_)
            if (path.data() != nullptr) Place(larger, path);
        slots_.swap(larger);
    }

    std::vector<NativeView> slots_;
    size_t used_ = 0;
};

struct Subfolder {
    Native name;
    bool symlink;
    bool operator<(const Subfolder& other) const { return name < other.name; }
};

// Breadth first, with the paths of the folders met kept as plain strings in one arena: a
// large tree queues tens of thousands of them, and freeing them one by one would cost more
// than the budget allows for.
class Search {
public:
    // Reading stops when nineteen twentieths of the budget are spent: the rest is for giving
    // back what the search holds.
    explicit Search(const GameFolderLimits& limits)
        : limits_(limits), deadline_(Clock::now() + limits.budget - limits.budget / 20) {}

    GameFolderFound Run(const std::vector<fs::path>& roots) {
        for (const fs::path& root : roots) {
            std::error_code ec;
            const fs::path real = fs::canonical(root, ec);
            if (!ec && fs::is_directory(real, ec)) Enqueue(real.native(), 0);
        }
        while (!pending_.empty() && !OutOfTime()) {
            const Pending next = pending_.front();
            pending_.pop_front();
            Read(next);
        }
        found_.outOfTime = !pending_.empty() || stopped_;
        return std::move(found_);
    }

private:
    struct Pending {
        NativeView real;  // symlinks resolved, so that a folder met again is known
        int depth;
    };

    bool OutOfTime() {
        if (!stopped_ && Clock::now() >= deadline_) stopped_ = true;
        return stopped_;
    }

    void Enqueue(NativeView real, int depth) {
        using Char = fs::path::value_type;
        Char* kept =
            static_cast<Char*>(arena_.allocate((real.size() + 1) * sizeof(Char), alignof(Char)));
        std::copy(real.begin(), real.end(), kept);
        const NativeView path(kept, real.size());
        if (visited_.Insert(path)) pending_.push_back({path, depth});
    }

    // Reads one folder's entries: notes whether it is the game's folder and queues the
    // folders inside it, by name.
    void Read(const Pending& folder) {
        bool holdsTable = false;
        fs::file_time_type newestLog = fs::file_time_type::min();
        std::vector<Subfolder> inside;
        std::error_code ec;
        for (fs::directory_iterator
                 it(fs::path(folder.real), fs::directory_options::skip_permission_denied, ec),
             end;
             !ec && it != end; it.increment(ec)) {
            if (OutOfTime()) return;
            const fs::directory_entry& entry = *it;
            const NativeView nativeName = NameIn(entry.path().native());
            const std::string name = AsciiName(nativeName);
            std::error_code typeError;
            if (name == kUnitProdFileName) {
                holdsTable = holdsTable || entry.is_regular_file(typeError);
            } else if (IsBattleLogName(name)) {
                const fs::file_time_type written = entry.last_write_time(typeError);
                if (!typeError) newestLog = std::max(newestLog, written);
            } else if (folder.depth < limits_.maxDepth && entry.is_directory(typeError) &&
                       !IsWineSystemFolder(folder.real, name)) {
                std::error_code linkError;
                inside.push_back({Native(nativeName), entry.is_symlink(linkError)});
            }
        }
        ++found_.foldersRead;
        if (holdsTable && (!found_.folder || newestLog > bestLog_)) {
            found_.folder = fs::path(folder.real);
            bestLog_ = newestLog;
        }
        std::sort(inside.begin(), inside.end());
        Native child(folder.real);
        if (child.empty() || !IsSeparator(child.back())) child += fs::path::preferred_separator;
        const size_t parentLength = child.size();
        for (const Subfolder& sub : inside) {
            child.resize(parentLength);
            child += sub.name;
            if (!sub.symlink) {
                Enqueue(child, folder.depth + 1);
                continue;
            }
            std::error_code linkError;
            const fs::path target = fs::canonical(fs::path(child), linkError);
            if (!linkError) Enqueue(target.native(), folder.depth + 1);
        }
    }

    GameFolderLimits limits_;
    Clock::time_point deadline_;
    bool stopped_ = false;
    std::pmr::monotonic_buffer_resource arena_;
    PathSet visited_;
    std::pmr::deque<Pending> pending_{&arena_};
    GameFolderFound found_;
    fs::file_time_type bestLog_ = fs::file_time_type::min();
};

}  // namespace

GameFolderFound FindGameFolder(const std::vector<fs::path>& roots, const GameFolderLimits& limits) {
    return Search(limits).Run(roots);
}

}  // namespace skald
