// "About Skald": the program's version, what Skald is, its licence and where its manual is,
// in a small window of the main window's dark look, opened with F1 or from a context menu.
#pragma once

#include <QDialog>
#include <QString>

namespace skald::ui {

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent);

    // The texts the window shows, top to bottom, in the user's language.
    static QString VersionText();
    static QString WhatText();
    static QString LicenceText();
    static QString ManualText();
};

}  // namespace skald::ui
