/*
 * Builds the help index panel: a canvas that draws the heading "INDEX" with a shadow, a striped
 * single-selection list filled from fixed "title,target" entries, and a border strip on its right.
 * Construction runs Layout, CreateControls and then Event_Open, which fills topicArray_ and hands
 * it to the list. getTopic reads the same array, so row n and entry n agree while no more than 255
 * entries are given. Row stripes go through the list's cellBackgroundPaint hook, and selecting a
 * row that is not a heading emits linkClicked with that row's target.
 */
#include "shell/dialogs/indexCtnr.h"

#include "shell/TableStyle.h"
#include "shell/controls/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Target that marks a heading row: such a row is bold, not indented, and selecting it emits
// nothing.
const QString kFolder = QStringLiteral("folder");

// The entry's second comma-separated field.
QString targetOf(const QString &entry)
{
    // For "Blackjack,bjack.html" this gives "bjack.html"; an entry with no comma gives an empty
    // string.
    return entry.section(QLatin1Char(','), 1, 1);
}

// Paints the owner's row background under the list's own drawing of the row.
class RowBackgroundDelegate : public QStyledItemDelegate
{
public:
    RowBackgroundDelegate(indexLB *list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        if (list_->cellBackgroundPaint) {
            painter->save();
            // The hook always fills from the origin, so the painter is moved to the row's corner;
            // save and restore keep that shift out of the base drawing.
            painter->translate(option.rect.topLeft());
            list_->cellBackgroundPaint(*painter, QRect(QPoint(0, 0), option.rect.size()),
                                       index.row(), index.column());
            painter->restore();
        }
        // Runs after the background so the row's text and selection highlight are drawn over the
        // stripe.
        QStyledItemDelegate::paint(painter, option, index);
    }

private:
    indexLB *list_;
};

} // namespace

indexLB::indexLB(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setDragEnabled(false);
    setFrameShape(QFrame::StyledPanel);
    setItemDelegate(new RowBackgroundDelegate(this));
}

void indexLB::populateMe(const QStringList &entries)
{
    // The counter is a byte: at most 255 entries are taken.
    const int count = qMin<int>(entries.size(), 255);
    for (int i = 0; i < count; ++i) {
        const QString &entry = entries.at(i);
        const QString target = targetOf(entry);
        const QString title = entry.section(QLatin1Char(','), 0, 0);
        // Passing the list as parent appends the item after the existing rows.
        auto *row = new QListWidgetItem(this);
        if (target == kFolder) {
            row->setText(title);
            QFont bold = font();
            bold.setBold(true);
            row->setFont(bold);
        } else {
            row->setText(QStringLiteral("   ") + title);
        }
        // myIndexLB_Change reads this tag to choose between ignoring the row and emitting
        // linkClicked.
        row->setData(Qt::UserRole, target);
    }
}

void indexLB::paintEvent(QPaintEvent *event)
{
    // The stripes go on below the last row, one default row height each.
    if (cellBackgroundPaint) {
        QPainter p(viewport());
        // An empty list gives no usable size hint, so the font height plus 2 stands in.
        int rowHeight = sizeHintForRow(0);
        if (rowHeight <= 0)
            rowHeight = fontMetrics().height() + 2;
        int top = 0;
        // Numbering carries on from the last entry so the stripes keep alternating: with 5 entries
        // the first filler row is 5, which is odd, so it gets the blue fill and the next one
        // white.
        int row = count();
        if (row > 0) {
            const QRect last = visualItemRect(item(row - 1));
            // QRect::bottom() is inclusive, so the filler starts one pixel below it.
            top = last.bottom() + 1;
        }
        for (; top < viewport()->height(); top += rowHeight, ++row) {
            p.save();
            p.translate(0, top);
            cellBackgroundPaint(p, QRect(0, 0, viewport()->width(), rowHeight), row, 0);
            p.restore();
        }
    }
    QListWidget::paintEvent(event);
}

indexCtnr::indexCtnr(QWidget *parent) : QWidget(parent)
{
    // The controls must exist before Event_Open fills the list.
    Layout();
    CreateControls();
    Event_Open();
}

void indexCtnr::Layout()
{
    setObjectName(QStringLiteral("indexCtnr"));
    resize(200, 540);
    setFocusPolicy(Qt::NoFocus);
}

void indexCtnr::CreateControls()
{
    _CreateControls0();
}

void indexCtnr::_CreateControls0()
{
    titleCnv_ = new Canvas(this, [this](QPainter &g) { titleCnv_Paint(g); });
    titleCnv_->setObjectName(QStringLiteral("titleCnv"));
    titleCnv_->setGeometry(20, 2, 160, 30);

    myIndexLB_ = new indexLB(this);
    myIndexLB_->setObjectName(QStringLiteral("myIndexLB"));
    myIndexLB_->setGeometry(0, 32, 192, 508);
    // The delegate and paintEvent both check the hook before calling it, so rows drawn before this
    // line get no stripe.
    myIndexLB_->cellBackgroundPaint = [this](QPainter &g, const QRect &cell, int row, int column) {
        myIndexLB_CellBackgroundPaint(g, cell, row, column);
    };
    // Also fires when the selection changes from code, not only from clicks.
    connect(myIndexLB_, &QListWidget::itemSelectionChanged, this, &indexCtnr::myIndexLB_Change);

    border_ = new QWidget(this);
    border_->setObjectName(QStringLiteral("border"));
    border_->setGeometry(192, 0, 8, 540);
}

void indexCtnr::Event_Open()
{
    mySetup();
}

void indexCtnr::mySetup()
{
    // Appends to the array; the constructor is the only caller, so each entry is added once. Entry
    // 0 is the heading.
    topicArray_ << QStringLiteral("How To Play:,folder")
                << QStringLiteral("Jacks Or Better,job.html")
                << QStringLiteral("3-Card Poker,poker.html")
                << QStringLiteral("Blackjack,bjack.html")
                << QStringLiteral("Golf Card Game,golf.html");
    myIndexLB_->populateMe(topicArray_);
}

QString indexCtnr::getTopic(int n) const
{
    if (n < 0 || n >= topicArray_.size())
        return QString();
    return targetOf(topicArray_.at(n));
}

void indexCtnr::titleCnv_Paint(QPainter &g)
{
    QFont f = g.font();
    f.setPixelSize(24);
    g.setFont(f);
    const QString title = QStringLiteral("INDEX");
    const int w = QFontMetrics(f).horizontalAdvance(title);
    // Centred in the canvas: with a width of 160 and text 80 wide, x is 40.
    const int x = (titleCnv_->width() - w) / 2;
    g.setPen(QColor(0x00, 0x00, 0x00));
    // Black first, then blue 2 pixels up and to the left, so the black shows as a shadow.
    g.drawText(x, 24, title);
    g.setPen(TableStyle::kTitleBlue);
    g.drawText(x - 2, 22, title);
}

bool indexCtnr::myIndexLB_CellBackgroundPaint(QPainter &g, const QRect &cell, int row, int)
{
    // Even rows white, odd rows light blue.
    const QColor colour = (row % 2 == 0) ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xDD, 0xEE, 0xFF);
    g.fillRect(QRect(0, 0, cell.width(), cell.height()), colour);
    return false;
}

void indexCtnr::myIndexLB_Change()
{
    const QList<QListWidgetItem *> selected = myIndexLB_->selectedItems();
    // Nothing is selected once the selection has been cleared.
    if (selected.isEmpty())
        return;
    const QString tag = selected.first()->data(Qt::UserRole).toString();
    if (tag == kFolder)
        return;
    emit linkClicked(tag);
}
