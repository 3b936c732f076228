#include "shell/controls/newCnvBtn.h"

#include "cards/Pictures.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kPressShift = 4; // the pressed control moves this far right and down
constexpr int kPressInset = 5; // the pressed face is this much smaller
} // namespace

newCnvBtn::newCnvBtn(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void newCnvBtn::setCaption(const QString &caption, bool isAction)
{
    setMyCaption(caption);
    isActBtn_ = isAction;
}

void newCnvBtn::hndlMouseUp()
{
    // Undoes exactly one press; the owner calls it once per press.
    move(x() - kPressShift, y() - kPressShift);
    isDepr_ = false;
    update();
}

int newCnvBtn::getSize(int width)
{
    if (width < 101)
        return 12;
    if (width <= 160)
        return 14;
    return 18;
}

int newCnvBtn::getHgt(int height, int ascent)
{
    // C++ integer division truncates toward zero, as the layout expects.
    const int lift = height <= 25 ? 1 : 2;
    return height - (height - ascent) / 2 - height / 10 - lift;
}

QColor newCnvBtn::setMyColor() const
{
    return QColor(0xFF, 0xF6, 0xE6);
}

void newCnvBtn::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    if (tracking_)
        return; // already down: a lost release must not push it further
    tracking_ = true;
    move(x() + kPressShift, y() + kPressShift);
    isDepr_ = true;
    update();
}

void newCnvBtn::mouseReleaseEvent(QMouseEvent *event)
{
    if (!tracking_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    tracking_ = false;
    event->accept();
    // Where the release happens does not matter: it always acts.
    const QPoint at = event->position().toPoint();
    emit MouseUp(at.x(), at.y());
}

void newCnvBtn::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void newCnvBtn::cancelPress()
{
    // A button hidden or disabled while held never gets its release, so its
    // owner never springs it back: undo the press here instead.
    if (!tracking_)
        return;
    tracking_ = false;
    hndlMouseUp();
}

void newCnvBtn::hideEvent(QHideEvent *event)
{
    cancelPress();
    QWidget::hideEvent(event);
}

void newCnvBtn::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        cancelPress();
    QWidget::changeEvent(event);
}

void newCnvBtn::enterEvent(QEnterEvent *)
{
    setCursor(Qt::PointingHandCursor);
}

void newCnvBtn::leaveEvent(QEvent *)
{
    setCursor(Qt::ArrowCursor);
}

void newCnvBtn::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!opened_) {
        opened_ = true;
        emit Open();
    }
}

void newCnvBtn::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int w = width();
    const int h = height();
    const QPixmap *face = isActBtn_ ? Globals::gActionBtn : Globals::gCancelBtn;
    const QRect target = isDepr_ ? QRect(0, 0, w - kPressInset, h - kPressInset)
                                 : QRect(0, 0, w, h);
    if (face && !face->isNull()) {
        const QRect source = isDepr_ ? QRect(0, 0, face->width() - kPressInset,
                                             face->height() - kPressInset)
                                     : QRect(0, 0, face->width(), face->height());
        p.drawPixmap(target, *face, source);
    } else if (target.isValid()) {
        // Without its picture the button still shows where it is and reads well.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::black);
        p.setBrush(isActBtn_ ? QColor(0x2F, 0x5D, 0x8C) : QColor(0x5A, 0x5A, 0x5A));
        p.drawRoundedRect(QRectF(target).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        p.setRenderHint(QPainter::Antialiasing, false);
    }

    QFont font = QApplication::font();
    font.setPixelSize(getSize(w));
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    p.setFont(font);
    const QFontMetrics metrics(font);
    const int captionWidth = metrics.horizontalAdvance(myCaption_);
    const int cx = (w - captionWidth) / 2;
    const int cy = getHgt(h, metrics.ascent());
    p.setPen(Qt::black);
    p.drawText(cx, cy, myCaption_);
    p.setPen(setMyColor());
    p.drawText(cx - 1, cy - 1, myCaption_);
}
