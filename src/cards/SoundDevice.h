#pragma once
#include <QAudio>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>

#include <atomic>

class QAudioSink;
class QBuffer;
class QThread;
class QTimer;

// The audio device, reached only from a thread of its own.
//
// Qt's PulseAudio sink waits, with no bound, for the sound server when a stream starts,
// and its device lookup asks the server too: a hung or slow server would freeze the
// window and block a quit. So every call that reaches the device runs on the sound
// thread, and the GUI thread only posts to it and hears back by queued signals.
namespace SoundDevice {

enum class Presence { Unknown, Absent, Present };

// What the last lookup on the sound thread found: Unknown until one has run. Any thread.
Presence presence();

// The sound thread, started at its first use. GUI thread only.
QThread *thread();

// Looks the default output up on the sound thread, which also connects to the sound
// server, so that the first sound neither waits for that nor starts late.
void lookUp();

// Ends the sound thread, waiting for it at most boundMs. False when it did not end:
// it is stuck in a sound server that does not answer, and can be neither joined nor
// destroyed, so it is left as it is; the program must then end without unwinding past
// it. True when there was no thread. GUI thread only.
bool end(int boundMs);

// How long the program's end waits for the sound thread to close its streams.
constexpr int kEndBoundMs = 1000;

// Whether the sound thread answers. A sound server that hangs past its client's give-up
// leaves the thread waiting for ever in a stream's start, and every play after it queues
// behind that wait: so once a play has reached its bound without a word from the thread,
// sounds are timed as without a device until the thread answers again, and a table never
// waits for a device that cannot play. GUI thread only.
bool answering();
// A play reached its bound and the sound thread had not taken it up. GUI thread only.
void noteUnanswered();
// The sound thread has taken up something posted to it. Sound thread only.
void noteAnswer();

} // namespace SoundDevice

// One sound's samples played on the audio device. It lives on the sound thread: play()
// and stop() run there (post them), and ended() reaches the sound on the GUI thread.
//
// Each play opens a stream whose buffer holds the whole sound (up to kMaxBufferMs), and
// which the server starts once it has all of it: through a slow link a small buffer
// plays in bursts.
//
// The device decides the end: once the sink has taken every sample (idle), the sound
// plays on until the device reports that it has played them all (processedUSecs(), and
// never before the sound's own length), however late it started. That report runs
// ahead of a server that falls behind, and closing a stream drops what the server has
// not yet played, so the stream is closed only kCloseAfterEndMs after the end, or at
// the next play.
class DevicePlayer : public QObject
{
    Q_OBJECT
public:
    DevicePlayer(const QAudioFormat &format, const QByteArray &samples, int lengthMs);
    ~DevicePlayer() override;

    // Plays the samples from their start, ending any play before it; unless the sound has
    // been played again since, or its play has ended already (by its bound): plays posted
    // while the thread waited in the server would otherwise all run, late, when it
    // answers. Sound thread only.
    void play(quint64 id);
    // Stops play id if it is still the current one. Sound thread only.
    void stop(quint64 id);

    // True while a play is on, its play-out is polled or its stream is still open.
    // Sound thread only.
    bool busy() const;

    // The play the sound waits for, set before it is posted; 0 once it has ended. Any thread.
    void setWanted(quint64 id) { wanted_ = id; }
    // The last play the sound thread has taken up: started on the device, found nothing to
    // play on, or dropped as stale. Any thread.
    quint64 answered() const { return answered_; }
    // How many plays this player has started on a device. Tests count them.
    int starts() const { return starts_; }

    static constexpr int kMaxBufferMs = 4000;
    // How long a stream stays open after the device reported its sound played: the
    // most a server may fall behind that report and still play the sound to its end.
    static constexpr int kCloseAfterEndMs = 1000;

signals:
    // Play id is over: onDevice when the device played it to its end or failed, false
    // when there was nothing to play it on (no device, or a format it does not take).
    void ended(quint64 id, bool onDevice);

private:
    void sinkStateChanged(QAudio::State state);
    void checkPlayedOut();
    void end(bool onDevice);
    void endPlayedOut();
    void stopSink();
    void retireSink();

    QAudioFormat format_;
    QByteArray samples_;
    int lengthMs_ = 0;
    // Made at the first play on a device, and started again at each play after it.
    QAudioSink *sink_ = nullptr;
    QAudioDevice sinkDevice_;
    QBuffer *source_ = nullptr;
    // Asks the device, while it plays out what it holds, whether it has played it all.
    QTimer *playOutPoll_ = nullptr;
    // Closes the stream of a sound the device reported played.
    QTimer *closeLater_ = nullptr;
    QElapsedTimer sinceStart_;
    quint64 id_ = 0;
    bool playing_ = false;
    std::atomic<quint64> wanted_{0};
    std::atomic<quint64> answered_{0};
    std::atomic<int> starts_{0};
};
