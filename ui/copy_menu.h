// The copy commands of a view's context menu: "Copy as text", "Copy as BBCode" and "Copy as
// Markdown". The view's owner tells what there is to copy in each format; the commands put
// it on the clipboard. They are enabled only while there is something to copy.
#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <string>

#include "battle/forum_format.h"

class QAction;
class QWidget;

namespace skald::ui {

class CopyMenu : public QObject {
    Q_OBJECT
public:
    // What the view shows, in `format`: UTF-8, as the core writes it.
    using Source = std::function<std::string(ForumFormat format)>;

    // Adds the commands to `view`'s context menu (the view owns them); they start disabled.
    CopyMenu(QWidget* view, Source source);

    void SetEnabled(bool enabled);
    QAction* Action(ForumFormat format) const;

private:
    void Copy(ForumFormat format) const;

    Source source_;
    std::array<QAction*, 3> actions_{};
};

}  // namespace skald::ui
