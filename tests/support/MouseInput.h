#pragma once
// Mouse input that QTest does not send the way the window system does.

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace MouseInput {

// A double-click as a widget receives it: press, release, double-click, release. The
// second press itself never reaches a widget; the double-click event stands for it.
inline void doubleClick(QWidget *widget, const QPoint &at = QPoint(10, 10),
                        Qt::KeyboardModifiers modifiers = {})
{
    QTest::mousePress(widget, Qt::LeftButton, modifiers, at);
    QTest::mouseRelease(widget, Qt::LeftButton, modifiers, at);
    QMouseEvent second(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton,
                       Qt::LeftButton, modifiers);
    QApplication::sendEvent(widget, &second);
    QTest::mouseRelease(widget, Qt::LeftButton, modifiers, at);
}

} // namespace MouseInput
