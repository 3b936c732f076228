#pragma once
#include "casino/CasinoSession.h"

// The casino session's store in the program: the players of the player database's
// arrays, and its stores during play (a failure shows its box once per run).
class DBPlayerStore : public PlayerStore
{
public:
    bool player(int index, Player *out) const override;
    bool store(const QString &name, double cash, qint32 bet) override;
};
