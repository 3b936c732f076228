#pragma once
#include <QMap>
#include <QString>
#include <QtGlobal>

// Where the casino session finds its players and stores their money: the player
// database in the program, a recording fake in tests.
class PlayerStore
{
public:
    struct Player
    {
        QString name;
        double cash = 0.0;
        qint32 lastBet = 0;
    };

    virtual ~PlayerStore() = default;
    // The player at that index of the player list (the order of the player menu); false
    // when there is none.
    virtual bool player(int index, Player *out) const = 0;
    // Writes the named player's cash and last bet. False when they were not written; the
    // store has then reported the failure itself.
    virtual bool store(const QString &name, double cash, qint32 bet) = 0;
};

// The casino's money: the chosen player, the cash and the bet, and every movement of
// them. Each change of the cash, and each change of player, is stored at once, so the
// stored cash is never behind a stake or a result. A store that fails leaves the cash in
// memory as it is: play goes on, and the next store writes it all. A player left with a
// figure that failed to store gets it back when chosen again (the store is tried once
// more then), and again when the window closes, never the older stored one.
class CasinoSession
{
public:
    explicit CasinoSession(PlayerStore &store);

    QString player() const { return player_; }
    bool playerSet() const { return !player_.isEmpty(); }
    double cash() const { return cash_; }
    qint32 bet() const { return bet_; }
    // Whether the latest store was written (true before any store).
    bool lastStoreOk() const { return lastStoreOk_; }

    // Stores the outgoing player, if any, then loads the player at that index of the
    // list with its cash and last bet (at least 1), or with the figure of its own that
    // failed to store, which it stores again: the newest figure, also when the current
    // player is chosen again. False, with nothing changed, when the list has no such
    // player.
    bool choosePlayer(int index);

    // The bet arrows: one step down or up within the whole-dollar cash. Not stored: the
    // bet reaches the store with the next change of cash or player, or when the window
    // closes.
    void lowerBet(qint32 step);
    void raiseBet(qint32 step);

    // Takes one stake equal to the bet when the cash covers it, and stores. False, with
    // nothing changed, when it does not.
    bool takeStake();

    // The second stake of a double or a split: one more stake, after which the bet is
    // doubled. Refused, with nothing changed, when the bet cannot be doubled or the cash
    // does not cover the stake.
    enum class SecondStake { Taken, CannotDouble, TooLarge };
    SecondStake takeSecondStake();

    // Credits a hand's result: multiple x the stake the hand was placed with (the bet at
    // the latest stake, doubled by a second stake), stake included; stores when the cash
    // changed.
    void credit(double multiple);

    // Surrender: half the hand's stake comes back; stored.
    void refundHalf();

    // Refinance: whether the user is asked first, and the reset of the cash to $1,000;
    // stored. Needs a chosen player.
    bool refinanceAsks() const;
    void refinance();

    // Stores the current player's cash and bet, and every other player's figure that
    // failed to store (the window closing). False when no player is chosen or a store
    // failed.
    bool store();

    // After store() at the window's close: the players whose latest figure still failed
    // to store, one line each with the cash and bet that are lost with the window, for
    // the user to read; empty when every figure was stored.
    QString unstoredNotice() const;

private:
    bool storeCurrent();
    bool write(const QString &name, double cash, qint32 bet);

    PlayerStore &store_;
    QString player_;
    double cash_ = 0.0;
    qint32 bet_ = 0;
    // The bet of the hand whose stake was taken last; 0 before the first stake.
    qint32 handBet_ = 0;
    bool lastStoreOk_ = true;
    // By name, the figures whose latest store failed: newer than what the list holds.
    QMap<QString, PlayerStore::Player> unstored_;
};
