// Blackjack played through the real casino window, from stacked shoes, with the table's
// timers stepped by the test: every stake and every result as the cash shows it.
#include "casino/casino_fixture.h"

#include "blackjack/BJack_Ctrn.h"
#include "cards/cards.h"
#include "shell/controls/redCnvBtn.h"

#include <QAction>
#include <QLabel>
#include <QScreen>
#include <memory>
#include <vector>

namespace {

class BJackThroughWindow : public casinotest::CasinoTableTest
{
protected:
    void SetUp() override
    {
        CasinoTableTest::SetUp();
        if (HasFatalFailure())
            return;
        PrefsModule::prAskInsurance = true;
    }

    // A window with a chosen player of that cash and bet, showing blackjack.
    JacksScrn *openPlaying(const QString &cashText, qint32 bet)
    {
        JacksScrn *w = CasinoTableTest::openPlaying(CasinoGame::Blackjack, QStringLiteral("Vera"),
                                                    cashText, bet);
        table = qobject_cast<BJack_Ctrn *>(w->panel(CasinoGame::Blackjack));
        EXPECT_NE(table, nullptr);
        EXPECT_TRUE(table && table->isVisible());
        return w;
    }

    // The next cards of the shoe: player, hole, player, up, then hits and draws.
    void stack(const QStringList &front)
    {
        QStringList &shoe = table->deckForTest()->myDeck;
        for (int i = 0; i < front.size(); ++i)
            shoe[i + table->hand().curCardPos()] = front.at(i);
    }

    static void fire(QTimer *timer)
    {
        ASSERT_TRUE(timer->isActive()) << timer->objectName().toStdString();
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    }

    void reveal()
    {
        for (int i = 0; i < 4; ++i)
            fire(table->dealTimer());
    }

    void dealerPlays()
    {
        while (table->dealerHandTimer()->isActive())
            fire(table->dealerHandTimer());
    }

    void answer(const QString &buttonText, QString *seen)
    {
        answerNextDialog([buttonText](QWidget *m) {
            auto *box = qobject_cast<QMessageBox *>(m);
            ASSERT_NE(box, nullptr);
            for (QAbstractButton *b : box->buttons())
                if (b->text() == buttonText) {
                    b->click();
                    return;
                }
            ADD_FAILURE() << "no button " << buttonText.toStdString();
        }, seen);
    }

    static bool shown(QWidget *w) { return !w->isHidden(); }

    BJack_Ctrn *table = nullptr;
};

} // namespace

TEST_F(BJackThroughWindow, DealHitStandWinAndTheClear)
{
    JacksScrn *w = openPlaying(QStringLiteral("100"), 10);
    stack({"c05", "d10", "h06", "s06", "c07", "d10"});
    click(w->dealBtn);
    EXPECT_EQ(cash(w), 90.0);
    // A deal during the reveal takes nothing and deals nothing.
    key(w, Qt::Key_Return, QStringLiteral("\r"));
    fire(table->dealTimer());
    click(w->dealBtn);
    EXPECT_EQ(cash(w), 90.0);
    EXPECT_EQ(table->hand().plHand().size(), 2);
    for (int i = 0; i < 3; ++i)
        fire(table->dealTimer());
    EXPECT_EQ(caption(w), QStringLiteral("Hit"));
    EXPECT_TRUE(shown(w->standBtn) && shown(w->dblDownBtn) && shown(w->surrenderBtn));
    EXPECT_FALSE(shown(w->SplitBtn));

    click(w->dealBtn); // Hit: 18
    EXPECT_EQ(table->plTotal()->text(), QStringLiteral("18"));
    EXPECT_FALSE(shown(w->dblDownBtn) || shown(w->surrenderBtn) || shown(w->SplitBtn));
    click(w->standBtn); // dealer 16 draws a ten
    dealerPlays();
    EXPECT_EQ(table->DlrTotal()->text(), QStringLiteral("BUST"));
    EXPECT_EQ(table->theResultTxt(), QStringLiteral("You Win!"));
    EXPECT_EQ(cash(w), 110.0);
    EXPECT_EQ(caption(w), QStringLiteral("Deal"));
    EXPECT_FALSE(shown(w->standBtn));

    // The table clears 4000 ms after the settlement...
    ASSERT_TRUE(table->refreshTimer()->isActive());
    EXPECT_EQ(table->refreshTimer()->interval(), 4000);
    fire(table->refreshTimer());
    EXPECT_TRUE(table->allowBet());
    EXPECT_EQ(table->theResultTxt(), QString());

    // ... or at the next Deal, which then stakes and deals the new hand at once.
    stack({"c10", "d10", "h09", "s08"});
    click(w->dealBtn);
    reveal();
    click(w->standBtn); // 19 against 18
    EXPECT_EQ(cash(w), 120.0);
    ASSERT_TRUE(table->refreshTimer()->isActive());
    stack({"c10", "d10", "h07", "s08"});
    click(w->dealBtn);
    EXPECT_EQ(cash(w), 110.0);
    EXPECT_FALSE(table->refreshTimer()->isActive());
    EXPECT_EQ(table->hand().plHand(), (QStringList{"c10", "h07"}));
}

TEST_F(BJackThroughWindow, DoubleAndMovesWhileTheDealerDraws)
{
    JacksScrn *w = openPlaying(QStringLiteral("100"), 10);
    stack({"c06", "d10", "h05", "s06", "c10", "d02", "h05"});
    click(w->dealBtn);
    reveal();
    click(w->dblDownBtn); // 21; the dealer has 16 and draws
    EXPECT_EQ(cash(w), 80.0);
    EXPECT_EQ(w->getCurBet(), 20);
    ASSERT_TRUE(table->dealerHandTimer()->isActive());

    // The window leaves Hit, Stand, Double and Surrender up while the dealer draws; none of
    // them moves money or deals a card now.
    const int cardsBefore = int(table->hand().plHand().size());
    for (QWidget *b : {static_cast<QWidget *>(w->dealBtn), static_cast<QWidget *>(w->standBtn),
                       static_cast<QWidget *>(w->dblDownBtn), static_cast<QWidget *>(w->surrenderBtn)})
        click(b);
    EXPECT_EQ(cash(w), 80.0);
    EXPECT_EQ(w->getCurBet(), 20);
    EXPECT_EQ(table->hand().plHand().size(), cardsBefore);
    EXPECT_EQ(table->hand().curCardPos(), 5);

    dealerPlays(); // 18: the double's 21 wins
    EXPECT_EQ(cash(w), 120.0);
}

TEST_F(BJackThroughWindow, SplitSevensAndSplitAces)
{
    JacksScrn *w = openPlaying(QStringLiteral("100"), 10);
    // Sevens against a dealer 17: 7+10 stands on 17 (push), 7+4+9 = 20 wins.
    stack({"c07", "d10", "h07", "s07", "c10", "d04", "h09"});
    click(w->dealBtn);
    reveal();
    ASSERT_TRUE(shown(w->SplitBtn));
    click(w->SplitBtn);
    EXPECT_EQ(cash(w), 80.0);
    EXPECT_EQ(w->getCurBet(), 20);
    EXPECT_FALSE(shown(w->SplitBtn) || shown(w->dblDownBtn) || shown(w->surrenderBtn));
    EXPECT_EQ(table->plCardCnv(0)->x(), 10);
    // Neither is taken after a split, even when asked for.
    click(w->dblDownBtn);
    click(w->surrenderBtn);
    EXPECT_EQ(cash(w), 80.0);
    EXPECT_EQ(table->hand().splitHand1().size(), 2);
    click(w->standBtn); // first hand 17; the second gets d04
    click(w->dealBtn);  // Hit: 20, not yet 21
    click(w->standBtn);
    EXPECT_EQ(table->plTotal()->text(), QStringLiteral("Push"));
    EXPECT_EQ(table->plTotal2()->text(), QStringLiteral("You Win!"));
    EXPECT_EQ(cash(w), 80.0 + 1.5 * 20);

    // Aces against a dealer 20, at the doubled bet: an ace and a king is 21 and moves
    // play on; 20 pushes.
    fire(table->refreshTimer());
    stack({"c01", "d10", "h01", "s10", "c13", "d09"});
    click(w->dealBtn);
    EXPECT_EQ(cash(w), 90.0);
    reveal();
    click(w->SplitBtn);
    EXPECT_EQ(cash(w), 70.0);
    EXPECT_EQ(w->getCurBet(), 40);
    EXPECT_EQ(table->plTotal()->text(), QStringLiteral("11 OR 21"));
    EXPECT_EQ(table->hand().splitState(), 2);
    click(w->standBtn);
    EXPECT_EQ(table->plTotal()->text(), QStringLiteral("You Win!"));
    EXPECT_EQ(table->plTotal2()->text(), QStringLiteral("Push"));
    EXPECT_EQ(cash(w), 70.0 + 1.5 * 40);
}

TEST_F(BJackThroughWindow, SurrenderGivesHalfBackAndClears)
{
    JacksScrn *w = openPlaying(QStringLiteral("100"), 10);
    stack({"c10", "d10", "h06", "s10"});
    click(w->dealBtn);
    reveal();
    click(w->surrenderBtn);
    EXPECT_EQ(cash(w), 95.0);
    EXPECT_EQ(w->getCurBet(), 10);
    EXPECT_TRUE(table->allowBet());
    EXPECT_EQ(caption(w), QStringLiteral("Deal"));
    EXPECT_FALSE(table->refreshTimer()->isActive() || table->dealerHandTimer()->isActive());
}

TEST_F(BJackThroughWindow, InsuranceEvenMoneyAndDealerBlackjacks)
{
    struct Case {
        const char *what;
        QStringList front;
        QString press; // the answer, or empty when no question may come
        double change; // of the cash by the end of the first-deal check, stake included
        QString result;
    };
    const QList<Case> cases = {
        {"insured against a blackjack", {"c10", "d13", "h08", "s01"}, "Yes", 0.0, "Lose with Ins."},
        {"insured, no blackjack", {"c10", "d07", "h08", "s01"}, "Yes", -15.0, "No Blackjack"},
        {"Escape declines", {"c10", "d13", "h08", "s01"}, "Escape", -10.0, "You Lose"},
        {"even money", {"c01", "d13", "h13", "s01"}, "Yes", 10.0, "You Win!"},
        {"even money declined against a blackjack", {"c01", "d13", "h13", "s01"}, "No", 0.0, "Push"},
        {"ten up, ace in the hole: no question", {"c10", "d01", "h08", "s13"}, "", -10.0, "You Lose"},
    };
    JacksScrn *w = openPlaying(QStringLiteral("1000"), 10);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const double before = cash(w);
        stack(c.front);
        click(w->dealBtn);
        QString seen;
        if (c.press == QLatin1String("Escape")) {
            answerNextDialog([](QWidget *m) { QTest::keyClick(m, Qt::Key_Escape); }, &seen);
        } else if (!c.press.isEmpty()) {
            answer(c.press, &seen);
        }
        reveal();
        EXPECT_EQ(seen.isEmpty(), c.press.isEmpty()) << seen.toStdString();
        EXPECT_EQ(cash(w), before + c.change);
        EXPECT_EQ(table->theResultTxt(), c.result);
        // The insured hand goes on: 18 against the dealer's soft 18 pushes.
        if (table->hand().inPlayerTurn()) {
            click(w->standBtn);
            EXPECT_EQ(cash(w), before + c.change + 10.0);
        }
        fire(table->refreshTimer());
    }
}

// The player answers a question or reads a refusal with the hand in sight: no dialog
// covers a card of it.
TEST_F(BJackThroughWindow, QuestionsAndRefusalsLeaveTheCardsInSight)
{
    struct Case {
        const char *what;
        QStringList front;
        QString text;
        QString press;
    };
    const QString tooLarge =
        QStringLiteral("Your bet is too large for the available cash. Please adjust the bet.");
    const Case cases[] = {
        {"even money", {"c01", "d13", "h13", "s01"}, "Even Money?", "No"},
        {"insurance", {"c10", "d13", "h08", "s01"}, "Insurance?", "Yes"},
        {"a double the cash does not cover", {"c05", "d10", "h06", "s07"}, tooLarge, "OK"},
        {"a split the cash does not cover", {"c08", "d10", "h08", "s07"}, tooLarge, "OK"},
    };
    // After each stake of 40 the cash is 30: enough for half the bet, not for a second stake.
    JacksScrn *w = openPlaying(QStringLiteral("70"), 40);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        stack(c.front);
        click(w->dealBtn);
        ASSERT_EQ(cash(w), 30.0);
        QRect dialogAt;
        QList<QRect> cardsAt;
        QString seen;
        answerNextDialog([&](QWidget *m) {
            dialogAt = m->frameGeometry();
            for (QWidget *card : {table->plCardCnv(0), table->plCardCnv(1), table->dlrCardCnv(0),
                                  table->dlrCardCnv(1)})
                cardsAt << QRect(card->mapToGlobal(QPoint(0, 0)), card->size());
            for (QAbstractButton *b : qobject_cast<QMessageBox *>(m)->buttons())
                if (b->text().remove(QLatin1Char('&')) == c.press)
                    b->click();
        }, &seen);
        reveal();
        if (c.text == tooLarge)
            click(c.front.at(0) == c.front.at(2) ? w->SplitBtn : w->dblDownBtn);
        EXPECT_EQ(seen, c.text);
        ASSERT_EQ(cardsAt.size(), 4);
        for (const QRect &card : cardsAt)
            EXPECT_FALSE(dialogAt.intersects(card)) << "a card covered";
        const QScreen *screen = w->screen();
        EXPECT_TRUE(screen->availableGeometry().contains(dialogAt)) << "on the screen";

        if (table->hand().inPlayerTurn())
            click(w->standBtn);
        dealerPlays();
        fire(table->refreshTimer());
        w->upDateCash((70.0 - cash(w)) / 40.0);
    }
}

TEST_F(BJackThroughWindow, NoQuestionWithoutTheCashForHalfTheBet)
{
    JacksScrn *w = openPlaying(QStringLiteral("14"), 10);
    stack({"c10", "d13", "h08", "s01"});
    click(w->dealBtn);
    ASSERT_EQ(cash(w), 4.0);
    reveal(); // an unexpected question would stand unanswered and fail the test
    EXPECT_EQ(cash(w), 4.0);
    EXPECT_EQ(table->theResultTxt(), QStringLiteral("You Lose"));
}

TEST_F(BJackThroughWindow, ChoosingBlackjackAgainMidHandPaysNothingLater)
{
    JacksScrn *w = openPlaying(QStringLiteral("100"), 10);
    stack({"c10", "d06", "h09", "s10", "c05"});
    click(w->dealBtn);
    reveal();
    click(w->standBtn); // dealer 16 draws
    ASSERT_TRUE(table->dealerHandTimer()->isActive());
    ASSERT_EQ(cash(w), 90.0);
    w->menuItemAction(QStringLiteral("GameBlackjack"));
    if (table->allowBet()) {
        // The hand ended with the restart: its stake is lost and nothing of it comes back.
        EXPECT_FALSE(table->dealerHandTimer()->isActive() || table->refreshTimer()->isActive());
        TestEnv::letTimePass(10);
        EXPECT_EQ(cash(w), 90.0);
        EXPECT_EQ(table->hand().curCardPos(), 0);
    } else {
        // The restart was refused: the same hand goes on and is paid once.
        dealerPlays();
        EXPECT_EQ(cash(w), 90.0);
        EXPECT_EQ(table->theResultTxt(), QStringLiteral("You Lose"));
    }
}

TEST_F(BJackThroughWindow, ARestartMidHandRepaintsTheSlotsItEmptied)
{
    JacksScrn *w = openPlaying(QStringLiteral("100"), 10);
    stack({"c10", "d06", "h09", "s10", "c05"});
    click(w->dealBtn);
    reveal();
    click(w->standBtn); // the hole card is turned; the dealer has 16 and draws
    ASSERT_TRUE(table->dealerHandTimer()->isActive());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QCoreApplication::processEvents();

    // The four first slots show their cards until something repaints them: the restart
    // must, or the ended hand's faces stay on an empty table.
    struct PaintCount : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            paints += e->type() == QEvent::Paint;
            return false;
        }
    };
    std::vector<std::unique_ptr<PaintCount>> counts;
    for (QWidget *slot : {table->plCardCnv(0), table->dlrCardCnv(0), table->plCardCnv(1),
                          table->dlrCardCnv(1)}) {
        counts.push_back(std::make_unique<PaintCount>());
        slot->installEventFilter(counts.back().get());
    }
    table->init();
    QCoreApplication::processEvents();
    for (size_t i = 0; i < counts.size(); ++i)
        EXPECT_GT(counts[i]->paints, 0) << "slot " << i << " was not repainted";
    EXPECT_TRUE(table->allowBet());
}
