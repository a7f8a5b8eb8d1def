// The names and descriptions that screen readers read out for a widget. A Qt built without
// accessibility (the Windows build's, for now) has neither, and the window goes without.
#pragma once

#include <QString>
#include <QWidget>

namespace skald::ui {

inline void SetAccessibleName(QWidget* widget, const QString& name) {
#if QT_CONFIG(accessibility)
    widget->setAccessibleName(name);
#else
    (void)widget;
    (void)name;
#endif
}

inline void SetAccessibleDescription(QWidget* widget, const QString& description) {
#if QT_CONFIG(accessibility)
    widget->setAccessibleDescription(description);
#else
    (void)widget;
    (void)description;
#endif
}

}  // namespace skald::ui
