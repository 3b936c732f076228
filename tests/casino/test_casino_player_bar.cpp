// The player bar on its own surface, over the player database: every change of player,
// bet or cash waits for clear tables.
#include "casino_fixture.h"

#include "casino/CasinoSession.h"
#include "casino/DBPlayerStore.h"
#include "casino/PlayerBar.h"
#include "casino/newPlayerScrn.h"
#include "shell/controls/Canvas.h"

namespace {

// Adds nothing to CasinoWindowTest. It only gives the player-bar tests their own suite name, over
// the same fixture.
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
    // The lambda is the bar's clear-tables check. Flipping the captured clear flag decides whether
    // the bar may change the player, the bet or the cash.
    PlayerBar bar(session, &surface, [&clear] { return clear; });
    bar.fillPlayerMenu();
    // Row 0 is the "Select A Player" prompt, so the stored players start at row 1.
    EXPECT_EQ(bar.choose(1), PlayerBar::Choice::Loaded);
    ASSERT_EQ(session.player(), QStringLiteral("Ann"));
    EXPECT_EQ(bar.betFld->text(), QStringLiteral("$5"));

    clear = false;
    // With a hand on the table, choosing Bob is refused and the menu returns to Ann's row. The
    // prompt row, the Shift step and refinance are refused in the same way.
    EXPECT_EQ(bar.choose(2), PlayerBar::Choice::Unchanged);
    EXPECT_EQ(bar.PlayerMenu->currentIndex(), 1) << "the refused row goes back";
    EXPECT_EQ(bar.choose(0), PlayerBar::Choice::Unchanged);
    bar.stepBet(true, Qt::ShiftModifier);
    bar.refinance(); // would ask first: the cash is above $1,000
    EXPECT_EQ(session.player(), QStringLiteral("Ann"));
    EXPECT_EQ(session.bet(), 5);
    EXPECT_EQ(session.cash(), 2000.0);

    clear = true;
    // Once the tables are clear, the prompt row is accepted but does not unset Ann.
    EXPECT_EQ(bar.choose(0), PlayerBar::Choice::Prompt);
    EXPECT_EQ(session.player(), QStringLiteral("Ann")) << "the prompt row keeps the player";
    // A Shift step moves the bet by 10, so 5 becomes 15.
    bar.stepBet(true, Qt::ShiftModifier);
    EXPECT_EQ(bar.betFld->text(), QStringLiteral("$15"));
    EXPECT_EQ(bar.choose(2), PlayerBar::Choice::Loaded);
    EXPECT_EQ(session.player(), QStringLiteral("Bob"));
    // Loading Bob first stores Ann with the bet she had raised. Ann is stored at index 0, so 15 is
    // found there.
    EXPECT_EQ(DBManager::playerLastBet.value(0), 15) << "Ann was stored with her new bet";
}

// The add-player row opens the sheet over the bar's window, whatever that window is; the
// name the sheet stored comes back to the bar, which adds its row without choosing it.
TEST_F(PlayerBarTest, TheAddPlayerRowAddsTheStoredNameAndShowsThePrompt)
{
    addStoredPlayer(QStringLiteral("Ann"), QStringLiteral("100"));
    DBPlayerStore store;
    CasinoSession session(store);
    QWidget window;
    auto *surface = new QWidget(&window);
    PlayerBar bar(session, surface, [] { return true; });
    bar.fillPlayerMenu();
    // Collects every row caption of the player menu in order, for comparing whole menus at once.
    const auto rows = [&bar] {
        QStringList shown;
        for (int i = 0; i < bar.PlayerMenu->count(); ++i)
            shown << bar.PlayerMenu->itemText(i);
        return shown;
    };
    // Queues an answer for the next dialog. The answer checks that the dialog is a newPlayerScrn
    // parented to the outer window, not the bar's surface, then types the name and clicks Add. An
    // empty name clicks Cancel instead.
    const auto answerSheet = [this, &window](const QString &name) {
        answerNextDialog([&window, name](QWidget *m) {
            auto *sheet = qobject_cast<newPlayerScrn *>(m);
            ASSERT_NE(sheet, nullptr);
            EXPECT_EQ(sheet->parentWidget(), &window);
            sheet->nameFld->setText(name);
            QTest::mouseClick(name.isEmpty() ? sheet->cancelBtn : sheet->addBtn, Qt::LeftButton);
        });
    };

    answerSheet(QString());
    EXPECT_EQ(bar.choose(2), PlayerBar::Choice::Unchanged) << "cancelled";
    // Runs the pending deferred deletions, so the closed sheet is gone before the rows are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rows(), (QStringList{"Select A Player", "Ann", "Add New Player..."}));

    answerSheet(QStringLiteral("Bo"));
    // An added name gets its own row just before the add-player row. The menu stays on the prompt,
    // no player is set, and the name is stored. Choosing row 2, now Bo, loads Bo.
    EXPECT_EQ(bar.choose(2), PlayerBar::Choice::Prompt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rows(), (QStringList{"Select A Player", "Ann", "Bo", "Add New Player..."}));
    EXPECT_EQ(bar.PlayerMenu->currentIndex(), 0);
    EXPECT_FALSE(session.playerSet());
    EXPECT_EQ(DBManager::playerNames, (QStringList{"Ann", "Bo"}));
    EXPECT_EQ(bar.choose(2), PlayerBar::Choice::Loaded);
    EXPECT_EQ(session.player(), QStringLiteral("Bo"));
}
