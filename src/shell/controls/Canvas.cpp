/*
 * ClickWatch filters its target's mouse events, taking left presses and turning the matching left
 * release into clicked. Canvas wires one to itself, taking presses only while something is
 * connected to its clicked. Canvas paints an optional backdrop, then an optional handler, and its
 * setters repaint.
 */
#include "shell/controls/Canvas.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

ClickWatch::ClickWatch(QWidget *target, std::function<bool()> wanted)
    : QObject(target)
    , target_(target)
    , wanted_(std::move(wanted))
{
    target->installEventFilter(this);
}

bool ClickWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != target_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        // Left alone, the second press of a quick pair reaches the target untouched and starts no
        // click.
        if (!countsEveryClick_)
            return false;
        [[fallthrough]];
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || (wanted_ && !wanted_()))
            return false;
        // Taking the press is what sends its release here, wherever it happens.
        pressed_ = true;
        mouse->accept();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!pressed_ || mouse->button() != Qt::LeftButton)
            return false;
        // Cleared before the signal, so the press is finished whatever the connected slots do.
        pressed_ = false;
        mouse->accept();
        emit clicked(mouse->modifiers());
        return true;
    }
    case QEvent::Hide:
        // Its release may never come here now; a later one must not complete this press.
        pressed_ = false;
        return false;
    default:
        return false;
    }
}

Canvas::Canvas(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setFocusPolicy(Qt::NoFocus);
    watch_ = new ClickWatch(this, [this] {
        // Asked at each press, so a listener connected later takes effect from the next press.
        return isSignalConnected(QMetaMethod::fromSignal(&Canvas::clicked));
    });
    connect(watch_, &ClickWatch::clicked, this, &Canvas::clicked);
}

void Canvas::setCountsEveryClick(bool counts)
{
    watch_->setCountsEveryClick(counts);
}

Canvas::Canvas(QWidget *parent, PaintHandler paint)
    : Canvas(parent)
{
    // The delegated constructor has already made the click watch; only the handler is set here.
    paint_ = std::move(paint);
}

void Canvas::setPaint(PaintHandler paint)
{
    paint_ = std::move(paint);
    update();
}

void Canvas::setBackdrop(const QPixmap *picture)
{
    backdrop_ = picture;
    update();
}

void Canvas::paintEvent(QPaintEvent *)
{
    if (!backdrop_ && !paint_)
        return;
    QPainter g(this);
    // A null backdrop picture is skipped, yet the handler still paints.
    if (backdrop_ && !backdrop_->isNull())
        g.drawPixmap(0, 0, *backdrop_);
    if (paint_)
        paint_(g);
}
