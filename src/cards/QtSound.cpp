#include "cards/QtSound.h"

#include <QFile>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

#include <algorithm>
#include <limits>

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

} // namespace

int QtSound::wavLengthMs(const QByteArray &wav, qint64 fileBytes)
{
    if (fileBytes < wav.size())
        fileBytes = wav.size();
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return -1;
    quint32 byteRate = 0;
    bool havePcmFormat = false;
    qsizetype at = 12;
    while (at + 8 <= wav.size()) {
        const QByteArray id = wav.mid(at, 4);
        const quint32 size = le32(wav, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > wav.size())
                return -1;
            const quint16 format = le16(wav, body);
            const quint16 channels = le16(wav, body + 2);
            byteRate = le32(wav, body + 8);
            const quint16 bits = le16(wav, body + 14);
            havePcmFormat = format == 1 && channels > 0 && byteRate > 0
                && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            if (!havePcmFormat)
                return -1;
        } else if (id == "data") {
            if (!havePcmFormat)
                return -1;
            // The header's size is not trusted: a writer that never finished
            // leaves 0xFFFFFFFF there, and only the bytes in the file can play.
            const qint64 bytes = std::min<qint64>(size, std::max<qint64>(0, fileBytes - body));
            return int(std::min<qint64>(bytes * 1000 / byteRate, kMaxLengthMs));
        }
        // Chunks are padded to an even length.
        const qint64 next = qint64(body) + size + (size & 1);
        if (next <= at)
            return -1;
        at = qsizetype(next);
    }
    return -1;
}

QtSound *QtSound::open(const QString &path, QObject *parent)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const qint64 fileBytes = file.size();
    const int length = wavLengthMs(file.read(kHeaderReadLimit), fileBytes);
    if (length < 0)
        return nullptr;
    return new QtSound(path, length, parent);
}

void QtSound::install()
{
    Sounds::setFactory([](const QString &path) -> Sound * { return QtSound::open(path); });
}

QtSound::QtSound(const QString &path, int lengthMs, QObject *parent)
    : Sound(parent), effect_(new QSoundEffect(this)), endTimer_(new QTimer(this)),
      path_(path), lengthMs_(lengthMs)
{
    endTimer_->setSingleShot(true);
    endTimer_->setTimerType(Qt::PreciseTimer);
    connect(endTimer_, &QTimer::timeout, this, &QtSound::finish);
    connect(effect_, &QSoundEffect::playingChanged, this, [this] {
        if (!effect_->isPlaying())
            finish();
    });
    connect(effect_, &QSoundEffect::statusChanged, this, [this] {
        if (effect_->status() == QSoundEffect::Error)
            finish();
    });
}

QtSound::~QtSound() = default;

void QtSound::play()
{
    // The samples are decoded at the first play, not at open: the player
    // keeps an unfinished load alive past the sound's end, so a sound that
    // is opened and never played should not start one.
    if (effect_->source().isEmpty())
        effect_->setSource(QUrl::fromLocalFile(path_));
    if (effect_->status() == QSoundEffect::Error) {
        // A sound that cannot play ends at once, so nobody waits for it.
        playing_ = true;
        QTimer::singleShot(0, this, &QtSound::finish);
        return;
    }
    playing_ = true;
    endTimer_->start(waitLimitMs(lengthMs_));
    effect_->play();
}

bool QtSound::isPlaying() const
{
    return playing_;
}

int QtSound::lengthMs() const
{
    return lengthMs_;
}

void QtSound::finish()
{
    if (!playing_)
        return;
    playing_ = false;
    endTimer_->stop();
    emit stopped();
}
