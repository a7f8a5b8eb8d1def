/*
 * Builds a dialog of fixed width from top to bottom: the version as a heading, three paragraphs
 * and a Close button. The static text functions supply the words, and the constructor asks each of
 * them once, so an open window keeps the language it was made in. Every widget has the window as
 * its parent and is deleted with it.
 */
#include "about_window.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dark_look.h"
#include "fonts.h"

namespace skald::ui {

namespace {

// Plain text is set because a QLabel otherwise guesses from the content whether it is rich text.
// Wrapping lets a long paragraph grow downwards in the fixed width, and the text can be selected
// to copy a path or a command.
QLabel* TextLine(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutSkald"));
    setWindowTitle(tr("About Skald"));
    ApplyDarkLook(this);
    auto* column = new QVBoxLayout(this);
    auto* name = new QLabel(VersionText(), this);
    name->setObjectName(QStringLiteral("AboutVersion"));
    name->setFont(LayoutFont(QStringLiteral("Arial"), 15.75, true));
    column->addWidget(name);
    const struct {
        const char* objectName;
        QString text;
    } lines[] = {
        {"AboutWhat", WhatText()}, {"AboutLicence", LicenceText()}, {"AboutManual", ManualText()}};
    for (const auto& line : lines) {
        QLabel* label = TextLine(line.text, this);
        label->setObjectName(QString::fromLatin1(line.objectName));
        column->addWidget(label);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role in a button box, so its click arrives as rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    column->addWidget(buttons);
    setFixedWidth(420);
}

// The version as `skald --version` and the package give it.
QString AboutWindow::VersionText() {
    // SKALD_VERSION must be a string literal, since QStringLiteral builds its string at compile
    // time.
    return tr("Skald %1").arg(QStringLiteral(SKALD_VERSION));
}

QString AboutWindow::WhatText() {
    // The adjacent literals join into one source text, which is the key of its translation: after
    // a change here the old translation is no longer found.
    return tr(
        "Skald reads the battle logs a real-time battle game writes after each "
        "multiplayer battle and shows the battle summary, the army table of each player "
        "and the War Belt report, which it also puts on the clipboard.");
}

QString AboutWindow::LicenceText() {
    return tr(
        "Skald is free software under the GNU General Public License, version 3 or any "
        "later version (GPL-3.0-or-later). Its artwork and the battle logs of its demo "
        "folder are under the Creative Commons licence CC BY-SA 4.0.");
}

QString AboutWindow::ManualText() {
#if defined(Q_OS_WIN)
    // What the ZIP and the installer put beside skald.exe; Windows has no manual pages.
    return tr("The manual is README.txt in Skald's folder, %1, beside COPYING.txt, the "
              "licence; README-skald-report.txt tells how to run skald-report.exe, and "
              "\"skald-report.exe --help\" lists its options.")
        .arg(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
#else
    return tr(
        "The manual: \"man skald\" and \"man skald-report\"; the licence and the "
        "changes are in /usr/share/doc/skald.");
#endif
}

}  // namespace skald::ui
