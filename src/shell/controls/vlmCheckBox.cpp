#include "shell/controls/vlmCheckBox.h"

#include "cards/Pictures.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kPictLeft = 1;
constexpr int kPictTop = 1;
constexpr int kLabelLeft = 42;
constexpr int kLabelBaseline = 20;
constexpr int kLabelSize = 12;
// A label wider than the room right of kLabelLeft, less this margin, is drawn smaller.
constexpr int kLabelRightMargin = 2;
constexpr int kSmallestLabelSize = 8;
} // namespace

vlmCheckBox::vlmCheckBox(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void vlmCheckBox::openBox()
{
    opened_ = true;
    // The pictures are the shared cached ones; masking them again is harmless.
    myValuePict_ = Res::boxWithCheck();
    applyMaskInPlace(myValuePict_, Res::CkBoxMask());
    myUnselPict_ = Res::blueCheckBox();
    applyMaskInPlace(myUnselPict_, Res::CkBoxMask());
    emit Open();
}

void vlmCheckBox::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!opened_)
        openBox();
}

void vlmCheckBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPixmap *pict = value_ ? myValuePict_ : myUnselPict_;
    if (pict && !pict->isNull()) {
        p.drawPixmap(kPictLeft, kPictTop, *pict);
    } else {
        // Without its picture the box is drawn plainly, so its state still shows.
        const QRect box(kPictLeft + 2, kPictTop + 2, 18, 18);
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRect(box);
        if (value_) {
            QPen pen(Qt::black, 2);
            p.setPen(pen);
            p.drawLine(box.left() + 4, box.center().y(), box.center().x() - 1, box.bottom() - 4);
            p.drawLine(box.center().x() - 1, box.bottom() - 4, box.right() - 3, box.top() + 4);
        }
    }
    QFont font = QApplication::font();
    font.setPixelSize(kLabelSize);
    // The largest size down to the smallest at which the label fits; the smallest when none does.
    const int room = width() - kLabelLeft - kLabelRightMargin;
    while (font.pixelSize() > kSmallestLabelSize
           && QFontMetrics(font).horizontalAdvance(myText_) > room)
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(kLabelLeft, kLabelBaseline, myText_);
}

void vlmCheckBox::mousePressEvent(QMouseEvent *event)
{
    // A checked member of a group refuses the click: nothing follows.
    if (event->button() != Qt::LeftButton || (groupTotal > 0 && value_)) {
        event->ignore();
        return;
    }
    tracking_ = true;
    event->accept();
}

void vlmCheckBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (!tracking_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    tracking_ = false;
    event->accept();
    value_ = !value_;
    update();
    // The bound is read again on each step, as the owner may change it meanwhile.
    for (int i = 0; i < groupTotal && i < myGroup.size(); ++i) {
        vlmCheckBox *member = myGroup.at(i);
        if (!member || member == this)
            continue;
        member->value_ = !value_;
        member->update();
    }
    emit MouseUp();
}

void vlmCheckBox::hideEvent(QHideEvent *event)
{
    // A release that can no longer come must not leave a click half done.
    tracking_ = false;
    QWidget::hideEvent(event);
}

void vlmCheckBox::enterEvent(QEnterEvent *)
{
    setCursor(Qt::PointingHandCursor);
}

void vlmCheckBox::leaveEvent(QEvent *)
{
    setCursor(Qt::ArrowCursor);
}
