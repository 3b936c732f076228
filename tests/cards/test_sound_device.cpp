// Sounds on a real audio device: a PulseAudio server of the test's own with a null sink,
// reached through a relay that can hold every chunk back, so that a stream starts well
// after play(), and a server that can be stopped. What the sink played is read from its
// monitor.

#include "AudioServer.h"
#include "LateMark.h"
#include "RealSounds.h"

#include "cards/QtSound.h"
#include "cards/ShufThread.h"
#include "cards/SoundDevice.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace {

constexpr int kToneMs = 1000;
// About as long as the program's card sound.
constexpr int kShortToneMs = 150;
// Each chunk's delay on the way to the server and back through the slow link: a stream
// starts some hundred milliseconds after play().
constexpr int kRelayDelayMs = 20;
// Silence after a tone that shows that all of it that was played has been recorded.
constexpr int kRestMs = 300;
constexpr int kBoundMs = 30000;

// One server, relay and recording for the whole program (see DeviceEnvironment): Qt's
// audio engine connects once per process, at the first sound, and stays on that server,
// so the program under test always reaches it through the relay, which forwards at once
// or holds every chunk back as a test says.
class SoundOnADevice : public ::testing::Test
{
public:
    static void startDevice()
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
        qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + relayPath));
        recording_ = new MonitorRecording;
        failure_ = recording_->start(*server_, dir_->filePath(QStringLiteral("monitor.raw")));
    }

    static void endDevice()
    {
        if (server_)
            server_->freeze(false);
        delete std::exchange(recording_, nullptr);
        delete std::exchange(relay_, nullptr);
        delete std::exchange(server_, nullptr);
        delete std::exchange(dir_, nullptr);
        qunsetenv("PULSE_SERVER");
    }

protected:
    void SetUp() override
    {
        ASSERT_TRUE(failure_.isEmpty()) << failure_.toStdString();
        relay_->setDelay(kRelayDelayMs);
    }

    // A sound of a rising tone of ms.
    std::unique_ptr<QtSound> openTone(int ms)
    {
        const QString file = dir_->filePath(QStringLiteral("tone%1.wav").arg(ms));
        QFile f(file);
        if (!f.exists() && (!f.open(QIODevice::WriteOnly) || f.write(toneWav(ms)) < 0))
            return nullptr;
        f.close();
        return std::unique_ptr<QtSound>(QtSound::open(file));
    }

    // Where the recording stands now: what comes after is played from here on.
    static qint64 recordedSamples() { return recording_->samples().size() / 2; }

    // What was heard of a tone of toneMs played after sample `from`, once all of it that
    // was played has been recorded.
    static MonitorRecording::Heard heard(qint64 from, int toneMs)
    {
        if (!recording_->waitForSoundAndRest(from, kRestMs))
            return {};
        return recording_->heardTone(from, toneMs);
    }

    // Leaves the sink playing however the test ends.
    struct SinkResumedAtTheEnd {
        ~SinkResumedAtTheEnd() { server_->suspendSink(false); }
    };

    static std::string describe(const MonitorRecording::Heard &h)
    {
        return "heard from " + std::to_string(h.firstMs) + " to " + std::to_string(h.lastMs)
            + " ms, longest gap " + std::to_string(h.longestGapMs) + " ms";
    }

    // Waits until the program holds no stream on the server.
    static void expectNoStreamLeft()
    {
        EXPECT_TRUE(QTest::qWaitFor([] { return server_->playingStreams() == 0; }, kBoundMs))
            << server_->playingStreams() << " streams left open";
    }

    // Whether the sound's player on the sound thread still holds a stream or a timer.
    static bool playerBusy(QtSound &sound)
    {
        bool busy = true;
        DevicePlayer *player = sound.devicePlayer();
        QMetaObject::invokeMethod(
            player, [&] { busy = player->busy(); }, Qt::BlockingQueuedConnection);
        return busy;
    }

    // Plays the sound `plays` times, each once the last has stopped: each must be heard
    // whole and be ended by the device (not by its bound), and the last leave nothing
    // running.
    void playAgainAndAgain(QtSound &sound, int plays)
    {
        QSignalSpy stopped(&sound, &Sound::stopped);
        for (int play = 0; play < plays; ++play) {
            SCOPED_TRACE(play);
            const qint64 from = recordedSamples();
            sound.play();
            // Due just after the bound that play() armed.
            LateMark late(sound.longestPlayMs() + 1);
            bool endedByTheDevice = false;
            const QMetaObject::Connection noted = QObject::connect(
                &sound, &Sound::stopped, [&] { endedByTheDevice = !late.fired; });
            ASSERT_TRUE(QTest::qWaitFor([&] { return stopped.count() > play; }, kBoundMs));
            QObject::disconnect(noted);
            EXPECT_TRUE(endedByTheDevice) << "held to its bound";
            EXPECT_FALSE(sound.isPlaying());

            const MonitorRecording::Heard h = heard(from, sound.lengthMs());
            EXPECT_TRUE(h.whole(sound.lengthMs())) << describe(h);
            EXPECT_EQ(stopped.count(), play + 1) << "stopped once per play";
        }
        // Ended, the sound keeps nothing awake: its stream is closed on the server (an
        // open one is polled for its timing) and none of its timers runs on.
        expectNoStreamLeft();
        EXPECT_FALSE(playerBusy(sound));
        for (const QTimer *timer : sound.findChildren<QTimer *>())
            EXPECT_FALSE(timer->isActive()) << timer->interval();
    }

    static QTemporaryDir *dir_;
    static AudioServer *server_;
    static SlowRelay *relay_;
    static MonitorRecording *recording_;
    static QString failure_;
};

QTemporaryDir *SoundOnADevice::dir_ = nullptr;
AudioServer *SoundOnADevice::server_ = nullptr;
SlowRelay *SoundOnADevice::relay_ = nullptr;
MonitorRecording *SoundOnADevice::recording_ = nullptr;
QString SoundOnADevice::failure_;

// Set up once for the program, not per suite: a second server would never be reached.
class DeviceEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { SoundOnADevice::startDevice(); }
    void TearDown() override { SoundOnADevice::endDevice(); }
};
[[maybe_unused]] ::testing::Environment *const g_device =
    ::testing::AddGlobalTestEnvironment(new DeviceEnvironment);

// Played again and again, a sound is heard whole every time: each play has a stream of
// its own that holds all of it, whose buffer never shrinks from one play to the next.
// The long tone through a plain link and through a slow one, where a small buffer plays
// in bursts; the short one as the card sound is played, many times a hand.
struct Plays {
    const char *what;
    int toneMs;
    int delayMs;
    int plays;
};
void PrintTo(const Plays &plays, std::ostream *out)
{
    *out << plays.what;
}
class SoundPlayedAgain : public SoundOnADevice, public ::testing::WithParamInterface<Plays>
{
};

TEST_P(SoundPlayedAgain, IsHeardWholeEveryTimeAndEndedByTheDevice)
{
    relay_->setDelay(GetParam().delayMs);
    std::unique_ptr<QtSound> sound = openTone(GetParam().toneMs);
    ASSERT_NE(sound, nullptr);
    ASSERT_EQ(sound->lengthMs(), GetParam().toneMs);
    playAgainAndAgain(*sound, GetParam().plays);
    EXPECT_EQ(SoundDevice::presence(), SoundDevice::Presence::Present);
}

const Plays kPlays[] = {
    {"LongPlainLink", kToneMs, 0, 10},
    {"LongSlowLink", kToneMs, kRelayDelayMs, 10},
    {"ShortPlainLink", kShortToneMs, 0, 12},
    {"ShortSlowLink", kShortToneMs, kRelayDelayMs, 12},
};
INSTANTIATE_TEST_SUITE_P(Sounds, SoundPlayedAgain, ::testing::ValuesIn(kPlays),
                         [](const ::testing::TestParamInfo<Plays> &param) {
                             return std::string(param.param.what);
                         });

// A sink that plays nothing of what it is given (suspended) never holds the sound past
// its bound, and its stream is closed afterwards. (The device still ends it: the played
// time it reports goes on with the clock, suspended or not.)
TEST_F(SoundOnADevice, ASoundOnASuspendedSinkStopsByItsBoundAndLeavesNoStream)
{
    ASSERT_TRUE(server_->suspendSink(true));
    const SinkResumedAtTheEnd resume;
    std::unique_ptr<QtSound> sound = openTone(kToneMs);
    ASSERT_NE(sound, nullptr);
    QSignalSpy stopped(sound.get(), &Sound::stopped);
    sound->play();
    // Due just after the bound that play() armed.
    LateMark late(sound->longestPlayMs() + 1);
    bool stoppedInTime = false;
    QObject::connect(sound.get(), &Sound::stopped, [&] { stoppedInTime = !late.fired; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return stopped.count() > 0; }, kBoundMs));
    EXPECT_TRUE(stoppedInTime) << "held past its bound";
    expectNoStreamLeft();
}

// A sound whose stream the server has not started by the sound's bound (every chunk to
// and from it held back by the link) ends at that bound, silent. The sound thread, still
// waiting in the stream's start, has not answered: the sound's next bound is that of a
// sound without a device, until the thread answers again; then the device decides again.
TEST_F(SoundOnADevice, ASoundWhoseStreamNeverStartsEndsAtItsBound)
{
    relay_->setDelay(0);
    std::unique_ptr<QtSound> sound = openTone(kShortToneMs);
    ASSERT_NE(sound, nullptr);
    // Connected and known to have a device before the link slows down.
    playAgainAndAgain(*sound, 1);
    const int deviceBoundMs = sound->longestPlayMs();
    ASSERT_EQ(deviceBoundMs, Sound::waitLimitMs(kShortToneMs, Sound::kEndMarginMs
                                                               + Sound::kDeviceMarginMs));

    // The stream's start reaches the server this long after play(): far past the bound,
    // and well inside the 30 s after which the sound client gives up on its server.
    constexpr int kHeldMs = 6000;
    relay_->setDelay(kHeldMs);
    QSignalSpy stopped(sound.get(), &Sound::stopped);
    QElapsedTimer sincePlay;
    sincePlay.start();
    sound->play();
    const bool stoppedBeforeTheStreamCouldStart =
        QTest::qWaitFor([&] { return stopped.count() > 0; }, kHeldMs);
    const qint64 stoppedAfterMs = sincePlay.elapsed();
    // What comes from now on is not held, but still follows what was.
    relay_->setDelay(0);
    ASSERT_TRUE(stoppedBeforeTheStreamCouldStart) << "held past its bound";
    EXPECT_GE(stoppedAfterMs, deviceBoundMs) << "ended before its bound";
    EXPECT_EQ(sound->longestPlayMs(), Sound::waitLimitMs(kShortToneMs))
        << "a thread that has not answered is waited for as if it could play";

    // Returns once the sound thread has taken up the play and its stop.
    EXPECT_FALSE(playerBusy(*sound));
    EXPECT_EQ(sound->longestPlayMs(), deviceBoundMs);
    playAgainAndAgain(*sound, 2);
}

// Plays posted while the sound thread waits (in a server slow to answer) would all run,
// late, once it goes on: only the newest is played, and one whose bound came while the
// thread waited is not played at all.
TEST_F(SoundOnADevice, PlaysPostedWhileTheSoundThreadWaitsAreDroppedButTheNewest)
{
    relay_->setDelay(0);
    std::unique_ptr<QtSound> sound = openTone(kShortToneMs);
    ASSERT_NE(sound, nullptr);
    playAgainAndAgain(*sound, 1);
    DevicePlayer *player = sound->devicePlayer();
    const auto starts = [player] {
        int n = 0;
        QMetaObject::invokeMethod(
            player, [&] { n = player->starts(); }, Qt::BlockingQueuedConnection);
        return n;
    };

    // Holds the sound thread as a stream's start in a server that does not answer would.
    struct Hold {
        explicit Hold(QObject *onThread)
        {
            QMetaObject::invokeMethod(
                onThread, [gate = gate] { gate->acquire(); }, Qt::QueuedConnection);
        }
        void release()
        {
            if (!std::exchange(released, true))
                gate->release();
        }
        ~Hold() { release(); }
        std::shared_ptr<QSemaphore> gate = std::make_shared<QSemaphore>();
        bool released = false;
    };

    QSignalSpy stopped(sound.get(), &Sound::stopped);
    {
        SCOPED_TRACE("played three times while the thread waits");
        const int before = starts();
        const qint64 from = recordedSamples();
        Hold hold(player);
        sound->play();
        sound->play();
        sound->play();
        hold.release();
        ASSERT_TRUE(QTest::qWaitFor([&] { return stopped.count() > 0; }, kBoundMs));
        EXPECT_EQ(starts(), before + 1) << "stale plays were started";
        const MonitorRecording::Heard h = heard(from, sound->lengthMs());
        EXPECT_TRUE(h.whole(sound->lengthMs())) << describe(h);
    }
    {
        SCOPED_TRACE("ended by its bound while the thread waits");
        const int before = starts();
        Hold hold(player);
        sound->play();
        ASSERT_TRUE(QTest::qWaitFor([&] { return stopped.count() > 1; }, kBoundMs));
        hold.release();
        EXPECT_EQ(starts(), before) << "a play that had ended was started late";
    }
    expectNoStreamLeft();
}

// A server that falls behind the device's own account still plays each sound to its
// end. That account goes on with the clock from the stream's last timing report: with
// the sink suspended it reports the sound played while none of it was. The sink goes on
// once the report has come, and the stream must still be open for all of it.
TEST_F(SoundOnADevice, AServerThatFallsBehindStillPlaysTheSoundToItsEnd)
{
    relay_->setDelay(0);
    std::unique_ptr<QtSound> sound = openTone(kShortToneMs);
    ASSERT_NE(sound, nullptr);
    // Connected and known to have a device before the server falls behind.
    playAgainAndAgain(*sound, 1);
    const SinkResumedAtTheEnd resume;

    QSignalSpy stopped(sound.get(), &Sound::stopped);
    for (int play = 0; play < 3; ++play) {
        SCOPED_TRACE(play);
        const qint64 from = recordedSamples();
        ASSERT_TRUE(server_->suspendSink(true));
        sound->play();
        ASSERT_TRUE(QTest::qWaitFor([&] { return stopped.count() > play; }, kBoundMs));
        ASSERT_TRUE(server_->suspendSink(false));
        const MonitorRecording::Heard h = heard(from, sound->lengthMs());
        ASSERT_TRUE(h.whole(sound->lengthMs())) << describe(h);
    }
    expectNoStreamLeft();
}

// A server that stops answering (a hung daemon) never holds the GUI thread: play()
// returns while the server is stopped, events go on being handled, and the sound ends
// by its bound, silent. Once the server answers again, sounds are heard again.
TEST_F(SoundOnADevice, AServerThatStopsAnsweringNeverHoldsTheWindow)
{
    relay_->setDelay(0);
    std::unique_ptr<QtSound> sound = openTone(kToneMs);
    ASSERT_NE(sound, nullptr);
    // Connected and known to have a device before the server stops.
    playAgainAndAgain(*sound, 1);

    ASSERT_TRUE(server_->freeze(true));
    // Only this lets a play that waits on the server go on, and it marks the test failed.
    // It comes well after the sound's bound, and well before the sound client gives up
    // on the server (30 s), after which Qt's sink would wait for it for ever.
    constexpr int kRescueMs = 15000;
    std::atomic<bool> rescued{false};
    std::mutex mutex;
    std::condition_variable resumed;
    bool resumedByTheTest = false;
    std::thread rescuer([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!resumed.wait_for(lock, std::chrono::milliseconds(kRescueMs),
                              [&] { return resumedByTheTest; })) {
            rescued = true;
            server_->freeze(false);
        }
    });
    const auto resume = [&] {
        {
            std::lock_guard<std::mutex> lock(mutex);
            resumedByTheTest = true;
        }
        resumed.notify_all();
        rescuer.join();
        server_->freeze(false);
    };

    QSignalSpy stopped(sound.get(), &Sound::stopped);
    // A timer that keeps firing while the sound plays: the event loop is never held.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (sound->isPlaying())
            ++ticks;
    });
    ticker.start(10);
    sound->play();
    const bool playReturnedWhileStopped = !rescued;
    LateMark late(sound->longestPlayMs() + 1);
    bool stoppedByItsBound = false;
    QObject::connect(sound.get(), &Sound::stopped, [&] { stoppedByItsBound = !late.fired; });
    const bool stoppedInTime = QTest::qWaitFor([&] { return stopped.count() > 0; }, kBoundMs);
    const bool neverRescued = !rescued;
    resume();
    EXPECT_TRUE(playReturnedWhileStopped && neverRescued)
        << "play() waited until the server answered again";
    ASSERT_TRUE(stoppedInTime);
    EXPECT_TRUE(stoppedByItsBound) << "held past its bound";
    EXPECT_GE(ticks, 10) << "the event loop was held while the sound played";

    // The play the server never took is dropped, and the next ones are heard.
    playAgainAndAgain(*sound, 2);
}

// The shuffle holds its table until its sound has been heard. When the wait ends, the
// relay cuts the program off the server, which then drops whatever it has not played:
// the recording holds the whole tone only if the wait outlasted it. Qt's engine connects
// again once, 3 s after the cut; the test waits for that, so that tests after it play.
TEST_F(SoundOnADevice, TheShuffleWaitEndsOnlyOnceItsSoundHasBeenHeard)
{
    const QString appDir = dir_->filePath(QStringLiteral("app"));
    QDir().mkpath(appDir + QStringLiteral("/Resources"));
    QFile shuffleFile(appDir + QStringLiteral("/Resources/shuffle2.wav"));
    ASSERT_TRUE(shuffleFile.open(QIODevice::WriteOnly));
    ASSERT_EQ(shuffleFile.write(toneWav(kToneMs)), toneWav(kToneMs).size());
    shuffleFile.close();
    RealSounds realSounds(appDir);

    ShufThread shuffler;
    QObject::connect(&shuffler, &ShufThread::finished, [] { relay_->cut(); });
    const qint64 from = recordedSamples();
    shuffler.start();
    ASSERT_TRUE(shuffler.isRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shuffler.isRunning(); }, kBoundMs));
    const MonitorRecording::Heard h = heard(from, kToneMs);
    EXPECT_TRUE(h.whole(kToneMs)) << "the wait ended before its sound was heard: "
                                  << describe(h);

    // Qt's engine connects again 3 s after it lost its server; the tests that follow
    // (a repeat of the program's tests) need it connected.
    std::unique_ptr<QtSound> probe = openTone(kShortToneMs);
    ASSERT_NE(probe, nullptr);
    constexpr int kHeardWithinMs = 2000;
    QSignalSpy stopped(probe.get(), &Sound::stopped);
    bool heardAgain = false;
    QDeadlineTimer reconnect(kBoundMs);
    while (!heardAgain && !reconnect.hasExpired()) {
        const qint64 again = recordedSamples();
        const int plays = stopped.count();
        probe->play();
        ASSERT_TRUE(QTest::qWaitFor([&] { return stopped.count() > plays; }, kBoundMs));
        // A play before the engine is back ends at once, and nothing is heard of it.
        heardAgain = recording_->waitForSoundAndRest(again, kRestMs, kHeardWithinMs);
    }
    EXPECT_TRUE(heardAgain) << "the engine never connected again after the cut";
}

} // namespace
