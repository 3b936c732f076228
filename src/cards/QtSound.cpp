#include "cards/QtSound.h"

#include "cards/SoundDevice.h"

#include <QFile>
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
    SoundDevice::lookUp();
}

QtSound::QtSound(const QAudioFormat &format, QByteArray samples, int lengthMs, QObject *parent)
    : Sound(parent), format_(format), samples_(std::move(samples)),
      endTimer_(new QTimer(this)), lengthMs_(lengthMs)
{
    endTimer_->setSingleShot(true);
    endTimer_->setTimerType(Qt::PreciseTimer);
    connect(endTimer_, &QTimer::timeout, this, &QtSound::boundReached);
    if (samples_.isEmpty())
        return;
    player_ = new DevicePlayer(format_, samples_, lengthMs_);
    player_->moveToThread(SoundDevice::thread());
    connect(player_, &DevicePlayer::ended, this, &QtSound::deviceEnded);
}

QtSound::~QtSound()
{
    // Deleted on its own thread, which closes its stream there; nothing here waits.
    if (player_)
        player_->deleteLater();
}

void QtSound::play()
{
    playing_ = true;
    ++playId_;
    sincePlay_.start();
    endTimer_->start(longestPlayMs());
    if (!player_)
        return;
    player_->setWanted(playId_);
    QMetaObject::invokeMethod(
        player_, [player = player_, id = playId_] { player->play(id); }, Qt::QueuedConnection);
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
    // While the sound thread has not yet said, a device is assumed: a wait armed now must
    // not end before a device has played the sound. A thread that no longer answers plays
    // nothing, however long it is waited for.
    if (!player_ || SoundDevice::presence() == SoundDevice::Presence::Absent
        || !SoundDevice::answering())
        return waitLimitMs(lengthMs_);
    return waitLimitMs(lengthMs_, kEndMarginMs + kDeviceMarginMs);
}

void QtSound::deviceEnded(quint64 id, bool onDevice)
{
    if (id != playId_ || !playing_)
        return;
    if (onDevice) {
        finish();
        return;
    }
    // Nothing to play it on: the sound is silent and ends by its own length, counted
    // from play(), however late the sound thread said so.
    const qint64 leftMs = (qint64(waitLimitMs(lengthMs_)) * 1000000 - sincePlay_.nsecsElapsed())
        / 1000000;
    if (leftMs <= 0)
        finish();
    else
        endTimer_->start(int(leftMs));
}

void QtSound::boundReached()
{
    if (playing_ && player_ && player_->answered() < playId_)
        SoundDevice::noteUnanswered();
    finish();
}

void QtSound::finish()
{
    if (!playing_)
        return;
    playing_ = false;
    endTimer_->stop();
    // A play the device has not finished (its bound came first) is stopped on its thread,
    // or dropped there if the thread has not taken it up yet.
    if (player_) {
        player_->setWanted(0);
        QMetaObject::invokeMethod(
            player_, [player = player_, id = playId_] { player->stop(id); },
            Qt::QueuedConnection);
    }
    emit stopped();
}
