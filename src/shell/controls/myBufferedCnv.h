#pragma once
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

class QDragEnterEvent;
class QDropEvent;
class QPainter;

// A canvas that shows one card, the hold marker or a line of result text.
// Each draw operation composes a whole new image off screen and then shows it
// in one step. The last image is kept, so a hidden and re-shown canvas still
// shows its card. The class handles no input itself; it passes its events to
// the owner as signals.
class myBufferedCnv : public QWidget
{
    Q_OBJECT
public:
    explicit myBufferedCnv(QWidget *parent = nullptr);

    // The given picture at (0,0) at its own size, or the table colour for none.
    void drawCard(const QPixmap *picture);
    // The hold marker when held, else the table colour.
    void drawHoldBtn(bool held);
    // The table colour and, when not empty, the text in one unwrapped line, every
    // glyph whole where the canvas is high enough for the font.
    void drawText(const QString &text);

    // The image the canvas shows (null before the first draw).
    QImage lastImage() const { return image_; }

    // Kept for the owner (the golf hand); the canvas never reads or writes them.
    bool wasPlayed = false;
    bool isShown = false;

signals:
    // Raised before the canvas paints its image; a draw operation called from
    // here shows in this same paint.
    void Paint();
    void MouseDown(int x, int y);
    void MouseDrag(int x, int y);
    void MouseUp(int x, int y);
    void MouseEnter();
    void MouseExit();
    // Only with setAcceptDrops(true), which the owner sets.
    void DragEnter(QDragEnterEvent *event);
    void DropObject(QDropEvent *event);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // A new transparent buffer of the control's size; false (after telling the
    // user) when it cannot be made.
    bool newBuffer(QImage &buffer);
    void present(const QImage &buffer);
    // One draw operation: draw paints a new buffer of the control's size, which is then
    // shown. Nothing is drawn on a control without area; nothing changes when no buffer
    // can be made.
    void compose(const std::function<void(QPainter &)> &draw);

    QImage image_;
    bool inPaint_ = false;
};
