// How the army table's cells and the War Belt list's lines are drawn: as the style draws an
// item view's item, with its text laid out once for what the view shows. The style lays an
// item's text out three times each painting (to measure it, to see whether it must be
// elided, and to draw it), which made the army table's 270 cells the costliest part of
// drawing a freshly read log; and a table holds many equal texts ("0", a unit size), each
// laid out once here.
#pragma once

#include <QStyledItemDelegate>
#include <memory>

namespace skald::ui {

class LaidOutTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit LaidOutTextDelegate(QObject* parent = nullptr);
    ~LaidOutTextDelegate() override;

    // An item whose text fits on one line of it, or that has no text, is drawn here, exactly
    // as the style draws it; any other (elided or wrapped text, a selected, focused or edited
    // item, an item with a check box or an icon) is left to the style.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // Lets go of the texts laid out so far, for a view that shows other texts now (a table
    // drawn anew, a list emptied): those it shows next are laid out as they are first
    // painted.
    void ForgetLayouts();

private:
    struct Layouts;
    std::unique_ptr<Layouts> layouts_;
};

}  // namespace skald::ui
