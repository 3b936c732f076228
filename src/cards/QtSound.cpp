#include "cards/QtSound.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

quint32 le32(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

quint16 le16(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}

// A WAV header is small; the chunks before "data" are all that is needed.
constexpr qint64 kHeaderReadLimit = 64 * 1024;

// The rates and channel counts a sound file of this program can sensibly have; a header
// outside them is damaged.
constexpr quint32 kMaxSampleRate = 384000;
constexpr quint16 kMaxChannels = 8;

// Where a PCM WAV file keeps its samples, and how they are laid out.
struct WavLayout {
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint16 bits = 0;
    qsizetype dataStart = 0;
    // The sample bytes that are in the file, whatever the header claims.
    qint64 dataBytes = 0;

    int frameBytes() const { return channels * (bits / 8); }
    // How long bytes of samples play, at most the cap. The bounds on the rate and the
    // channels keep every product here far inside 64 bits.
    int lengthMsOf(qint64 bytes) const
    {
        return int(std::min<qint64>(bytes * 1000 / (qint64(sampleRate) * frameBytes()),
                                    QtSound::kMaxLengthMs));
    }
    // The most sample bytes that can play: the cap's worth, in whole frames.
    qint64 longestBytes() const
    {
        return qint64(sampleRate) * frameBytes() * QtSound::kMaxLengthMs / 1000;
    }
};

// A PCM format whose fields agree with each other and lie within sensible bounds. The
// byte rate and block align are redundant, so a damaged header shows in them.
bool readablePcm(quint16 format, quint16 channels, quint32 rate, quint32 byteRate,
                 quint16 blockAlign, quint16 bits)
{
    if (format != 1 || channels < 1 || channels > kMaxChannels || rate < 1
        || rate > kMaxSampleRate || (bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return false;
    const quint32 frame = quint32(channels) * (bits / 8);
    return blockAlign == frame && byteRate == rate * frame;
}

std::optional<WavLayout> parseWav(const QByteArray &wav, qint64 fileBytes)
{
    if (fileBytes < wav.size())
        fileBytes = wav.size();
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return std::nullopt;
    WavLayout layout;
    bool havePcmFormat = false;
    qsizetype at = 12;
    while (at + 8 <= wav.size()) {
        const QByteArray id = wav.mid(at, 4);
        const quint32 size = le32(wav, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > wav.size())
                return std::nullopt;
            layout.channels = le16(wav, body + 2);
            layout.sampleRate = le32(wav, body + 4);
            layout.bits = le16(wav, body + 14);
            havePcmFormat = readablePcm(le16(wav, body), layout.channels, layout.sampleRate,
                                        le32(wav, body + 8), le16(wav, body + 12), layout.bits);
            if (!havePcmFormat)
                return std::nullopt;
        } else if (id == "data") {
            if (!havePcmFormat)
                return std::nullopt;
            // The header's size is not trusted: a writer that never finished
            // leaves 0xFFFFFFFF there, and only the bytes in the file can play.
            layout.dataStart = body;
            layout.dataBytes = std::min<qint64>(size, std::max<qint64>(0, fileBytes - body));
            return layout;
        }
        // Chunks are padded to an even length.
        const qint64 next = qint64(body) + size + (size & 1);
        if (next <= at)
            return std::nullopt;
        at = qsizetype(next);
    }
    return std::nullopt;
}

QAudioFormat audioFormatOf(const WavLayout &layout)
{
    QAudioFormat format;
    format.setSampleRate(int(layout.sampleRate));
    format.setChannelCount(layout.channels);
    switch (layout.bits) {
    case 8:
        format.setSampleFormat(QAudioFormat::UInt8);
        break;
    case 16:
        format.setSampleFormat(QAudioFormat::Int16);
        break;
    default:  // 24 bits are widened to 32
        format.setSampleFormat(QAudioFormat::Int32);
        break;
    }
    return format;
}

// Little-endian 24-bit samples as 32-bit ones, the low byte zero.
QByteArray widen24(const QByteArray &samples)
{
    const qsizetype count = samples.size() / 3;
    QByteArray wide(count * 4, '\0');
    for (qsizetype i = 0; i < count; ++i) {
        wide[4 * i + 1] = samples[3 * i];
        wide[4 * i + 2] = samples[3 * i + 1];
        wide[4 * i + 3] = samples[3 * i + 2];
    }
    return wide;
}

} // namespace

int QtSound::wavLengthMs(const QByteArray &wav, qint64 fileBytes)
{
    const std::optional<WavLayout> layout = parseWav(wav, fileBytes);
    return layout ? layout->lengthMsOf(layout->dataBytes) : -1;
}

QtSound *QtSound::open(const QString &path, QObject *parent)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const std::optional<WavLayout> layout = parseWav(file.read(kHeaderReadLimit), file.size());
    if (!layout)
        return nullptr;
    // No more than the longest sound plays, so a damaged header never makes a large read;
    // a read that fails part-way plays what came, and lasts as long as what came.
    QByteArray samples;
    if (file.seek(layout->dataStart))
        samples = file.read(std::min(layout->dataBytes, layout->longestBytes()));
    samples.truncate(samples.size() - samples.size() % layout->frameBytes());
    const int lengthMs = layout->lengthMsOf(samples.size());
    if (layout->bits == 24)
        samples = widen24(samples);
    return new QtSound(audioFormatOf(*layout), std::move(samples), lengthMs, parent);
}

void QtSound::install()
{
    Sounds::setFactory([](const QString &path) -> Sound * { return QtSound::open(path); });
}

namespace {
// How often the device is asked, while it plays out what it holds, whether it is done.
constexpr int kPlayOutPollMs = 20;
// A device whose buffer has not moved for this long has stalled (a playing one asks for
// more every few tens of milliseconds).
constexpr qint64 kStalledMs = 100;

} // namespace

QtSound::QtSound(const QAudioFormat &format, QByteArray samples, int lengthMs, QObject *parent)
    : Sound(parent), format_(format), samples_(std::move(samples)),
      endTimer_(new QTimer(this)), playOutPoll_(new QTimer(this)), lengthMs_(lengthMs)
{
    endTimer_->setSingleShot(true);
    endTimer_->setTimerType(Qt::PreciseTimer);
    connect(endTimer_, &QTimer::timeout, this, &QtSound::finish);
    playOutPoll_->setInterval(kPlayOutPollMs);
    connect(playOutPoll_, &QTimer::timeout, this, &QtSound::checkPlayedOut);
}

QtSound::~QtSound()
{
    // The sink reads the samples: it goes first.
    if (sink_) {
        disconnect(sink_, nullptr, this, nullptr);
        delete std::exchange(sink_, nullptr);
    }
}

void QtSound::play()
{
    playing_ = true;
    sincePlay_.start();
    playOutPoll_->stop();
    heldBefore_ = -1;
    endTimer_->start(waitLimitMs(lengthMs_));
    // A sink that fails at its start has ended the sound already.
    if (startSink() && playing_)
        endTimer_->start(longestPlayMs());
}

bool QtSound::isPlaying() const
{
    return playing_;
}

int QtSound::lengthMs() const
{
    return lengthMs_;
}

int QtSound::longestPlayMs() const
{
    return sink_ ? waitLimitMs(lengthMs_, kEndMarginMs + kDeviceMarginMs) : waitLimitMs(lengthMs_);
}

bool QtSound::startSink()
{
    if (!sink_) {
        // Without a device, or in a format it does not take, the sound is silent and ends
        // by its length.
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || samples_.isEmpty() || !device.isFormatSupported(format_))
            return false;
        sink_ = new QAudioSink(device, format_, this);
        source_ = new QBuffer(&samples_, sink_);
        source_->open(QIODevice::ReadOnly);
        connect(sink_, &QAudioSink::stateChanged, this, &QtSound::sinkStateChanged);
    }
    // Played again, a sound starts from its beginning.
    sink_->stop();
    source_->seek(0);
    sink_->start(source_);
    return true;
}

void QtSound::sinkStateChanged(QAudio::State state)
{
    if (!playing_)
        return;
    // Only the device stops a sink by itself, when it fails.
    if (state == QAudio::StoppedState && sink_->error() != QAudio::NoError) {
        finish();
        return;
    }
    // Idle: the sink has handed the device all it had (or ran short for a moment); the
    // device now plays out what it holds, which only it can tell.
    if (state == QAudio::IdleState && !playOutPoll_->isActive()) {
        playOutPoll_->start();
        checkPlayedOut();
    }
}

void QtSound::checkPlayedOut()
{
    // Every sample handed over (a sink that ran short is fed again), and no sooner than
    // the sound's own length.
    if (!playing_ || !sink_ || sink_->state() != QAudio::IdleState || !source_->atEnd()
        || sincePlay_.elapsed() < lengthMs_)
        return;
    // The device's own account: what it has played, its latency taken off, and what its
    // buffer still holds. A millisecond's slack, so that no rounding of its clock keeps
    // the sound waiting for its bound.
    const bool playedAll =
        sink_->processedUSecs() + 1000 >= format_.durationForBytes(samples_.size());
    const qsizetype heldBytes = sink_->bufferSize() - sink_->bytesFree();
    if (playedAll && heldBytes <= 0) {
        finish();
        return;
    }
    // A stream that ran dry waits to fill its start-up buffer again, which the last few
    // samples never do: the device holds them and plays nothing. A suspend and resume
    // starts it on what it holds.
    if (heldBytes != heldBefore_) {
        heldBefore_ = heldBytes;
        heldSince_.start();
    } else if (heldSince_.elapsed() >= kStalledMs) {
        sink_->suspend();
        sink_->resume();
        heldSince_.start();
    }
}

void QtSound::stopSink()
{
    if (sink_ && !playing_)
        sink_->stop();
}

void QtSound::finish()
{
    if (!playing_)
        return;
    playing_ = false;
    endTimer_->stop();
    playOutPoll_->stop();
    // The sink is stopped on the next pass of the event loop, not from inside its own
    // signal; a sink the device never finished is stopped as well.
    QMetaObject::invokeMethod(this, &QtSound::stopSink, Qt::QueuedConnection);
    emit stopped();
}
