// The artwork compiled into the program as Qt resources, found at ":/assets/<name>.svg".
#pragma once

#include <QString>

namespace skald::assets {

// The resource path of one picture, e.g. AssetPath("logo") gives ":/assets/logo.svg".
QString AssetPath(const QString& name);

}  // namespace skald::assets
