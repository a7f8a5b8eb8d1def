#include "laid_out_text_delegate.h"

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

// A text laid out as the style lays it out: within the item less its margins, aligned in a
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

}  // namespace

// The texts the view shows, each laid out once. The army table has 270 cells and the War
// Belt list a few dozen lines; the bound only keeps the texts of a view that is never told
// to forget from piling up.
//
// An item's font is a fresh copy each painting, which would find its glyphs anew for every
// text laid out in it; the texts are laid out in the first equal font instead, kept through
// the tables, so that its glyphs are found once and stay at hand.
struct LaidOutTextDelegate::Layouts {
    static constexpr std::size_t kMostTexts = 1024;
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

LaidOutTextDelegate::LaidOutTextDelegate(QObject* parent)
    : QStyledItemDelegate(parent), layouts_(std::make_unique<Layouts>()) {}

LaidOutTextDelegate::~LaidOutTextDelegate() = default;

void LaidOutTextDelegate::ForgetLayouts() {
    layouts_->texts.clear();
}

void LaidOutTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (LeftToTheStyle(cell)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget* widget = cell.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const LaidOutText* text = nullptr;
    QRect textRect;
    if (!cell.text.isEmpty()) {
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        textRect = cell.rect.adjusted(margin, 0, -margin, 0);
        text = &layouts_->Find({cell.text, cell.font, textRect.size(), cell.displayAlignment,
                                cell.direction,
                                (cell.features & QStyleOptionViewItem::WrapText) != 0});
        if (!text->layout) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
    }

    // The item without its text as the style draws it, its panel alone (all the style draws
    // of an item without a check box, an icon or the focus); then the text in the style's pen.
    painter->save();
    painter->setClipRect(cell.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);
    if (text) {
        QPalette::ColorGroup group =
            cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
            group = QPalette::Inactive;
        painter->setPen(cell.palette.color(group, QPalette::Text));
        const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, cell.displayAlignment,
                                                 text->size, textRect);
        text->layout->draw(painter, QPointF(textRect.x(), placed.top()));
    }
    painter->restore();
}

}  // namespace skald::ui
