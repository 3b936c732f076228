// Jacks or Better played through the real casino window, from stacked decks.
#include "casino/casino_fixture.h"

#include "cards/cards.h"
#include "poker/JOB_Ctrn.h"
#include "shell/controls/myBufferedCnv.h"

#include <QSignalSpy>

namespace {

// Deal: a pair of kings and three odd cards; then the cards a draw brings.
const QStringList kKingsDeck = {"c13", "d13", "h02", "s05", "c09",
                                "h13", "s13", "d03", "s07", "h08", "c04", "d06"};
// A hand that a draw of all five turns into nothing.
const QStringList kNothingDeck = {"c02", "d04", "h06", "s08", "c10",
                                  "h03", "s05", "d07", "s09", "h12", "c11", "d01"};

class JobThroughWindow : public casinotest::CasinoTableTest
{
protected:
    // A window with a chosen player of that cash and bet, showing Jacks or Better.
    JacksScrn *openPlaying(const QString &cash, qint32 bet)
    {
        return CasinoTableTest::openPlaying(CasinoGame::JacksOrBetter, QStringLiteral("Dora"), cash,
                                            bet);
    }

    static void stack(JacksScrn *w, const QStringList &deck)
    {
        job(w)->deckForTest()->myDeck = deck;
    }

    void pressDeal(JacksScrn *w) { click(w->dealBtn); }

    // A key typed on the table, with the text the platform gives it.
    static void key(JacksScrn *w, Qt::Key k)
    {
        QTest::keyClick(w->surface(), k);
    }
};

} // namespace

TEST_F(JobThroughWindow, StakeHoldsDrawPayAndClearing)
{
    JacksScrn *w = openPlaying(QStringLiteral("100"), 5);
    JOB_Ctrn *job = CasinoWindowTest::job(w);
    ASSERT_TRUE(job->isVisible());
    EXPECT_EQ(caption(w), QStringLiteral("Deal"));
    stack(w, kKingsDeck);

    pressDeal(w);
    EXPECT_DOUBLE_EQ(w->getCurCash(), 95.0) << "the stake is taken at the deal";
    EXPECT_EQ(caption(w), QStringLiteral("Draw"));
    EXPECT_EQ(job->hand().theCards(), kKingsDeck.mid(0, 5));

    // One king held by a click, the other by its key; key 3 on and off again.
    QTest::mouseClick(job->cardCnv(0), Qt::LeftButton, {}, QPoint(10, 10));
    key(w, Qt::Key_2);
    key(w, Qt::Key_3);
    key(w, Qt::Key_3);
    EXPECT_TRUE(job->hand().isHeld(0));
    EXPECT_TRUE(job->hand().isHeld(1));
    EXPECT_FALSE(job->hand().isHeld(2));

    // The bet arrows wait for the hand: it is paid at the stake it was dealt with.
    QTest::mouseClick(w->RArrowBtn, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(w->getCurBet(), 5);

    // Return acts as the deal button: the draw.
    key(w, Qt::Key_Return);
    EXPECT_EQ(job->hand().theCards(), QStringList({"c13", "d13", "h13", "s13", "d03"}));
    EXPECT_EQ(job->payLine(), QStringLiteral("4 of a Kind - Pays: $125"));
    EXPECT_DOUBLE_EQ(w->getCurCash(), 220.0);
    EXPECT_EQ(caption(w), QStringLiteral("Deal"));
    EXPECT_FALSE(w->allPanelsAllowBet());

    // Keys after the draw change nothing.
    key(w, Qt::Key_4);
    EXPECT_FALSE(job->hand().isHeld(3));

    // Five seconds later (sooner here) the table goes back to card backs.
    ASSERT_TRUE(job->refreshTimer()->isActive());
    EXPECT_EQ(job->refreshTimer()->interval(), 5000);
    QSignalSpy fired(job->refreshTimer(), &QTimer::timeout);
    job->refreshTimer()->setInterval(10);
    ASSERT_TRUE(fired.wait(20000));
    EXPECT_EQ(job->payLine(), QString());
    EXPECT_TRUE(w->allPanelsAllowBet());
    EXPECT_DOUBLE_EQ(w->getCurCash(), 220.0) << "clearing pays nothing";
}

TEST_F(JobThroughWindow, NextDealClearsTheFinishedHandAndTakesANewStake)
{
    JacksScrn *w = openPlaying(QStringLiteral("50"), 10);
    JOB_Ctrn *job = CasinoWindowTest::job(w);
    stack(w, kNothingDeck);
    pressDeal(w);
    pressDeal(w);
    EXPECT_EQ(job->payLine(), QStringLiteral("No Score"));
    EXPECT_DOUBLE_EQ(w->getCurCash(), 40.0);
    ASSERT_TRUE(job->refreshTimer()->isActive());

    // Within the five seconds: the press clears the table, then stakes and deals anew.
    // The clearing reshuffles the deck, so the new hand is checked against it.
    pressDeal(w);
    EXPECT_FALSE(job->refreshTimer()->isActive());
    EXPECT_EQ(caption(w), QStringLiteral("Draw"));
    EXPECT_DOUBLE_EQ(w->getCurCash(), 30.0);
    EXPECT_EQ(job->payLine(), QString());
    EXPECT_EQ(job->hand().theCards(), job->deckForTest()->myDeck.mid(0, 5));
    EXPECT_EQ(job->hand().dealCount(), 1);
}

TEST_F(JobThroughWindow, ChoosingTheGameAgainMidHandIsRefusedAndTheHandPlaysOn)
{
    JacksScrn *w = openPlaying(QStringLiteral("100"), 5);
    JOB_Ctrn *job = CasinoWindowTest::job(w);
    stack(w, kKingsDeck);
    pressDeal(w);
    key(w, Qt::Key_1);
    ASSERT_DOUBLE_EQ(w->getCurCash(), 95.0);

    // The Game menu's item, chosen with the hand waiting for its draw: nothing changes.
    EXPECT_TRUE(w->menuItemAction(QStringLiteral("GameJacksOrBetter")));
    EXPECT_EQ(caption(w), QStringLiteral("Draw"));
    EXPECT_FALSE(w->allPanelsAllowBet());
    EXPECT_EQ(job->hand().theCards(), kKingsDeck.mid(0, 5));
    EXPECT_TRUE(job->hand().isHeld(0));

    // The next press is that hand's draw: three kings, paid at its stake.
    key(w, Qt::Key_Return);
    EXPECT_EQ(job->payLine(), QStringLiteral("3 of a Kind - Pays: $15"));
    EXPECT_DOUBLE_EQ(w->getCurCash(), 110.0);
    EXPECT_EQ(caption(w), QStringLiteral("Deal"));
}

TEST_F(JobThroughWindow, KeysReachTheHandThatKeepsTheTable)
{
    JacksScrn *w = openPlaying(QStringLiteral("100"), 2);
    JOB_Ctrn *job = CasinoWindowTest::job(w);
    // No hand yet: the keys change nothing.
    key(w, Qt::Key_5);
    EXPECT_FALSE(job->hand().isHeld(4));

    stack(w, kKingsDeck);
    pressDeal(w);
    // The chooser waits until the hand is over.
    EXPECT_TRUE(w->menuItemAction(QStringLiteral("InstructionPreferences")));
    ASSERT_EQ(w->whichGame(), 0);
    key(w, Qt::Key_5);
    EXPECT_TRUE(job->hand().isHeld(4));
    EXPECT_EQ(job->hand().dealCount(), 1);
    EXPECT_DOUBLE_EQ(w->getCurCash(), 98.0);
}
