#pragma once
// Fails the test and closes a modal dialog that nobody answers, so that a test waiting on
// one ends instead of hanging. It looks once a period, at whatever moment of the test that
// falls on, so a tick may find a dialog that the test holds open on purpose: only a dialog
// that one tick found and the next still finds, a whole period later, counts as unanswered.

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>
#include <gtest/gtest.h>

class DialogSafety
{
public:
    // describe names the dialog in the failure.
    explicit DialogSafety(std::function<QString(QWidget *)> describe, int periodMs = 5000)
    {
        timer_.setInterval(periodMs);
        QObject::connect(&timer_, &QTimer::timeout, [this, describe = std::move(describe)] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal == seen_.data()) {
                ADD_FAILURE() << "unanswered dialog: " << describe(modal).toStdString();
                modal->close();
                modal = nullptr;
            }
            seen_ = modal;
        });
    }

    void start() { timer_.start(); }
    void stop() { timer_.stop(); }

private:
    QTimer timer_;
    QPointer<QWidget> seen_;
};
