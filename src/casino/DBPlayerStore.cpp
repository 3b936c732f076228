/*
 * Reads players from DBManager's arrays by list index, and passes each store straight to
 * DBManager::storePlayerData.
 */
#include "casino/DBPlayerStore.h"

#include "shell/DBManager.h"

bool DBPlayerStore::player(int index, Player *out) const
{
    if (index < 0 || index >= DBManager::playerNames.size())
        return false;
    out->name = DBManager::playerNames.at(index);
    // value() gives 0 for an index past the end of the cash or bet array.
    out->cash = DBManager::playerCash.value(index);
    out->lastBet = DBManager::playerLastBet.value(index);
    return true;
}

bool DBPlayerStore::store(const QString &name, double cash, qint32 bet)
{
    return DBManager::storePlayerData(name, cash, bet);
}
