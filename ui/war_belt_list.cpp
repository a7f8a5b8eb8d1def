#include "war_belt_list.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "accessible_text.h"
#include "fonts.h"
#include "form1_layout.h"
#include "laid_out_text_delegate.h"

namespace skald::ui {

WarBeltList::WarBeltList(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("WarBeltList"));
    setGeometry(layout::kWarBeltList);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setFont(LayoutFont(QStringLiteral("Courier New"), 8.25));
    SetAccessibleName(this, tr("War Belt report"));
    SetAccessibleDescription(this,
                             tr("Each player's and each side's costs, the value of the "
                                "victorious men and the War Belt score; also on the clipboard"));
    // Every line is one line of one fixed-width font: the list need not measure each.
    setUniformItemSizes(true);
    auto* lines = new LaidOutTextDelegate(this);
    setItemDelegate(lines);
    // Emptied for the report of the next log: the lines of this one are not shown again.
    connect(model(), &QAbstractItemModel::modelReset, lines, &LaidOutTextDelegate::ForgetLayouts);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, QColor(layout::kWarBeltBack));
    palette.setColor(QPalette::Text, Qt::black);
    setPalette(palette);
}

void WarBeltList::CopySelection() const {
    QString text;
    // Walking the rows from the top gives list order, whatever order they were selected in.
    for (int row = 0; row < count(); ++row)
        if (item(row)->isSelected()) text += item(row)->text() + QLatin1String("\r\n");
    // With nothing selected the clipboard keeps what it had.
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void WarBeltList::keyPressEvent(QKeyEvent* event) {
    // Handled before the base class, whose own copy takes only the current item and would replace
    // the text of several lines.
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
        return;
    }
    QListWidget::keyPressEvent(event);
}

}  // namespace skald::ui
