#include "casino/CasinoSession.h"

#include "casino/CasinoMoney.h"

CasinoSession::CasinoSession(PlayerStore &store)
    : store_(store)
{
}

bool CasinoSession::choosePlayer(int index)
{
    PlayerStore::Player chosen;
    if (!store_.player(index, &chosen))
        return false;
    if (playerSet())
        store();
    player_ = chosen.name;
    cash_ = chosen.cash;
    bet_ = CasinoMoney::loadedBet(chosen.lastBet);
    handBet_ = 0;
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
    handBet_ = bet_;
    store();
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
    bet_ = CasinoMoney::doubledBet(bet_);
    handBet_ = bet_;
    store();
    return SecondStake::Taken;
}

void CasinoSession::credit(double multiple)
{
    const double before = cash_;
    cash_ = CasinoMoney::credit(cash_, multiple, handBet_ > 0 ? handBet_ : bet_);
    if (cash_ != before)
        store();
}

void CasinoSession::refundHalf()
{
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
    store();
}

bool CasinoSession::store()
{
    if (!playerSet())
        return false;
    lastStoreOk_ = store_.store(player_, cash_, bet_);
    return lastStoreOk_;
}
