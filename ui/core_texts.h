// The core's texts in the user's language. The core writes its warnings, the reasons a file
// cannot be read and its one message in English, the language of the report and of
// skald-report; the window knows those sentences and shows them translated, with the names,
// keys and numbers in them as they stand. A text it does not know is shown as it is.
#pragma once

#include <QString>
#include <string_view>

namespace skald::ui {

QString CoreText(std::string_view text);

}  // namespace skald::ui
