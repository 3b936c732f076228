#pragma once
// A real audio device for the sound tests: a PulseAudio server of the test's own with a
// null sink, reached through a relay that delays every chunk so that the device starts a
// sound late, and a recording of what the sink played.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

// The server, in a folder of its own (runtime folder, socket, state), never the user's.
class AudioServer
{
public:
    static constexpr int kRate = 44100;
    static constexpr const char *kSink = "quorvel_null";

    // Starts it and returns once it answers; empty on success, else what went wrong.
    QString start(const QString &dir);
    void stop();
    ~AudioServer() { stop(); }

    QString socketPath() const { return dir_ + QStringLiteral("/native"); }
    // The environment a client of this server (pactl, parec) runs with.
    QProcessEnvironment clientEnvironment() const;
    // How many streams play into the server's sinks; -1 when it does not answer.
    int playingStreams() const;
    // Suspends the sink (it then plays nothing of what it is given) or resumes it.
    bool suspendSink(bool suspend) const;
    // Stops the server process (SIGSTOP: a hung daemon, which answers nobody) or lets
    // it go on.
    bool freeze(bool frozen);
    // How many connections its socket holds, accepted or not, as the kernel lists them:
    // a client's contact shows even while the server is stopped. -1 when unknown.
    int connections() const;

private:
    // pactl's output; ok tells whether it succeeded.
    QByteArray pactl(const QStringList &arguments, bool *ok) const;

    QString dir_;
    QProcess server_;
};

// Forwards the byte stream between the clients and the server's socket, each chunk held
// back a while in each direction: a slow path to the device, whose sounds start late.
class SlowRelay
{
public:
    SlowRelay(const QString &listenPath, const QString &serverPath, int delayMs);
    ~SlowRelay();
    bool listening() const { return listenFd_ >= 0; }
    // The delay of the chunks read from now on; 0 forwards them at once.
    void setDelay(int delayMs) { delayMs_ = delayMs; }

    // Closes every connection to the server now, and returns once they are closed: the
    // server drops what its clients had not yet played. Later connections go through.
    void cut();

private:
    void run();

    QByteArray serverPath_;
    std::atomic<int> delayMs_;
    int listenFd_ = -1;
    int wake_[2] = {-1, -1};
    std::mutex mutex_;
    std::condition_variable cutDone_;
    bool cutAsked_ = false;
    bool cutOver_ = false;
    bool quit_ = false;
    std::thread thread_;
};

// What the server's sink plays, recorded from its monitor as 16-bit mono samples.
class MonitorRecording
{
public:
    // Starts recording and returns once samples come; empty on success, else what went wrong.
    QString start(const AudioServer &server, const QString &file);
    ~MonitorRecording();

    QByteArray samples() const;

    // The first and last sample louder than silence from sample `from` on.
    struct Span {
        qint64 first = -1;
        qint64 last = -1;
        qint64 ms() const { return first < 0 ? 0 : (last - first + 1) * 1000 / AudioServer::kRate; }
    };
    Span loudSpan(qint64 from = 0) const;

    // Waits until the recording holds a loud span after sample `from` and then restMs of
    // silence: all that was played by then has been recorded. False after boundMs.
    bool waitForSoundAndRest(qint64 from, int restMs, int boundMs = 30000);

    // What was heard of a toneWav(toneMs) played after sample `from`: how far into the
    // tone its first and last heard samples lie (read from their loudness), and the
    // longest silence between them. Nothing heard gives firstMs -1.
    struct Heard {
        int firstMs = -1;
        int lastMs = -1;
        int longestGapMs = 0;
        // Heard to its last samples, in one piece. Its first milliseconds are not
        // judged: a stream that starts on a sink already running is mixed in a little
        // ahead of what the monitor has recorded, which then misses its start (so it
        // does for paplay).
        bool whole(int toneMs) const
        {
            return firstMs >= 0 && firstMs <= kStartUnheardMs && lastMs >= toneMs - kEdgeMs
                && longestGapMs < kEdgeMs;
        }
        static constexpr int kEdgeMs = 10;
        static constexpr int kStartUnheardMs = 40;
    };
    Heard heardTone(qint64 from, int toneMs) const;

private:
    QString file_;
    QProcess parec_;
};

// A mono 16-bit WAV file of a 440 Hz tone of ms milliseconds whose loudness rises evenly
// from kToneStartPeak to kToneEndPeak: what is heard of it tells where in the tone it
// lies, so a lost start or a lost tail shows, whatever the delay before it.
constexpr int kToneStartPeak = 2000;
constexpr int kToneEndPeak = 16000;
QByteArray toneWav(int ms);
