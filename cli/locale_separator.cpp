/*
 * Sets the environment's locale first, because localeconv describes the locale in force; an empty
 * separator falls back to the point.
 */
#include "locale_separator.h"

#include <clocale>

namespace skald::cli {

std::string SystemDecimalSeparator() {
    std::setlocale(LC_ALL, "");
    const std::lconv* conventions = std::localeconv();
    if (!conventions || !conventions->decimal_point || !*conventions->decimal_point) return ".";
    return conventions->decimal_point;
}

}  // namespace skald::cli
