#pragma once
#include "casino/CasinoGame.h"

#include <QString>
#include <functional>
#include <vector>

class CasinoPanel;
class JacksScrn;

// The casino window's games, one row each: the Game menu item that starts it and the
// window's handler of that item, its help topic, the window's handler of its results, and
// what plays it: a panel on the table, attached by the composition root, or a window of
// its own that opens once the casino window has closed (golf). A game with neither cannot
// be chosen. A new casino game is one row here and a panel in its folder.
class GameTable
{
public:
    struct Row
    {
        CasinoGame game = CasinoGame::Chooser;
        QString menuItem;
        // The window's handler of the Game menu item; without one, the item starts the game.
        bool (JacksScrn::*itemAction)() = nullptr;
        int helpTopic = 0;
        // The panel's name on the table.
        QString panelName;
        CasinoPanel *panel = nullptr;
        // The window's handler of the panel's results (addWinnings); without one, they are
        // credited as they come.
        void (JacksScrn::*addWinnings)(double) = nullptr;
        std::function<void()> openWindow;

        bool playable() const { return panel || openWindow; }
    };

    GameTable();

    const std::vector<Row> &rows() const { return rows_; }
    // The game's row, or null (the chooser has none).
    const Row *row(CasinoGame game) const;
    // The row whose Game menu item has that name, or null.
    const Row *rowOfItem(const QString &menuItem) const;
    // The game's panel, or null.
    CasinoPanel *panel(CasinoGame game) const;
    // The help topic of what is shown: the game's, or the help index (0) for the chooser.
    int helpTopic(CasinoGame game) const;

    // Gives a game its panel. False, with nothing changed, for a null panel, a game
    // without a row, or one that already has a panel or a window.
    bool attach(CasinoGame game, CasinoPanel *panel);
    // Gives a game the window it opens instead of a panel.
    void setWindowOpener(CasinoGame game, std::function<void()> open);

    // True while no panel has a hand on the table.
    bool allowBet() const;

private:
    Row *find(CasinoGame game);

    std::vector<Row> rows_;
};
