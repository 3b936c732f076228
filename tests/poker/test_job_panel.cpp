/*
 * Drives the Jacks or Better panel through its slots, mouse clicks and timer, and reads the table
 * back by comparing each card, hold marker and pay canvas with reference images drawn on a fresh
 * canvas. The fake host counts stake requests and can refuse them. Each test stacks the panel's
 * deck after init, so the deal and draw are known in advance. A hand runs init, a deal, holds,
 * then a draw that pays and starts the five-second single shot timer. The table clears when that
 * timer fires or when checkReinit runs before the next deal, and the events list shows the order
 * of the signals.
 */
#include "cards/PrefsModule.h"
#include "cards/Resources.h"
#include "cards/Sound.h"
#include "cards/Pictures.h"
#include "cards/ShufThread.h"
#include "cards/cards.h"
#include "casino/panel_fixture.h"
#include "poker/JOB_Ctrn.h"
#include "shell/controls/myBufferedCnv.h"
#include "support/ScopedHook.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Stands in for the casino host. The bet can be changed between calls to see which value the panel
// keeps, and decreCash counts every stake request in stakes but grants it only while takes is
// true.
class FakeHost : public CasinoHost
{
public:
    qint32 bet = 5;
    qint32 getCurBet() const override { return bet; }
    QString getCurPlayer() const override { return QStringLiteral("Tester"); }
    bool playerSet() const override { return true; }
    bool decreCash() override
    {
        ++stakes;
        return takes;
    }
    bool takeSecondStake() override { return false; }
    void refundHalf() override {}
    int stakes = 0;
    bool takes = true;
};

using paneltest::allCodes;

// A shuffle sound that never ends by itself (as on a machine without audio).
class EndlessSound : public Sound
{
public:
    void play() override {}
    // Reporting a sound that is always playing, with a one-minute length, keeps the shuffle thread
    // started under it running, which the last test relies on.
    bool isPlaying() const override { return true; }
    int lengthMs() const override { return 60000; }
};

// What a canvas of that size shows after the given drawing.
template <typename Draw>
QImage rendered(QSize size, Draw draw)
{
    // A fresh canvas for every reference image, so no earlier drawing leaks into the comparison
    // with a panel canvas's lastImage.
    myBufferedCnv ref;
    ref.resize(size);
    draw(ref);
    return ref.lastImage();
}

// Sized 72 by 96 like each card canvas, so the images compare equal only when the same card was
// drawn the same way.
QImage faceImage(const QString &code)
{
    return rendered({72, 96}, [&](myBufferedCnv &c) { c.drawCard(cardPics::d.value(code)); });
}

QImage backImage()
{
    return rendered({72, 96}, [](myBufferedCnv &c) { c.drawCard(Res::b1fv()); });
}

// Sized 65 by 29 like each hold canvas; held picks the marker that shows a card as held.
QImage holdImage(bool held)
{
    return rendered({65, 29}, [&](myBufferedCnv &c) { c.drawHoldBtn(held); });
}

// Sized 400 by 24 like the result canvas that shows the pay line.
QImage payImage(const QString &text)
{
    return rendered({400, 24}, [&](myBufferedCnv &c) { c.drawText(text); });
}

// Deal: a pair of kings and three odd cards; then the draw cards.
const QStringList kKingsDeck = {"c13", "d13", "h02", "s05", "c09",
                                "h13", "s13", "d03", "s07", "h08", "c04", "d06"};

// The shared panel fixture, plus a hook on setDealBtn and helpers that read the table back as card
// codes and hold states.
class JobPanel : public paneltest::PanelTest<JOB_Ctrn, FakeHost>
{
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        // Connected after the base setup, so each setDealBtn lands in events in emission order,
        // next to the base's own records.
        QObject::connect(panel, &JOB_Ctrn::setDealBtn, panel, [this](bool isDeal) {
            events << QStringLiteral("setDealBtn(%1)").arg(isDeal ? "true" : "false");
            // Whether the first card was on the table when the caption changed.
            cardsShownAtSignal << !panel->cardCnv(0)->lastImage().isNull();
        });
    }

    void initStacked(const QStringList &deck)
    {
        // init installs a new shuffled deck object, so the stacked order has to be written after
        // it; written before, it would be replaced.
        panel->init();
        panel->deckForTest()->myDeck = deck;
    }

    QStringList shownCards() const
    {
        // Renders all 52 faces for each of the five canvases and keeps the code whose face
        // matches; a canvas that matches nothing reads "?".
        QStringList codes;
        for (int i = 0; i < 5; ++i) {
            const QImage shown = panel->cardCnv(i)->lastImage();
            QString found = QStringLiteral("?");
            for (const QString &code : allCodes())
                if (shown == faceImage(code))
                    found = code;
            // The null check keeps a canvas with nothing drawn on it from reading as the back.
            if (!shown.isNull() && shown == backImage())
                found = QStringLiteral("back");
            codes << found;
        }
        return codes;
    }

    bool heldShown(int i) const { return panel->holdCnv(i)->lastImage() == holdImage(true); }

    QList<bool> cardsShownAtSignal;
};

} // namespace

// Five columns 100 pixels apart: card i sits at x = 64 + 100i, so card 2 is at 264, and its hold
// marker sits 4 pixels further right, at 268.
TEST_F(JobPanel, ControlsSitWhereTheTableExpectsThem)
{
    EXPECT_EQ(panel->size(), QSize(600, 294));
    EXPECT_EQ(panel->greenSurf()->geometry(), QRect(0, 0, 600, 294));
    // The table picture is the backdrop wherever no control lies.
    ASSERT_NE(Res::JOB_Bkg3(), nullptr);
    const QImage table = Res::JOB_Bkg3()->toImage();
    const QImage shown = panel->greenSurf()->grab().toImage();
    // The sample points miss every control. Cards start at y 80, and the last card ends at x 464 +
    // 72 = 536, so (300,50) is above the cards and (590,150) is right of them.
    for (QPoint at : {QPoint(300, 50), QPoint(5, 280), QPoint(590, 150)})
        EXPECT_EQ(shown.pixelColor(at), table.pixelColor(at)) << at.x() << "," << at.y();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(panel->cardCnv(i)->geometry(), QRect(64 + 100 * i, 80, 72, 96));
        EXPECT_EQ(panel->numTxt(i)->geometry(), QRect(64 + 100 * i, 180, 72, 16));
        EXPECT_EQ(panel->numTxt(i)->text(), QStringLiteral("(%1)").arg(i + 1));
        EXPECT_EQ(panel->numTxt(i)->font().pixelSize(), 9);
        EXPECT_FALSE(panel->numTxt(i)->font().bold());
        EXPECT_TRUE(panel->numTxt(i)->alignment() & Qt::AlignHCenter);
        EXPECT_EQ(panel->holdCnv(i)->geometry(), QRect(68 + 100 * i, 208, 65, 29));
        EXPECT_EQ(panel->cardCnv(i)->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(panel->holdCnv(i)->focusPolicy(), Qt::NoFocus);
    }
    // Indices outside 0 to 4 give nullptr on either side instead of a canvas.
    EXPECT_EQ(panel->cardCnv(5), nullptr);
    EXPECT_EQ(panel->holdCnv(-1), nullptr);
    EXPECT_EQ(panel->resultCnv()->geometry(), QRect(10, 10, 400, 24));
    EXPECT_FALSE(panel->refreshTimer()->isActive());
    EXPECT_TRUE(panel->refreshTimer()->isSingleShot());
    // Before any hand the 5000 ms timer exists but is idle and single shot.
    EXPECT_EQ(panel->refreshTimer()->interval(), 5000);
    EXPECT_FALSE(panel->hasBeenInited);
    EXPECT_TRUE(panel->allowBet());
}

TEST_F(JobPanel, NothingHappensBeforeInit)
{
    // With no deck yet, none of these calls records an event or changes the betting state.
    panel->checkReinit();
    panel->doTheDeal();
    panel->holdACard(0);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(panel->allowBet());
    EXPECT_EQ(panel->deckForTest(), nullptr);
}

TEST_F(JobPanel, InitInstallsAShuffledNewDeck)
{
    panel->init();
    cards *first = panel->deckForTest();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(panel->hasBeenInited);
    EXPECT_TRUE(panel->reinitComplete());
    QStringList sorted = first->myDeck;
    sorted.sort();
    QStringList expected = allCodes();
    expected.sort();
    EXPECT_EQ(sorted, expected);
    // allCodes is the factory order, so a deck equal to it was not shuffled.
    EXPECT_NE(first->myDeck, allCodes()) << "dealt in factory order";

    // Chosen again while idle: a new deck, dealt from its first card.
    panel->init();
    EXPECT_NE(panel->deckForTest(), first);
    // The stacked order puts the draw cards first, so a deal that starts at index 0 shows h13,
    // s13, d03, s07, h08.
    panel->deckForTest()->myDeck = QStringList(kKingsDeck.mid(5)) + kKingsDeck.mid(0, 5);
    panel->doTheDeal();
    EXPECT_EQ(panel->hand().theCards(), kKingsDeck.mid(5, 5));
}

TEST_F(JobPanel, DealPressStakesEachNewHandAndDrawsWithoutAStake)
{
    initStacked(kKingsDeck);
    QSignalSpy faceChanges(panel, &CasinoPanel::buttonFacesChanged);
    const auto dealFace = [this] {
        const ButtonFace face = panel->buttonFaces().deal;
        return face.shown ? face.caption : QStringLiteral("hidden");
    };
    EXPECT_EQ(dealFace(), QStringLiteral("Deal"));

    host.takes = false;
    // A refused stake is counted but deals nothing and leaves the button face alone.
    panel->dealPressed();
    EXPECT_EQ(host.stakes, 1);
    EXPECT_EQ(panel->hand().dealCount(), 0) << "a refused stake deals nothing";
    EXPECT_EQ(faceChanges.count(), 0);

    host.takes = true;
    panel->dealPressed();
    EXPECT_EQ(host.stakes, 2);
    ASSERT_EQ(panel->hand().dealCount(), 1);
    EXPECT_EQ(dealFace(), QStringLiteral("Draw"));

    // Keys 1 to 5 hold cards 1 to 5; other digits hold nothing.
    for (int digit : {0, 1, 2, 6, 9})
        panel->digitPressed(digit);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(panel->hand().isHeld(i), i < 2) << i;

    panel->dealPressed(); // the draw takes no stake
    EXPECT_EQ(host.stakes, 2);
    // Holding the two kings draws h13 and s13 from positions 5 and 6, which makes four kings; the
    // multiple is 25, and 25 x bet 5 = $125.
    EXPECT_EQ(panel->payLine(), QStringLiteral("4 of a Kind - Pays: $125"));
    EXPECT_EQ(dealFace(), QStringLiteral("Deal"));

    // The finished table is cleared by the next press, which stakes and deals a new hand.
    panel->dealPressed();
    EXPECT_EQ(host.stakes, 3);
    EXPECT_EQ(panel->hand().dealCount(), 1);
    // The refused press emitted nothing, so the three changes come from the deal, the draw and the
    // new deal.
    EXPECT_EQ(faceChanges.count(), 3) << "Draw, Deal, Draw";
}

TEST_F(JobPanel, HandFromDealThroughHoldsToPayLine)
{
    initStacked(kKingsDeck);
    const QImage blankHold = panel->holdCnv(0)->lastImage();

    panel->doTheDeal();
    EXPECT_EQ(events, QStringList({"setDealBtn(false)"}));
    // The first card canvas was still empty when setDealBtn(false) fired.
    EXPECT_EQ(cardsShownAtSignal, QList<bool>({false})) << "caption changes before the cards show";
    EXPECT_EQ(shownCards(), kKingsDeck.mid(0, 5));
    EXPECT_FALSE(panel->allowBet());

    // Hold the two kings by clicking them; turn a third hold on and off again.
    QTest::mouseClick(panel->cardCnv(0), Qt::LeftButton);
    QTest::mouseClick(panel->cardCnv(1), Qt::LeftButton);
    panel->holdACard(3);
    panel->holdACard(3);
    EXPECT_TRUE(heldShown(0));
    EXPECT_TRUE(heldShown(1));
    EXPECT_EQ(panel->holdCnv(3)->lastImage(), holdImage(false));
    // blankHold was captured before the deal, so marker 2 must look as it did then.
    EXPECT_EQ(panel->holdCnv(2)->lastImage(), blankHold) << "untouched marker redrawn";

    // A press released away from the card still holds it.
    QTest::mousePress(panel->cardCnv(4), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(panel->cardCnv(4), Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_TRUE(panel->hand().isHeld(4));

    events.clear();
    EXPECT_FALSE(panel->refreshTimer()->isActive());
    QElapsedTimer sinceDraw;
    sinceDraw.start();
    panel->doTheDeal();
    // Cards 0, 1 and 4 are held, so only positions 2 and 3 are replaced, by h13 and s13 from deck
    // positions 5 and 6.
    EXPECT_EQ(shownCards(), QStringList({"c13", "d13", "h13", "s13", "c09"}));
    EXPECT_EQ(panel->payLine(), "4 of a Kind - Pays: $125");
    EXPECT_EQ(panel->resultCnv()->lastImage(), payImage("4 of a Kind - Pays: $125"));
    // addWinnings carries the multiple 25, not the $125 in the pay line.
    EXPECT_EQ(events, QStringList({"addWinnings(25)", "setDealBtn(true)"}));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(panel->holdCnv(i)->lastImage(), holdImage(false)) << "marker " << i;
    EXPECT_FALSE(panel->allowBet()) << "bets wait until the table is cleared";
    // Started by the draw, for five seconds (a coarse timer may fall due 5% early),
    // however long the machine took to get here.
    EXPECT_TRUE(panel->refreshTimer()->isActive());
    EXPECT_EQ(panel->refreshTimer()->interval(), 5000);
    // 5% of 5000 is 250, which gives 4750; one more millisecond covers rounding, and the time
    // since the draw began is subtracted. If 30 ms passed, at least 4719 must remain.
    EXPECT_GE(panel->refreshTimer()->remainingTime(), 4750 - 1 - sinceDraw.elapsed());

    // Holds are closed once the hand is drawn.
    panel->holdACard(2);
    EXPECT_EQ(panel->holdCnv(2)->lastImage(), holdImage(false));
}

// The stake is fixed at the deal: 25 x 3 = $75, and the 1000 set later is never used.
TEST_F(JobPanel, PaysAtTheBetTheHandWasDealtWith)
{
    initStacked(kKingsDeck);
    host.bet = 3;
    panel->doTheDeal();
    host.bet = 1000; // a bet changed behind the hand's back
    panel->holdACard(0);
    panel->holdACard(1);
    panel->doTheDeal();
    EXPECT_EQ(panel->payLine(), "4 of a Kind - Pays: $75");
    EXPECT_EQ(panel->hand().stake(), 3);
}

// With no holds the draw takes the last five codes. h10 to h01 is a royal flush, 250 x 10 = $2500.
// A pair of jacks pays 1 x 1. A pair of tens is below jacks and pays nothing. In every case
// addWinnings gets the multiple.
TEST_F(JobPanel, ResultsPassTheirMultipleThrough)
{
    struct Case {
        QStringList deck; // the five dealt, then five to draw with no hold
        qint32 bet;
        QString payLine;
        QString winnings;
    };
    const QList<Case> cases = {
        {{"c02", "c03", "c04", "c05", "c07", "h10", "h11", "h12", "h13", "h01"}, 10,
         "Royal Flush - Pays: $2500", "addWinnings(250)"},
        {{"c02", "c03", "c04", "c05", "c07", "c11", "s11", "h02", "d05", "c09"}, 1,
         "Jacks or Better - Pays: $1", "addWinnings(1)"},
        {{"c02", "c03", "c04", "c05", "c07", "c10", "s10", "h02", "d05", "c09"}, 7,
         "No Score", "addWinnings(0)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.payLine.toStdString());
        initStacked(c.deck);
        host.bet = c.bet;
        panel->doTheDeal();
        events.clear();
        panel->doTheDeal();
        EXPECT_EQ(panel->payLine(), c.payLine);
        EXPECT_EQ(events, QStringList({c.winnings, "setDealBtn(true)"}));
        // Clears the finished hand and stops its timer before the next case's init.
        panel->checkReinit();
    }
}

TEST_F(JobPanel, TableClearsWhenTheEndOfHandTimerFires)
{
    initStacked(kKingsDeck);
    panel->doTheDeal();
    panel->doTheDeal();
    ASSERT_FALSE(panel->reinitComplete());
    cards *deck = panel->deckForTest();

    // Same single shot, fired sooner.
    QSignalSpy fired(panel->refreshTimer(), &QTimer::timeout);
    // Setting the interval of a running QTimer restarts it, so it fires about 10 ms later; the 20
    // second wait is only an upper bound.
    panel->refreshTimer()->setInterval(10);
    ASSERT_TRUE(fired.wait(20000));

    ASSERT_NE(Res::b1fv(), nullptr);
    EXPECT_EQ(shownCards(), QStringList(5, "back"));
    EXPECT_EQ(panel->payLine(), QString());
    EXPECT_EQ(panel->resultCnv()->lastImage(), payImage(QString()));
    EXPECT_TRUE(panel->allowBet());
    EXPECT_TRUE(panel->reinitComplete());
    EXPECT_EQ(panel->hand().curCardPos(), 0);
    // The same deck object, reshuffled: its order no longer matches the stacked one, and it keeps
    // all twelve codes.
    EXPECT_EQ(panel->deckForTest(), deck) << "the same deck, shuffled again";
    EXPECT_NE(deck->myDeck, kKingsDeck);
    EXPECT_EQ(deck->myDeck.size(), kKingsDeck.size());
    EXPECT_FALSE(panel->refreshTimer()->isActive());
}

TEST_F(JobPanel, NextDealClearsTheFinishedTableAtOnce)
{
    initStacked(kKingsDeck);
    panel->doTheDeal();
    panel->doTheDeal();
    events.clear();

    // What the window does on "Deal": clear first, then deal the new hand.
    panel->checkReinit();
    // checkReinit clears at once and stops the pending timer, so nothing clears the new hand
    // later.
    EXPECT_FALSE(panel->refreshTimer()->isActive());
    EXPECT_EQ(shownCards(), QStringList(5, "back"));
    EXPECT_TRUE(panel->allowBet());
    panel->deckForTest()->myDeck = kKingsDeck;
    panel->doTheDeal();
    EXPECT_EQ(shownCards(), kKingsDeck.mid(0, 5));

    // A second check within the same hand clears nothing: no timer is left to do it either.
    panel->checkReinit();
    EXPECT_EQ(shownCards(), kKingsDeck.mid(0, 5));
    EXPECT_FALSE(panel->refreshTimer()->isActive());
    EXPECT_EQ(events, QStringList({"setDealBtn(false)"}));
}

TEST_F(JobPanel, HoldsOutsideADealtHandChangeNothing)
{
    panel->init();
    // Before a deal a hold does nothing, and no marker has been drawn yet.
    for (int p : {0, 4})
        panel->holdACard(p);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(panel->holdCnv(i)->lastImage().isNull()) << "no marker before a deal";

    panel->deckForTest()->myDeck = kKingsDeck;
    panel->doTheDeal();
    // Positions outside 0 to 4, either side, are ignored.
    for (int p : {-1, 5, 1000})
        panel->holdACard(p);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(panel->hand().isHeld(i));
}

TEST_F(JobPanel, FinishedHandIsNotDealtOrPaidAgainWithoutClearing)
{
    initStacked(kKingsDeck);
    panel->doTheDeal();
    panel->doTheDeal();
    events.clear();
    const QStringList before = shownCards();
    // A press that skips the clearing step (a "Draw" caption left behind).
    panel->doTheDeal();
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(shownCards(), before);
    EXPECT_EQ(panel->hand().dealCount(), 2);
}

TEST_F(JobPanel, ChoosingTheGameAgainMidHandEndsThatHand)
{
    // Stage 1 chooses the game again between deal and draw. Stage 2 does so after the draw has
    // paid. events is cleared only after that, so anything init emits would show.
    for (int stage : {1, 2}) {
        SCOPED_TRACE(stage);
        initStacked(kKingsDeck);
        panel->doTheDeal();
        panel->holdACard(0);
        if (stage == 2)
            panel->doTheDeal();
        events.clear();

        panel->init();
        EXPECT_TRUE(panel->allowBet()) << "the next press must take a stake";
        EXPECT_EQ(panel->hand().dealCount(), 0);
        EXPECT_FALSE(panel->refreshTimer()->isActive());
        EXPECT_EQ(shownCards(), QStringList(5, "back"));
        EXPECT_EQ(panel->holdCnv(0)->lastImage(), holdImage(false));
        EXPECT_EQ(panel->payLine(), QString());
        EXPECT_TRUE(events.isEmpty()) << "an abandoned hand is never paid";

        // The next press deals five fresh cards from the new deck; nothing is settled.
        panel->deckForTest()->myDeck = QStringList(kKingsDeck.mid(5)) + kKingsDeck.mid(0, 5);
        panel->doTheDeal();
        EXPECT_EQ(shownCards(), kKingsDeck.mid(5, 5));
        EXPECT_EQ(events, QStringList({"setDealBtn(false)"}));
        EXPECT_FALSE(panel->hand().isHeld(0));
        panel->init();
    }
}

TEST_F(JobPanel, NewDeckIsShuffledWhileTheLastShuffleSoundStillPlays)
{
    // The hook makes every sound the factory builds an EndlessSound for this test's scope. The
    // caches are reset so the sounds are built under the hook, and sound is turned on so init
    // starts a shuffle.
    ScopedHook<Sounds::Factory> endless(&Sounds::setFactory,
                                        [](const QString &) -> Sound * { return new EndlessSound; });
    Res::resetCoreCachesForTest();
    PrefsModule::prSoundOn = true;

    panel->init();
    // This shuffle never finishes by itself, so the next init arrives while it is still running.
    ASSERT_TRUE(panel->myshufThread()->isRunning());
    // Chosen again at once, twice: each new deck is shuffled before its first deal.
    for (int again = 0; again < 2; ++again) {
        panel->init();
        EXPECT_TRUE(panel->myshufThread()->isRunning());
        EXPECT_EQ(panel->deckForTest()->myDeck.size(), 52);
        EXPECT_NE(panel->deckForTest()->myDeck, allCodes()) << "new deck dealt in factory order";
    }
    panel->doTheDeal();
    // The deal takes the first five codes of whichever deck the last init shuffled.
    EXPECT_EQ(panel->hand().theCards(), panel->deckForTest()->myDeck.mid(0, 5));

    // Turns the global sound preference off again, drops the fixture's owner while the hook is
    // still in place, and clears the caches filled under the hook.
    PrefsModule::prSoundOn = false;
    owner.reset();
    Res::resetCoreCachesForTest();
}
