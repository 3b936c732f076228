#include "shell/controls/myBufferedCnv.h"

#include "cards/Notifier.h"
#include "cards/Pictures.h"
#include "shell/TableStyle.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kTextLeft = 4;
constexpr int kTextBaseline = 22;
constexpr int kTextSize = 18;
} // namespace

myBufferedCnv::myBufferedCnv(QWidget *parent)
    : QWidget(parent)
{
}

bool myBufferedCnv::newBuffer(QImage &buffer)
{
    if (width() <= 0 || height() <= 0) {
        // Nothing to show on a control without area; that is no failure.
        buffer = QImage();
        return true;
    }
    buffer = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    if (buffer.isNull()) {
        Notifier::showMessage(QStringLiteral("Insufficient memory to continue"));
        return false;
    }
    buffer.fill(Qt::transparent);
    return true;
}

void myBufferedCnv::present(const QImage &buffer)
{
    image_ = buffer;
    // Called from the Paint signal, the image shows in the paint under way.
    if (!inPaint_)
        update();
}

void myBufferedCnv::compose(const std::function<void(QPainter &)> &draw)
{
    QImage buffer;
    if (!newBuffer(buffer))
        return;
    if (!buffer.isNull()) {
        QPainter p(&buffer);
        draw(p);
    }
    present(buffer);
}

void myBufferedCnv::drawCard(const QPixmap *picture)
{
    compose([&](QPainter &p) {
        if (picture && !picture->isNull())
            p.drawPixmap(0, 0, *picture);
        else
            p.fillRect(rect(), TableStyle::kEmptySlot);
    });
}

void myBufferedCnv::drawHoldBtn(bool held)
{
    compose([&](QPainter &p) {
        if (!held) {
            p.fillRect(rect(), TableStyle::kEmptySlot);
        } else if (const QPixmap *marker = Res::holdBtn(); marker && !marker->isNull()) {
            // Not filled first: where the marker is smaller, the table behind shows.
            p.drawPixmap(0, 0, *marker);
        } else {
            // Without the marker picture a held card must still be told apart.
            p.fillRect(rect(), TableStyle::kEmptySlot);
            QFont font = QApplication::font();
            font.setPixelSize(qMax(8, qMin(height() - 8, 16)));
            font.setBold(true);
            p.setFont(font);
            p.setPen(TableStyle::kLightYellow);
            p.drawText(rect(), Qt::AlignCenter, QStringLiteral("HOLD"));
        }
    });
}

void myBufferedCnv::drawText(const QString &text)
{
    compose([&](QPainter &p) {
        p.fillRect(rect(), TableStyle::kEmptySlot);
        if (!text.isEmpty()) {
            QFont font = QApplication::font();
            font.setPixelSize(kTextSize);
            p.setFont(font);
            p.setPen(TableStyle::kLightYellow);
            // On a canvas too low for the descenders ("J", "g", "y") under the usual
            // baseline, the line moves up just enough, never so far that its tops are cut.
            const QFontMetrics metrics(font);
            const int baseline =
                qMax(metrics.ascent(), qMin(kTextBaseline, height() - metrics.descent()));
            p.drawText(kTextLeft, baseline, text);
        }
    });
}

void myBufferedCnv::paintEvent(QPaintEvent *)
{
    inPaint_ = true;
    emit Paint();
    inPaint_ = false;
    if (image_.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void myBufferedCnv::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    emit MouseDown(at.x(), at.y());
}

void myBufferedCnv::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    emit MouseDrag(at.x(), at.y());
}

void myBufferedCnv::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    emit MouseUp(at.x(), at.y());
}

void myBufferedCnv::enterEvent(QEnterEvent *)
{
    emit MouseEnter();
}

void myBufferedCnv::leaveEvent(QEvent *)
{
    emit MouseExit();
}

void myBufferedCnv::dragEnterEvent(QDragEnterEvent *event)
{
    emit DragEnter(event);
}

void myBufferedCnv::dropEvent(QDropEvent *event)
{
    emit DropObject(event);
}
