// The player bar on its own surface, over the player database: every change of player,
// bet or cash waits for clear tables.
#include "casino_fixture.h"

#include "casino/CasinoSession.h"
#include "casino/DBPlayerStore.h"
#include "casino/PlayerBar.h"
#include "shell/controls/Canvas.h"

namespace {

class PlayerBarTest : public casinotest::CasinoWindowTest
{
};

} // namespace

TEST_F(PlayerBarTest, NothingChangesWhileATableHasAHand)
{
    addStoredPlayer(QStringLiteral("Ann"), QStringLiteral("2000"), 5);
    addStoredPlayer(QStringLiteral("Bob"), QStringLiteral("50"), 2);
    DBPlayerStore store;
    CasinoSession session(store);
    QWidget surface;
    bool clear = true;
    PlayerBar bar(session, &surface, [&clear] { return clear; });
    bar.fillPlayerMenu();
    EXPECT_EQ(bar.choose(1), PlayerBar::Choice::Loaded);
    ASSERT_EQ(session.player(), QStringLiteral("Ann"));
    EXPECT_EQ(bar.betFld->text(), QStringLiteral("$5"));

    clear = false;
    EXPECT_EQ(bar.choose(2), PlayerBar::Choice::Unchanged);
    EXPECT_EQ(bar.PlayerMenu->currentIndex(), 1) << "the refused row goes back";
    EXPECT_EQ(bar.choose(0), PlayerBar::Choice::Unchanged);
    bar.stepBet(true, Qt::ShiftModifier);
    bar.refinance(); // would ask first: the cash is above $1,000
    EXPECT_EQ(session.player(), QStringLiteral("Ann"));
    EXPECT_EQ(session.bet(), 5);
    EXPECT_EQ(session.cash(), 2000.0);

    clear = true;
    EXPECT_EQ(bar.choose(0), PlayerBar::Choice::Prompt);
    EXPECT_EQ(session.player(), QStringLiteral("Ann")) << "the prompt row keeps the player";
    bar.stepBet(true, Qt::ShiftModifier);
    EXPECT_EQ(bar.betFld->text(), QStringLiteral("$15"));
    EXPECT_EQ(bar.choose(2), PlayerBar::Choice::Loaded);
    EXPECT_EQ(session.player(), QStringLiteral("Bob"));
    EXPECT_EQ(DBManager::playerLastBet.value(0), 15) << "Ann was stored with her new bet";
}
