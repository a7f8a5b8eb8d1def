// The language of the window: the user's own where Skald has a translation for it, else
// English, in which its texts are written. The War Belt report and what goes on the
// clipboard stay in English whatever the language, as other tools and forums read them.
#pragma once

#include <QLocale>
#include <QString>

namespace skald::ui {

// Shows the windows made from now on in the first of `locale`'s languages that Skald has a
// translation for (Qt's own texts, such as those of its buttons, too where Qt has them), in
// place of the language used before; English when it has none. Returns the language taken,
// as "de", "nl" or "en".
QString UseLanguage(const QLocale& locale);

}  // namespace skald::ui
