// The program as a process: the cash is in the player database as soon as a stake is
// taken or a result credited, whatever ends the process afterwards, and the quitting
// signals end it the way Quit does (player stored, exit status 0).
//
// The hand is played by quorvel_casino_driver, which starts exactly as the program does
// and works its windows; a fresh process of this test then reads the database.

#include "cards/AppPaths.h"
#include "cards/PrefsModule.h"
#include "shell/DBManager.h"
#include "shell/test_db_fixture.h"
#include "support/TestEnv.h"

#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace {

class ProgramProcess : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        DBManager::resetForTest();
        ASSERT_TRUE(DBManager::check4Database());
        ASSERT_TRUE(DBManager::insertName(QStringLiteral("Ann"), QStringLiteral("100")));
        DBManager::updatePlayerData(QStringLiteral("Ann"), 100.0, 5);
        DBManager::resetForTest();
        // No sound device here: with sound off no shuffle waits for one.
        PrefsModule::initPrefs();
        PrefsModule::prSoundOn = false;
        PrefsModule::writePrefs();
    }

    void TearDown() override
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
        DBManager::resetForTest();
    }

    // Starts the driver, which plays up to step, and returns the line it prints then.
    QByteArray playUpTo(const char *step)
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(QUORVEL_CASINO_DRIVER), {QString::fromLatin1(step)});
        if (!process.waitForStarted(10000))
            return "not started";
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(30000))
                return "no line";
        }
        return process.readLine().trimmed();
    }

    void signal(int sig) { ::kill(pid_t(process.processId()), sig); }

    // What a new start of the program would find for Ann.
    void expectStored(double cash, qint32 bet)
    {
        DBManager::resetForTest();
        ASSERT_TRUE(DBManager::check4Database());
        ASSERT_EQ(DBManager::playerNames, QStringList{QStringLiteral("Ann")});
        EXPECT_EQ(DBManager::playerCash.value(0), cash);
        EXPECT_EQ(DBManager::playerLastBet.value(0), bet);
    }

    QProcess process;
};

TEST_F(ProgramProcess, TheStakeIsStoredBeforeTheHandIsPlayed)
{
    ASSERT_EQ(playUpTo("stake"), QByteArray("STAKE 95.00"));
    signal(SIGKILL);
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
    expectStored(95.0, 5);
}

TEST_F(ProgramProcess, TheResultIsStoredAsSoonAsItIsCredited)
{
    // Four kings at a bet of 5: 125 back on the 95 left after the stake.
    ASSERT_EQ(playUpTo("result"), QByteArray("RESULT 220.00"));
    signal(SIGKILL);
    ASSERT_TRUE(process.waitForFinished(10000));
    expectStored(220.0, 5);
}

TEST_F(ProgramProcess, SigtermQuitsLikeQuitAndStoresTheBet)
{
    ASSERT_EQ(playUpTo("bet"), QByteArray("BET 6.00"));
    signal(SIGTERM);
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(AppPaths::dataDir() + QStringLiteral("/Quorvel_data.rbd-wal")))
        << "the database was not closed at the end";
    expectStored(220.0, 6);
}

TEST_F(ProgramProcess, ASignalWhileTheDatabaseIsLockedStillEndsTheProgram)
{
    ASSERT_EQ(playUpTo("bet"), QByteArray("BET 6.00"));
    // Another connection holds the file, so the store at closing fails; nobody is there to
    // answer a message box during a logout.
    dbtest::RawDb holder(AppPaths::dataDir() + QStringLiteral("/Quorvel_data.rbd"));
    ASSERT_EQ(holder.exec("BEGIN EXCLUSIVE"), SQLITE_OK) << holder.errorMessage().toStdString();
    signal(SIGTERM);
    EXPECT_TRUE(process.waitForFinished(10000)) << "waiting on a message box";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    holder.exec("ROLLBACK");
}

// The program itself, left on its splash window: each quitting signal ends it with
// status 0 instead of killing it.
TEST(ProgramSignals, EachQuittingSignalEndsTheProgramNormally)
{
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        const QString home = TestEnv::freshHome();
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(QUORVEL_TEST_APP_DIR "/bin/quorvel"), {});
        ASSERT_TRUE(program.waitForStarted(10000));
        // The handlers are in place before the program loads and writes its preferences.
        const QString prefs = AppPaths::dataDir() + QStringLiteral("/zq09.prefs");
        for (int i = 0; i < 500 && !QFileInfo::exists(prefs); ++i)
            QThread::msleep(20);
        ASSERT_TRUE(QFileInfo::exists(prefs)) << "the program did not start";
        ::kill(pid_t(program.processId()), sig);
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
    }
}

} // namespace
