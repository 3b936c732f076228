// The player database when things go wrong: files the key cannot read, damaged
// files, folders that cannot be written, locks that make a commit fail and a
// full disk. Nothing committed may be lost, no failure may pass for a success,
// and a file that cannot be read must be left exactly as it was.

#include "test_db_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <optional>
#include <ostream>
#include <thread>

using namespace dbtest;

namespace {

QString creationMessage()
{
    return QStringLiteral("Database Error\nThere was an error when creating the database at <")
        + QFileInfo(dbPath()).absoluteFilePath() + QStringLiteral(">");
}

// Root passes every permission check. While this lives, the calling thread (the
// one that touches the files) honours file modes as any other user does.
class HonourFileModes
{
public:
    HonourFileModes()
    {
        if (syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        changed_ = syscall(SYS_capset, &header_, reduced) == 0;
    }
    ~HonourFileModes()
    {
        if (changed_)
            syscall(SYS_capset, &header_, saved_);
    }
    HonourFileModes(const HonourFileModes &) = delete;
    HonourFileModes &operator=(const HonourFileModes &) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool changed_ = false;
};

// A folder made read-only (r-x) for the guard's lifetime.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path) : path_(path)
    {
        QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    ~ReadOnlyFolder()
    {
        QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    // Whether a file can be made in it after all (a file system that ignores modes).
    bool stillWritable() const
    {
        QFile probe(path_ + QStringLiteral("/probe"));
        if (!probe.open(QIODevice::WriteOnly))
            return false;
        probe.remove();
        return true;
    }

private:
    QString path_;
};

class DbFailure : public DbTest
{
protected:
    // A database with Ann (1000, 1) and Bea (200, 1), connected.
    void storeAnnAndBea()
    {
        ASSERT_TRUE(DBManager::check4Database());
        ASSERT_TRUE(DBManager::insertName(QStringLiteral("Ann"), QStringLiteral("1000")));
        ASSERT_TRUE(DBManager::insertName(QStringLiteral("Bea"), QStringLiteral("200")));
        ASSERT_TRUE(messages.isEmpty());
    }

    void expectAnnAndBeaUnchanged(const char *when)
    {
        EXPECT_EQ(playerNames, (QStringList{QStringLiteral("Ann"), QStringLiteral("Bea")})) << when;
        EXPECT_EQ(playerCash, (QVector<double>{1000.0, 200.0})) << when;
        EXPECT_EQ(playerLastBet, (QVector<qint32>{1, 1})) << when;
    }

    // One engine error box for each failed attempt, none of them code 19.
    void expectEngineBoxes(int count, const char *when)
    {
        ASSERT_EQ(messages.size(), count) << when << ": " << messages.join(QStringLiteral(" | ")).toStdString();
        for (const QString &text : messages) {
            EXPECT_TRUE(text.startsWith(QStringLiteral("Database Error: "))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("\n\n"))) << text.toStdString();
        }
    }
};

// Files that are there but cannot be read with the key.
TEST_F(DbFailure, UnreadableFileGivesTheEngineErrorAndIsLeftUntouched)
{
    const struct {
        const char *what;
        void (*make)(const QString &path);
    } cases[] = {
        {"another key",
         [](const QString &path) {
             RawDb other(path, "OtherKeyAbc");
             other.exec(createStatement());
             other.exec("INSERT INTO PlayerData (PlName, PlCash, PlBet) VALUES ('Ann', '1000', '1')");
         }},
        {"no key (a plain file)",
         [](const QString &path) {
             RawDb plain(path, nullptr);
             plain.exec(createStatement());
         }},
        {"random bytes",
         [](const QString &path) {
             QByteArray noise(8192, '\0');
             QRandomGenerator generator(20261214);
             for (char &byte : noise)
                 byte = char(generator.bounded(256));
             writeFile(path, noise);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        DBManager::resetForTest();
        messages.clear();
        TestEnv::freshHome();
        ASSERT_TRUE(AppPaths::ensureDataDir());
        c.make(dbPath());
        const QByteArray before = fileBytes(dbPath());
        ASSERT_FALSE(before.isEmpty());

        EXPECT_FALSE(DBManager::check4Database());
        EXPECT_EQ(messages, QStringList{QStringLiteral(
                                "Database Error: 26\n\nfile is encrypted or is not a database")});
        EXPECT_TRUE(playerNames.isEmpty());
        EXPECT_TRUE(playerCash.isEmpty());
        EXPECT_TRUE(playerLastBet.isEmpty());

        // Not connected: changes are refused, with a box, and nothing is written.
        messages.clear();
        EXPECT_FALSE(DBManager::insertName(QStringLiteral("Bea"), QStringLiteral("5")));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.front().startsWith(QStringLiteral("Database Error: 26\n\n")));
        messages.clear();
        DBManager::updatePlayerData(QStringLiteral("Ann"), 5.0, 5);
        EXPECT_EQ(messages, QStringList{kMissingRow});
        EXPECT_TRUE(playerNames.isEmpty());

        EXPECT_EQ(fileBytes(dbPath()), before);
        EXPECT_FALSE(QFileInfo::exists(dbPath() + QStringLiteral("-journal")));
        EXPECT_EQ(QDir(AppPaths::dataDir()).entryList(QDir::Files), QStringList{QStringLiteral("Quorvel_data.rbd")});
    }
}

// A box must never carry the key, whatever fails.
TEST_F(DbFailure, ErrorTextsNeverHoldTheKey)
{
    ASSERT_TRUE(AppPaths::ensureDataDir());
    {
        RawDb other(dbPath(), "OtherKeyAbc");
        other.exec(createStatement());
    }
    EXPECT_FALSE(DBManager::check4Database());
    DBManager::insertName(QStringLiteral("Ann"), QStringLiteral("1"));
    ASSERT_FALSE(messages.isEmpty());
    for (const QString &text : messages)
        EXPECT_FALSE(text.contains(QString::fromLatin1(testKey()), Qt::CaseInsensitive));
}

// A damaged page in the middle of the players: the start fails as a whole
// (no half list), and the file is not rewritten.
TEST_F(DbFailure, DamagedPlayerPageFailsTheStartWithoutAPartialList)
{
    ASSERT_TRUE(DBManager::check4Database());
    for (int i = 0; i < 120; ++i)
        ASSERT_TRUE(DBManager::insertName(QStringLiteral("Player %1 ").arg(i) + QString(80, QLatin1Char('x')),
                                          QStringLiteral("10")));
    DBManager::resetForTest();

    QByteArray bytes = fileBytes(dbPath());
    ASSERT_GT(bytes.size(), 8 * 1024);
    for (int i = bytes.size() - 600; i < bytes.size() - 400; ++i)
        bytes[i] = char(bytes[i] ^ 0x5a);
    writeFile(dbPath(), bytes);

    EXPECT_FALSE(DBManager::check4Database());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().startsWith(QStringLiteral("Database Error: "))) << messages.front().toStdString();
    EXPECT_TRUE(playerNames.isEmpty());
    EXPECT_TRUE(playerCash.isEmpty());
    EXPECT_TRUE(playerLastBet.isEmpty());
    EXPECT_EQ(fileBytes(dbPath()), bytes);
}

// A table the start-up select cannot read is a failure, not an empty list.
TEST_F(DbFailure, StartUpSelectThatFailsIsADatabaseFailure)
{
    ASSERT_TRUE(AppPaths::ensureDataDir());
    {
        RawDb raw(dbPath());
        ASSERT_EQ(raw.exec("CREATE TABLE PlayerData ( dataID INTEGER PRIMARY KEY, PlName VarChar );"
                           "INSERT INTO PlayerData (PlName) VALUES ('Ann')"),
                  SQLITE_OK);
    }
    const QByteArray before = fileBytes(dbPath());

    EXPECT_FALSE(DBManager::check4Database());
    EXPECT_EQ(messages, QStringList{QStringLiteral("Database Error: 1\n\nno such column: PlCash")});
    EXPECT_TRUE(playerNames.isEmpty());
    EXPECT_EQ(fileBytes(dbPath()), before);
}

// First run with a folder that cannot be written: the engine's box, then the
// creation message, and False; no file appears.
TEST_F(DbFailure, ReadOnlyFolderOnFirstRunShowsBothMessages)
{
    const struct {
        const char *what;
        QString (*lockedFolder)();
    } cases[] = {
        {"the data folder is read-only",
         [] {
             AppPaths::ensureDataDir();
             return AppPaths::dataDir();
         }},
        {"the data folder cannot be made",
         [] { return QFileInfo(AppPaths::dataDir()).absolutePath(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        DBManager::resetForTest();
        messages.clear();
        TestEnv::freshHome();
        ReadOnlyFolder readOnly(c.lockedFolder());
        HonourFileModes honour;
        if (readOnly.stillWritable())
            GTEST_SKIP() << "file modes are not enforced here";

        EXPECT_FALSE(DBManager::check4Database());
        EXPECT_EQ(messages, (QStringList{QStringLiteral("Database Error: 14\n\nunable to open database file"),
                                         creationMessage()}));
        EXPECT_FALSE(QFileInfo::exists(dbPath()));
        EXPECT_TRUE(playerNames.isEmpty());
    }
}

// An existing database in a folder that has become read-only: the players are
// read, but a change cannot be journalled, so it fails and the list keeps its
// values; the file still holds what was committed.
TEST_F(DbFailure, ReadOnlyFolderWithExistingDatabaseRefusesChanges)
{
    storeAnnAndBea();
    DBManager::resetForTest();
    {
        ReadOnlyFolder readOnly(AppPaths::dataDir());
        HonourFileModes honour;
        if (readOnly.stillWritable())
            GTEST_SKIP() << "file modes are not enforced here";

        ASSERT_TRUE(DBManager::check4Database());
        expectAnnAndBeaUnchanged("after the start");
        EXPECT_FALSE(DBManager::insertName(QStringLiteral("Cy"), QStringLiteral("5")));
        DBManager::updatePlayerData(QStringLiteral("Ann"), 1.0, 9);
        expectEngineBoxes(2, "read-only folder");
        expectAnnAndBeaUnchanged("after the failures");
    }
    messages.clear();
    ASSERT_TRUE(reopen());
    expectAnnAndBeaUnchanged("at the next start");
    EXPECT_TRUE(messages.isEmpty());
}

// What one start of the database module leaves: its answer, the boxes in the order
// shown, whether each came on the thread that asked, the players, the file and folder.
struct StartOutcome {
    bool connected = false;
    QStringList boxes;
    bool boxesOnCallingThread = true;
    QStringList names;
    QVector<double> cash;
    QVector<qint32> bets;
    bool fileUntouched = false;
    QStringList files;

    bool operator==(const StartOutcome &o) const
    {
        return connected == o.connected && boxes == o.boxes
            && boxesOnCallingThread == o.boxesOnCallingThread && names == o.names && cash == o.cash
            && bets == o.bets && fileUntouched == o.fileUntouched && files == o.files;
    }
};

std::ostream &operator<<(std::ostream &os, const StartOutcome &o)
{
    return os << (o.connected ? "connected" : "not connected") << ", boxes ["
              << o.boxes.join(QStringLiteral(" | ")).toStdString() << "]"
              << (o.boxesOnCallingThread ? "" : " (on another thread)") << ", players ["
              << o.names.join(QStringLiteral(", ")).toStdString() << "]"
              << (o.fileUntouched ? ", file untouched" : ", file changed") << ", files ["
              << o.files.join(QStringLiteral(", ")).toStdString() << "]";
}

// Opening on the worker thread (as the program does) must take every path of the start
// exactly as opening on the calling thread: each case runs both ways on a fresh home.
TEST_F(DbFailure, ThreadedStartTakesEveryPathAsTheInlineStart)
{
    const auto nothing = [](const QString &) {};
    const auto storedPlayers = [](const QString &path) {
        RawDb raw(path);
        raw.exec(createStatement());
        raw.exec("INSERT INTO PlayerData (PlName, PlCash, PlBet) VALUES ('Ann', '1000', '1'), "
                 "('Bea', 987.5, 25)");
    };
    const auto anotherKey = [](const QString &path) {
        RawDb other(path, "OtherKeyAbc");
        other.exec(createStatement());
    };
    const auto damagedPage = [](const QString &path) {
        {
            RawDb raw(path);
            raw.exec(createStatement());
            raw.exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 119) "
                     "INSERT INTO PlayerData (PlName, PlCash, PlBet) "
                     "SELECT 'Player ' || i || ' ' || hex(zeroblob(40)), '10', '1' FROM n");
        }
        QByteArray bytes = fileBytes(path);
        for (int i = bytes.size() - 600; i < bytes.size() - 400; ++i)
            bytes[i] = char(bytes[i] ^ 0x5a);
        writeFile(path, bytes);
    };
    const struct {
        const char *what;
        std::function<void(const QString &)> make;
        bool readOnlyFolder;
        bool connected;
        QStringList boxStarts;
        QStringList names;
    } cases[] = {
        {"first run", nothing, false, true, {}, {}},
        {"stored players", storedPlayers, false, true, {}, {"Ann", "Bea"}},
        {"another key", anotherKey, false, false,
         {"Database Error: 26\n\nfile is encrypted or is not a database"}, {}},
        {"damaged page", damagedPage, false, false, {"Database Error: "}, {}},
        {"read-only folder, first run", nothing, true, false,
         {"Database Error: 14\n\nunable to open database file", "Database Error\nThere was an error"}, {}},
        {"read-only folder, stored players", storedPlayers, true, true, {}, {"Ann", "Bea"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        StartOutcome outcomes[2];
        for (bool threaded : {true, false}) {
            SCOPED_TRACE(threaded ? "threaded" : "inline");
            DBManager::resetForTest();
            const QString home = TestEnv::freshHome();
            ASSERT_TRUE(AppPaths::ensureDataDir());
            c.make(dbPath());
            const QByteArray before = fileBytes(dbPath());

            StartOutcome &out = outcomes[threaded ? 0 : 1];
            const auto caller = std::this_thread::get_id();
            ScopedHook<Notifier::Handler> boxes(&Notifier::setHandler, [&](const QString &text) {
                out.boxes << QString(text).replace(home, QStringLiteral("~"));
                out.boxesOnCallingThread &= std::this_thread::get_id() == caller;
            });
            {
                std::optional<ReadOnlyFolder> readOnly;
                if (c.readOnlyFolder)
                    readOnly.emplace(AppPaths::dataDir());
                // Taken before the worker starts: a thread has the file access of the one
                // that started it.
                HonourFileModes honour;
                if (readOnly && readOnly->stillWritable())
                    GTEST_SKIP() << "file modes are not enforced here";
                if (threaded)
                    DBManager::startOpening();
                out.connected = DBManager::check4Database();
            }
            out.names = playerNames;
            out.cash = playerCash;
            out.bets = playerLastBet;
            out.fileUntouched = fileBytes(dbPath()) == before;
            out.files = QDir(AppPaths::dataDir()).entryList(QDir::Files);
        }
        const StartOutcome &threaded = outcomes[0];
        EXPECT_EQ(threaded, outcomes[1]);
        EXPECT_EQ(threaded.connected, c.connected);
        EXPECT_TRUE(threaded.boxesOnCallingThread);
        ASSERT_EQ(threaded.boxes.size(), c.boxStarts.size()) << threaded;
        for (int i = 0; i < c.boxStarts.size(); ++i)
            EXPECT_TRUE(threaded.boxes.at(i).startsWith(c.boxStarts.at(i))) << threaded;
        EXPECT_EQ(threaded.names, c.names);
        if (!c.connected) {
            EXPECT_TRUE(threaded.fileUntouched) << "a file the start could not read was changed";
        }
    }
}

// Another connection holds the write lock: the statement fails, the change is
// rolled back, the engine's box is shown, the list is unchanged, and once the lock
// is gone changes work again. (A reader holds nothing up: the file keeps a
// write-ahead log, see ReaderDoesNotHoldUpChanges.)
TEST_F(DbFailure, FailedCommitOrStatementRollsBackAndKeepsTheList)
{
    const struct {
        const char *what;
        const char *lock;
    } cases[] = {
        {"write lock: the statement fails", "BEGIN EXCLUSIVE;"},
        {"write lock taken by a pending change", "BEGIN IMMEDIATE;"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        DBManager::resetForTest();
        messages.clear();
        TestEnv::freshHome();
        storeAnnAndBea();
        {
            RawDb holder(dbPath());
            ASSERT_EQ(holder.exec(c.lock), SQLITE_OK) << holder.errorMessage().toStdString();

            EXPECT_FALSE(DBManager::insertName(QStringLiteral("Cy"), QStringLiteral("5")));
            DBManager::updatePlayerData(QStringLiteral("Ann"), 987.5, 25);
            EXPECT_EQ(messages, (QStringList(2, QStringLiteral("Database Error: 5\n\ndatabase is locked"))));
            expectAnnAndBeaUnchanged("while locked");
            ASSERT_EQ(holder.exec("COMMIT"), SQLITE_OK);
        }
        messages.clear();
        ASSERT_TRUE(DBManager::insertName(QStringLiteral("Di"), QStringLiteral("7")));
        DBManager::updatePlayerData(QStringLiteral("Bea"), 150.0, 3);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();

        ASSERT_TRUE(reopen());
        EXPECT_EQ(playerNames, (QStringList{QStringLiteral("Ann"), QStringLiteral("Bea"), QStringLiteral("Di")}));
        EXPECT_EQ(playerCash, (QVector<double>{1000.0, 150.0, 7.0}));
        EXPECT_EQ(playerLastBet, (QVector<qint32>{1, 3, 1}));
    }
}

// Another connection in the middle of reading the players: stores and inserts
// go through at once, and that reader still sees the file as it was when it began.
TEST_F(DbFailure, ReaderDoesNotHoldUpChanges)
{
    storeAnnAndBea();
    RawDb reader(dbPath());
    ASSERT_EQ(reader.exec("BEGIN; SELECT count(*) FROM PlayerData;"), SQLITE_OK);
    EXPECT_TRUE(DBManager::insertName(QStringLiteral("Cy"), QStringLiteral("5")));
    EXPECT_TRUE(DBManager::storePlayerData(QStringLiteral("Ann"), 987.5, 25));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(reader.rows(QStringLiteral("SELECT count(*) FROM PlayerData")).at(0).at(0),
              QStringLiteral("2"));
    ASSERT_EQ(reader.exec("COMMIT"), SQLITE_OK);
    EXPECT_EQ(reader.rows(QStringLiteral("SELECT PlCash FROM PlayerData WHERE PlName = 'Ann'")).at(0).at(0),
              QStringLiteral("987.5"));
}

// No room to write: the insert and the update fail with the engine's box, the
// engine's own rollback is respected, and nothing half-written survives.
TEST_F(DbFailure, FullDiskFailsChangesWithoutLosingCommittedPlayers)
{
    storeAnnAndBea();
    {
        NoRoomToGrow full;
        ASSERT_TRUE(full.active());
        EXPECT_FALSE(DBManager::insertName(QStringLiteral("Cy"), QStringLiteral("5")));
        DBManager::updatePlayerData(QStringLiteral("Ann"), 987.5, 25);
    }
    expectEngineBoxes(2, "full disk");
    expectAnnAndBeaUnchanged("after the failures");

    messages.clear();
    ASSERT_TRUE(DBManager::insertName(QStringLiteral("Di"), QStringLiteral("7")));
    ASSERT_TRUE(reopen());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(playerNames, (QStringList{QStringLiteral("Ann"), QStringLiteral("Bea"), QStringLiteral("Di")}));
    EXPECT_EQ(playerCash, (QVector<double>{1000.0, 200.0, 7.0}));
    EXPECT_EQ(playerLastBet, (QVector<qint32>{1, 1, 1}));
}

} // namespace

namespace {

// Stores during play: a failure shows its box the first time in the run only, every
// failure is reported to the caller, and the next store that goes through writes it all.
TEST_F(DbFailure, StoresDuringPlayShowTheirFailureOncePerRun)
{
    storeAnnAndBea();
    {
        RawDb holder(dbPath());
        ASSERT_EQ(holder.exec("BEGIN EXCLUSIVE;"), SQLITE_OK);
        EXPECT_FALSE(DBManager::storePlayerData(QStringLiteral("Ann"), 990.0, 10));
        EXPECT_FALSE(DBManager::storePlayerData(QStringLiteral("Ann"), 1010.0, 10));
        EXPECT_FALSE(DBManager::storePlayerData(QStringLiteral("Nobody"), 1.0, 1));
        EXPECT_EQ(messages, QStringList{QStringLiteral("Database Error: 5\n\ndatabase is locked")});
        expectAnnAndBeaUnchanged("while locked");
        ASSERT_EQ(holder.exec("COMMIT"), SQLITE_OK);
    }
    EXPECT_FALSE(DBManager::storePlayerData(QStringLiteral("Nobody"), 1.0, 1)) << "no such row";
    EXPECT_TRUE(DBManager::storePlayerData(QStringLiteral("Ann"), 1010.0, 10));
    EXPECT_EQ(messages.size(), 1);

    ASSERT_TRUE(reopen());
    EXPECT_EQ(playerCash, (QVector<double>{1010.0, 200.0}));
    EXPECT_EQ(playerLastBet, (QVector<qint32>{10, 1}));
}

} // namespace
