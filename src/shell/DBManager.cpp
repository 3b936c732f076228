#include "shell/DBManager.h"

#include "cards/AppPaths.h"
#include "cards/Notifier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <system_error>
#include <thread>
#include <utility>

namespace DBManager {
QStringList playerNames;
QVector<double> playerCash;
QVector<qint32> playerLastBet;
} // namespace DBManager

namespace {

// Another connection may have made the table since the probe that found none.
const char kCreateTable[] = "CREATE TABLE IF NOT EXISTS PlayerData ( dataID INTEGER PRIMARY KEY, "
                            "PlName VarChar, PlCash VarChar, PlBet VarChar )";
// How long the opening waits for another connection's lock before it fails.
constexpr int kOpeningBusyMs = 5000;
const char kKey[] = QUORVEL_DB_KEY;

// The open, keyed and checked database; null while not connected. Opened once
// per run and kept: keying is slow.
sqlite3 *theData = nullptr;

// The engine's error at a failure, kept because a rollback that follows a
// failure clears the engine's own error state.
struct EngineError {
    int code = SQLITE_OK;
    QString message;
};

// The module's latest failure, shown by DisplayDatabaseError.
EngineError lastError;

// rc is the failing call's result: the code shown is that one, and the engine's
// message only when it belongs to that code.
void recordEngineError(sqlite3 *db, EngineError &error, int rc)
{
    error.code = rc & 0xff;
    if (db && (sqlite3_errcode(db) & 0xff) == error.code)
        error.message = QString::fromUtf8(sqlite3_errmsg(db));
    else
        error.message = QString::fromUtf8(sqlite3_errstr(error.code));
}

// An insert while not connected: report why the connection failed.
void recordNotConnected()
{
    if (lastError.code == SQLITE_OK) {
        lastError.code = SQLITE_MISUSE;
        lastError.message = QString::fromUtf8(sqlite3_errstr(SQLITE_MISUSE));
    }
}

void closeConnection(sqlite3 *db)
{
    if (db) {
        // Back to a lone file, so that a later run in a folder it cannot write can
        // still read it (a write-ahead log needs its side files).
        sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db);
    }
}

void closeDatabase()
{
    closeConnection(std::exchange(theData, nullptr));
}

// One prepared statement, finalized when it goes out of scope. Every failure is
// recorded as the engine reports it; without a connection given, on the module's.
class Statement
{
public:
    Statement(sqlite3 *db, EngineError &error, const char *sql) : db_(db), error_(error)
    {
        const int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr);
        if (rc != SQLITE_OK) {
            recordEngineError(db_, error_, rc);
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
        }
    }
    explicit Statement(const char *sql) : Statement(theData, lastError, sql) {}
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool prepared() const { return stmt_ != nullptr; }

    bool bindText(int index, const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        return check(sqlite3_bind_text(stmt_, index, utf8.constData(), int(utf8.size()),
                                       SQLITE_TRANSIENT));
    }
    bool bindInt64(int index, sqlite3_int64 value) { return check(sqlite3_bind_int64(stmt_, index, value)); }

    // SQLITE_ROW or SQLITE_DONE; anything else is recorded as a failure.
    int step()
    {
        const int rc = sqlite3_step(stmt_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            recordEngineError(db_, error_, rc);
        return rc;
    }

    sqlite3_stmt *handle() const { return stmt_; }

private:
    bool check(int rc)
    {
        if (rc == SQLITE_OK)
            return true;
        recordEngineError(db_, error_, rc);
        return false;
    }

    sqlite3 *db_;
    EngineError &error_;
    sqlite3_stmt *stmt_ = nullptr;
};

bool exec(sqlite3 *db, EngineError &error, const char *sql)
{
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        return true;
    recordEngineError(db, error, rc);
    return false;
}

bool exec(const char *sql)
{
    return exec(theData, lastError, sql);
}

// After a failed statement or commit. The engine may already have rolled back
// on its own (a full disk, for one), so roll back only an open transaction.
void rollback()
{
    if (!sqlite3_get_autocommit(theData))
        sqlite3_exec(theData, "ROLLBACK", nullptr, nullptr, nullptr);
}

// A name as the file holds it: bound as UTF-8 and read back from it.
QString storedName(const QString &name)
{
    return QString::fromUtf8(name.toUtf8());
}

QString columnText(sqlite3_stmt *stmt, int column)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(stmt, column));
}

// An inserted row holds the cash text as typed, an updated one the number written
// with 17 significant digits (the column has text affinity). Both are read with
// cashValue, the same rule that gave the number at the insert.
double readCash(sqlite3_stmt *stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, column);
    case SQLITE_NULL:
        return 0.0;
    default:
        return DBManager::cashValue(columnText(stmt, column));
    }
}

// The stored players as read, before they join the module's arrays.
struct Players {
    QStringList names;
    QVector<double> cash;
    QVector<qint32> bets;

    void appendToArrays() const
    {
        DBManager::playerNames.append(names);
        DBManager::playerCash.append(cash);
        DBManager::playerLastBet.append(bets);
    }
};

// Reads every row; fills players only when the whole select succeeded.
bool readRows(sqlite3 *db, EngineError &error, Players &players)
{
    Statement select(db, error, "SELECT PlName, PlCash, PlBet FROM PlayerData ORDER BY dataID");
    if (!select.prepared())
        return false;
    Players read;
    int rc;
    while ((rc = select.step()) == SQLITE_ROW) {
        read.names.append(columnText(select.handle(), 0));
        read.cash.append(readCash(select.handle(), 1));
        read.bets.append(sqlite3_column_int(select.handle(), 2));
    }
    if (rc != SQLITE_DONE)
        return false;
    players = std::move(read);
    return true;
}

// A new file is made empty with owner-only access before the engine opens it, so
// the database (and the journals the engine gives the same mode) is never
// readable by others, not even for a moment. Plain open(): the worker makes no Qt object.
bool createEmptyFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// What opening the file gave: made on whichever thread opens it, shown nowhere
// and shared with nothing until check4Database takes it over.
struct Opening {
    bool located = false; // the configuration folder is known
    bool isNew = false;   // the file was missing and has been made
    QString path;
    sqlite3 *db = nullptr; // connected, keyed and read; null after a failure
    EngineError error;
    Players players;
};

// Opens and keys the file, proves the key with a read, gives a file without the
// table its table, and reads the players. Nothing here rewrites a file that the
// key cannot read: the first read fails before any write.
bool connect(const QString &path, sqlite3 *&db, EngineError &error, Players &players)
{
    const QByteArray nativePath = QFile::encodeName(path);
    int rc = sqlite3_open_v2(nativePath.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_key(db, kKey, int(sizeof(kKey) - 1));
    if (rc != SQLITE_OK) {
        recordEngineError(db, error, rc);
        return false;
    }
    // Only one copy runs, but something else may hold the file for a moment (another
    // program reading it). During play no wait: a store runs on the event loop, and a
    // wait there would freeze the window.
    sqlite3_busy_timeout(db, kOpeningBusyMs);

    int tables = 0;
    {
        Statement probe(db, error, "SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                                   "AND name = 'PlayerData' COLLATE NOCASE");
        if (!probe.prepared() || probe.step() != SQLITE_ROW)
            return false;
        tables = sqlite3_column_int(probe.handle(), 0);
    }
    // A file whose creation was interrupted before the table was made.
    if (tables == 0 && !exec(db, error, kCreateTable))
        return false;
    // The cash is stored after every stake and every result. With a write-ahead log
    // and normal syncing a commit waits for no disk flush, and a committed store
    // survives the program being killed; a power cut may lose the last stores but
    // never leaves a damaged file. Where the log cannot be made (a folder that cannot
    // be written) the file keeps its rollback journal. Only a file that was read
    // whole is switched to the log; closing a file that failed its start folds in a
    // log left by a killed run, which changes no row.
    if (!readRows(db, error, players))
        return false;
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(db, 0);
    return true;
}

// Everything of the start that shows nothing: the folder, a new file, the
// connection and the players. Runs on the worker thread or inline, and makes no Qt
// object (a QFile is one): Qt would take the worker for its main thread.
Opening openFile()
{
    Opening opening;
    if (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).isEmpty())
        return opening;
    opening.located = true;
    // Not tested here: a folder that cannot be made shows as a file that cannot be created.
    AppPaths::ensureDataDir();
    opening.path = AppPaths::dataDir() + QStringLiteral("/Quorvel_data.rbd");

    opening.isNew = !QFileInfo::exists(opening.path);
    if (opening.isNew)
        createEmptyFile(opening.path);
    else
        AppPaths::restrictToOwner(opening.path); // a file from before may be readable by others

    if (!connect(opening.path, opening.db, opening.error, opening.players)) {
        closeConnection(std::exchange(opening.db, nullptr));
        opening.players = {};
    }
    return opening;
}

// The opening started ahead of check4Database. Only the thread that started it
// touches these; the worker writes nothing else, and the join hands its result over.
std::thread worker;
Opening workerResult;

// The result of the started opening, waiting for it; or a new opening made here.
Opening takeOpening()
{
    if (!worker.joinable())
        return openFile();
    worker.join();
    return std::exchange(workerResult, Opening());
}

// An opening that was started and will not be taken over.
void discardOpening()
{
    if (!worker.joinable())
        return;
    worker.join();
    sqlite3_close_v2(std::exchange(workerResult, Opening()).db);
}

// At the program's end an opening nobody took over is still waited for, so no
// thread outlives the process's clean-up.
struct JoinAtExit {
    ~JoinAtExit() { discardOpening(); }
} joinAtExit;

} // namespace

namespace DBManager {

double cashValue(const QString &text)
{
    // The engine's own reading of a text as a number: leading white space, a
    // sign, digits with at most one point, and an exponent only when it has
    // digits. Whatever follows is ignored; no digits at all reads as 0.
    const auto isDigit = [&text](int i) { return text.at(i) >= u'0' && text.at(i) <= u'9'; };
    const int n = int(text.size());
    int i = 0;
    while (i < n && QStringLiteral(" \t\n\v\f\r").contains(text.at(i)))
        ++i;
    const int start = i;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    int digits = 0;
    for (; i < n && isDigit(i); ++i)
        ++digits;
    if (i < n && text.at(i) == u'.') {
        for (++i; i < n && isDigit(i); ++i)
            ++digits;
    }
    if (digits == 0)
        return 0.0;
    int end = i;
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        int j = i + 1;
        if (j < n && (text.at(j) == u'+' || text.at(j) == u'-'))
            ++j;
        const int expStart = j;
        while (j < n && isDigit(j))
            ++j;
        if (j > expStart)
            end = j;
    }
    // QString::toDouble always reads '.' as the point, whatever the user's locale.
    const double value = text.mid(start, end - start).toDouble();
    // An overflowing exponent would give an infinite cash that cannot be stored
    // and read back as the same number.
    return std::isfinite(value) ? value : 0.0;
}

void startOpening()
{
    discardOpening();
    // Qt takes the first thread that asks for its thread data as its main thread, and a
    // program whose main thread is not main()'s answers no input: ask here, on the
    // caller's thread, before the worker exists.
    QThread::currentThread();
    try {
        worker = std::thread([] { workerResult = openFile(); });
    } catch (const std::system_error &) {
        // No thread to be had: check4Database opens the file itself.
    }
}

bool check4Database()
{
    closeDatabase();
    lastError = {};

    Opening opening = takeOpening();
    if (!opening.located)
        return false;
    theData = opening.db;
    lastError = opening.error;
    opening.players.appendToArrays();

    // The boxes come here, on the thread that shows them, whichever thread opened the file.
    const bool connected = theData != nullptr;
    if (!connected)
        DisplayDatabaseError();
    if (opening.isNew && !connected) {
        Notifier::showMessage(QStringLiteral("Database Error\nThere was an error when creating the database at <")
                              + QDir::toNativeSeparators(QFileInfo(opening.path).absoluteFilePath())
                              + QStringLiteral(">"));
    }
    return connected;
}

void readDatabase()
{
    if (!theData) {
        recordNotConnected();
        DisplayDatabaseError();
        return;
    }
    Players players;
    if (readRows(theData, lastError, players))
        players.appendToArrays();
    else
        DisplayDatabaseError();
}

void DisplayDatabaseError()
{
    // 19: a constraint refused the change; the caller stops without a box.
    if (lastError.code == SQLITE_CONSTRAINT)
        return;
    Notifier::showMessage(QStringLiteral("Database Error: ") + QString::number(lastError.code)
                          + QStringLiteral("\n\n") + lastError.message);
}

bool insertName(const QString &name, const QString &cashText)
{
    if (!isStorableName(name)) {
        Notifier::showMessage(
            QStringLiteral("Database Error\n\nThe name cannot be stored as given."));
        return false;
    }
    if (!theData) {
        recordNotConnected();
        DisplayDatabaseError();
        return false;
    }
    bool ok = exec("BEGIN");
    if (ok) {
        Statement insert("INSERT INTO PlayerData (PlName, PlCash, PlBet) VALUES (?1, ?2, '1')");
        ok = insert.prepared() && insert.bindText(1, name) && insert.bindText(2, cashText)
            && insert.step() == SQLITE_DONE;
    }
    ok = ok && exec("COMMIT");
    if (!ok) {
        rollback();
        DisplayDatabaseError();
        return false;
    }
    playerNames.append(name);
    playerCash.append(cashValue(cashText));
    playerLastBet.append(1);
    return true;
}

namespace {

enum class Write { Stored, NoRow, Failed };

const QString &missingRowText()
{
    static const QString text = QStringLiteral(
        "Database Error\n\nCould not find the selected record in the database.");
    return text;
}

// Set once a quiet store has shown its failure: later failures of the run stay silent.
bool storeFailureShown = false;

// One bound UPDATE of the first row of that name, in a transaction whose every step is
// checked; the arrays follow only a committed write. Shows nothing.
Write writePlayer(const QString &name, double cash, qint32 bet)
{
    // A name the file cannot hold exactly has no row of its own.
    if (!theData || !DBManager::isStorableName(name))
        return Write::NoRow;
    if (!exec("BEGIN"))
        return Write::Failed;
    int changed = 0;
    bool ok;
    {
        // The list holds each name once, so the first row of a name is normally the only one.
        // The cash goes in as text with 17 significant digits: a number bound into this
        // text column would be stored with only 15, and would not read back as the same cash.
        Statement update("UPDATE PlayerData SET PlCash = ?1, PlBet = ?2 WHERE dataID = "
                         "(SELECT min(dataID) FROM PlayerData WHERE PlName = ?3)");
        ok = update.prepared() && update.bindText(1, QString::number(cash, 'g', 17))
            && update.bindInt64(2, bet) && update.bindText(3, name)
            && update.step() == SQLITE_DONE;
        changed = ok ? sqlite3_changes(theData) : 0;
    }
    if (ok && changed == 0) {
        rollback();
        return Write::NoRow;
    }
    if (!ok || !exec("COMMIT")) {
        rollback();
        return Write::Failed;
    }
    const int index = int(playerNames.indexOf(name));
    if (index >= 0) {
        playerCash[index] = cash;
        playerLastBet[index] = bet;
    }
    return Write::Stored;
}

void showWriteFailure(Write result)
{
    if (result == Write::NoRow)
        Notifier::showMessage(missingRowText());
    else if (result == Write::Failed)
        DBManager::DisplayDatabaseError();
}

} // namespace

void updatePlayerData(const QString &name, double cash, qint32 bet)
{
    showWriteFailure(writePlayer(name, cash, bet));
}

bool storePlayerData(const QString &name, double cash, qint32 bet)
{
    const Write result = writePlayer(name, cash, bet);
    if (result == Write::Stored)
        return true;
    if (!storeFailureShown) {
        storeFailureShown = true;
        showWriteFailure(result);
    }
    return false;
}

bool check4DuplName(const QString &name)
{
    const QString stored = storedName(name);
    return std::any_of(playerNames.cbegin(), playerNames.cend(),
                       [&stored](const QString &listed) { return storedName(listed) == stored; });
}

bool isStorableName(const QString &name)
{
    return storedName(name) == name;
}

void close()
{
    discardOpening();
    closeDatabase();
}

void resetForTest()
{
    storeFailureShown = false;
    discardOpening();
    closeDatabase();
    lastError = {};
    playerNames.clear();
    playerCash.clear();
    playerLastBet.clear();
}

} // namespace DBManager
