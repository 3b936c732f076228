// Sounds on a real audio device that starts them late: a PulseAudio server of the test's
// own with a null sink, reached through a relay that holds every chunk back, so that a
// stream starts well after play(). What the sink played is read from its monitor.

#include "AudioServer.h"
#include "LateMark.h"
#include "RealSounds.h"

#include "cards/QtSound.h"
#include "cards/ShufThread.h"

#include <QAudioSink>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kToneMs = 1000;
// A tone whose last 30 ms or more are missing was cut off.
constexpr int kHeardWholeMs = kToneMs - 30;
// Each chunk's delay on the way to the server and back: the stream starts some hundred
// milliseconds after play().
constexpr int kRelayDelayMs = 20;
// Silence after a tone that shows that all of it that was played has been recorded.
constexpr int kRestMs = 300;
constexpr int kBoundMs = 30000;

// One server, relay and recording for the whole suite: Qt's audio engine connects once
// per process, at the first sound.
class SoundOnADevice : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir_ = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/quorvel-pulse-XXXXXX"));
        server_ = new AudioServer;
        failure_ = server_->start(dir_->filePath(QStringLiteral("server")));
        if (!failure_.isEmpty())
            return;
        const QString relayPath = dir_->filePath(QStringLiteral("relay"));
        relay_ = new SlowRelay(relayPath, server_->socketPath(), kRelayDelayMs);
        if (!relay_->listening()) {
            failure_ = QStringLiteral("the relay cannot listen at ") + relayPath;
            return;
        }
        // The program under test reaches the server only through the relay.
        qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + relayPath));
        recording_ = new MonitorRecording;
        failure_ = recording_->start(*server_, dir_->filePath(QStringLiteral("monitor.raw")));
    }

    static void TearDownTestSuite()
    {
        delete std::exchange(recording_, nullptr);
        delete std::exchange(relay_, nullptr);
        delete std::exchange(server_, nullptr);
        delete std::exchange(dir_, nullptr);
        qunsetenv("PULSE_SERVER");
    }

    void SetUp() override
    {
        ASSERT_TRUE(failure_.isEmpty()) << failure_.toStdString();
        toneFile_ = dir_->filePath(QStringLiteral("tone.wav"));
        QFile f(toneFile_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(toneWav(kToneMs));
    }

    // Where the recording stands now: what comes after is played from here on.
    static qint64 recordedSamples() { return recording_->samples().size() / 2; }

    // How much of the tone played after sample `from` was heard, once all of it that was
    // played has been recorded.
    static qint64 heardMs(qint64 from)
    {
        if (!recording_->waitForSoundAndRest(from, kRestMs))
            return 0;
        return recording_->loudSpan(from).ms();
    }

    static QTemporaryDir *dir_;
    static AudioServer *server_;
    static SlowRelay *relay_;
    static MonitorRecording *recording_;
    static QString failure_;
    QString toneFile_;
};

QTemporaryDir *SoundOnADevice::dir_ = nullptr;
AudioServer *SoundOnADevice::server_ = nullptr;
SlowRelay *SoundOnADevice::relay_ = nullptr;
MonitorRecording *SoundOnADevice::recording_ = nullptr;
QString SoundOnADevice::failure_;

// Played twice: each time the tone is heard to its last sample, however late the device
// starts it, and once it has ended nothing of it stays awake.
TEST_F(SoundOnADevice, ALateStartedSoundIsHeardToItsLastSampleAndThenRests)
{
    std::unique_ptr<QtSound> sound(QtSound::open(toneFile_));
    ASSERT_NE(sound, nullptr);
    ASSERT_EQ(sound->lengthMs(), kToneMs);
    QSignalSpy stopped(sound.get(), &Sound::stopped);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const qint64 from = recordedSamples();
        sound->play();
        ASSERT_NE(sound->findChild<QAudioSink *>(), nullptr)
            << "no audio device: the sound did not reach the server";
        EXPECT_GT(sound->longestPlayMs(), Sound::waitLimitMs(kToneMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return stopped.count() > round; }, kBoundMs));
        EXPECT_FALSE(sound->isPlaying());

        EXPECT_GE(heardMs(from), kHeardWholeMs);
        EXPECT_EQ(stopped.count(), round + 1) << "stopped once per play";
        // Ended, the sound keeps nothing awake: its stream is closed on the server (an
        // open one is polled for its timing) and none of its timers runs on.
        EXPECT_TRUE(QTest::qWaitFor([] { return server_->playingStreams() == 0; }, kBoundMs))
            << server_->playingStreams() << " streams left open";
        for (const QTimer *timer : sound->findChildren<QTimer *>())
            EXPECT_FALSE(timer->isActive()) << timer->interval();
    }
}

// A device that never plays what it was given (its sink suspended) holds the sound no
// longer than its bound, and then its stream is closed.
TEST_F(SoundOnADevice, ASoundTheDeviceNeverPlaysEndsAtItsBound)
{
    ASSERT_TRUE(server_->suspendSink(true));
    struct Resume {
        ~Resume() { server_->suspendSink(false); }
    } resume;
    std::unique_ptr<QtSound> sound(QtSound::open(toneFile_));
    ASSERT_NE(sound, nullptr);
    QSignalSpy stopped(sound.get(), &Sound::stopped);
    sound->play();
    ASSERT_NE(sound->findChild<QAudioSink *>(), nullptr);
    // Due just after the bound that play() armed.
    LateMark late(sound->longestPlayMs() + 1);
    bool stoppedInTime = false;
    QObject::connect(sound.get(), &Sound::stopped, [&] { stoppedInTime = !late.fired; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return stopped.count() > 0; }, kBoundMs));
    EXPECT_TRUE(stoppedInTime) << "held past its bound";
    EXPECT_TRUE(QTest::qWaitFor([] { return server_->playingStreams() == 0; }, kBoundMs))
        << server_->playingStreams() << " streams left open";
}

// The shuffle holds its table until its sound has been heard. When the wait ends, the
// relay cuts the program off the server, which then drops whatever it has not played:
// the recording holds the whole tone only if the wait outlasted it. Qt's audio engine is
// not relied on to connect again after the cut, so this is the suite's last test.
TEST_F(SoundOnADevice, TheShuffleWaitEndsOnlyOnceItsSoundHasBeenHeard)
{
    const QString appDir = dir_->filePath(QStringLiteral("app"));
    QDir().mkpath(appDir + QStringLiteral("/Resources"));
    ASSERT_TRUE(QFile::copy(toneFile_, appDir + QStringLiteral("/Resources/shuffle2.wav")));
    RealSounds realSounds(appDir);

    ShufThread shuffler;
    QObject::connect(&shuffler, &ShufThread::finished, [] { relay_->cut(); });
    const qint64 from = recordedSamples();
    shuffler.start();
    ASSERT_TRUE(shuffler.isRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shuffler.isRunning(); }, kBoundMs));
    EXPECT_GE(heardMs(from), kHeardWholeMs) << "the wait ended before its sound was heard";
}

} // namespace
