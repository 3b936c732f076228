// The player database on its normal paths: creation, inserts, updates, reading
// back at the next start, names that must not disturb SQL, and exact messages.

#include "test_db_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>

#include <sys/stat.h>

#include <iterator>
#include <limits>

using namespace dbtest;

namespace {

class DbCreate : public DbTest {};

// The permission bits of a file or folder, as the system keeps them.
unsigned modeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0xffffu;
}
class DbPlayers : public DbTest {};

TEST_F(DbCreate, FirstRunCreatesFolderFileAndTableWithoutAMessage)
{
    ASSERT_FALSE(QFileInfo::exists(AppPaths::dataDir()));

    EXPECT_TRUE(DBManager::check4Database());

    EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(playerNames.isEmpty());
    EXPECT_TRUE(playerCash.isEmpty());
    EXPECT_TRUE(playerLastBet.isEmpty());

    ASSERT_TRUE(QFileInfo(AppPaths::dataDir()).isDir());
    EXPECT_EQ(modeOf(AppPaths::dataDir()), 0700u);
    ASSERT_TRUE(QFileInfo(dbPath()).isFile());
    EXPECT_EQ(modeOf(dbPath()), 0600u);

    // The table is there already at this first start.
    RawDb raw(dbPath());
    EXPECT_EQ(raw.value(QStringLiteral("SELECT count(*) FROM PlayerData")), QStringLiteral("0"));

    // A second start finds the file and adds nothing.
    EXPECT_TRUE(reopen());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(raw.value(QStringLiteral("SELECT count(*) FROM sqlite_master")), QStringLiteral("1"));
}

// A folder and database from an earlier run that are open to others are closed
// at the next start; the owner's own bits stay as they were.
TEST_F(DbCreate, FolderAndFileOpenToOthersAreClosedOnConnect)
{
    const struct {
        mode_t folder, file;
    } cases[] = {{0755, 0644}, {0777, 0666}, {0711, 0640}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << c.folder << " " << c.file);
        DBManager::resetForTest();
        TestEnv::freshHome();
        ASSERT_TRUE(DBManager::check4Database());
        ASSERT_TRUE(DBManager::insertName(QStringLiteral("Ann"), QStringLiteral("1000")));
        DBManager::resetForTest();
        ASSERT_EQ(::chmod(QFile::encodeName(AppPaths::dataDir()).constData(), c.folder), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(dbPath()).constData(), c.file), 0);

        EXPECT_TRUE(DBManager::check4Database());
        EXPECT_EQ(modeOf(AppPaths::dataDir()), 0700u);
        EXPECT_EQ(modeOf(dbPath()), 0600u);
        EXPECT_EQ(playerNames, QStringList{QStringLiteral("Ann")});
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(DbCreate, FileIsEncryptedAndHoldsExactlyTheTableStatement)
{
    ASSERT_TRUE(DBManager::check4Database());
    ASSERT_TRUE(DBManager::insertName(QStringLiteral("Ann"), QStringLiteral("1000")));

    const QByteArray bytes = fileBytes(dbPath());
    ASSERT_GE(bytes.size(), 16);
    EXPECT_FALSE(bytes.startsWith(QByteArray("SQLite format 3\0", 16)));
    EXPECT_FALSE(bytes.contains("PlayerData"));
    EXPECT_FALSE(bytes.contains("Ann"));

    const QString schema = QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table'");
    RawDb keyed(dbPath());
    int rc = -1;
    const auto tables = keyed.rows(schema, &rc);
    ASSERT_EQ(rc, SQLITE_OK) << keyed.errorMessage().toStdString();
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables.front().front(), QString::fromLatin1(createStatement()));

    // Without the key, or with another, the file is not a database.
    for (const char *key : {static_cast<const char *>(nullptr), "WrongKeyAbc"}) {
        RawDb other(dbPath(), key);
        other.rows(schema, &rc);
        EXPECT_EQ(rc, SQLITE_NOTADB) << (key ? "other key" : "no key");
    }
}

// The command-line shell of the engine, given the key on its input (never on
// the command line or in the output), reads the same statement back.
TEST_F(DbCreate, CommandLineShellReadsTheTableStatementWithTheKey)
{
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
    if (shell.isEmpty())
        GTEST_SKIP() << "the sqlcipher command-line shell is not installed";
    ASSERT_TRUE(DBManager::check4Database());

    QProcess process;
    process.start(shell, {QStringLiteral("-batch"), dbPath()});
    ASSERT_TRUE(process.waitForStarted());
    process.write(QByteArray("PRAGMA key = '") + testKey() + "';\n"
                  "SELECT sql FROM sqlite_master WHERE name = 'PlayerData';\n");
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(30000));
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_TRUE(process.readAllStandardError().isEmpty());
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), QString::fromLatin1(createStatement()));
}

TEST_F(DbCreate, FileWithoutTheTableGetsItOnConnect)
{
    // An empty file (creation stopped before the table) and a keyed database
    // holding something else: both get the table, and what was there stays.
    ASSERT_TRUE(AppPaths::ensureDataDir());
    writeFile(dbPath(), QByteArray());
    EXPECT_TRUE(DBManager::check4Database());
    EXPECT_TRUE(messages.isEmpty());
    {
        RawDb raw(dbPath());
        EXPECT_EQ(raw.value(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'PlayerData'")),
                  QString::fromLatin1(createStatement()));
    }

    DBManager::resetForTest();
    ASSERT_TRUE(QFile::remove(dbPath()));
    {
        RawDb raw(dbPath());
        ASSERT_EQ(raw.exec("CREATE TABLE Other (x); INSERT INTO Other VALUES (7)"), SQLITE_OK);
    }
    EXPECT_TRUE(DBManager::check4Database());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(DBManager::insertName(QStringLiteral("Ann"), QStringLiteral("5")));
    RawDb raw(dbPath());
    EXPECT_EQ(raw.value(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'PlayerData'")),
              QString::fromLatin1(createStatement()));
    EXPECT_EQ(raw.value(QStringLiteral("SELECT x FROM Other")), QStringLiteral("7"));
}

TEST_F(DbPlayers, AnnIsStoredAsTextAndReadBackAsNumbers)
{
    ASSERT_TRUE(DBManager::check4Database());
    ASSERT_TRUE(DBManager::insertName(QStringLiteral("Ann"), QStringLiteral("1000")));
    EXPECT_EQ(playerNames, QStringList{QStringLiteral("Ann")});
    EXPECT_EQ(playerCash, QVector<double>{1000.0});
    EXPECT_EQ(playerLastBet, QVector<qint32>{1});
    EXPECT_TRUE(messages.isEmpty());

    {
        RawDb raw(dbPath());
        const auto rows = raw.rows(QStringLiteral(
            "SELECT PlName, typeof(PlCash), PlCash, typeof(PlBet), PlBet FROM PlayerData"));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows.front(), (QStringList{QStringLiteral("Ann"), QStringLiteral("text"),
                                             QStringLiteral("1000"), QStringLiteral("text"),
                                             QStringLiteral("1")}));
    }

    ASSERT_TRUE(reopen());
    EXPECT_EQ(playerNames, QStringList{QStringLiteral("Ann")});
    EXPECT_EQ(playerCash, QVector<double>{1000.0});
    EXPECT_EQ(playerLastBet, QVector<qint32>{1});
}

TEST_F(DbPlayers, UpdateIsStoredAndSurvivesANewStart)
{
    ASSERT_TRUE(DBManager::check4Database());
    ASSERT_TRUE(DBManager::insertName(QStringLiteral("Ann"), QStringLiteral("1000")));
    ASSERT_TRUE(DBManager::insertName(QStringLiteral("Bea"), QStringLiteral("200")));

    DBManager::updatePlayerData(QStringLiteral("Ann"), 987.5, 25);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(playerCash, (QVector<double>{987.5, 200.0}));
    EXPECT_EQ(playerLastBet, (QVector<qint32>{25, 1}));
    {
        RawDb raw(dbPath());
        EXPECT_EQ(raw.value(QStringLiteral("SELECT PlCash = 987.5 AND PlBet = 25 FROM PlayerData "
                                           "WHERE PlName = 'Ann'")),
                  QStringLiteral("1"));
        EXPECT_EQ(raw.value(QStringLiteral("SELECT PlCash || '/' || PlBet FROM PlayerData "
                                           "WHERE PlName = 'Bea'")),
                  QStringLiteral("200/1"));
    }

    ASSERT_TRUE(reopen());
    EXPECT_EQ(playerNames, (QStringList{QStringLiteral("Ann"), QStringLiteral("Bea")}));
    EXPECT_EQ(playerCash, (QVector<double>{987.5, 200.0}));
    EXPECT_EQ(playerLastBet, (QVector<qint32>{25, 1}));

    // Extremes of the bet and a negative cash survive as well.
    DBManager::updatePlayerData(QStringLiteral("Bea"), -12.25, std::numeric_limits<qint32>::min());
    DBManager::updatePlayerData(QStringLiteral("Ann"), 1e12 + 0.5, std::numeric_limits<qint32>::max());
    ASSERT_TRUE(reopen());
    EXPECT_EQ(playerCash, (QVector<double>{1e12 + 0.5, -12.25}));
    EXPECT_EQ(playerLastBet,
              (QVector<qint32>{std::numeric_limits<qint32>::max(), std::numeric_limits<qint32>::min()}));
}

// An updated cash comes back as exactly the same number at the next start, even
// one that needs all seventeen significant digits to be told from its neighbours.
TEST_F(DbPlayers, UpdatedCashIsTheSameNumberAtTheNextStart)
{
    const double cases[] = {
        0.1 + 0.2,
        123456789012345678.0,
        -1.0 / 3.0,
        std::numeric_limits<double>::max(),
        std::numeric_limits<double>::denorm_min(),
    };
    ASSERT_TRUE(DBManager::check4Database());
    QVector<double> expected;
    for (const double cash : cases) {
        const QString name = QStringLiteral("P%1").arg(expected.size());
        ASSERT_TRUE(DBManager::insertName(name, QStringLiteral("0")));
        DBManager::updatePlayerData(name, cash, 5);
        expected << cash;
    }
    EXPECT_EQ(playerCash, expected);
    ASSERT_TRUE(reopen());
    EXPECT_EQ(playerCash, expected);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();
}

// Names that would break a statement built by pasting, and names that differ
// only in case, are each their own player.
TEST_F(DbPlayers, AwkwardNamesAreInsertedFoundAndUpdatedExactly)
{
    const QStringList names = {
        QStringLiteral("O'Brien"),
        QStringLiteral("x' OR '1'='1"),
        QStringLiteral("Bob\"); DROP TABLE PlayerData; --"),
        QStringLiteral("\"Quoted\" %_ name"),
        QString::fromUtf8("Zoë Ångström 李雷"),
        QStringLiteral("Ann"),
        QStringLiteral("ann"),
        QStringLiteral("Ann "),
    };
    ASSERT_TRUE(DBManager::check4Database());
    for (const QString &name : names) {
        ASSERT_FALSE(DBManager::check4DuplName(name)) << name.toStdString();
        ASSERT_TRUE(DBManager::insertName(name, QStringLiteral("100"))) << name.toStdString();
    }
    QVector<double> cash;
    QVector<qint32> bets;
    for (int i = 0; i < names.size(); ++i) {
        DBManager::updatePlayerData(names.at(i), 100.0 + i, 2 + i);
        cash << 100.0 + i;
        bets << 2 + i;
        // Only that player changed, in the list and in the file.
        for (int j = i + 1; j < names.size(); ++j) {
            EXPECT_EQ(playerCash.at(j), 100.0) << names.at(j).toStdString();
            EXPECT_EQ(playerLastBet.at(j), 1) << names.at(j).toStdString();
        }
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(playerCash, cash);
    EXPECT_EQ(playerLastBet, bets);

    ASSERT_TRUE(reopen());
    EXPECT_EQ(playerNames, names);
    EXPECT_EQ(playerCash, cash);
    EXPECT_EQ(playerLastBet, bets);
    for (const QString &name : names)
        EXPECT_TRUE(DBManager::check4DuplName(name)) << name.toStdString();
    EXPECT_FALSE(DBManager::check4DuplName(QStringLiteral("ANN")));
    EXPECT_FALSE(DBManager::check4DuplName(QStringLiteral("OBrien")));
}

// A name whose UTF-8 form is not itself (a lone surrogate is written as "?") would share
// the row of the player the file holds under that form.
TEST_F(DbPlayers, ANameTheFileCannotHoldExactlyIsRefusedAndTouchesNoOtherRow)
{
    const QString lone(QChar(0xD800));
    const QString inside = QStringLiteral("Ann") + QChar(0xDC00);
    EXPECT_FALSE(DBManager::isStorableName(lone));
    EXPECT_FALSE(DBManager::isStorableName(inside));
    EXPECT_TRUE(DBManager::isStorableName(QStringLiteral("?")));
    EXPECT_TRUE(DBManager::isStorableName(QString::fromUtf8("Zoë 李雷 \xF0\x9F\x82\xA1")));

    ASSERT_TRUE(DBManager::check4Database());
    ASSERT_TRUE(DBManager::insertName(QStringLiteral("?"), QStringLiteral("100")));
    ASSERT_TRUE(DBManager::insertName(QStringLiteral("Ann?"), QStringLiteral("200")));
    EXPECT_TRUE(DBManager::check4DuplName(lone)) << "the file holds it as \"?\"";
    EXPECT_TRUE(DBManager::check4DuplName(inside));

    for (const QString &name : {lone, inside}) {
        messages.clear();
        EXPECT_FALSE(DBManager::insertName(name, QStringLiteral("5")));
        EXPECT_EQ(messages.size(), 1);
        DBManager::updatePlayerData(name, 1.0, 9);
        EXPECT_EQ(messages.last(), kMissingRow);
        EXPECT_FALSE(DBManager::storePlayerData(name, 2.0, 9));
    }
    EXPECT_EQ(playerNames, (QStringList{QStringLiteral("?"), QStringLiteral("Ann?")}));
    EXPECT_EQ(playerCash, (QVector<double>{100.0, 200.0}));
    EXPECT_EQ(playerLastBet, (QVector<qint32>{1, 1}));
    RawDb raw(dbPath());
    const auto stored = raw.rows(QStringLiteral("SELECT PlName, PlCash, PlBet FROM PlayerData "
                                                "ORDER BY dataID"));
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0], (QStringList{QStringLiteral("?"), QStringLiteral("100"), QStringLiteral("1")}));
    EXPECT_EQ(stored[1],
              (QStringList{QStringLiteral("Ann?"), QStringLiteral("200"), QStringLiteral("1")}));
}

TEST_F(DbPlayers, ThreeHundredthPlayerIsUpdated)
{
    ASSERT_TRUE(DBManager::check4Database());
    QStringList names;
    for (int i = 1; i <= 300; ++i) {
        names << QStringLiteral("Player %1").arg(i);
        ASSERT_TRUE(DBManager::insertName(names.last(), QString::number(i)));
    }
    DBManager::updatePlayerData(QStringLiteral("Player 300"), 4321.5, 77);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(playerCash.at(299), 4321.5);
    EXPECT_EQ(playerLastBet.at(299), 77);

    ASSERT_TRUE(reopen());
    ASSERT_EQ(playerNames, names);
    EXPECT_EQ(playerCash.at(299), 4321.5);
    EXPECT_EQ(playerLastBet.at(299), 77);
    for (int i = 0; i < 299; ++i) {
        ASSERT_EQ(playerCash.at(i), i + 1.0) << i;
        ASSERT_EQ(playerLastBet.at(i), 1) << i;
    }
}

TEST_F(DbPlayers, UpdateOfANameWithoutARowShowsTheMissingRecordMessage)
{
    // Before any connection, and for names the file does not hold (names
    // compare exactly, so "ann" is not Ann).
    DBManager::updatePlayerData(QStringLiteral("Ann"), 5.0, 5);
    EXPECT_EQ(messages, QStringList{kMissingRow});

    ASSERT_TRUE(DBManager::check4Database());
    ASSERT_TRUE(DBManager::insertName(QStringLiteral("Ann"), QStringLiteral("1000")));
    for (const QString &name : {QStringLiteral("Nobody"), QStringLiteral("ann"), QString()}) {
        messages.clear();
        DBManager::updatePlayerData(name, 5.0, 5);
        EXPECT_EQ(messages, QStringList{kMissingRow}) << name.toStdString();
    }
    EXPECT_EQ(playerCash, QVector<double>{1000.0});
    EXPECT_EQ(playerLastBet, QVector<qint32>{1});

    // The module is not left inside a transaction: the next change is stored.
    messages.clear();
    DBManager::updatePlayerData(QStringLiteral("Ann"), 900.0, 3);
    ASSERT_TRUE(reopen());
    EXPECT_EQ(playerCash, QVector<double>{900.0});
    EXPECT_TRUE(messages.isEmpty());
}

// Only the list is asked; a row in the file that is not in the list (stored
// behind the module's back) is updated in the file and the list left alone.
TEST_F(DbPlayers, DuplicateCheckConsultsOnlyTheList)
{
    ASSERT_TRUE(DBManager::check4Database());
    EXPECT_FALSE(DBManager::check4DuplName(QStringLiteral("Ann")));
    EXPECT_FALSE(DBManager::check4DuplName(QString()));
    {
        RawDb raw(dbPath());
        ASSERT_EQ(raw.exec("INSERT INTO PlayerData (PlName, PlCash, PlBet) VALUES ('Zed', '5', '1')"),
                  SQLITE_OK);
    }
    EXPECT_FALSE(DBManager::check4DuplName(QStringLiteral("Zed")));
    DBManager::updatePlayerData(QStringLiteral("Zed"), 6.0, 2);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(playerNames.isEmpty());

    ASSERT_TRUE(DBManager::insertName(QStringLiteral("Ann"), QStringLiteral("1")));
    EXPECT_TRUE(DBManager::check4DuplName(QStringLiteral("Ann")));

    ASSERT_TRUE(reopen());
    EXPECT_EQ(playerNames, (QStringList{QStringLiteral("Zed"), QStringLiteral("Ann")}));
    EXPECT_EQ(playerCash, (QVector<double>{6.0, 1.0}));
    EXPECT_EQ(playerLastBet, (QVector<qint32>{2, 1}));
}

// A refused change (constraint, code 19) stops the operation without a box.
TEST_F(DbPlayers, ConstraintErrorIsSilentAndChangesNothing)
{
    ASSERT_TRUE(DBManager::check4Database());
    ASSERT_TRUE(DBManager::insertName(QStringLiteral("Ann"), QStringLiteral("1000")));
    {
        RawDb raw(dbPath());
        ASSERT_EQ(raw.exec("CREATE TRIGGER noInsert BEFORE INSERT ON PlayerData "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                           "CREATE TRIGGER noUpdate BEFORE UPDATE ON PlayerData "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END;"),
                  SQLITE_OK);
    }

    EXPECT_FALSE(DBManager::insertName(QStringLiteral("Bea"), QStringLiteral("50")));
    DBManager::updatePlayerData(QStringLiteral("Ann"), 1.0, 9);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(playerNames, QStringList{QStringLiteral("Ann")});
    EXPECT_EQ(playerCash, QVector<double>{1000.0});
    EXPECT_EQ(playerLastBet, QVector<qint32>{1});

    ASSERT_TRUE(reopen());
    EXPECT_EQ(playerNames, QStringList{QStringLiteral("Ann")});
    EXPECT_EQ(playerCash, QVector<double>{1000.0});
    EXPECT_EQ(playerLastBet, QVector<qint32>{1});
}

TEST_F(DbPlayers, ErrorBoxShowsCodeAndEngineMessageExceptForCode19)
{
    ASSERT_TRUE(DBManager::check4Database());
    {
        RawDb raw(dbPath());
        ASSERT_EQ(raw.exec("CREATE UNIQUE INDEX oneName ON PlayerData (PlName)"), SQLITE_OK);
    }
    ASSERT_TRUE(DBManager::insertName(QStringLiteral("Ann"), QStringLiteral("1")));
    ASSERT_FALSE(DBManager::insertName(QStringLiteral("Ann"), QStringLiteral("1")));
    EXPECT_TRUE(messages.isEmpty());
    DBManager::DisplayDatabaseError();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(playerNames, QStringList{QStringLiteral("Ann")});

    {
        RawDb raw(dbPath());
        ASSERT_EQ(raw.exec("DROP TABLE PlayerData"), SQLITE_OK);
    }
    ASSERT_FALSE(DBManager::insertName(QStringLiteral("Bea"), QStringLiteral("1")));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Database Error: 1\n\nno such table: PlayerData")});
    EXPECT_EQ(playerNames, QStringList{QStringLiteral("Ann")});
}

// The number of a cash text: what the engine itself reads from the text, the
// same at the insert and at the next start, and not swayed by the locale.
TEST_F(DbPlayers, CashTextReadsAsTheSameNumberNowAndAtTheNextStart)
{
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"1000", 1000.0},   {"1000.50", 1000.5}, {"0.5", 0.5},        {".25", 0.25},
        {"7.", 7.0},        {"-40", -40.0},      {"+3", 3.0},         {"  12", 12.0},
        {"12abc", 12.0},    {"1e3", 1000.0},     {"2.5E+2x", 250.0},  {"5e", 5.0},
        {"1.234.5", 1.234}, {"1 000", 1.0},      {"1,5", 1.0},        {"abc", 0.0},
        {"", 0.0},          {"-", 0.0},          {".", 0.0},          {"0x1A", 0.0},
        {"1e999", 0.0},
    };
    // A user whose decimal point is a comma and whose group separator is a point.
    struct LocaleGuard {
        const QLocale saved;
        ~LocaleGuard() { QLocale::setDefault(saved); }
    } guard{QLocale()};
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_TRUE(DBManager::check4Database());
    QVector<double> expected;
    for (const auto &c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(DBManager::cashValue(text), c.value) << c.text;
        ASSERT_TRUE(DBManager::insertName(QStringLiteral("P%1").arg(expected.size()), text)) << c.text;
        EXPECT_EQ(playerCash.last(), c.value) << c.text;
        expected << c.value;
    }
    {
        // The engine's own conversion agrees, overflow aside (it gives Inf).
        RawDb raw(dbPath());
        const auto rows = raw.rows(QStringLiteral(
            "SELECT PlCash, CAST(PlCash AS REAL) FROM PlayerData ORDER BY dataID"));
        ASSERT_EQ(rows.size(), std::size(cases));
        for (std::size_t i = 0; i + 1 < rows.size(); ++i)
            EXPECT_EQ(rows[i][1].toDouble(), cases[i].value) << cases[i].text;
        EXPECT_EQ(rows.back()[1], QStringLiteral("Inf"));
    }
    ASSERT_TRUE(reopen());
    EXPECT_EQ(playerCash, expected);
}

} // namespace
