#pragma once
#include <QObject>

class QSocketNotifier;

// Ends the program the way the Quit item does (every window closed through its close
// handler, so the player is stored, then exit status 0) when the process receives
// SIGTERM, SIGINT or SIGHUP. Only a signal whose action is the default is taken: one that
// the program was started with ignored (under nohup, or as a background job) stays
// ignored. The signal handler only writes one byte into a socket pair; the event loop
// reads it and quits. One instance at a time; its destruction puts back the actions it
// replaced.
class QuitSignals : public QObject
{
    Q_OBJECT
public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

    // False when the socket pair or a handler could not be set up; the signals then keep
    // their effect. A signal left alone because it was ignored is no failure.
    bool active() const { return active_; }

private:
    void readSignal();

    QSocketNotifier *notifier_ = nullptr;
    bool active_ = false;
};
