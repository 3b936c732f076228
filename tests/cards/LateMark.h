#pragma once
#include <QObject>
#include <QTimer>

// A precise single-shot timer of ms, started now, that notes when it has fired. Qt fires
// timers in the order they fall due, so one started after another with a longer interval
// fires after it, however busy the machine is.
struct LateMark {
    explicit LateMark(int ms)
    {
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [this] { fired = true; });
        timer.start(ms);
    }
    QTimer timer;
    bool fired = false;
};
