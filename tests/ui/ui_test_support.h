// What the window's tests share: a working folder of their own, a recorder in the place of
// the message box, and a Form1 shown on the offscreen screen with ways to click and hover
// as a user does.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <ostream>

#include "battle/army_table.h"
#include "form1.h"
#include "message_box.h"
#include "read/battle_records.h"

// Lets failing expectations print Qt's texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace skald::ui::test {

// A fresh temporary folder, the working folder while it lives.
class WorkingFolder {
public:
    WorkingFolder();
    ~WorkingFolder();

    QString Path() const { return dir_.path(); }
    QString File(const QString& name) const { return QDir(Path()).filePath(name); }
    // Copies the battle log `name` from the window's fixtures into the folder (or `into`).
    void CopyLog(const QString& name, const QString& into = QString()) const;
    // Writes a 48 x 48 bitmap "unitbmp/<unitType>.bmp" under the folder (or `into`).
    void AddPicture(const QString& unitType, const QString& into = QString()) const;
    void WriteFile(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

// Takes the message box's place while it lives and keeps every message.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();

    QStringList texts;
    std::function<void(const QString&)> onMessage;  // runs as each message comes

private:
    MessageHandler previous_;
};

// Waits, handling events, until `done` holds; false when it never did within `ms`.
bool WaitFor(const std::function<bool()>& done, int ms = 5000);

// The records a full read of `path` gives, read by the core alone.
BattleRecords ReadAlone(const QString& path);

// The decimal separator the window writes scores with.
std::string SystemDecimalSeparator();
// A score as the season's windows show it, always with one decimal ("100 %" as "100.0 %").
QString WindowScore(const std::string& text);

// A Form1 on the offscreen screen over a working folder holding the fixtures' logs.
class Form1Test : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes and shows the window (SetUp does it; a test that prepares the folder first
    // makes it again).
    void MakeWindow();

    template <typename T>
    T* Find(const QString& name) const {
        T* found = form->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << "no " << name.toStdString();
        return found;
    }
    QString Text(const QString& labelName) const;
    QListWidget* File2() const { return Find<QListWidget>(QStringLiteral("File2")); }

    // A click on the log `name` in File2, straight on the list (covers aside).
    void ClickLog(const QString& name);
    // A click on player button `slot`.
    void ClickPlayer(int slot);
    // The mouse moved over `point` of Picture1, and a click there, as the window system
    // delivers them: to whatever control lies visible under the pointer.
    void MoveMouse(QPoint point);
    void ClickAt(QPoint point);
    // Where the log `name` stands in File2, in Picture1's coordinates.
    QPoint LogPoint(const QString& name) const;

    // The 15 x 18 cell texts of ArmyGrid, and what the core builds for `slot` of `records`.
    QStringList GridCells() const;
    static QStringList TableCells(const BattleRecords& records, int slot);
    QStringList WarBeltLines() const;
    // Everything the window shows: every label, caption, cell, list line, the clipboard and
    // the covers, one "name=value" each.
    QStringList Shown() const;

    WorkingFolder folder;
    MessageRecorder messages;
    std::unique_ptr<Form1> form;
};

}  // namespace skald::ui::test
