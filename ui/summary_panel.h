// The battle summary: the two outlined boxes of the lower band with their captions and value
// labels, and the two side labels above the army frame (DefLAB left, attLAB right).
#pragma once

#include <QLabel>
#include <QObject>

#include "read/battle_records.h"

namespace skald::ui {

class SummaryPanel : public QObject {
    Q_OBJECT
public:
    // Places the side labels and the two summary boxes on `picture1`.
    explicit SummaryPanel(QWidget* picture1);

    // FillCommonData: copies the summary into the value labels (not the side labels).
    void FillCommonData(const BattleSummary& summary);
    // The side labels: attackers in attLAB, defenders in DefLAB.
    void ShowSides(const BattleSummary& summary);

private:
    void PlaceLeftBox(QWidget* picture1);
    void PlaceRightBox(QWidget* picture1);
    QLabel* Value(QWidget* parent, const char* name, const QRect& place, Qt::Alignment align);

    QLabel* attLAB_ = nullptr;
    QLabel* defLAB_ = nullptr;
    QLabel* gameName_ = nullptr;
    QLabel* province_ = nullptr;
    QLabel* season_ = nullptr;
    QLabel* winners_ = nullptr;
    QLabel* terminate_ = nullptr;
    QLabel* host_ = nullptr;
    QLabel* datum_ = nullptr;
    QLabel* tijd_ = nullptr;
    QLabel* gametime_ = nullptr;
    QLabel* timelimit_ = nullptr;
    QLabel* attKoku_ = nullptr;
    QLabel* defKoku_ = nullptr;
    QLabel* unitsize_ = nullptr;
    QLabel* fatigue_ = nullptr;
    QLabel* morale_ = nullptr;
    QLabel* ammo_ = nullptr;
    QLabel* cam_ = nullptr;
};

}  // namespace skald::ui
