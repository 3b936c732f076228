#pragma once
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

// Every window's and panel's timers are built one way: named (tests find them by their
// object name), with their interval and shot kind, connected to one handler of the owner,
// which also owns the timer.
namespace Timers {

enum class Shot { Repeating, Single };

template <typename Owner, typename Handler>
QTimer *make(Owner *owner, const char *name, std::chrono::milliseconds interval, Shot shot,
             Handler handler)
{
    auto *timer = new QTimer(owner);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(interval);
    timer->setSingleShot(shot == Shot::Single);
    QObject::connect(timer, &QTimer::timeout, owner, handler);
    return timer;
}

} // namespace Timers
