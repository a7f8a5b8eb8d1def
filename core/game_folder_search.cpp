#include "game_folder_search.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <memory_resource>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "battle_log_folder.h"
#include "unit_prod_table.h"

namespace skald {

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// Wine's own system folder holds thousands of folders and never a game: reading it would
// spend the budget before the program folders.
bool IsWineSystemFolder(std::string_view parent, std::string_view name) {
    if (!parent.ends_with("/drive_c") || name.size() != 7) return false;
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
    bool Insert(std::string_view path) {
        if (2 * (used_ + 1) > slots_.size()) Grow();
        if (!Place(slots_, path)) return false;
        ++used_;
        return true;
    }

private:
    static bool Place(std::vector<std::string_view>& slots, std::string_view path) {
        const size_t mask = slots.size() - 1;
        for (size_t i = std::hash<std::string_view>{}(path)&mask;; i = (i + 1) & mask) {
            if (slots[i].data() == nullptr) {
                slots[i] = path;
                return true;
            }
            if (slots[i] == path) return false;
        }
    }

    void Grow() {
        std::vector<std::string_view> larger(2 * slots_.size());
        for (std::string_view path : slots_)
            if (path.data() != nullptr) Place(larger, path);
        slots_.swap(larger);
    }

    std::vector<std::string_view> slots_;
    size_t used_ = 0;
};

struct Subfolder {
    std::string name;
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
        std::string_view real;  // symlinks resolved, so that a folder met again is known
        int depth;
    };

    bool OutOfTime() {
        if (!stopped_ && Clock::now() >= deadline_) stopped_ = true;
        return stopped_;
    }

    void Enqueue(std::string_view real, int depth) {
        char* kept = static_cast<char*>(arena_.allocate(real.size() + 1, 1));
        std::copy(real.begin(), real.end(), kept);
        const std::string_view path(kept, real.size());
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
            const std::string& path = entry.path().native();
            const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
            std::error_code typeError;
            if (name == kUnitProdFileName) {
                holdsTable = holdsTable || entry.is_regular_file(typeError);
            } else if (IsBattleLogName(name)) {
                const fs::file_time_type written = entry.last_write_time(typeError);
                if (!typeError) newestLog = std::max(newestLog, written);
            } else if (folder.depth < limits_.maxDepth && entry.is_directory(typeError) &&
                       !IsWineSystemFolder(folder.real, name)) {
                std::error_code linkError;
                inside.push_back({std::string(name), entry.is_symlink(linkError)});
            }
        }
        ++found_.foldersRead;
        if (holdsTable && (!found_.folder || newestLog > bestLog_)) {
            found_.folder = fs::path(folder.real);
            bestLog_ = newestLog;
        }
        std::sort(inside.begin(), inside.end());
        std::string child(folder.real);
        if (!child.ends_with('/')) child += '/';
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
