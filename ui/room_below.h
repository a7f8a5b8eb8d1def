// Room at the foot of a list that another control of the fixed layout lies over (Drive2 and
// the check box over the lower edge of Dir2 and File2): the list's rows and its scroll bar
// end above that control, so that the last row can be seen and clicked when scrolled to the
// end, and the control stays where the layout puts it.
#pragma once

class QAbstractScrollArea;
class QWidget;

namespace skald::ui {

// How many pixels of `list`'s inside, above its lower frame, lie below the top of `over`
// (siblings); 0 when `over` starts below it.
int RoomBelow(const QAbstractScrollArea& list, const QWidget& over);

// Ends the vertical scroll bar of `list` `pixels` above the list's inside lower edge, with an
// empty piece below it.
void ShortenScrollBar(QAbstractScrollArea& list, int pixels);
// The same at the head of the list, for a strip above its rows.
void ShortenScrollBarTop(QAbstractScrollArea& list, int pixels);

}  // namespace skald::ui
