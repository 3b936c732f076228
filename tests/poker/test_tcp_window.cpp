// Three-card poker played through the real casino window, from stacked decks,
// with the table's timers stepped by the test.
#include "casino/casino_fixture.h"

#include "cards/cards.h"
#include "poker/Poker_Ctrn.h"
#include "shell/controls/myBufferedCnv.h"
#include "support/MouseInput.h"

#include <QLabel>
#include <QSignalSpy>

namespace {

const QString kTooLarge = QStringLiteral("Your bet is too large for the available cash. Please adjust the bet.");

// A deck that deals the player's and the dealer's cards in turn (player first).
QStringList stacked(const QStringList &player, const QStringList &dealer)
{
    QStringList deck;
    for (int i = 0; i < 3; ++i)
        deck << player[i] << dealer[i];
    deck << "c07" << "d07" << "h07" << "s07";
    return deck;
}

const QStringList kPair8 = {"c08", "d08", "s03"};
const QStringList kQueenHigh = {"c12", "s05", "d09"};
const QStringList kJackHigh = {"c11", "h05", "d02"};

// What a 72 x 96 card slot shows after drawing that picture (nullptr: the empty slot).
QImage slotImage(const QPixmap *picture)
{
    myBufferedCnv ref;
    ref.resize(72, 96);
    ref.drawCard(picture);
    return ref.lastImage();
}

class PokerThroughWindow : public casinotest::CasinoTableTest
{
protected:
    void SetUp() override
    {
        CasinoTableTest::SetUp();
        if (HasFatalFailure())
            return;
        Globals::initPicts();
    }

    // A window with Ann (and Bob) stored, Ann chosen, three-card poker shown.
    JacksScrn *openPlaying(const QString &cashText, qint32 bet)
    {
        addStoredPlayer(QStringLiteral("Bob"), QStringLiteral("500"), 2);
        JacksScrn *w = CasinoTableTest::openPlaying(CasinoGame::ThreeCardPoker, QStringLiteral("Ann"),
                                                    cashText, bet);
        poker = qobject_cast<Poker_Ctrn *>(w->panel(CasinoGame::ThreeCardPoker));
        EXPECT_NE(poker, nullptr);
        return w;
    }

    void stack(const QStringList &deck) { poker->deckForTest()->myDeck = deck; }

    // One firing of a running timer, now.
    static void fire(QTimer *timer)
    {
        ASSERT_TRUE(timer->isActive()) << timer->objectName().toStdString();
        QSignalSpy fired(timer, &QTimer::timeout);
        const int period = timer->interval();
        timer->setInterval(1);
        ASSERT_TRUE(fired.wait(20000));
        timer->setInterval(period);
    }

    // The rest of the reveal, one tick at a time.
    void revealAll()
    {
        for (int i = 0; i < 6 && poker->hand().revealing(); ++i)
            fire(poker->dealTimer());
    }

    // Ante (and pair plus), Deal and the whole reveal.
    void dealHand(JacksScrn *w, const QStringList &deck, bool pairPlus)
    {
        if (pairPlus)
            click(poker->pairsPlusCnv());
        click(poker->anteCnv());
        stack(deck);
        click(w->dealBtn);
        revealAll();
        ASSERT_EQ(poker->hand().dealCount(), 2);
    }

    // What a slot shows on its next paint.
    static QImage shown(myBufferedCnv *slot)
    {
        slot->repaint();
        return slot->lastImage();
    }
    QImage dealerShows(int i) const { return shown(poker->dlrCardCnv(i)); }
    QImage playerShows(int i) const { return shown(poker->plCardCnv(i)); }
    static QImage face(const QString &code) { return slotImage(cardPics::d.value(code)); }
    static QImage back() { return slotImage(Res::b1fv()); }
    static QImage empty() { return slotImage(nullptr); }

    bool visible(QWidget *widget) const { return !widget->isHidden(); }

    Poker_Ctrn *poker = nullptr;
};

} // namespace

TEST_F(PokerThroughWindow, AnteAndPairPlusEachTakeOneBet)
{
    JacksScrn *w = openPlaying(QStringLiteral("100"), 10);
    EXPECT_TRUE(poker->isVisible());
    EXPECT_EQ(poker->playerTxt()->text(), QStringLiteral("Ann"));
    EXPECT_EQ(poker->playerTxt()->textFormat(), Qt::PlainText);
    EXPECT_FALSE(visible(w->dealBtn)) << "no deal button before the ante";

    // Pair plus before the ante, then the ante: one bet each, and "Deal".
    click(poker->pairsPlusCnv());
    EXPECT_EQ(cash(w), 90.0);
    EXPECT_TRUE(poker->hand().pairsPlusBet());
    EXPECT_FALSE(visible(w->dealBtn));
    click(poker->anteCnv());
    EXPECT_EQ(cash(w), 80.0);
    EXPECT_EQ(poker->hand().dealCount(), 1);
    EXPECT_TRUE(visible(w->dealBtn) && visible(w->dealTxt));
    EXPECT_EQ(w->dealBtn->myCaption(), QStringLiteral("Deal"));

    // A second click on either spot, and any click on the play spot, takes nothing.
    click(poker->pairsPlusCnv());
    click(poker->anteCnv());
    click(poker->playCnv());
    EXPECT_EQ(cash(w), 80.0);
    EXPECT_FALSE(poker->hand().hasChip(TcpHand::Bet::Play));
    EXPECT_TRUE(notices.isEmpty());
}

// Unlike the bet arrows, a spot takes one bet for a double-click.
TEST_F(PokerThroughWindow, ADoubleClickOnASpotTakesOneBet)
{
    JacksScrn *w = openPlaying(QStringLiteral("100"), 10);
    MouseInput::doubleClick(poker->pairsPlusCnv());
    EXPECT_EQ(cash(w), 90.0);
    MouseInput::doubleClick(poker->anteCnv());
    EXPECT_EQ(cash(w), 80.0);
    EXPECT_EQ(poker->hand().dealCount(), 1);
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(PokerThroughWindow, PairPlusAfterTheAnteAndARefusedAnte)
{
    JacksScrn *w = openPlaying(QStringLiteral("15"), 10);
    click(poker->anteCnv());
    ASSERT_EQ(cash(w), 5.0);
    // After the ante, before Deal: taken when the cash covers it.
    QString message;
    acceptNextMessage(&message);
    click(poker->pairsPlusCnv());
    EXPECT_EQ(message, kTooLarge);
    EXPECT_FALSE(poker->hand().pairsPlusBet());
    EXPECT_EQ(cash(w), 5.0);
    w->upDateCash(1.0); // 15
    click(poker->pairsPlusCnv());
    EXPECT_TRUE(poker->hand().pairsPlusBet());
    EXPECT_EQ(cash(w), 5.0);

    // An ante the cash does not cover leaves the table as it was.
    poker->init();
    ASSERT_EQ(poker->hand().dealCount(), 0);
    acceptNextMessage(&message);
    click(poker->anteCnv());
    EXPECT_EQ(message, kTooLarge);
    EXPECT_EQ(poker->hand().dealCount(), 0);
    EXPECT_FALSE(visible(w->dealBtn));
    EXPECT_EQ(cash(w), 5.0);
}

TEST_F(PokerThroughWindow, RevealPlayerFacesAndDealerBacksOneByOne)
{
    JacksScrn *w = openPlaying(QStringLiteral("100"), 10);
    click(poker->anteCnv());
    const QStringList deck = stacked(kPair8, kQueenHigh);
    stack(deck);
    QSignalSpy buttons(poker, &PokerPanel::setButtons);

    key(w, Qt::Key_Return, QStringLiteral("\r")); // Deal
    EXPECT_EQ(poker->hand().plHand(), kPair8);
    EXPECT_EQ(poker->hand().dlrHand(), kQueenHigh);
    ASSERT_TRUE(poker->dealTimer()->isActive());
    EXPECT_EQ(poker->dealTimer()->interval(), 300);
    EXPECT_FALSE(poker->dealTimer()->isSingleShot());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(playerShows(i) == empty() && dealerShows(i) == empty()) << "nothing shows before the first tick";

    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        fire(poker->dealTimer());
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(playerShows(i) == (2 * i <= step ? face(kPair8[i]) : empty())) << "player " << i;
            EXPECT_TRUE(dealerShows(i) == (2 * i + 1 <= step ? back() : empty())) << "dealer " << i;
        }
        // A Deal press during the reveal neither deals again nor restarts it.
        if (step == 2) {
            click(w->dealBtn);
            EXPECT_EQ(poker->hand().whichDeal(), 3);
            EXPECT_EQ(poker->hand().curCardPos(), 6);
            EXPECT_EQ(poker->hand().plHand(), kPair8);
        }
        EXPECT_EQ(buttons.size(), step == 5 ? 1 : 0) << "setButtons(2) comes with the sixth card";
    }
    EXPECT_EQ(buttons.takeFirst().at(0).toInt(), 2);
    EXPECT_FALSE(poker->dealTimer()->isActive());
    EXPECT_EQ(w->dealBtn->myCaption(), QStringLiteral("Play"));
    EXPECT_TRUE(visible(w->standBtn));
    EXPECT_EQ(w->standBtn->myCaption(), QStringLiteral("Fold"));
    EXPECT_EQ(cash(w), 90.0);
}

TEST_F(PokerThroughWindow, PlaySettlesEachResult)
{
    struct Case {
        const char *what;
        QStringList player, dealer;
        bool pairPlus;
        double net; // at a bet of 10
        const char *text;
        bool notice;
    };
    const Case cases[] = {
        {"win with a flush and pair plus: 7", {"h02", "h07", "h11"}, kQueenHigh, true, -30 + 70,
         "You Win!", false},
        {"dealer does not qualify, pair plus on a pair: 4", kPair8, kJackHigh, true, -30 + 40,
         "You win ante", true},
        {"trips lose to a straight flush, pair plus: 30", {"c09", "d09", "s09"}, {"h05", "h06", "h07"},
         true, -30 + 300, "You Lose", false},
        {"equal hands: 2", {"c13", "s09", "h05"}, {"d13", "h09", "c05"}, false, 0, "Push", false},
        {"loss: 0", {"c13", "s09", "h05"}, {"c06", "h06", "d02"}, false, -20, "You Lose", false},
    };
    JacksScrn *w = openPlaying(QStringLiteral("1000"), 10);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const double before = cash(w);
        dealHand(w, stacked(c.player, c.dealer), c.pairPlus);
        QSignalSpy wins(poker, &CasinoPanel::addWinnings);

        click(w->dealBtn); // Play
        EXPECT_DOUBLE_EQ(cash(w), before + c.net);
        ASSERT_EQ(wins.size(), 1);
        EXPECT_EQ(poker->hand().resultText(), QString::fromLatin1(c.text));
        EXPECT_EQ(visible(poker->notQualifyTxt()), c.notice);
        EXPECT_TRUE(poker->hand().hasChip(TcpHand::Bet::Play));
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(dealerShows(i) == face(c.dealer[i])) << "dealer face " << i;
        EXPECT_EQ(w->dealBtn->myCaption(), QStringLiteral("Reset"));
        EXPECT_FALSE(visible(w->standBtn));
        EXPECT_FALSE(w->allPanelsAllowBet());

        // The table clears itself 4000 ms later, paying nothing more.
        ASSERT_TRUE(poker->RefreshTimer()->isActive());
        EXPECT_EQ(poker->RefreshTimer()->interval(), 4000);
        EXPECT_TRUE(poker->RefreshTimer()->isSingleShot());
        fire(poker->RefreshTimer());
        EXPECT_DOUBLE_EQ(cash(w), before + c.net);
        EXPECT_EQ(poker->hand().dealCount(), 0);
        EXPECT_FALSE(visible(w->dealBtn));
        EXPECT_FALSE(visible(poker->notQualifyTxt()));
        EXPECT_EQ(poker->hand().resultText(), QString());
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(playerShows(i) == empty() && dealerShows(i) == empty());
        EXPECT_TRUE(w->allPanelsAllowBet());
        EXPECT_NE(poker->deckForTest()->myDeck, stacked(c.player, c.dealer)) << "shuffled for the next hand";
    }
}

TEST_F(PokerThroughWindow, FoldLosesTheStakesAndShowsTheDealer)
{
    JacksScrn *w = openPlaying(QStringLiteral("100"), 10);
    const QStringList flush = {"h02", "h07", "h11"};
    dealHand(w, stacked(flush, kQueenHigh), true);
    ASSERT_EQ(cash(w), 80.0);
    QSignalSpy wins(poker, &CasinoPanel::addWinnings);

    click(w->standBtn); // Fold
    EXPECT_EQ(cash(w), 80.0);
    EXPECT_EQ(wins.size(), 0) << "nothing is paid on a fold, not even the flush's pair plus";
    EXPECT_EQ(poker->hand().dealCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(dealerShows(i) == face(kQueenHigh[i]));
    EXPECT_EQ(poker->hand().resultText(), QString());
    EXPECT_EQ(w->dealBtn->myCaption(), QStringLiteral("Reset"));
    EXPECT_FALSE(visible(w->standBtn));
    fire(poker->RefreshTimer());
    EXPECT_EQ(poker->hand().dealCount(), 0);
    EXPECT_EQ(cash(w), 80.0);
}

TEST_F(PokerThroughWindow, ARefusedPlayEndsTheHandUnpaid)
{
    JacksScrn *w = openPlaying(QStringLiteral("20"), 10);
    dealHand(w, stacked(kPair8, kJackHigh), true);
    ASSERT_EQ(cash(w), 0.0);
    QSignalSpy wins(poker, &CasinoPanel::addWinnings);
    QString message;
    acceptNextMessage(&message);
    click(w->dealBtn); // Play, which the cash cannot cover
    EXPECT_EQ(message, kTooLarge);
    EXPECT_EQ(wins.size(), 0);
    EXPECT_EQ(cash(w), 0.0);
    EXPECT_EQ(poker->hand().dealCount(), 0);
    EXPECT_FALSE(visible(w->dealBtn));
    EXPECT_FALSE(poker->RefreshTimer()->isActive());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(dealerShows(i) == empty()) << "the dealer's cards are never shown";
}

TEST_F(PokerThroughWindow, ResetClearsAtOnceAndTheTimerStaysQuiet)
{
    JacksScrn *w = openPlaying(QStringLiteral("100"), 10);
    dealHand(w, stacked(kPair8, kQueenHigh), false);
    click(w->dealBtn); // Play: a win
    ASSERT_EQ(cash(w), 120.0);
    ASSERT_EQ(w->dealBtn->myCaption(), QStringLiteral("Reset"));
    key(w, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(poker->hand().dealCount(), 0);
    EXPECT_FALSE(poker->RefreshTimer()->isActive());
    EXPECT_FALSE(visible(w->dealBtn)) << "hidden until the next ante";
    // Return with the button hidden does nothing, and a new hand starts cleanly.
    key(w, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(notices.isEmpty());
    click(poker->anteCnv());
    EXPECT_EQ(cash(w), 110.0);
    EXPECT_EQ(poker->hand().curCardPos(), 0);
}

// The pair-plus spot closes at the deal, not at the reveal's end.
TEST_F(PokerThroughWindow, PairPlusAfterDealTakesNothing)
{
    JacksScrn *w = openPlaying(QStringLiteral("100"), 10);
    click(poker->anteCnv());
    stack(stacked(kPair8, kQueenHigh));
    click(w->dealBtn);
    fire(poker->dealTimer());
    ASSERT_EQ(poker->hand().dealCount(), 1);
    click(poker->pairsPlusCnv());
    EXPECT_EQ(cash(w), 90.0);
    EXPECT_FALSE(poker->hand().pairsPlusBet());
    revealAll();
}

TEST_F(PokerThroughWindow, AFullRepaintKeepsTheDealersBacks)
{
    JacksScrn *w = openPlaying(QStringLiteral("100"), 10);
    dealHand(w, stacked(kPair8, kQueenHigh), false);
    w->repaint();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(poker->dlrCardCnv(i)->lastImage() == back()) << i;
        EXPECT_TRUE(poker->plCardCnv(i)->lastImage() == face(kPair8[i])) << i;
    }
    // Mid-reveal a full repaint shows only what the reveal has reached.
    click(w->standBtn);
    fire(poker->RefreshTimer());
    click(poker->anteCnv());
    stack(stacked(kQueenHigh, kPair8));
    click(w->dealBtn);
    fire(poker->dealTimer());
    fire(poker->dealTimer());
    w->repaint();
    EXPECT_TRUE(poker->dlrCardCnv(0)->lastImage() == back());
    EXPECT_TRUE(poker->dlrCardCnv(1)->lastImage() == empty());
    EXPECT_TRUE(poker->plCardCnv(1)->lastImage() == empty());
    revealAll();
}

TEST_F(PokerThroughWindow, APairPlusChipKeepsTheBetAndThePlayer)
{
    JacksScrn *w = openPlaying(QStringLiteral("100"), 10);
    click(poker->pairsPlusCnv());
    ASSERT_EQ(poker->hand().dealCount(), 0);
    EXPECT_FALSE(poker->allowBet());
    click(w->RArrowBtn);
    click(w->LArrowBtn);
    EXPECT_EQ(w->getCurBet(), 10);
    choosePlayer(w, QStringLiteral("Bob"));
    EXPECT_EQ(w->getCurPlayer(), QStringLiteral("Ann"));

    // The hand is paid at the bet the chip went down with.
    click(poker->anteCnv());
    dealHand(w, stacked(kPair8, kJackHigh), false);
    click(w->dealBtn);
    EXPECT_EQ(cash(w), 100 - 30 + 40.0);
    fire(poker->RefreshTimer());
    click(w->RArrowBtn);
    EXPECT_EQ(w->getCurBet(), 11) << "free again on a clear table";
}

// A pair-plus chip holds the bet; an ante the cash cannot cover then gives the chip
// back, so the player can lower the bet instead of being held at the table.
TEST_F(PokerThroughWindow, ARefusedAnteGivesBackAPairPlusBetPlacedBeforeIt)
{
    JacksScrn *w = openPlaying(QStringLiteral("15"), 10);
    click(poker->pairsPlusCnv());
    ASSERT_EQ(cash(w), 5.0);
    QString message;
    acceptNextMessage(&message);
    click(poker->anteCnv());
    EXPECT_EQ(message, kTooLarge);
    EXPECT_EQ(cash(w), 15.0);
    EXPECT_FALSE(poker->hand().pairsPlusBet());
    EXPECT_TRUE(poker->allowBet());
    for (int i = 0; i < 5; ++i)
        click(w->LArrowBtn);
    ASSERT_EQ(w->getCurBet(), 5);
    click(poker->pairsPlusCnv());
    click(poker->anteCnv());
    EXPECT_EQ(cash(w), 5.0);
    EXPECT_EQ(poker->hand().dealCount(), 1);
}

// The window restarts the table (init) when the game is started again; a hand on
// the table then ends, unpaid, and the next one starts from empty hands.
TEST_F(PokerThroughWindow, RestartingTheTableMidHandEndsItUnpaid)
{
    JacksScrn *w = openPlaying(QStringLiteral("100"), 10);
    dealHand(w, stacked({"c09", "d09", "s09"}, kJackHigh), true);
    ASSERT_EQ(cash(w), 80.0);
    QSignalSpy wins(poker, &CasinoPanel::addWinnings);

    poker->init();
    EXPECT_EQ(poker->hand().dealCount(), 0);
    EXPECT_FALSE(poker->hand().pairsPlusBet());
    EXPECT_TRUE(poker->hand().plHand().isEmpty());
    EXPECT_FALSE(poker->dealTimer()->isActive() || poker->RefreshTimer()->isActive());
    EXPECT_FALSE(visible(w->dealBtn) || visible(w->standBtn));
    TestEnv::letTimePass(20);
    EXPECT_EQ(wins.size(), 0);
    EXPECT_EQ(cash(w), 80.0);

    // Mid-reveal too: the next hand is dealt into empty hands.
    click(poker->anteCnv());
    stack(stacked(kPair8, kQueenHigh));
    click(w->dealBtn);
    fire(poker->dealTimer());
    poker->init();
    EXPECT_FALSE(poker->dealTimer()->isActive());
    dealHand(w, stacked(kQueenHigh, kPair8), false);
    EXPECT_EQ(poker->hand().plHand(), kQueenHigh);
    EXPECT_EQ(poker->hand().dlrHand(), kPair8);
    EXPECT_EQ(cash(w), 60.0);
}

TEST_F(PokerThroughWindow, FoldOutsideTheDecisionDoesNothing)
{
    JacksScrn *w = openPlaying(QStringLiteral("100"), 10);
    QSignalSpy buttons(poker, &PokerPanel::setButtons);
    poker->playerFolds(); // state 0
    click(poker->anteCnv());
    buttons.clear();
    poker->playerFolds(); // state 1 before Deal
    stack(stacked(kPair8, kQueenHigh));
    click(w->dealBtn);
    fire(poker->dealTimer());
    poker->playerFolds(); // state 1 mid-reveal
    EXPECT_EQ(buttons.size(), 0);
    EXPECT_EQ(poker->hand().dealCount(), 1);
    EXPECT_FALSE(poker->hand().dealerShown());
    EXPECT_FALSE(poker->RefreshTimer()->isActive());
    for (int i = 0; i < 5; ++i)
        fire(poker->dealTimer());
    click(w->dealBtn); // Play
    poker->playerFolds(); // state 3
    EXPECT_EQ(poker->hand().resultText(), QStringLiteral("You Win!"));
    EXPECT_EQ(cash(w), 120.0);
    EXPECT_EQ(buttons.size(), 2); // 2 and 3, nothing from the folds
}
