#pragma once

// The games of the suite by their numbers. The numbers are fixed: the chooser's buttons
// report them. What else belongs to a game (its menu item, its help topic, what plays it)
// is its row of the casino window's game table.
enum class CasinoGame : int {
    Chooser = -1,
    JacksOrBetter = 0,
    ThreeCardPoker = 1,
    Blackjack = 2,
    Golf = 3,
};
