#include "game_search_roots.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QStringList>
#include <algorithm>

#include "local_path.h"

namespace skald::startup {

#ifdef Q_OS_WIN

namespace {

// Each folder once, in the order given; an empty one (a variable that is not set) left out.
// Windows compares names without regard to case.
std::vector<std::filesystem::path> Distinct(const QStringList& folders) {
    std::vector<std::filesystem::path> roots;
    QStringList seen;
    for (const QString& folder : folders) {
        if (folder.isEmpty()) continue;
        const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(folder));
        if (seen.contains(clean, Qt::CaseInsensitive)) continue;
        seen << clean;
        roots.push_back(ui::LocalPath(clean));
    }
    return roots;
}

}  // namespace

std::vector<std::filesystem::path> GameSearchRootsHere(const PrefixPlaces&) {
    // A 64-bit program sees both Program Files folders through these; ProgramW6432 names the
    // 64-bit one also where ProgramFiles is redirected.
    return Distinct({qEnvironmentVariable("ProgramFiles"),
                     qEnvironmentVariable("ProgramFiles(x86)"),
                     qEnvironmentVariable("ProgramW6432"), QDir::currentPath(),
                     QCoreApplication::applicationDirPath()});
}

#else

std::vector<std::filesystem::path> GameSearchRootsHere(const PrefixPlaces& places) {
    return GameSearchRoots(places);
}

#endif

}  // namespace skald::startup
