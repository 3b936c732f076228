#pragma once
#include <QWidget>
#include <functional>

class QPainter;
class QPixmap;

// Follows one widget's mouse from outside (an event filter) and reports each completed
// click: a left press taken on the widget, or on a child that leaves its presses to it,
// then the release of that button wherever the mouse is by then. A release without its
// press reports nothing, and a widget hidden between the two forgets the press. Two
// quick clicks are one click unless the watch counts every click (setCountsEveryClick).
class ClickWatch : public QObject
{
    Q_OBJECT
public:
    // Watches target for as long as both live; the watch is a child of target. While
    // wanted (when given) answers false, presses pass on to the parent untouched.
    explicit ClickWatch(QWidget *target, std::function<bool()> wanted = {});

    // The second press of a quick pair arrives as a double-click. Counted, it starts a
    // click of its own, for controls that step a value one click at a time. Off by
    // default: where a click stakes money, a double-click must not stake twice.
    void setCountsEveryClick(bool counts) { countsEveryClick_ = counts; }

signals:
    // The keys held at the release, as the window system reported them with it.
    void clicked(Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *target_;
    std::function<bool()> wanted_;
    bool pressed_ = false;
    bool countsEveryClick_ = false;
};

// The program's plain canvas: its backdrop picture, then whatever its owner's paint
// handler draws over it, and a completed click (see ClickWatch) raised as clicked. A
// canvas that nothing listens to for clicks leaves its presses to its parent.
class Canvas : public QWidget
{
    Q_OBJECT
public:
    using PaintHandler = std::function<void(QPainter &g)>;

    explicit Canvas(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    Canvas(QWidget *parent, PaintHandler paint);

    // Called on every paint, after the backdrop, with a painter on the canvas.
    void setPaint(PaintHandler paint);
    // Drawn first, at (0,0) at its own size; nullptr for none. Not owned: the pictures
    // come from the caches, which keep them for the whole run.
    void setBackdrop(const QPixmap *picture);
    const QPixmap *backdrop() const { return backdrop_; }
    // See ClickWatch::setCountsEveryClick.
    void setCountsEveryClick(bool counts);

signals:
    void clicked(Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PaintHandler paint_;
    const QPixmap *backdrop_ = nullptr;
    ClickWatch *watch_ = nullptr;
};
