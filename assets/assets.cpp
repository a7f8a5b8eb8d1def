/*
 * Joins prefix, name and suffix without checking that the resource exists.
 */
#include "assets.h"

namespace skald::assets {

QString AssetPath(const QString& name) {
    return QStringLiteral(":/assets/") + name + QStringLiteral(".svg");
}

}  // namespace skald::assets
