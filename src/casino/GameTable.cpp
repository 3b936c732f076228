/*
 * Holds one row per game, built once in the constructor, and answers lookups by game or by menu
 * item name. attach and setWindowOpener fill in what plays each game later, and a game is playable
 * once it has either. Lookups scan the rows in order and return pointers into the vector, which no
 * method grows or shrinks after construction.
 */
#include "casino/GameTable.h"

#include "casino/CasinoPanel.h"
#include "casino/JacksScrn.h"

namespace {

using ItemAction = bool (JacksScrn::*)();
using WinningsAction = void (JacksScrn::*)(double);

// An empty panel name and a null results handler are the defaults for a game with no panel.
GameTable::Row gameRow(CasinoGame game, const char *menuItem, ItemAction itemAction,
                       int helpTopic, const char *panelName = "",
                       WinningsAction addWinnings = nullptr)
{
    GameTable::Row row;
    row.game = game;
    row.menuItem = QLatin1String(menuItem);
    row.itemAction = itemAction;
    row.helpTopic = helpTopic;
    row.panelName = QLatin1String(panelName);
    row.addWinnings = addWinnings;
    return row;
}

} // namespace

GameTable::GameTable()
    : rows_{
          gameRow(CasinoGame::JacksOrBetter, "GameJacksOrBetter",
                  &JacksScrn::_GameJacksOrBetter_Action, 1, "JOB_Ctrn1",
                  &JacksScrn::JOB_Ctrn1_addWinnings),
          gameRow(CasinoGame::ThreeCardPoker, "GameCardPoker", &JacksScrn::_GameCardPoker_Action,
                  2, "Poker_Ctrn1", &JacksScrn::Poker_Ctrn1_addWinnings),
          gameRow(CasinoGame::Blackjack, "GameBlackjack", &JacksScrn::_GameBlackjack_Action, 3,
                  "BJack_Ctrn1", &JacksScrn::BJack_Ctrn1_addWinnings),
          // Golf plays in its own window: no panel, no results here.
          gameRow(CasinoGame::Golf, "GameGolfCardGame", &JacksScrn::_GameGolfCardGame_Action, 4),
      }
{
}

const GameTable::Row *GameTable::row(CasinoGame game) const
{
    for (const Row &r : rows_)
        if (r.game == game)
            return &r;
    return nullptr;
}

GameTable::Row *GameTable::find(CasinoGame game)
{
    // Reuses the const lookup; casting the result back is sound because this object is not const.
    return const_cast<Row *>(static_cast<const GameTable *>(this)->row(game));
}

const GameTable::Row *GameTable::rowOfItem(const QString &menuItem) const
{
    for (const Row &r : rows_)
        if (r.menuItem == menuItem)
            return &r;
    return nullptr;
}

CasinoPanel *GameTable::panel(CasinoGame game) const
{
    const Row *r = row(game);
    return r ? r->panel : nullptr;
}

int GameTable::helpTopic(CasinoGame game) const
{
    const Row *r = row(game);
    return r ? r->helpTopic : 0;
}

bool GameTable::attach(CasinoGame game, CasinoPanel *panel)
{
    Row *r = find(game);
    // A game that already has a window opener is refused too, so no game ends up with both a panel
    // and a window.
    if (!panel || !r || r->playable())
        return false;
    r->panel = panel;
    return true;
}

void GameTable::setWindowOpener(CasinoGame game, std::function<void()> open)
{
    // Ignored once a panel is attached; a later call replaces an earlier opener.
    if (Row *r = find(game); r && !r->panel)
        r->openWindow = std::move(open);
}

bool GameTable::allowBet() const
{
    // Rows without a panel, such as golf, never block a bet.
    for (const Row &r : rows_)
        if (r.panel && !r.panel->allowBet())
            return false;
    return true;
}
