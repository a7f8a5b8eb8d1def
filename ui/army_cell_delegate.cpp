#include "army_cell_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>
#include <unordered_map>
#include <vector>

namespace skald::ui {

namespace {

bool LeftToTheStyle(const QStyleOptionViewItem& option) {
    return (option.state &
            (QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing)) ||
           (option.features &
            (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration));
}

// Everything a cell's text is laid out by.
struct TextKey {
    QString text;
    QFont font;
    QSize room;  // the cell less its margins
    Qt::Alignment alignment;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    bool wrap = false;
    bool operator==(const TextKey& other) const = default;
};

struct TextKeyHash {
    std::size_t operator()(const TextKey& key) const {
        return qHashMulti(0, key.text, key.room.width(), key.room.height(), key.alignment.toInt(),
                          key.wrap);
    }
};

// A text laid out as the style lays it out: within the cell less its margins, aligned in a
// line as wide as that. `layout` is empty when the text takes more than that one line.
struct LaidOutText {
    std::unique_ptr<QTextLayout> layout;
    QSize size;
};

std::unique_ptr<QTextLayout> LayOut(const TextKey& key, const QFont& font, QSize& size) {
    QTextOption textOption;
    textOption.setWrapMode(key.wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    textOption.setTextDirection(key.direction);
    textOption.setAlignment(QStyle::visualAlignment(key.direction, key.alignment));
    auto layout = std::make_unique<QTextLayout>(key.text, font);
    layout->setTextOption(textOption);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(key.room.width());
    line.setPosition(QPointF(0, 0));
    const bool oneLine = !layout->createLine().isValid();
    layout->endLayout();
    size = layout->boundingRect().size().toSize();
    if (!oneLine || line.naturalTextWidth() > key.room.width() || size.height() > key.room.height())
        return nullptr;
    return layout;
}

// A cell without its text, as the style draws it: its panel alone, which is all the style
// draws of a cell without a text, a check box, an icon or the focus.
void DrawPanel(const QStyle& style, const QStyleOptionViewItem& cell, QPainter& painter) {
    painter.save();
    painter.setClipRect(cell.rect);
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, &painter, cell.widget);
    painter.restore();
}

}  // namespace

// The texts of the table drawn, each laid out once. A table has 270 cells; the bound only
// keeps the texts of tables drawn in other fonts (a layout scaled again and again) from
// piling up.
//
// A cell's font is a fresh copy each painting, which would find its glyphs anew for every
// text laid out in it; the texts are laid out in the first equal font instead, kept through
// the tables, so that its glyphs are found once and stay at hand.
struct ArmyCellDelegate::Layouts {
    static constexpr std::size_t kMostTexts = 2048;
    static constexpr std::size_t kMostFonts = 16;
    std::unordered_map<TextKey, LaidOutText, TextKeyHash> texts;
    std::vector<QFont> fonts;

    const LaidOutText& Find(TextKey&& key) {
        if (auto found = texts.find(key); found != texts.end()) return found->second;
        if (texts.size() >= kMostTexts) texts.clear();
        LaidOutText laidOut;
        laidOut.layout = LayOut(key, KeptFont(key.font), laidOut.size);
        return texts.emplace(std::move(key), std::move(laidOut)).first->second;
    }

    const QFont& KeptFont(const QFont& font) {
        for (const QFont& kept : fonts)
            if (kept == font) return kept;
        if (fonts.size() >= kMostFonts) fonts.clear();
        fonts.push_back(font);
        return fonts.back();
    }
};

ArmyCellDelegate::ArmyCellDelegate(QObject* parent)
    : QStyledItemDelegate(parent), layouts_(std::make_unique<Layouts>()) {}

ArmyCellDelegate::~ArmyCellDelegate() = default;

void ArmyCellDelegate::ForgetLayouts() {
    layouts_->texts.clear();
}

void ArmyCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (LeftToTheStyle(cell)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget* widget = cell.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    if (cell.text.isEmpty()) {
        DrawPanel(*style, cell, *painter);
        return;
    }

    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = cell.rect.adjusted(margin, 0, -margin, 0);
    const LaidOutText& text =
        layouts_->Find({cell.text, cell.font, textRect.size(), cell.displayAlignment,
                        cell.direction, (cell.features & QStyleOptionViewItem::WrapText) != 0});
    if (!text.layout) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    // The cell without its text, as the style draws it; then the text, in the style's pen.
    DrawPanel(*style, cell, *painter);
    QPalette::ColorGroup group =
        cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    painter->setClipRect(cell.rect);
    painter->setPen(cell.palette.color(group, QPalette::Text));
    const QRect placed =
        QStyle::alignedRect(Qt::LayoutDirectionAuto, cell.displayAlignment, text.size, textRect);
    text.layout->draw(painter, QPointF(textRect.x(), placed.top()));
    painter->restore();
}

}  // namespace skald::ui
