// The unit pictures: bitmap files "unitbmp/<unit type>.bmp" in the working folder (never the
// folder browsed in Dir2). A picture read once is kept while its file stays unchanged.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <string>

namespace skald::ui {

class UnitPictures {
public:
    // The picture of `unitType` (UTF-8), or a null pixmap when it is missing: no such file, a
    // file that holds no picture, or a type whose path would lead out of the "unitbmp" folder
    // (for such a type no file is looked at).
    QPixmap Find(const std::string& unitType);

private:
    struct Kept {
        QDateTime modified;
        qint64 size = 0;
        QPixmap picture;
    };
    QHash<QString, Kept> kept_;  // by path
};

}  // namespace skald::ui
