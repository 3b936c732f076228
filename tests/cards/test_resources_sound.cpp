// Real sound playback: opening WAV files, their length, and the end of play
// even where no audio device answers.

#include "LateMark.h"
#include "RealSounds.h"

#include "cards/Globals.h"
#include "cards/QtSound.h"
#include "cards/SoundDevice.h"
#include "cards/Resources.h"
#include "support/ScopedHook.h"
#include "support/TestEnv.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

QString builtSound(const char *file)
{
    return TestEnv::builtAppDir() + QStringLiteral("/Resources/") + QString::fromLatin1(file);
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// A format chunk with every field as given, agreeing or not.
QByteArray fmtFields(quint16 format, quint16 channels, quint32 rate, quint32 byteRate,
                     quint16 blockAlign, quint16 bits)
{
    return "fmt " + le32(16) + le16(format) + le16(channels) + le32(rate) + le32(byteRate)
        + le16(blockAlign) + le16(bits);
}

QByteArray fmtChunk(quint16 format, quint16 channels, quint32 rate, quint16 bits)
{
    const quint16 frame = quint16(channels * bits / 8);
    return fmtFields(format, channels, rate, rate * frame, frame, bits);
}

QString writeTempFile(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("case.wav"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

QByteArray riff(const QByteArray &chunks)
{
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

QByteArray dataChunk(quint32 bytes)
{
    return "data" + le32(bytes) + QByteArray(int(bytes), '\0');
}

TEST(WavLength, FromTheHeaderOrMinusOneForAnythingElse)
{
    // 22050 Hz mono 16-bit: 44100 bytes a second.
    const QByteArray fmt = fmtChunk(1, 1, 22050, 16);
    struct Case {
        const char *what;
        QByteArray bytes;
        int ms;
    };
    const Case cases[] = {
        {"one second", riff(fmt + dataChunk(44100)), 1000},
        {"half a second", riff(fmt + dataChunk(22050)), 500},
        {"no samples", riff(fmt + dataChunk(0)), 0},
        {"odd-sized chunk before the data is padded",
         riff(fmt + "LIST" + le32(3) + "abc" + '\0' + dataChunk(4410)), 100},
        {"stereo 44.1 kHz", riff(fmtChunk(1, 2, 44100, 16) + dataChunk(176400)), 1000},
        {"data before its format", riff(dataChunk(100) + fmt), -1},
        {"no data chunk", riff(fmt), -1},
        {"compressed format", riff(fmtChunk(2, 1, 22050, 4) + dataChunk(100)), -1},
        {"zero byte rate", riff(fmtChunk(1, 1, 0, 16) + dataChunk(100)), -1},
        {"not RIFF", "RIFX" + riff(fmt).mid(4), -1},
        {"not WAVE", "RIFF" + le32(4) + "AVI " + fmt, -1},
        {"truncated format", riff("fmt " + le32(16) + le16(1)), -1},
        {"empty", QByteArray(), -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QtSound::wavLengthMs(c.bytes), c.ms) << c.what;
}

// A data chunk whose header claims one size while the file holds another.
QByteArray dataClaiming(quint32 claimed, int present)
{
    return "data" + le32(claimed) + QByteArray(present, '\0');
}

// Headers that lie or are damaged: only the bytes in the file can play, and no
// length passes the cap, whatever the size and rate the header claims.
TEST(WavLength, OddHeadersGiveTheLengthOfWhatIsThereAtMostTheCap)
{
    constexpr quint32 kHuge = 0xFFFFFFFFu;
    const QByteArray fmt = fmtChunk(1, 1, 22050, 16);  // 44100 bytes a second
    const QByteArray tinyRate = fmtChunk(1, 1, 1, 8);  // 1 byte a second
    const QByteArray header = riff(fmt + dataClaiming(kHuge, 0));
    struct Case {
        const char *what;
        QByteArray bytes;
        qint64 fileBytes;  // -1: bytes is the whole file
        int ms;
    };
    const Case cases[] = {
        {"huge data size over one second of samples", riff(fmt + dataClaiming(kHuge, 44100)), -1,
         1000},
        {"huge data size and no samples", header, -1, 0},
        {"truncated file", riff(fmt + dataClaiming(44100, 22050)), -1, 500},
        {"huge data size, the rest of the file unread", header, header.size() + 88200, 2000},
        {"file size below what was read", riff(fmt + dataClaiming(44100, 44100)), 10, 1000},
        {"tiny byte rate", riff(tinyRate + dataClaiming(100, 100)), -1, QtSound::kMaxLengthMs},
        {"tiny byte rate and huge data size", riff(tinyRate + dataClaiming(kHuge, 40)), -1,
         QtSound::kMaxLengthMs},
        {"tiny byte rate, huge file", riff(tinyRate + dataClaiming(kHuge, 0)),
         std::numeric_limits<qint64>::max(), QtSound::kMaxLengthMs},
        {"zero byte rate", riff(fmtChunk(1, 1, 0, 16) + dataClaiming(kHuge, 100)), -1, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QtSound::wavLengthMs(c.bytes, c.fileBytes), c.ms) << c.what;
    EXPECT_EQ(QtSound::kMaxLengthMs, 30000);
}

// open() measures the whole file, not just the part of it that holds the header.
TEST(QtSoundOpen, AHugeDataSizeCountsTheSamplesInTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unfinished.wav"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Three seconds at 44100 bytes a second: more than the header read.
    f.write(riff(fmtChunk(1, 1, 22050, 16) + dataClaiming(0xFFFFFFFFu, 3 * 44100)));
    f.close();
    std::unique_ptr<QtSound> sound(QtSound::open(path));
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->lengthMs(), 3000);
}

// The samples go to the audio device as they stand in the file, in the file's own format:
// only the data chunk's bytes, whole frames, and 24-bit samples widened to 32 bits.
TEST(QtSoundOpen, ReadsTheDataChunksSamplesInTheFilesFormat)
{
    const QByteArray ramp("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c", 12);
    struct Case {
        const char *what;
        QByteArray file;
        QAudioFormat::SampleFormat format;
        int channels;
        QByteArray samples;
    };
    const Case cases[] = {
        {"16-bit mono, a chunk after the data",
         riff(fmtChunk(1, 1, 22050, 16) + "data" + le32(12) + ramp + "LIST" + le32(4) + "abcd"),
         QAudioFormat::Int16, 1, ramp},
        {"8-bit stereo", riff(fmtChunk(1, 2, 8000, 8) + "data" + le32(12) + ramp),
         QAudioFormat::UInt8, 2, ramp},
        {"a part frame at the end is dropped",
         riff(fmtChunk(1, 2, 22050, 16) + "data" + le32(10) + ramp.left(10)),
         QAudioFormat::Int16, 2, ramp.left(8)},
        {"24-bit mono is widened",
         riff(fmtChunk(1, 1, 22050, 24) + "data" + le32(6) + ramp.left(6)), QAudioFormat::Int32,
         1, QByteArray("\0\x01\x02\x03\0\x04\x05\x06", 8)},
        {"32-bit stereo", riff(fmtChunk(1, 2, 22050, 32) + "data" + le32(8) + ramp.left(8)),
         QAudioFormat::Int32, 2, ramp.left(8)},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<QtSound> sound(QtSound::open(writeTempFile(dir, c.file)));
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->samples().toHex().toStdString(), c.samples.toHex().toStdString());
        EXPECT_EQ(sound->format().sampleFormat(), c.format);
        EXPECT_EQ(sound->format().channelCount(), c.channels);
        EXPECT_TRUE(sound->format().isValid());
    }
}

// A header whose fields disagree or lie outside what any sound file has is damaged: the
// file plays nothing, as a missing one does, rather than holding a wait for a length the
// samples do not have or overflowing a size.
TEST(QtSoundOpen, DamagedFormatFieldsMakeTheFileUnreadable)
{
    const QByteArray second(44100, '\x10');
    struct Case {
        const char *what;
        QByteArray fmt;
        bool readable;
    };
    const Case cases[] = {
        {"22050 Hz mono 16-bit", fmtFields(1, 1, 22050, 44100, 2, 16), true},
        {"byte rate too small", fmtFields(1, 1, 22050, 100, 2, 16), false},
        {"byte rate too large", fmtFields(1, 1, 22050, 88200, 2, 16), false},
        {"block align against the channels", fmtFields(1, 1, 22050, 44100, 4, 16), false},
        {"block align zero", fmtFields(1, 1, 22050, 44100, 0, 16), false},
        {"1 Hz, the lowest rate", fmtFields(1, 1, 1, 1, 1, 8), true},
        {"rate zero", fmtFields(1, 1, 0, 0, 2, 16), false},
        {"384 kHz, 8 channels of 32 bits", fmtFields(1, 8, 384000, 384000 * 32, 32, 32), true},
        {"rate above 384 kHz", fmtFields(1, 1, 384001, 768002, 2, 16), false},
        {"no channels", fmtFields(1, 0, 22050, 0, 0, 16), false},
        {"9 channels", fmtFields(1, 9, 22050, 22050 * 18, 18, 16), false},
        {"the largest fields, byte rate wrapped",
         fmtFields(1, 65535, 0xFFFFFFFFu, 0xFFFFFFFFu * 262140u, quint16(65535u * 4u), 32),
         false},
        {"12-bit samples", fmtFields(1, 1, 22050, 33075, 2, 12), false},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray file = riff(c.fmt + "data" + le32(quint32(second.size())) + second);
        std::unique_ptr<QtSound> sound(QtSound::open(writeTempFile(dir, file)));
        EXPECT_EQ(sound != nullptr, c.readable);
        EXPECT_EQ(QtSound::wavLengthMs(file) >= 0, c.readable);
    }
}

// The length is that of the samples read, whatever the header's sizes say: a data size
// past the file's end, a part frame, or more than the cap lets play.
TEST(QtSoundOpen, TheLengthIsThatOfTheSamplesRead)
{
    const QByteArray fmt = fmtChunk(1, 2, 8000, 16);  // 32000 bytes a second
    struct Case {
        const char *what;
        QByteArray file;
        int ms;
        qsizetype samples;
    };
    const Case cases[] = {
        {"a quarter second", riff(fmt + "data" + le32(8000) + QByteArray(8000, '\1')), 250, 8000},
        {"claims a second, holds a quarter",
         riff(fmt + "data" + le32(32000) + QByteArray(8000, '\1')), 250, 8000},
        {"a part frame after a quarter second",
         riff(fmt + "data" + le32(8003) + QByteArray(8003, '\1')), 250, 8000},
        // A frame is 32 bytes and lasts a second: the data's 63 bytes hold one whole
        // frame, where counting them as they stand would give 1968 ms.
        {"one whole 1 s frame of 8 channels and 32 bits in 63 bytes",
         riff(fmtChunk(1, 8, 1, 32) + "data" + le32(63) + QByteArray(63, '\1')), 1000, 32},
        {"40 s of samples play the cap's 30 s",
         riff(fmt + "data" + le32(40 * 32000) + QByteArray(40 * 32000, '\1')),
         QtSound::kMaxLengthMs, 30 * 32000},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<QtSound> sound(QtSound::open(writeTempFile(dir, c.file)));
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->lengthMs(), c.ms);
        EXPECT_EQ(sound->samples().size(), c.samples);
    }
}

TEST(QtSoundOpen, MissingOrUnreadableFilesGiveNoSound)
{
    QTemporaryDir dir;
    const QString garbage = dir.filePath(QStringLiteral("garbage.wav"));
    QFile f(garbage);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is not a wave file at all");
    f.close();
    EXPECT_EQ(QtSound::open(dir.filePath(QStringLiteral("missing.wav"))), nullptr);
    EXPECT_EQ(QtSound::open(garbage), nullptr);
    EXPECT_EQ(QtSound::open(dir.path()), nullptr);  // a folder

    std::unique_ptr<QtSound> sound(QtSound::open(builtSound("shuffle2.wav")));
    ASSERT_NE(sound, nullptr);
    EXPECT_GE(sound->lengthMs(), 800);
    EXPECT_LE(sound->lengthMs(), 1300);
    EXPECT_FALSE(sound->isPlaying());
}

TEST(QtSoundOpen, InstallMakesTheSharedFactoryOpenQtSounds)
{
    ScopedHook<Sounds::Factory> restore(&Sounds::setFactory, {});
    QtSound::install();
    std::unique_ptr<Sound> sound(Sounds::open(builtSound("bing.wav")));
    ASSERT_NE(sound, nullptr);
    EXPECT_NE(dynamic_cast<QtSound *>(sound.get()), nullptr);
    EXPECT_EQ(Sounds::open(builtSound("nothing-here.wav")), nullptr);
}

// The test environment has no audio server: once the sound thread has found no device,
// the sound ends by its own length plus the margin, and its bound is no longer.
TEST(QtSoundPlay, EndsByItsLengthEvenWithoutAnAudioDevice)
{
    std::unique_ptr<QtSound> sound(QtSound::open(builtSound("cardDeal2.wav")));
    ASSERT_NE(sound, nullptr);
    SoundDevice::lookUp();
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return SoundDevice::presence() != SoundDevice::Presence::Unknown; }, 30000));
    ASSERT_EQ(SoundDevice::presence(), SoundDevice::Presence::Absent);
    EXPECT_EQ(sound->longestPlayMs(), Sound::waitLimitMs(sound->lengthMs()));
    QSignalSpy stopped(sound.get(), &Sound::stopped);
    for (int round = 0; round < 2; ++round) {  // a sound plays again after it ended
        sound->play();
        // Due just after the sound's own end timer, which play() started.
        LateMark late(Sound::waitLimitMs(sound->lengthMs()) + 1);
        bool stoppedInTime = false;
        const QMetaObject::Connection noted = QObject::connect(
            sound.get(), &Sound::stopped, [&] { stoppedInTime = !late.fired; });
        EXPECT_TRUE(sound->isPlaying()) << round;
        EXPECT_TRUE(QTest::qWaitFor([&] { return stopped.count() > round; }, 30000)) << round;
        QObject::disconnect(noted);
        EXPECT_TRUE(stoppedInTime) << "not ended by its own length, round " << round;
        EXPECT_FALSE(sound->isPlaying()) << round;
        EXPECT_EQ(stopped.count(), round + 1) << "stopped once per play";
    }
}

// The program's own shuffle sound through the real player holds the caller
// for about its length, and no longer than its length and the margins.
TEST(ShuffleWait, TheBuiltShuffleSoundHoldsTheCallerForItsLength)
{
    RealSounds realSounds(TestEnv::builtAppDir());

    Sound *shuffle = Res::shuffle2();
    ASSERT_NE(shuffle, nullptr);
    ASSERT_NE(dynamic_cast<QtSound *>(shuffle), nullptr);
    const int length = shuffle->lengthMs();
    ASSERT_GT(length, 500);
    // No device here, as the sound thread has found by now.
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return SoundDevice::presence() != SoundDevice::Presence::Unknown; }, 30000));

    QElapsedTimer clock;
    clock.start();
    // Due after the sound's end timer and the wait's own deadline, which are started a
    // few statements later: the wait must be over before it fires.
    LateMark late(Sound::waitLimitMs(length) + Sound::kEndMarginMs + 1000);
    Globals::gPlaySound(shuffle);
    EXPECT_GE(clock.elapsed(), length - 100);
    EXPECT_FALSE(late.fired) << "the wait held the caller past the sound's length";
    EXPECT_FALSE(shuffle->isPlaying());
}

} // namespace
