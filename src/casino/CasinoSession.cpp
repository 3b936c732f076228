/*
 * CasinoSession keeps the chosen player's name, cash and bet, and the stake of the hand in play
 * (handBet_). Each money change is written through PlayerStore at once. A write that fails is kept
 * in unstored_ under the player's name. It is tried again when that player is chosen, on every
 * later write of that name, and by store(). The chosen player's figures are stored before another
 * player's row is loaded. unstoredNotice lists whatever is still unwritten.
 */
#include "casino/CasinoSession.h"

#include "casino/CasinoMoney.h"

CasinoSession::CasinoSession(PlayerStore &store)
    : store_(store)
{
}

bool CasinoSession::choosePlayer(int index)
{
    PlayerStore::Player chosen;
    // An index without a player returns before anything is stored or changed, so the current
    // player stays.
    if (!store_.player(index, &chosen))
        return false;
    // The outgoing player's store may write the chosen row (the same player chosen again),
    // so the row is read after it: what was read before may be older than what was stored.
    if (playerSet()) {
        storeCurrent();
        if (!store_.player(index, &chosen))
            return false;
    }
    // The list holds only what was written: a figure that failed to store is newer.
    const auto unstored = unstored_.constFind(chosen.name);
    const bool retry = unstored != unstored_.cend();
    if (retry)
        chosen = *unstored;
    player_ = chosen.name;
    cash_ = chosen.cash;
    bet_ = CasinoMoney::loadedBet(chosen.lastBet);
    // No hand is staked yet for this player, so credit pays against bet_ until takeStake sets a
    // stake.
    handBet_ = 0;
    if (retry)
        storeCurrent();
    return true;
}

void CasinoSession::lowerBet(qint32 step)
{
    bet_ = CasinoMoney::lowerBet(bet_, step, cash_);
}

void CasinoSession::raiseBet(qint32 step)
{
    bet_ = CasinoMoney::raiseBet(bet_, step, cash_);
}

bool CasinoSession::takeStake()
{
    if (!CasinoMoney::coversStake(cash_, bet_))
        return false;
    cash_ -= bet_;
    // credit pays against this stake of the hand, not the arrows' bet.
    handBet_ = bet_;
    storeCurrent();
    return true;
}

CasinoSession::SecondStake CasinoSession::takeSecondStake()
{
    // Refused before any money moves when the doubled bet would not be a 32-bit bet.
    if (!CasinoMoney::canDouble(bet_))
        return SecondStake::CannotDouble;
    if (!CasinoMoney::coversStake(cash_, bet_))
        return SecondStake::TooLarge;
    cash_ -= bet_;
    // Bet 10 and cash 100 give cash 90, and bet and handBet_ both become 20, so a credit of 2 then
    // pays 40.
    bet_ = CasinoMoney::doubledBet(bet_);
    handBet_ = bet_;
    storeCurrent();
    return SecondStake::Taken;
}

void CasinoSession::credit(double multiple)
{
    const double before = cash_;
    cash_ = CasinoMoney::credit(cash_, multiple, handBet_ > 0 ? handBet_ : bet_);
    // A lost hand (multiple 0) leaves the cash as it is and writes nothing.
    if (cash_ != before)
        storeCurrent();
}

void CasinoSession::refundHalf()
{
    // Half the hand's stake returns: a stake of 20 credits 10.
    credit(0.5);
}

bool CasinoSession::refinanceAsks() const
{
    return CasinoMoney::refinanceAsks(cash_);
}

void CasinoSession::refinance()
{
    if (!playerSet())
        return;
    cash_ = CasinoMoney::kRefinanceCash;
    storeCurrent();
}

bool CasinoSession::store()
{
    bool ok = storeCurrent();
    // Loops over a copy, because write removes entries from unstored_ while the loop runs.
    const auto others = unstored_;
    for (const PlayerStore::Player &p : others) {
        if (p.name != player_)
            ok = write(p.name, p.cash, p.lastBet) && ok;
    }
    return ok;
}

QString CasinoSession::unstoredNotice() const
{
    if (unstored_.isEmpty())
        return {};
    QString text = QStringLiteral(
        "The player database could not store the latest cash of these players, and it is "
        "lost now that the casino table closes:\n");
    for (const PlayerStore::Player &p : unstored_) {
        text += QStringLiteral("\n") + p.name + QStringLiteral(": ")
              + CasinoMoney::formatCash(p.cash) + QStringLiteral(", bet ")
              + CasinoMoney::betText(p.lastBet);
    }
    text += QStringLiteral("\n\nThe next start finds the cash stored before.");
    return text;
}

bool CasinoSession::storeCurrent()
{
    if (!playerSet())
        return false;
    // Records the outcome of the latest write of the chosen player.
    lastStoreOk_ = write(player_, cash_, bet_);
    return lastStoreOk_;
}

bool CasinoSession::write(const QString &name, double cash, qint32 bet)
{
    if (store_.store(name, cash, bet)) {
        // A successful write clears any earlier failure of that name, and a failed one records the
        // newest figures for it.
        unstored_.remove(name);
        return true;
    }
    unstored_.insert(name, {name, cash, bet});
    return false;
}
