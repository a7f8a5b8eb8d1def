/*
 * Hands out one fixed resource path, its text stored at compile time.
 */
#include "translations.h"

namespace skald {

QString TranslationsFolder() {
    return QStringLiteral(":/i18n");
}

}  // namespace skald
