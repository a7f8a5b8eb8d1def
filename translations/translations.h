// Where the compiled translations are: "skald_<language>.qm" files in the program's resources.
#pragma once

#include <QString>

namespace skald {

// The resource folder of the compiled translations.
QString TranslationsFolder();

}  // namespace skald
