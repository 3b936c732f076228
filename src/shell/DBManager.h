#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

// The player database: the named players of the casino games with their cash
// and last bet, kept in an encrypted file and mirrored in three parallel arrays.
// Entry i of the three arrays is one player, in the order the player menu lists
// them: the stored rows in insertion order, then the players added this run.
namespace DBManager {

extern QStringList playerNames;
extern QVector<double> playerCash;
extern QVector<qint32> playerLastBet;

// Starts opening the database file on a worker thread, so that the key derivation
// (most of a tenth of a second) runs while the window system starts. Shows nothing;
// check4Database takes the result over. Needs only HOME / XDG_CONFIG_HOME, so the
// program calls it before its application object exists, on main()'s thread: that
// thread becomes Qt's main thread here. When no thread can be had, check4Database opens
// the file itself.
void startOpening();

// Opens the database file (creating it, with its table, when it is missing),
// checks that it can be read with the key and appends every stored player to the
// arrays; after startOpening it waits for that worker and takes its connection
// instead. True when the database is connected. On failure the engine's error has
// been shown (and, for a file that could not be created, the creation message)
// and the file is left as it was.
bool check4Database();

// Appends every stored player to the arrays; a failing select shows the engine's
// error and appends nothing.
void readDatabase();

// Shows "Database Error: <code>\n\n<message>" for the engine's latest failure,
// except for code 19 (a constraint), which stays silent.
void DisplayDatabaseError();

// Stores a new player with the cash text exactly as given and a last bet of 1,
// then appends the player to the arrays. False (after the error box) when the
// name is not storable or the insert or its commit fails; the arrays are then
// unchanged.
bool insertName(const QString &name, const QString &cashText);

// Writes the cash and the last bet into the row of that name and, once committed,
// into the arrays: one bound UPDATE in a checked transaction. A missing row or a
// failure leaves everything unchanged and shows its box.
void updatePlayerData(const QString &name, double cash, qint32 bet);

// The same write for the stores made during play: true when committed. A failure
// shows its box only the first time in the run (play goes on with the cash in
// memory, and a box at every hand would stop it); later failures stay silent.
bool storePlayerData(const QString &name, double cash, qint32 bet);

// True when the name is already in playerNames, compared (exactly, case and all)
// as the file holds them.
bool check4DuplName(const QString &name);

// True when the file holds the name exactly as given. Text that is not valid
// Unicode (a lone surrogate) is not: it would be written as "?", which is another
// name. insertName refuses such a name, and no stored row is found by it.
bool isStorableName(const QString &name);

// The number a cash text stands for, independent of the user's locale: its
// longest leading decimal number, or 0 when it starts with none. Used for the
// arrays at an insert and for the stored text at the next start alike.
double cashValue(const QString &cashText);

// Closes the database at the end of the run, folding its write-ahead log back into
// the file, so that the file stands alone again; an opening nobody took over is
// waited for and closed. The arrays stay as they are.
void close();

// For tests: closes the database and empties the arrays, so that check4Database
// can run again as at a new start.
void resetForTest();

} // namespace DBManager
