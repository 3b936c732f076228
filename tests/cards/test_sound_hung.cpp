// A sound server that hangs past its client's give-up keeps the sound thread waiting for
// ever in a stream's start. The process that lives through it is a probe of its own
// (quorvel_sound_probe), so that no later test, and no repeat, runs beside such a thread.

#include "AudioServer.h"

#include "cards/Sound.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kToneMs = 150;
// Every wait for the probe: generous, left as soon as the line comes.
constexpr int kLineMs = 30000;
// The sound client gives up on a server that does not answer a request in 30 s.
constexpr int kGiveUpMs = 60000;

// The probe, playing a tone on the test's own server.
class Probe
{
public:
    Probe(const QProcessEnvironment &env, const QString &soundFile)
    {
        process_.setProcessEnvironment(env);
        process_.start(QStringLiteral(QUORVEL_SOUND_PROBE), {soundFile});
    }
    ~Probe()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(kLineMs);
        }
    }

    // Its next line on the standard output, or what kept it from coming.
    std::string line(int boundMs = kLineMs)
    {
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(boundMs))
                return "no line; standard error: " + errors();
        }
        return process_.readLine().trimmed().toStdString();
    }

    void tell(const char *order)
    {
        process_.write(QByteArray(order) + '\n');
        process_.waitForBytesWritten(kLineMs);
    }

    // Plays once: the bound play() armed, and how long the sound lasted (-1 when it did
    // not say).
    struct Play {
        int boundMs = -1;
        int lastedMs = -1;
    };
    Play play()
    {
        tell("play");
        Play p;
        const std::string bound = line();
        const std::string stopped = line();
        if (bound.rfind("BOUND ", 0) == 0)
            p.boundMs = std::stoi(bound.substr(6));
        if (stopped.rfind("STOPPED ", 0) == 0)
            p.lastedMs = std::stoi(stopped.substr(8));
        EXPECT_GE(p.boundMs, 0) << bound;
        EXPECT_GE(p.lastedMs, 0) << stopped;
        return p;
    }

    // Waits until its standard error has said `what`.
    bool says(const QByteArray &what, int boundMs)
    {
        const QDeadlineTimer deadline(boundMs);
        while (!errors_.contains(what)) {
            if (deadline.hasExpired() || process_.state() == QProcess::NotRunning)
                return false;
            process_.waitForReadyRead(100);
            errors_ += process_.readAllStandardError();
        }
        return true;
    }

    std::string errors()
    {
        errors_ += process_.readAllStandardError();
        return errors_.toStdString();
    }

    bool endsWithStatus0(int boundMs)
    {
        return process_.waitForFinished(boundMs) && process_.exitStatus() == QProcess::NormalExit
            && process_.exitCode() == 0;
    }

private:
    QProcess process_;
    QByteArray errors_;
};

// Once the server has been stopped past the client's give-up, the sound thread never
// answers again (Qt's sink waits for a stream that can no longer start): a deal must not
// then wait for a device on every sound. After the first play the thread did not take
// up, every sound is timed as without a device, its own length and 250 ms, and ends so.
TEST(SoundThreadLostToAHungServer, LaterSoundsAreTimedAsWithoutADevice)
{
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/quorvel-pulse-XXXXXX"));
    AudioServer server;
    const QString failure = server.start(dir.filePath(QStringLiteral("server")));
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    const QString tone = dir.filePath(QStringLiteral("tone.wav"));
    QFile file(tone);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(toneWav(kToneMs)), toneWav(kToneMs).size());
    file.close();
    const int deviceBoundMs = Sound::waitLimitMs(kToneMs, Sound::kEndMarginMs
                                                            + Sound::kDeviceMarginMs);
    const int silentBoundMs = Sound::waitLimitMs(kToneMs);

    Probe probe(server.clientEnvironment(), tone);
    ASSERT_EQ(probe.line(), "OPEN");
    // Connected: the device ends the sound.
    const Probe::Play connected = probe.play();
    ASSERT_EQ(connected.boundMs, deviceBoundMs);
    ASSERT_LT(connected.lastedMs, deviceBoundMs) << "no device played the sound";

    ASSERT_TRUE(server.freeze(true));
    struct Thaw {
        AudioServer &server;
        ~Thaw() { server.freeze(false); }
    } thaw{server};
    const Probe::Play hung = probe.play();
    EXPECT_EQ(hung.boundMs, deviceBoundMs);
    EXPECT_GE(hung.lastedMs, deviceBoundMs) << "the device ended a sound the server never took";
    // The client gives up on the server; its stream fails, and the thread stays in the
    // stream's start.
    ASSERT_TRUE(probe.says("Timeout", kGiveUpMs))
        << "the sound client never gave up: " << probe.errors();
    server.freeze(false);

    for (int play = 0; play < 5; ++play) {
        SCOPED_TRACE(play);
        const Probe::Play later = probe.play();
        EXPECT_EQ(later.boundMs, silentBoundMs) << "waited for a device that cannot play";
        EXPECT_LT(later.lastedMs, deviceBoundMs) << "held to a device's bound";
    }
    probe.tell("quit");
    EXPECT_TRUE(probe.endsWithStatus0(kLineMs)) << probe.errors();
}

} // namespace
