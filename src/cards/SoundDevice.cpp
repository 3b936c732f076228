#include "cards/SoundDevice.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>
#include <vector>

namespace {

std::atomic<SoundDevice::Presence> g_presence{SoundDevice::Presence::Unknown};
QThread *g_thread = nullptr;
// Lives on the sound thread, for what runs there outside any sound.
QObject *g_home = nullptr;
// A thread that would not end is never waited for again.
bool g_stuck = false;
// How many posts the sound thread has taken up; and, while it is thought not to answer,
// how many it had then (GUI thread only).
std::atomic<quint64> g_answers{0};
std::optional<quint64> g_unansweredAt;
// Sinks whose sounds are gone (see DevicePlayer::retireSink), kept to the end of the
// process: never destroyed, even at exit. Sound thread only.
std::vector<QAudioSink *> &retiredSinks()
{
    static auto *retired = new std::vector<QAudioSink *>;
    return *retired;
}

// On the sound thread: the default output, or a null device, noted for the GUI thread.
QAudioDevice findDevice()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    g_presence = device.isNull() ? SoundDevice::Presence::Absent : SoundDevice::Presence::Present;
    return device;
}

// How often the device is asked, while it plays out what it holds, whether it is done.
constexpr int kPlayOutPollMs = 20;

} // namespace

namespace SoundDevice {

Presence presence()
{
    return g_presence;
}

QThread *thread()
{
    if (!g_thread) {
        g_thread = new QThread;
        g_thread->setObjectName(QStringLiteral("sound"));
        g_home = new QObject;
        g_home->moveToThread(g_thread);
        g_thread->start();
        // Test programs and any other that ends without end(): their sounds' streams
        // are closed when the application object goes.
        static bool routineAdded = false;
        if (!std::exchange(routineAdded, true))
            qAddPostRoutine([] { end(kEndBoundMs); });
    }
    return g_thread;
}

void lookUp()
{
    thread();
    QMetaObject::invokeMethod(
        g_home,
        [] {
            findDevice();
            noteAnswer();
        },
        Qt::QueuedConnection);
}

bool answering()
{
    if (g_unansweredAt && g_answers != *g_unansweredAt)
        g_unansweredAt.reset();
    return !g_unansweredAt;
}

void noteUnanswered()
{
    if (!g_unansweredAt)
        g_unansweredAt = g_answers.load();
}

void noteAnswer()
{
    ++g_answers;
}

bool end(int boundMs)
{
    if (!g_thread)
        return true;
    if (g_stuck)
        return false;
    g_thread->quit();
    if (!g_thread->wait(QDeadlineTimer(boundMs))) {
        g_stuck = true;
        return false;
    }
    delete std::exchange(g_home, nullptr);
    delete std::exchange(g_thread, nullptr);
    return true;
}

} // namespace SoundDevice

DevicePlayer::DevicePlayer(const QAudioFormat &format, const QByteArray &samples, int lengthMs)
    : format_(format), samples_(samples), lengthMs_(lengthMs), playOutPoll_(new QTimer(this)),
      closeLater_(new QTimer(this))
{
    playOutPoll_->setInterval(kPlayOutPollMs);
    connect(playOutPoll_, &QTimer::timeout, this, &DevicePlayer::checkPlayedOut);
    closeLater_->setSingleShot(true);
    closeLater_->setInterval(kCloseAfterEndMs);
    connect(closeLater_, &QTimer::timeout, this, &DevicePlayer::stopSink);
}

DevicePlayer::~DevicePlayer()
{
    retireSink();
}

void DevicePlayer::play(quint64 id)
{
    // Taken up, whatever comes of it, once the device (or its absence) has answered.
    const auto answered = qScopeGuard([this, id] {
        answered_ = id;
        SoundDevice::noteAnswer();
    });
    if (id != wanted_)
        return;
    stopSink();
    id_ = id;
    playing_ = true;
    // Without a device, or in a format it does not take, the sound is silent.
    const QAudioDevice device = findDevice();
    if (device.isNull() || samples_.isEmpty() || !device.isFormatSupported(format_)) {
        end(false);
        return;
    }
    // A new default device (one plugged in) gets a sink of its own.
    if (!sink_ || sinkDevice_ != device) {
        retireSink();
        sinkDevice_ = device;
        sink_ = new QAudioSink(device, format_, this);
        source_ = new QBuffer(sink_);
        source_->setData(samples_);
        source_->open(QIODevice::ReadOnly);
        connect(sink_, &QAudioSink::stateChanged, this, &DevicePlayer::sinkStateChanged);
    }
    // Asked anew at every start: a sink started again would ask for what its last
    // stream was granted, which the server gives a little less of every time. Room for
    // twice the sound: the sink then lowers the stream's start threshold to the sound's
    // size, so the server starts it only once it holds all of it, and a slow link cannot
    // leave a gap in it. A sound longer than the server grants streams, far ahead.
    sink_->setBufferSize(std::min<qsizetype>(
        2 * samples_.size(), format_.bytesForDuration(kMaxBufferMs * qint64(1000))));
    source_->seek(0);
    sinceStart_.start();
    ++starts_;
    sink_->start(source_);
    // A sink that fails at its start has ended the sound already.
    if (playing_ && sink_->error() != QAudio::NoError)
        end(true);
}

void DevicePlayer::stop(quint64 id)
{
    if (id == id_ && playing_) {
        playing_ = false;
        stopSink();
    }
}

bool DevicePlayer::busy() const
{
    // Not the sink's state: a stopped stream's last answers from the server can still set it.
    return playing_ || playOutPoll_->isActive() || closeLater_->isActive();
}

void DevicePlayer::sinkStateChanged(QAudio::State state)
{
    if (!playing_)
        return;
    // Only the device stops a sink by itself, when it fails.
    if (state == QAudio::StoppedState && sink_->error() != QAudio::NoError) {
        end(true);
        return;
    }
    // Idle: the sink has handed the device all it had (or ran short for a moment); the
    // device now plays out what it holds, which only it can tell.
    if (state == QAudio::IdleState && !playOutPoll_->isActive()) {
        playOutPoll_->start();
        checkPlayedOut();
    }
}

void DevicePlayer::checkPlayedOut()
{
    // Every sample handed over (a sink that ran short is fed again), and no sooner than
    // the sound's own length.
    if (!playing_ || !sink_ || sink_->state() != QAudio::IdleState || !source_->atEnd()
        || sinceStart_.elapsed() < lengthMs_)
        return;
    // The device's own account of what it has played, its latency taken off. (Not what
    // the stream's buffer still holds: with room for more than the sound, the sink's
    // free space is not brought up to date once the stream has run dry.) A millisecond's
    // slack, so that no rounding of its clock keeps the sound waiting for its bound.
    if (sink_->processedUSecs() + 1000 >= format_.durationForBytes(samples_.size()))
        endPlayedOut();
}

void DevicePlayer::endPlayedOut()
{
    playing_ = false;
    playOutPoll_->stop();
    closeLater_->start();
    emit ended(id_, true);
}

void DevicePlayer::end(bool onDevice)
{
    playing_ = false;
    stopSink();
    emit ended(id_, onDevice);
}

void DevicePlayer::stopSink()
{
    playOutPoll_->stop();
    closeLater_->stop();
    // Closes its stream on the server.
    if (sink_)
        sink_->stop();
}

void DevicePlayer::retireSink()
{
    stopSink();
    if (!sink_)
        return;
    // Never deleted. When the server reports that a stream has run dry, Qt 6.4's sink asks
    // it to drain the stream, with the sink itself as that request's callback data
    // (QPulseAudioSink::streamUnderflowCallback). Stopping the sink cannot withdraw the
    // request: the client library cancels it only once the server has answered the
    // stream's deletion, and a drain answered before that still calls the sink back, on
    // the pulse thread. Deleted right after its stop, a sink was used after it was freed
    // there. A stopped one keeps the sound's samples, once per sound and device.
    disconnect(sink_, nullptr, this, nullptr);
    sink_->setParent(nullptr);
    retiredSinks().push_back(std::exchange(sink_, nullptr));
    source_ = nullptr;
}
