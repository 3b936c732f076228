#pragma once
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTimer>

class Sound;

// A casino panel's shuffler. Not a thread: start() shuffles the panel's deck
// at once, on the event loop, and the object then counts as running while the
// shuffle sound plays, without blocking anybody.
//
// Use: connect Run to a slot that calls the deck's shufflePasses() (not
// doShuffle(), whose sound gate would block until the sound ends), then call
// start(). Starting it while it still runs shuffles again at once, so a deck
// that is set up to be dealt from its first card is always shuffled before
// that card is dealt. The sound is not restarted then.
class ShufThread : public QObject
{
    Q_OBJECT
public:
    explicit ShufThread(QObject *parent = nullptr);
    ~ShufThread() override;

    void start();
    // True from start() until the shuffle sound has ended (or its time is up).
    bool isRunning() const { return running_; }

signals:
    // Shuffle the deck now (the three passes, without the sound).
    void Run();
    // The shuffle sound has ended; isRunning() is false again.
    void finished();

private:
    void finish();

    bool running_ = false;
    QPointer<Sound> sound_;
    QMetaObject::Connection stoppedConnection_;
    QTimer deadline_;
};
