// The program as a process: the cash is in the player database as soon as a stake is
// taken or a result credited, whatever ends the process afterwards, and the quitting
// signals end it the way Quit does (player stored, exit status 0). Its start: one copy at
// a time, and the copy that runs has its player database whatever the other copy does,
// with main()'s thread as Qt's main thread however the database's worker is scheduled.
//
// The hand is played by quorvel_casino_driver, which starts exactly as the program does
// and works its windows; a fresh process of this test then reads the database.

#include "app/AppRoot.h"
#include "cards/AudioServer.h"
#include "cards/AppPaths.h"
#include "cards/PrefsModule.h"
#include "shell/DBManager.h"
#include "shell/test_db_fixture.h"
#include "support/TestEnv.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <functional>
#include <optional>
#include <string>

namespace {

// The bound on a process's start, its loading and its end: each wait ends as soon as the
// event comes, and a sanitized process starved beside busy loops took over 30 s to load.
// Far inside the test's own timeout, so that a wait that does run out fails in words,
// saying which event never came, long before CTest would kill the test.
constexpr int kEndMs = 60000;

// Sound off, so that no shuffle waits for a sound device (there is none here).
void soundOff()
{
    PrefsModule::initPrefs();
    PrefsModule::prSoundOn = false;
    PrefsModule::writePrefs();
}

// Ann with 100 and a last bet of 5, as an earlier run left her; the file is closed again.
void storeAnn()
{
    DBManager::resetForTest();
    ASSERT_TRUE(DBManager::check4Database());
    ASSERT_TRUE(DBManager::insertName(QStringLiteral("Ann"), QStringLiteral("100")));
    DBManager::updatePlayerData(QStringLiteral("Ann"), 100.0, 5);
    DBManager::resetForTest();
}

// The stored players' names, in their order.
std::string storedNames()
{
    if (!QFileInfo::exists(dbtest::dbPath()))
        return "no database";
    QStringList names;
    dbtest::RawDb db(dbtest::dbPath());
    for (const QStringList &row : db.rows(QStringLiteral("SELECT PlName FROM PlayerData ORDER BY dataID")))
        names << row.value(0);
    return names.join(QStringLiteral(", ")).toStdString();
}

// Sends a signal to a running process, and to nothing else: the id of a process that has
// ended is 0, which would name this test's whole process group.
void signalProcess(const QProcess &process, int sig)
{
    if (process.processId() > 0)
        ::kill(pid_t(process.processId()), sig);
}

// One copy of the program, played by the driver; its standard error is kept apart.
class Copy
{
public:
    explicit Copy(const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
    {
        process_.setProcessEnvironment(env);
        // As a launcher starts it, whatever this test was started with (nohup, a
        // background job).
        process_.setChildProcessModifier([] {
            for (int sig : {SIGTERM, SIGINT, SIGHUP})
                ::signal(sig, SIG_DFL);
        });
    }
    ~Copy()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    Copy(const Copy &) = delete;
    Copy &operator=(const Copy &) = delete;

    void start(const char *step)
    {
        process_.start(QStringLiteral(QUORVEL_CASINO_DRIVER), {QString::fromLatin1(step)});
    }

    // Its output up to the line that ends its start ("REFUSED", "STAKE <cash>", "FAILED
    // <why>"), after any "BOX <text>" lines of message boxes shown on the way.
    std::string reached(int boundMs = kEndMs)
    {
        if (!process_.waitForStarted(kEndMs))
            return "not started";
        std::string seen;
        for (;;) {
            while (!process_.canReadLine()) {
                if (!process_.waitForReadyRead(boundMs))
                    return seen + "no line";
            }
            const QByteArray line = process_.readLine().trimmed();
            seen += line.toStdString();
            if (!line.startsWith("BOX "))
                return seen;
            seen += " / ";
        }
    }

    // True when it ends by itself with status 0.
    bool ends(int boundMs = kEndMs)
    {
        return process_.waitForFinished(boundMs) && process_.exitStatus() == QProcess::NormalExit
            && process_.exitCode() == 0;
    }
    // SIGTERM: true when it ends as Quit ends it.
    bool quits(int boundMs = kEndMs)
    {
        signalProcess(process_, SIGTERM);
        return ends(boundMs);
    }

    const QProcess &process() const { return process_; }

    // Writes one order to its standard input (the driver's "hold" step reads them).
    void tell(const char *order)
    {
        process_.write(QByteArray(order) + '\n');
        process_.waitForBytesWritten(kEndMs);
    }

    // Its standard error so far.
    std::string errors()
    {
        errors_ += process_.readAllStandardError().toStdString();
        return errors_;
    }

private:
    QProcess process_;
    std::string errors_;
};

class ProgramProcess : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        storeAnn();
        soundOff();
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
        process.setProcessChannelMode(channels);
        process.start(QStringLiteral(QUORVEL_CASINO_DRIVER), {QString::fromLatin1(step)});
        if (!process.waitForStarted(kEndMs))
            return "not started";
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(kEndMs))
                return "no line";
        }
        return process.readLine().trimmed();
    }

    void signal(int sig) { signalProcess(process, sig); }

    // Where the driver's standard error goes: this test's own, unless a test reads it.
    QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel;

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
    ASSERT_TRUE(process.waitForFinished(kEndMs));
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
    expectStored(95.0, 5);
}

// The kernel lets go of the single-copy lock of a killed copy: the next start runs.
TEST_F(ProgramProcess, AKilledCopysLockIsTakenOverByTheNextStart)
{
    ASSERT_EQ(playUpTo("stake"), QByteArray("STAKE 95.00"));
    signal(SIGKILL);
    ASSERT_TRUE(process.waitForFinished(kEndMs));
    Copy next;
    next.start("stake");
    EXPECT_EQ(next.reached(), "STAKE 90.00");
    EXPECT_TRUE(next.quits());
}

TEST_F(ProgramProcess, TheResultIsStoredAsSoonAsItIsCredited)
{
    // Four kings at a bet of 5: 125 back on the 95 left after the stake.
    ASSERT_EQ(playUpTo("result"), QByteArray("RESULT 220.00"));
    signal(SIGKILL);
    ASSERT_TRUE(process.waitForFinished(kEndMs));
    expectStored(220.0, 5);
}

TEST_F(ProgramProcess, SigtermQuitsLikeQuitAndStoresTheBet)
{
    ASSERT_EQ(playUpTo("bet"), QByteArray("BET 6.00"));
    signal(SIGTERM);
    ASSERT_TRUE(process.waitForFinished(kEndMs));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(AppPaths::dataDir() + QStringLiteral("/Quorvel_data.rbd-wal")))
        << "the database was not closed at the end";
    expectStored(220.0, 6);
}

TEST_F(ProgramProcess, ASignalWhileTheDatabaseIsLockedStillEndsTheProgram)
{
    channels = QProcess::SeparateChannels;
    ASSERT_EQ(playUpTo("bet"), QByteArray("BET 6.00"));
    // Another connection holds the file, so the store at closing fails; nobody is there to
    // answer a message box during a logout.
    dbtest::RawDb holder(AppPaths::dataDir() + QStringLiteral("/Quorvel_data.rbd"));
    ASSERT_EQ(holder.exec("BEGIN EXCLUSIVE"), SQLITE_OK) << holder.errorMessage().toStdString();
    signal(SIGTERM);
    EXPECT_TRUE(process.waitForFinished(kEndMs)) << "waiting on a message box";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    // What could not be stored is still said, where a logout leaves room to say it.
    const QString said = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_TRUE(said.contains(QStringLiteral("Ann: $220.00, bet $6"))) << said.toStdString();
    holder.exec("ROLLBACK");
    expectStored(220.0, 5);
}

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Starts the program itself with the quitting signals' actions as given (in the child,
// before it runs), and waits until it has loaded: its quitting signals are set up by then.
bool startProgram(QProcess &program, std::function<void()> actions)
{
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.setChildProcessModifier(std::move(actions));
    program.start(QStringLiteral(QUORVEL_TEST_APP_DIR "/bin/quorvel"), {});
    if (!program.waitForStarted(kEndMs))
        return false;
    // The handlers are in place before the program loads and writes its preferences.
    const QString prefs = AppPaths::dataDir() + QStringLiteral("/zq09.prefs");
    QDeadlineTimer loaded(kEndMs);
    while (!QFileInfo::exists(prefs) && !loaded.hasExpired())
        QThread::msleep(20);
    return QFileInfo::exists(prefs);
}

// One line of a process's status file: a signal mask ("SigIgn", "SigCgt").
quint64 signalMask(qint64 pid, const char *name)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(name) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().toULongLong(nullptr, 16);
    return 0;
}

bool inMask(quint64 mask, int sig)
{
    return (mask >> (sig - 1)) & 1;
}

// The program itself, left on its splash window: each quitting signal ends it with
// status 0 instead of killing it.
TEST(ProgramSignals, EachQuittingSignalEndsTheProgramNormally)
{
    for (int sig : kQuitSignals) {
        SCOPED_TRACE(sig);
        const QString home = TestEnv::freshHome();
        QProcess program;
        // Whatever this test was started with (nohup, a background job).
        ASSERT_TRUE(startProgram(program, [] {
            for (int s : kQuitSignals)
                ::signal(s, SIG_DFL);
        })) << "the program did not start";
        signalProcess(program, sig);
        ASSERT_TRUE(program.waitForFinished(kEndMs));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
    }
}

// Started with SIGHUP and SIGINT ignored (under nohup, or as a background job), the
// program keeps them ignored and runs on when they come; SIGTERM still ends it as Quit
// does.
TEST(ProgramSignals, SignalsThatCameIgnoredStayIgnored)
{
    TestEnv::freshHome();
    QProcess program;
    ASSERT_TRUE(startProgram(program, [] {
        ::signal(SIGHUP, SIG_IGN);
        ::signal(SIGINT, SIG_IGN);
        ::signal(SIGTERM, SIG_DFL);
    })) << "the program did not start";
    const qint64 pid = program.processId();
    ASSERT_GT(pid, 0);
    const quint64 ignored = signalMask(pid, "SigIgn");
    const quint64 caught = signalMask(pid, "SigCgt");
    for (int sig : {SIGHUP, SIGINT}) {
        SCOPED_TRACE(sig);
        EXPECT_TRUE(inMask(ignored, sig));
        EXPECT_FALSE(inMask(caught, sig));
    }
    EXPECT_TRUE(inMask(caught, SIGTERM));

    signalProcess(program, SIGHUP);
    signalProcess(program, SIGINT);
    EXPECT_FALSE(program.waitForFinished(300)) << "an ignored signal ended the program";
    signalProcess(program, SIGTERM);
    ASSERT_TRUE(program.waitForFinished(kEndMs));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

// Two copies started at the same moment, as a launcher clicked twice starts them: one is
// refused, and the one that runs has its player database and stores a new player, on a
// first start (with an existing file: true) and on an existing file alike.
class TwoCopiesStarted : public ::testing::TestWithParam<bool>
{
};

TEST_P(TwoCopiesStarted, TheCopyThatRunsAlwaysHasItsDatabase)
{
    const bool existing = GetParam();
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TestEnv::freshHome();
        if (existing) {
            storeAnn();
            soundOff();
        }
        Copy first;
        Copy second;
        first.start("add");
        second.start("add");
        const std::string reachedFirst = first.reached();
        const std::string reachedSecond = second.reached();
        const bool firstRefused = reachedFirst == "REFUSED";
        Copy &runner = firstRefused ? second : first;
        Copy &refused = firstRefused ? first : second;
        ASSERT_TRUE(firstRefused || reachedSecond == "REFUSED")
            << reachedFirst << " | " << reachedSecond;
        EXPECT_EQ(firstRefused ? reachedSecond : reachedFirst, "STAKE 99.00") << runner.errors();
        EXPECT_TRUE(refused.ends());
        EXPECT_TRUE(runner.quits());
        EXPECT_EQ(storedNames(), existing ? "Ann, Probe" : "Probe");
    }
}

// Each half is a test of its own, so that the two run side by side.
INSTANTIATE_TEST_SUITE_P(TwoCopies, TwoCopiesStarted, ::testing::Bool(),
                         [](const auto &test) {
                             return std::string(test.param ? "OnAnExistingFile" : "OnAFirstStart");
                         });

// A data folder as seen from outside: its own mode bits, then each entry's name, mode
// bits and contents, a line each.
std::string folderState(const QString &dir)
{
    const auto modeOf = [](const QString &path) {
        struct stat info {};
        ::stat(QFile::encodeName(path).constData(), &info);
        return QString::number(info.st_mode & 07777, 8);
    };
    QStringList state{modeOf(dir)};
    const QFileInfoList entries = QDir(dir).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QByteArray bytes = dbtest::fileBytes(entry.filePath());
        state << entry.fileName() + u' ' + modeOf(entry.filePath()) + u' '
                + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    }
    return state.join(u'\n').toStdString();
}

// A copy refused because another copy runs changes nothing in the data folder: it makes
// no database, switches no journal mode and takes no mode bits away, even from a folder
// and a file that are open to others. Once the running copy has ended, the next start runs.
// A test per case, as each starts two copies.
class RefusedCopy : public ::testing::TestWithParam<bool>
{
};

TEST_P(RefusedCopy, LeavesTheDataFolderAsItFoundIt)
{
    const bool existing = GetParam();
    TestEnv::freshHome();
    if (existing) {
        storeAnn();
        ASSERT_EQ(::chmod(QFile::encodeName(dbtest::dbPath()).constData(), 0644), 0);
    }
    soundOff();
    ASSERT_EQ(::chmod(QFile::encodeName(AppPaths::dataDir()).constData(), 0755), 0);
    // This process stands for the copy that runs.
    std::optional<AppRoot::SingleCopy> running(std::in_place);
    ASSERT_FALSE(running->refused());
    const std::string before = folderState(AppPaths::dataDir());

    Copy refused;
    refused.start("add");
    EXPECT_EQ(refused.reached(), "REFUSED") << refused.errors();
    EXPECT_TRUE(refused.ends());
    EXPECT_EQ(folderState(AppPaths::dataDir()), before);

    running.reset();
    Copy next;
    next.start("add");
    EXPECT_EQ(next.reached(), "STAKE 99.00") << next.errors();
    EXPECT_TRUE(next.quits());
}

INSTANTIATE_TEST_SUITE_P(TwoCopies, RefusedCopy, ::testing::Bool(), [](const auto &test) {
    return std::string(test.param ? "WithADatabaseOpenToOthers" : "WithNoDatabaseYet");
});

// A copy with a shim preloaded (see thread_shim.cpp and sound_shim.cpp), set by name.
QProcessEnvironment withShim(const char *shim, const QString &name, const QString &value)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"), QString::fromLocal8Bit(shim));
    env.insert(name, value);
    // In the sanitized build the shim is loaded before the sanitizer's runtime.
    const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               (asan.isEmpty() ? asan : asan + u':') + QStringLiteral("verify_asan_link_order=0"));
    return env;
}

// A copy whose first thread creation the shim changes.
QProcessEnvironment withShim(const QString &name, const QString &value)
{
    return withShim(QUORVEL_THREAD_SHIM, name, value);
}

// The database's worker runs ahead of main()'s thread on a first start, where it makes
// the folder and the file: main()'s thread stays Qt's main thread, so the program answers
// its input, plays, and quits through its event loop.
TEST(MainThread, StaysMainsWhenTheDatabaseWorkerRunsAhead)
{
    for (int ms : {2, 5, 10, 20}) {
        SCOPED_TRACE(ms);
        TestEnv::freshHome();
        Copy copy(withShim(QStringLiteral("QUORVEL_SHIM_HOLD_MS"), QString::number(ms)));
        copy.start("add");
        EXPECT_EQ(copy.reached(), "STAKE 99.00");
        EXPECT_TRUE(copy.quits());
        const std::string errors = copy.errors();
        EXPECT_NE(errors.find("thread shim: held"), std::string::npos) << errors;
        EXPECT_EQ(errors.find("not created in the main() thread"), std::string::npos) << errors;
    }
}

// No thread to be had for the worker: the copy opens its database itself and plays.
TEST(MainThread, WithoutAWorkerTheDatabaseOpensAllTheSame)
{
    for (bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "existing file" : "first start");
        TestEnv::freshHome();
        if (existing)
            storeAnn();
        Copy copy(withShim(QStringLiteral("QUORVEL_SHIM_FAIL"), QStringLiteral("1")));
        copy.start("add");
        EXPECT_EQ(copy.reached(), "STAKE 99.00") << copy.errors();
        EXPECT_TRUE(copy.quits());
        EXPECT_NE(copy.errors().find("thread shim: refused"), std::string::npos);
        EXPECT_EQ(storedNames(), existing ? "Ann, Probe" : "Probe");
    }
}

// Sound on, as a user runs the program, and every sound file slow to read, as on a starved
// machine: each quitting signal, given while the sounds of a hand are still being read or
// played, ends the program with status 0 and the player's cash stored. Nothing that reads
// or plays a sound may hold up the program's end.
class SoundAtQuit : public ::testing::TestWithParam<int>
{
};

TEST_P(SoundAtQuit, AQuitWhileSoundsAreSlowToReadEndsTheProgram)
{
    TestEnv::freshHome();
    PrefsModule::initPrefs();
    ASSERT_TRUE(PrefsModule::prSoundOn);
    Copy copy(withShim(QUORVEL_SOUND_SHIM, QStringLiteral("QUORVEL_SHIM_SLOW_SOUND_MS"),
                       QStringLiteral("400")));
    copy.start("add");
    EXPECT_EQ(copy.reached(), "STAKE 99.00") << copy.errors();
    signalProcess(copy.process(), GetParam());
    EXPECT_TRUE(copy.ends()) << "the program did not end: " << copy.errors();
    EXPECT_NE(copy.errors().find("sound shim: each read of a sound takes"), std::string::npos)
        << copy.errors();
    DBManager::resetForTest();
    ASSERT_TRUE(DBManager::check4Database());
    EXPECT_EQ(DBManager::playerNames, QStringList{QStringLiteral("Probe")});
    EXPECT_EQ(DBManager::playerCash.value(0), 99.0);
    DBManager::resetForTest();
}

INSTANTIATE_TEST_SUITE_P(EachQuittingSignal, SoundAtQuit, ::testing::ValuesIn(kQuitSignals),
                         [](const auto &test) { return std::string(::sigabbrev_np(test.param)); });

// A sound server that stops answering (a hung daemon) holds up neither the program's start,
// nor a hand, nor its end: with the server stopped before the program starts (its first
// contact with the server then never gets an answer) or once its window shows, the program
// loads and its window shows, Deal takes the stake, and a quit by Ctrl+Q or by SIGTERM ends
// the program with status 0 and the cash stored, while the server is still stopped.
struct HungCase {
    bool stoppedBeforeTheStart;
    bool byCtrlQ; // else by SIGTERM
    const char *name;
};

void PrintTo(const HungCase &hung, std::ostream *out)
{
    *out << hung.name;
}

// Polls a state every 20 ms until it holds or boundMs have passed; true when it holds.
bool becomes(const std::function<bool()> &state, int boundMs)
{
    const QDeadlineTimer deadline(boundMs);
    while (!state() && !deadline.hasExpired())
        QThread::msleep(20);
    return state();
}

class HungSoundServer : public ::testing::TestWithParam<HungCase>
{
};

TEST_P(HungSoundServer, HoldsUpNeitherTheStartNorADealNorTheEnd)
{
    const HungCase hung = GetParam();
    TestEnv::freshHome();
    PrefsModule::initPrefs();
    ASSERT_TRUE(PrefsModule::prSoundOn);
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/quorvel-pulse-XXXXXX"));
    AudioServer server;
    const QString failure = server.start(dir.filePath(QStringLiteral("server")));
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    struct Thaw {
        AudioServer &server;
        ~Thaw() { server.freeze(false); }
    } thaw{server};
    // The sound client gives up on a stopped server 30 s after it reached it, and a wait
    // on it then ends by itself: what the program does while the server is stopped must
    // come well before that.
    constexpr int kBeforeTheClientGivesUpMs = 20000;

    Copy copy(server.clientEnvironment());
    if (hung.stoppedBeforeTheStart) {
        ASSERT_TRUE(server.freeze(true));
        const int before = server.connections();
        ASSERT_GE(before, 0);
        const QString prefs = AppPaths::dataDir() + QStringLiteral("/zq09.prefs");
        ASSERT_FALSE(QFileInfo::exists(prefs));
        copy.start("hold");
        // Counted from the program's first contact with the server, however long it took
        // to get there: its loading (which writes its preferences) comes right after that
        // contact, so it must come long before the client gives up on it. What follows,
        // up to the window, is the program's own work, which a starved machine stretches.
        ASSERT_TRUE(becomes([&] { return server.connections() > before; }, kEndMs))
            << "the program never reached the sound server";
        EXPECT_TRUE(becomes([&] { return QFileInfo::exists(prefs); }, kBeforeTheClientGivesUpMs))
            << "the program did not load while the sound server was stopped";
    } else {
        copy.start("hold");
    }
    ASSERT_EQ(copy.reached(), "READY 100.00") << copy.errors();
    if (!hung.stoppedBeforeTheStart) {
        ASSERT_TRUE(server.freeze(true));
    }

    copy.tell("deal");
    EXPECT_EQ(copy.reached(kBeforeTheClientGivesUpMs), "STAKE 99.00") << copy.errors();
    if (hung.byCtrlQ) {
        copy.tell("quit");
        EXPECT_TRUE(copy.ends(kBeforeTheClientGivesUpMs))
            << "the program did not end: " << copy.errors();
    } else {
        EXPECT_TRUE(copy.quits(kBeforeTheClientGivesUpMs))
            << "the program did not end: " << copy.errors();
    }

    DBManager::resetForTest();
    ASSERT_TRUE(DBManager::check4Database());
    EXPECT_EQ(DBManager::playerNames, QStringList{QStringLiteral("Probe")});
    EXPECT_EQ(DBManager::playerCash.value(0), 99.0);
    DBManager::resetForTest();
}

// When the server stops, and how the program is then ended.
INSTANTIATE_TEST_SUITE_P(
    WhenItStopsAndHowTheProgramEnds, HungSoundServer,
    ::testing::Values(
        HungCase{false, true, "AfterTheWindowShows_CtrlQ"},
        HungCase{false, false, "AfterTheWindowShows_SIGTERM"},
        HungCase{true, true, "BeforeTheStart_CtrlQ"}),
    [](const auto &test) { return std::string(test.param.name); });

} // namespace
