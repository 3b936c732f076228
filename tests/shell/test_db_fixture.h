#pragma once
// Shared by the player database tests: a fresh home per test, a recorder for the
// message boxes, and a second, independent connection to the database file.

#include "cards/AppPaths.h"
#include "cards/Notifier.h"
#include "shell/DBManager.h"
#include "support/ScopedHook.h"
#include "support/TestEnv.h"

#include <QByteArray>
#include <QFile>
#include <QFileDevice>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <vector>

namespace dbtest {

using DBManager::playerCash;
using DBManager::playerLastBet;
using DBManager::playerNames;

// The message for a player whose row is not in the file.
const QString kMissingRow =
    QStringLiteral("Database Error\n\nCould not find the selected record in the database.");

inline const char *testKey() { return QUORVEL_DB_KEY; }

inline QString dbPath() { return AppPaths::dataDir() + QStringLiteral("/Quorvel_data.rbd"); }

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Writes beyond the current end of any file fail, as on a full disk, while
// this lives. The signal such a write raises is ignored so that it fails
// with an error instead of ending the process.
class NoRoomToGrow
{
public:
    NoRoomToGrow()
    {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit none = saved_;
        none.rlim_cur = 0;
        changed_ = setrlimit(RLIMIT_FSIZE, &none) == 0;
    }
    ~NoRoomToGrow()
    {
        if (changed_)
            setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    NoRoomToGrow(const NoRoomToGrow &) = delete;
    NoRoomToGrow &operator=(const NoRoomToGrow &) = delete;

    bool active() const { return changed_; }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool changed_ = false;
};

// A connection of its own to a database file, keyed with the given key (none:
// a plain, unencrypted file). Used to look at what was stored and to set up
// files and locks behind the module's back.
class RawDb
{
public:
    explicit RawDb(const QString &path, const char *key = testKey())
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (key)
            sqlite3_key(db_, key, int(std::strlen(key)));
    }
    ~RawDb() { sqlite3_close_v2(db_); }
    RawDb(const RawDb &) = delete;
    RawDb &operator=(const RawDb &) = delete;

    int exec(const char *sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    QString errorMessage() const { return QString::fromUtf8(sqlite3_errmsg(db_)); }

    // Every row of a query, each column as the engine's text; the query's
    // result code goes to *rc.
    std::vector<QStringList> rows(const QString &sql, int *rc = nullptr)
    {
        std::vector<QStringList> result;
        sqlite3_stmt *stmt = nullptr;
        int code = sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &stmt, nullptr);
        if (code == SQLITE_OK) {
            while ((code = sqlite3_step(stmt)) == SQLITE_ROW) {
                QStringList row;
                for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c));
                    row << QString::fromUtf8(text, sqlite3_column_bytes(stmt, c));
                }
                result.push_back(row);
            }
            if (code == SQLITE_DONE)
                code = SQLITE_OK;
        }
        sqlite3_finalize(stmt);
        if (rc)
            *rc = code;
        return result;
    }

    // The first column of the first row, or a null text when there is none.
    QString value(const QString &sql)
    {
        const auto all = rows(sql);
        return all.empty() || all.front().isEmpty() ? QString() : all.front().front();
    }

private:
    sqlite3 *db_ = nullptr;
};

inline const char *createStatement()
{
    return "CREATE TABLE PlayerData ( dataID INTEGER PRIMARY KEY, PlName VarChar, PlCash VarChar, "
           "PlBet VarChar )";
}

// Each test starts as a first run: an empty home, no connection, empty arrays,
// and every message box recorded instead of shown.
class DbTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DBManager::resetForTest();
        TestEnv::freshHome();
    }

    void TearDown() override { DBManager::resetForTest(); }

    // A new start of the program: the arrays refilled from the file, opened on the
    // worker thread as the program opens it.
    bool reopen()
    {
        DBManager::resetForTest();
        DBManager::startOpening();
        return DBManager::check4Database();
    }

    QStringList messages;
    ScopedHook<Notifier::Handler> notices{&Notifier::setHandler,
                                          [this](const QString &text) { messages << text; }};
};

} // namespace dbtest
