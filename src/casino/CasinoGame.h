#pragma once

// The games of the suite by their numbers. The numbers are fixed: the chooser's buttons
// report them, and the help topic of a game is its number plus one (the chooser's topic 0
// is the help index).
enum class CasinoGame : int {
    Chooser = -1,
    JacksOrBetter = 0,
    ThreeCardPoker = 1,
    Blackjack = 2,
    Golf = 3,
};

// The help topic that belongs to a game.
constexpr int helpTopic(CasinoGame game)
{
    return static_cast<int>(game) + 1;
}
