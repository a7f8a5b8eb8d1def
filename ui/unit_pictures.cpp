/*
 * Looks up a unit type's bitmap in the working folder, decoding it again only when the file's
 * modification time or size no longer matches the kept entry.
 */
#include "unit_pictures.h"

#include <QDir>
#include <QFileInfo>

#include "battle/army_table.h"
#include "shown_text.h"

namespace skald::ui {

QPixmap UnitPictures::Find(const std::string& unitType) {
    const std::optional<std::string> relative = UnitPicturePath(unitType);
    if (!relative) return {};
    const QString path = QDir::current().filePath(FromUtf8(*relative));
    const QFileInfo file(path);
    if (!file.isFile()) {
        kept_.remove(path);
        return {};
    }
    const auto found = kept_.constFind(path);
    if (found != kept_.constEnd() && found->modified == file.lastModified() &&
        found->size == file.size())
        return found->picture;
    QPixmap picture(path);
    if (picture.isNull()) {
        // Failures are not kept, so a file that could not be decoded is tried again at the next
        // call.
        kept_.remove(path);
        return {};
    }
    kept_.insert(path, Kept{file.lastModified(), file.size(), picture});
    return picture;
}

}  // namespace skald::ui
