// The golf window played as a person plays it: the deal, turns by click and carried
// cards, peeks and refusals, hand and game end, partners, the layout, the menus and the
// three ways to close it.

#include "golf_fixture.h"

#include "shell/dialogs/helpScrn2.h"
#include "support/MouseInput.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace golftest;

namespace {

// Uses the golf window fixture unchanged; each test below opens its own window through it.
class GolfWindow : public GolfWindowTest
{
};

QString instruction(int i)
{
    // value() gives an empty string for an index outside the text list, so a wrong index fails the
    // comparison instead of reading out of range.
    return Globals::myTxts.value(i);
}

// ---------------------------------------------------------------------------
// Opening and the start of a game

TEST_F(GolfWindow, OpensEmptyWaitingForItsSetup)
{
    GolfScrn *w = GolfScrn::instance();
    EXPECT_EQ(GolfScrn::instance(), w) << "one golf window";
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Golf Card Game"));
    // On opening, the setup timer is already running as a single 400 ms shot, while the 300 ms
    // deal timer waits for a Deal press.
    EXPECT_TRUE(w->showPrefTimer()->isActive());
    EXPECT_TRUE(w->showPrefTimer()->isSingleShot());
    EXPECT_EQ(w->showPrefTimer()->interval(), 400);
    EXPECT_FALSE(w->dealTimer()->isActive());
    EXPECT_EQ(w->dealTimer()->interval(), 300);
    EXPECT_FALSE(w->autoPlayTimer()->isActive());
    // Labels 0 to 3 name the seats and 4 to 7 name the total-score rows; before any setup all
    // eight carry the default names.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(w->PlLabel(i)->text(), QStringLiteral("Player #%1").arg(i + 1));
    EXPECT_EQ(w->dealBtn->myCaption(), QStringLiteral("Deal"));
    EXPECT_TRUE(w->dealBtn->isHidden()) << "no hand before a game is set up";
    EXPECT_EQ(w->endBtn->myCaption(), QStringLiteral("Close Screen"));
    EXPECT_FALSE(w->endBtn->isActBtn());
    EXPECT_EQ(w->curPlayer(), 0);
    EXPECT_EQ(w->playStage(), 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(w->PtsTotal(i)->text().isEmpty());
        EXPECT_TRUE(w->PlScore(i)->text().isEmpty());
    }
    // Clicks before any game change nothing and the hands refuse them.
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->surface()->size(), QSize(840, 708));
    click(w->drawPile);
    // Only one refusal is counted for the two clicks: the draw pile stays silent and only the hand
    // refuses.
    clickSlot(w, 1, 0);
    EXPECT_EQ(w->playStage(), 0);
    EXPECT_EQ(plays("ehehh"), 1);
}

TEST_F(GolfWindow, SetupStartsTheGameWithTheStoredNamesAndLength)
{
    // Each entry is a kind and a name joined by ^, with entries separated by tabs; kind 0 is a
    // person and kind 1 the computer.
    PrefsModule::prPlayerNames = QStringLiteral("0^Ann\t1^Bob\t0^Cy\t1^Di");
    PrefsModule::prGolfGameLen = 18;
    GolfScrn *w = open(false);
    // Calling the timer's action directly opens the setup at once instead of waiting 400 ms.
    w->showPrefTimer_Action();
    QPointer<golfPrefsScrn> setup = golfPrefsScrn::existing();
    ASSERT_FALSE(setup.isNull());
    EXPECT_TRUE(setup->isVisible());
    QTest::keyClick(setup, Qt::Key_Return);
    TestEnv::settle();
    EXPECT_TRUE(setup.isNull() || !setup->isVisible());
    const char *names[4] = {"Ann", "Bob", "Cy", "Di"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w->PlLabel(i)->text(), QString::fromLatin1(names[i]));
        // Per seat, each total row repeats the name of its seat.
        EXPECT_EQ(w->PlLabel(i + 4)->text(), QString::fromLatin1(names[i]));
    }
    EXPECT_EQ(w->instrTxt->toPlainText(), QStringLiteral("Click the DEAL button to start the hand."));
    EXPECT_TRUE(w->dealBtn->isVisible());
    deal(w);
    EXPECT_EQ(w->showGameCt->text(), QStringLiteral("Hand #1 of 18"));
}

TEST_F(GolfWindow, SetupClosedWithoutSettingsOffersNewGame)
{
    GolfScrn *w = open(false);
    w->showPrefTimer_Action();
    ASSERT_NE(golfPrefsScrn::existing(), nullptr);
    golfPrefsScrn::existing()->close();
    TestEnv::settle();
    EXPECT_TRUE(w->dealBtn->isVisible());
    // Without settings no game starts, so the button offers a new game and the labels keep their
    // default names.
    EXPECT_EQ(w->dealBtn->myCaption(), QStringLiteral("New Game"));
    EXPECT_EQ(w->PlLabel(0)->text(), QStringLiteral("Player #1"));
    click(w->dealBtn);
    EXPECT_TRUE(w->dealBtn->isHidden());
    // Pressing New Game hides the button and restarts the setup timer instead of dealing.
    EXPECT_TRUE(w->showPrefTimer()->isActive()) << "the setup opens again";
}

// ---------------------------------------------------------------------------
// The deal

TEST_F(GolfWindow, DealTakesEighteenTicksFromSeatOneThenStartsTheFirstTurn)
{
    GolfScrn *w = open();
    click(w->dealBtn);
    EXPECT_TRUE(w->dealBtn->isHidden()) << "hidden for the whole hand";
    EXPECT_EQ(w->showGameCt->text(), QStringLiteral("Hand #1 of 4"));
    EXPECT_TRUE(w->dealTimer()->isActive());
    EXPECT_FALSE(w->dealTimer()->isSingleShot());
    EXPECT_EQ(colourOf(w->PlLabel(0)), QColor(0xFF, 0, 0));
    // The fixture fixes the deck order, so every dealt card can be checked by its index.
    const QStringList deck = orderedDeck();
    for (int tick = 1; tick <= 16; ++tick) {
        w->dealTimer_Action();
        // Cards go round the seats one slot at a time, for example tick 6 gives seat (5 % 4) + 1 =
        // 2 and slot 5 / 4 = 1.
        const int seat = (tick - 1) % 4 + 1;
        const int slot = (tick - 1) / 4;
        EXPECT_EQ(w->table().hand(seat).slot(slot).card, deck.at(tick - 1));
        EXPECT_EQ(plays("cardDeal2"), tick) << "one deal sound a card";
    }
    EXPECT_EQ(w->table().discardVal(), QString());
    // Tick 17 turns up deck card 16 as the discard, and the timer keeps running for one more tick.
    w->dealTimer_Action();
    EXPECT_EQ(w->table().discardVal(), deck.at(16));
    EXPECT_TRUE(w->dealTimer()->isActive());
    EXPECT_EQ(w->playStage(), 0);
    // Tick 18 takes no card; it stops the timer and starts stage 1 for seat 1.
    w->dealTimer_Action();
    EXPECT_FALSE(w->dealTimer()->isActive());
    EXPECT_EQ(w->playStage(), 1);
    EXPECT_EQ(w->curPlayer(), 1);
    EXPECT_EQ(w->instrTxt->toPlainText(), instruction(0));
    EXPECT_GE(plays("bing"), 1);
    // Dealt cards are shown face down: the slot draws the card back.
    const QImage back = Res::b1fv()->toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    w->myPlayer(2)->myGCard(3)->repaint();
    EXPECT_EQ(w->myPlayer(2)->myGCard(3)->lastImage(), back);
}

TEST_F(GolfWindow, InputDuringTheDealChangesNothing)
{
    GolfScrn *w = open();
    click(w->dealBtn);
    // Each round tries every kind of input after a tick; only the click on a hand makes a refusal
    // sound, and the deck position stays at the tick's card.
    for (int tick = 0; tick < 17; ++tick) {
        w->dealTimer_Action();
        const int refusals = plays("ehehh");
        click(w->drawPile);
        click(w->discardPile);
        clickSlot(w, 1, 0);
        EXPECT_FALSE(carryToSlot(w, GolfGame::Pile::Discard, 1, 1));
        EXPECT_FALSE(carryToDiscard(w, GolfGame::Pile::Discard));
        click(w->dealBtn);
        EXPECT_EQ(plays("ehehh"), refusals + 1) << "the hand refuses the click";
        EXPECT_EQ(w->table().curCardPos(), tick);
    }
    // The last tick takes no card, so the position stays at 16, the index of the turned-up
    // discard.
    w->dealTimer_Action();
    EXPECT_EQ(w->table().curCardPos(), 16);
    EXPECT_EQ(w->playStage(), 1);
    EXPECT_EQ(w->table().roundCounter(), 1);
}

TEST_F(GolfWindow, DealPressedDuringTheShuffleDealsOneHand)
{
    // With sound on, the shuffle sound plays before the deal starts, which is where the second
    // press is made.
    PrefsModule::prSoundOn = true; // the shuffle waits for its sound
    GolfScrn *w = open();
    auto *shuffle = static_cast<CountingSound *>(Res::shuffle2());
    ASSERT_NE(shuffle, nullptr);
    bool hiddenDuringShuffle = false;
    // The counting sound runs onPlay when it is played, so Deal is pressed again while the first
    // press is still being handled; the button is already hidden, so the second press is ignored.
    shuffle->onPlay = [&] {
        hiddenDuringShuffle = w->dealBtn->isHidden();
        QTest::mouseClick(w->dealBtn, Qt::LeftButton, {}, QPoint(10, 10));
    };
    click(w->dealBtn);
    EXPECT_EQ(plays("shuffle2"), 1);
    EXPECT_TRUE(hiddenDuringShuffle);
    EXPECT_EQ(w->table().roundCounter(), 1);
    EXPECT_EQ(w->showGameCt->text(), QStringLiteral("Hand #1 of 4"));
    EXPECT_TRUE(w->dealTimer()->isActive());
    for (int tick = 0; tick < 18; ++tick)
        w->dealTimer_Action();
    EXPECT_EQ(w->playStage(), 1);
    EXPECT_EQ(w->table().curCardPos(), 16);
}

// ---------------------------------------------------------------------------
// Turns

TEST_F(GolfWindow, DrawnCardPlacedOnAHandCardEndsTheTurn)
{
    GolfScrn *w = open();
    deal(w);
    click(w->drawPile);
    // The draw takes deck card 17, the first one after the 16 dealt cards and the discard, and
    // moves the turn to stage 2.
    EXPECT_EQ(w->table().drawVal(), orderedDeck().at(17));
    EXPECT_EQ(w->playStage(), 2);
    EXPECT_EQ(w->instrTxt->toPlainText(), instruction(1));
    click(w->drawPile);
    EXPECT_EQ(w->table().curCardPos(), 17) << "one draw a turn";
    const QString old = w->table().hand(1).slot(0).card;
    ASSERT_TRUE(carryToSlot(w, GolfGame::Pile::Draw, 1, 0));
    EXPECT_EQ(w->table().hand(1).slot(0).card, orderedDeck().at(17));
    EXPECT_TRUE(w->table().hand(1).slot(0).wasPlayed);
    // The replaced hand card goes onto the discard pile and the drawn card is used up.
    EXPECT_EQ(w->table().discardVal(), old);
    EXPECT_FALSE(w->table().hasDrawnCard());
    EXPECT_FALSE(w->prohibitRefresh());
    // The turn passed: seat 1's points shown plainly, seat 2 red and on stage 1.
    EXPECT_EQ(w->PtsTotal(0)->text(), QStringLiteral("5")) << "s05 turned up";
    EXPECT_EQ(w->curPlayer(), 2);
    EXPECT_EQ(w->playStage(), 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(colourOf(w->PlLabel(i)), i == 1 ? QColor(0xFF, 0, 0) : QColor(0, 0, 0)) << i;
    // The hand on turn is framed in red, the others in black; the frame is 178 by 228.
    for (int seat = 1; seat <= 4; ++seat) {
        // Pixels at x 0 and 177 and at y 227 lie on the frame, and x 178 lies just outside it.
        const QImage hand = w->myPlayer(seat)->grab().toImage();
        const QColor frame = seat == 2 ? QColor(0xFF, 0, 0) : QColor(0, 0, 0);
        EXPECT_EQ(hand.pixelColor(0, 100), frame) << seat;
        EXPECT_EQ(hand.pixelColor(177, 100), frame) << seat;
        EXPECT_EQ(hand.pixelColor(90, 227), frame) << seat;
        EXPECT_NE(hand.pixelColor(178, 100), frame) << seat;
    }
    EXPECT_EQ(w->instrTxt->toPlainText(), instruction(0));
    // The draw pile shows the card back again.
    w->drawPile->repaint();
    EXPECT_EQ(w->drawPile->lastImage(),
              Res::b1fv()->toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST_F(GolfWindow, TopDiscardTakenOntoAHandCardLeavesTheDeck)
{
    GolfScrn *w = open();
    deal(w);
    const QString top = w->table().discardVal();
    const QString old = w->table().hand(1).slot(3).card;
    ASSERT_TRUE(carryToSlot(w, GolfGame::Pile::Discard, 1, 3));
    EXPECT_EQ(w->table().hand(1).slot(3).card, top);
    EXPECT_EQ(w->table().discardVal(), old);
    // Taking the discard draws nothing, so the deck stays at position 16.
    EXPECT_EQ(w->table().curCardPos(), 16) << "nothing drawn";
    EXPECT_EQ(w->curPlayer(), 2);
}

TEST_F(GolfWindow, DiscardingTheDrawThenTurningACardUp)
{
    GolfScrn *w = open();
    deal(w);
    click(w->drawPile);
    ASSERT_TRUE(carryToDiscard(w, GolfGame::Pile::Draw));
    EXPECT_EQ(w->table().discardVal(), orderedDeck().at(17));
    // Discarding the drawn card leads to stage 3, where the only move left is turning up a card of
    // the own hand.
    EXPECT_EQ(w->playStage(), 3);
    EXPECT_EQ(w->instrTxt->toPlainText(), instruction(2));
    // Stage 3: the discard pile refuses a press; the draw pile gives nothing.
    const int refusals = plays("ehehh");
    click(w->discardPile);
    EXPECT_EQ(plays("ehehh"), refusals + 1);
    click(w->drawPile);
    EXPECT_EQ(w->table().curCardPos(), 17);
    clickSlot(w, 1, 2);
    EXPECT_TRUE(w->table().hand(1).slot(2).wasPlayed);
    EXPECT_EQ(w->curPlayer(), 2);
    // The face-up card shows its face with the purple mark at (60, 12).
    w->myPlayer(1)->myGCard(2)->repaint();
    const QImage shown = w->myPlayer(1)->myGCard(2)->lastImage();
    const QImage face = cardPics::d.value(QStringLiteral("c09"))->toImage();
    EXPECT_NE(shown, face.convertToFormat(shown.format()));
    bool purple = false;
    // Searches the area around (60, 12) for the played colour, because the mark is drawn over the
    // face, which is why the shown image differs from the plain face.
    for (int x = 58; x < 70 && !purple; ++x)
        for (int y = 0; y < 13 && !purple; ++y)
            purple = shown.pixelColor(x, y) == golf_Ctrn::playedColor;
    EXPECT_TRUE(purple);
}

TEST_F(GolfWindow, TopDiscardDroppedBackOnItsPileMeansTurningACardUp)
{
    GolfScrn *w = open();
    deal(w);
    const QString top = w->table().discardVal();
    // Dropping the top discard back onto its pile keeps the card and counts as choosing to turn a
    // card up, which is stage 3.
    ASSERT_TRUE(carryToDiscard(w, GolfGame::Pile::Discard));
    EXPECT_EQ(w->table().discardVal(), top);
    EXPECT_EQ(w->playStage(), 3);
}

TEST_F(GolfWindow, PeeksShowTheBottomCardsOfTheSeatOnTurnOnly)
{
    GolfScrn *w = open();
    deal(w);
    myBufferedCnv *slot0 = w->myPlayer(1)->myGCard(0);
    // Clicking a bottom-row card of the seat on turn shows it, and clicking it again hides it.
    clickSlot(w, 1, 0);
    EXPECT_TRUE(w->table().hand(1).slot(0).isShown);
    slot0->repaint();
    EXPECT_EQ(slot0->lastImage(), cardPics::d.value(QStringLiteral("c01"))->toImage().convertToFormat(
                                      QImage::Format_ARGB32_Premultiplied));
    clickSlot(w, 1, 0);
    EXPECT_FALSE(w->table().hand(1).slot(0).isShown);
    // Slot 1 stays shown until the turn ends, as checked after drawDiscardTurnUp.
    clickSlot(w, 1, 1);
    EXPECT_EQ(plays("ehehh"), 0);
    // Refusals: the top row, and any card of another seat.
    clickSlot(w, 1, 2);
    clickSlot(w, 1, 3);
    clickSlot(w, 2, 0);
    EXPECT_EQ(plays("ehehh"), 3);
    EXPECT_FALSE(w->table().hand(2).slot(0).isShown);
    // The peek ends with the turn.
    drawDiscardTurnUp(w);
    EXPECT_FALSE(w->table().hand(1).slot(1).isShown);
    EXPECT_EQ(w->curPlayer(), 2);
}

TEST_F(GolfWindow, RefusedMovesPlayTheRefusalAndChangeNothing)
{
    GolfScrn *w = open();
    deal(w);
    // A carried card on another seat's hand.
    const int before = plays("ehehh");
    EXPECT_FALSE(carryToSlot(w, GolfGame::Pile::Discard, 3, 0));
    EXPECT_EQ(plays("ehehh"), before + 1);
    EXPECT_FALSE(w->table().hand(3).slot(0).wasPlayed);
    EXPECT_EQ(w->curPlayer(), 1);
    // A carried card on a face-up card of the seat's own hand.
    drawDiscardTurnUp(w); // seat 1 turns slot 0 up
    // Three more turns bring play back to seat 1, whose slot 0 is now face up.
    for (int turn = 0; turn < 3; ++turn)
        drawDiscardTurnUp(w);
    ASSERT_EQ(w->curPlayer(), 1);
    ASSERT_TRUE(w->table().hand(1).slot(0).wasPlayed);
    const QString top = w->table().discardVal();
    // Dropping onto a face-up card is refused; the top discard stays and the turn does not pass.
    EXPECT_FALSE(carryToSlot(w, GolfGame::Pile::Discard, 1, 0));
    EXPECT_EQ(plays("ehehh"), before + 2);
    EXPECT_EQ(w->table().discardVal(), top);
    EXPECT_EQ(w->curPlayer(), 1);
    EXPECT_FALSE(w->prohibitRefresh()) << "the drag's end shows both piles again";
    // A stage-3 click on a face-up card.
    click(w->drawPile);
    ASSERT_TRUE(carryToDiscard(w, GolfGame::Pile::Draw));
    // In stage 3 a face-up card is refused, while the face-down slot 1 is accepted and ends the
    // turn.
    clickSlot(w, 1, 0);
    EXPECT_EQ(plays("ehehh"), before + 3);
    EXPECT_EQ(w->curPlayer(), 1);
    clickSlot(w, 1, 1);
    EXPECT_EQ(w->curPlayer(), 2);
}

TEST_F(GolfWindow, ForeignDropsAreNoMoves)
{
    GolfScrn *w = open();
    deal(w);
    QMimeData text;
    text.setText(QStringLiteral("c05"));
    text.setImageData(cardPics::d.value(QStringLiteral("c05"))->toImage());
    // A plain text drop carrying a card code is not the program's drag format, so neither target
    // takes it.
    EXPECT_FALSE(w->myPlayer(1)->myGCard_DropObject(0, &text));
    EXPECT_FALSE(w->discardPile_DropObject(&text));
    // The program's own format, but no card of a pile was taken up.
    std::unique_ptr<QMimeData> own(PileCarry::cardDragData(QPixmap()));
    EXPECT_FALSE(w->myPlayer(1)->myGCard_DropObject(0, own.get()));
    EXPECT_FALSE(w->discardPile_DropObject(own.get()));
    EXPECT_FALSE(w->table().hand(1).slot(0).wasPlayed);
    EXPECT_EQ(w->playStage(), 1);
    EXPECT_EQ(w->curPlayer(), 1);
}

TEST_F(GolfWindow, ARefusedExchangeKeepsTheSlotAndTellsAfterTheDrop)
{
    GolfScrn *w = open();
    deal(w);
    // The test hook empties slot 2 so that the exchange cannot find a card there.
    w->game().handForTest(1).setSlot(2, QString(), false);
    const QString top = w->table().discardVal();
    w->pileCarry()->beginCarry(GolfGame::Pile::Discard);
    std::unique_ptr<QMimeData> data(PileCarry::cardDragData(QPixmap()));
    // The drop itself is accepted; the error box only comes after finishCarry and settling, never
    // inside the drop, and the slot, pile and turn stay as they were.
    EXPECT_TRUE(w->myPlayer(1)->myGCard_DropObject(2, data.get()));
    EXPECT_TRUE(messages.isEmpty()) << "no box inside the drop";
    w->pileCarry()->finishCarry();
    TestEnv::settle();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Error in getting correct card")});
    EXPECT_EQ(w->table().hand(1).slot(2).card, QString());
    EXPECT_FALSE(w->table().hand(1).slot(2).wasPlayed);
    EXPECT_EQ(w->table().discardVal(), top);
    EXPECT_EQ(w->curPlayer(), 1) << "no turn ends";
    EXPECT_EQ(w->playStage(), 1);
}

TEST_F(GolfWindow, ACarriedCodeThatIsNoCardIsRefusedAfterTheDrop)
{
    GolfScrn *w = open();
    deal(w);
    // Puts a code on the discard pile that is no card, so the carry starts but the move cannot be
    // made.
    w->game().setDiscardForTest(QStringLiteral("x99"));
    ASSERT_TRUE(w->pileCarry()->beginCarry(GolfGame::Pile::Discard));
    std::unique_ptr<QMimeData> data(PileCarry::cardDragData(QPixmap()));
    EXPECT_TRUE(w->discardPile_DropObject(data.get()));
    EXPECT_TRUE(messages.isEmpty()) << "no box inside the drop";
    w->pileCarry()->finishCarry();
    TestEnv::settle();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Unable to perform that action")});
    EXPECT_EQ(w->playStage(), 1);
    EXPECT_EQ(w->table().discardVal(), QStringLiteral("x99"));
    EXPECT_FALSE(w->prohibitRefresh());
}

// ---------------------------------------------------------------------------
// Hand end and game end

TEST_F(GolfWindow, SixteenTurnsEndTheHandAndUpdateScoresAddsThem)
{
    GolfScrn *w = open();
    deal(w);
    playHand(w);
    EXPECT_EQ(plays("handEnd"), 1);
    EXPECT_EQ(w->instrTxt->toPlainText(), instruction(3));
    EXPECT_TRUE(w->dealBtn->isVisible());
    EXPECT_TRUE(w->dealBtn->isActBtn());
    EXPECT_EQ(colourOf(w->PlLabel(3)), QColor(0xFF, 0, 0)) << "the last seat stays red";
    EXPECT_EQ(w->playStage(), 3);
    // After the 16th turn no input of any kind is taken.
    const int refusals = plays("ehehh");
    click(w->drawPile);
    clickSlot(w, 4, 0);
    EXPECT_FALSE(carryToDiscard(w, GolfGame::Pile::Discard));
    // Position 32 is where the played hand left the deck; the refused inputs take no card.
    EXPECT_EQ(w->table().curCardPos(), 32);
    EXPECT_EQ(plays("ehehh"), refusals + 1);

    QStringList points;
    for (int i = 0; i < 4; ++i)
        points << w->PtsTotal(i)->text();
    click(w->dealBtn);
    for (int i = 0; i < 4; ++i) {
        // Update Scores moves each hand's points into the total, formatted to three characters,
        // and resets the hand points to 0.
        EXPECT_EQ(w->PlScore(i)->text(), Golf::formatTotal(points.at(i).toInt()));
        EXPECT_EQ(w->PlScore(i)->text().size(), 3);
        EXPECT_EQ(w->PtsTotal(i)->text(), QStringLiteral("0"));
        EXPECT_EQ(colourOf(w->PlLabel(i)), QColor(0, 0, 0)) << "no seat name red";
    }
    EXPECT_EQ(w->instrTxt->toPlainText(), instruction(4));
    EXPECT_EQ(w->dealBtn->myCaption(), QStringLiteral("Deal"));
    EXPECT_TRUE(w->dealBtn->isVisible());
    // The next hand starts at seat 2.
    deal(w);
    EXPECT_EQ(w->curPlayer(), 2);
    EXPECT_EQ(w->showGameCt->text(), QStringLiteral("Hand #2 of 4"));
    EXPECT_EQ(colourOf(w->PlLabel(1)), QColor(0xFF, 0, 0));
}

TEST_F(GolfWindow, AFourHandGameEndsWithTheWinnersAndNewGame)
{
    GolfScrn *w = open();
    for (int hand = 1; hand <= 4; ++hand) {
        deal(w);
        playHand(w);
        if (hand == 4) {
            // Totals compared as numbers: after this hand 999 beats 1012.
            w->game().setTotalForTest(0, 1012 - w->table().hand(1).calcMyPoints());
            w->game().setTotalForTest(1, 999 - w->table().hand(2).calcMyPoints());
            w->game().setTotalForTest(2, 1500);
            w->game().setTotalForTest(3, 1500);
        }
        click(w->dealBtn);
    }
    EXPECT_EQ(w->dealBtn->myCaption(), QStringLiteral("New Game"));
    EXPECT_TRUE(w->dealBtn->isVisible());
    EXPECT_EQ(w->PlScore(0)->text(), QStringLiteral("1012"));
    EXPECT_EQ(w->PlScore(1)->text(), QStringLiteral("999"));
    EXPECT_EQ(w->instrTxt->toPlainText(), QStringLiteral("And the winner is...\nBob"));
    EXPECT_TRUE(w->blueRibbonCnv->isVisible());
    // The ribbon stands at y 338, beside row 1, the row of the winning total.
    EXPECT_EQ(w->blueRibbonCnv->geometry(), QRect(804, 338, 32, 53));

    // A double-click on "New Game" acts once, like a click.
    MouseInput::doubleClick(w->dealBtn);
    EXPECT_TRUE(w->dealBtn->isHidden()) << "no hand until the next game is set up";
    EXPECT_EQ(w->dealBtn->myCaption(), QStringLiteral("Deal"));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(w->PlScore(i)->text().isEmpty()) << "totals empty, not 000";
    for (int seat = 1; seat <= 4; ++seat)
        EXPECT_EQ(w->table().hand(seat).slot(0).card, QString());
    EXPECT_TRUE(w->showPrefTimer()->isActive());
    EXPECT_EQ(w->showGameCt->text(), QStringLiteral("Hand #4 of 4"));
    // Input after "New Game" changes nothing.
    click(w->drawPile);
    clickSlot(w, 1, 0);
    EXPECT_EQ(w->table().curCardPos(), 32);
    w->showPrefTimer()->stop();
    // Stops the timer and calls gameReinit directly, so the next game starts without going through
    // the setup window.
    w->gameReinit();
    EXPECT_FALSE(w->blueRibbonCnv->isVisible());
    deal(w);
    EXPECT_EQ(w->showGameCt->text(), QStringLiteral("Hand #1 of 4"));
    EXPECT_EQ(w->curPlayer(), 1);
}

TEST_F(GolfWindow, ADoubleClickOnTheLastUpdateScoresActsOnce)
{
    PrefsModule::prGolfGameLen = 4;
    GolfScrn *w = open();
    for (int hand = 1; hand <= 4; ++hand) {
        deal(w);
        playHand(w);
        if (hand < 4)
            click(w->dealBtn);
    }
    // If the double-click acted twice, the second press would be New Game and would clear the
    // totals; the caption, phase and filled total show that it acted once.
    MouseInput::doubleClick(w->dealBtn);
    EXPECT_EQ(w->dealBtn->myCaption(), QStringLiteral("New Game"));
    EXPECT_EQ(w->table().phase(), GolfGame::Phase::GameOver);
    EXPECT_FALSE(w->PlScore(0)->text().isEmpty());
}

TEST_F(GolfWindow, PartnersScoreTogetherUnderJoinedNames)
{
    PrefsModule::prUsePairsScoring = true;
    PrefsModule::prGolfGameLen = 4;
    GolfScrn *w = open();
    // With partners, seats 1 and 3 share row 0 and seats 2 and 4 share row 1, so the last two rows
    // are hidden.
    EXPECT_EQ(w->PlLabel(4)->text(), QStringLiteral("Ann & Cy"));
    EXPECT_EQ(w->PlLabel(5)->text(), QStringLiteral("Bob & Di"));
    for (int i : {6, 7})
        EXPECT_TRUE(w->PlLabel(i)->isHidden());
    for (int i : {2, 3})
        EXPECT_TRUE(w->PlScore(i)->isHidden());
    for (int hand = 1; hand <= 4; ++hand) {
        deal(w);
        playHand(w);
        if (hand == 4) {
            // Both rows end on 100.
            const GolfGame &t = w->table();
            // Seats 1 and 3 score into row 0 and seats 2 and 4 into row 1, so both rows end on 100
            // and the game ties.
            w->game().setTotalForTest(0, 100 - t.hand(1).calcMyPoints() - t.hand(3).calcMyPoints());
            w->game().setTotalForTest(1, 100 - t.hand(2).calcMyPoints() - t.hand(4).calcMyPoints());
        }
        // A row's new total is its old total plus the hand points of both partners, for example 20
        // + 5 + 7 = 32.
        const int rowZero = w->PlScore(0)->text().toInt() + w->PtsTotal(0)->text().toInt()
                          + w->PtsTotal(2)->text().toInt();
        click(w->dealBtn);
        if (hand < 4) {
            EXPECT_EQ(w->PlScore(0)->text().toInt(), rowZero);
        }
        EXPECT_TRUE(w->PlScore(2)->text().isEmpty());
    }
    EXPECT_EQ(w->PlScore(0)->text(), QStringLiteral("100"));
    EXPECT_EQ(w->PlScore(1)->text(), QStringLiteral("100"));
    EXPECT_EQ(w->instrTxt->toPlainText(),
              QStringLiteral("And the winners are...\nAnn & Cy\nBob & Di"));
    EXPECT_EQ(w->blueRibbonCnv->y(), 338) << "beside the later row of a tie";

    // The next game, per seat, shows all four rows with single names again.
    click(w->dealBtn);
    PrefsModule::prUsePairsScoring = false;
    w->showPrefTimer()->stop();
    w->gameReinit();
    EXPECT_EQ(w->PlLabel(4)->text(), QStringLiteral("Ann"));
    EXPECT_FALSE(w->PlLabel(7)->isHidden());
    EXPECT_FALSE(w->PlScore(3)->isHidden());
}

TEST_F(GolfWindow, ASeatLeftWithoutANameIsShownByItsDefaultName)
{
    // Seat 1 a person and seat 2 the computer, both without a name.
    const QString seats = QStringLiteral("0^\t1^\t0^Cy\t1^Di");
    for (const bool pairs : {false, true}) {
        SCOPED_TRACE(pairs ? "partners" : "per seat");
        PrefsModule::prPlayerNames = seats;
        PrefsModule::prUsePairsScoring = pairs;
        GolfScrn *w = open();
        EXPECT_EQ(w->PlLabel(0)->text(), QStringLiteral("Player #1"));
        EXPECT_EQ(w->PlLabel(1)->text(), QStringLiteral("Player #2"));
        // A missing name falls back to the seat's default both in its own label and in a joined
        // partner name.
        EXPECT_EQ(w->PlLabel(4)->text(), pairs ? QStringLiteral("Player #1 & Cy") : QStringLiteral("Player #1"));
        EXPECT_EQ(w->PlLabel(5)->text(), pairs ? QStringLiteral("Player #2 & Di") : QStringLiteral("Player #2"));
        deal(w);
        drawDiscardTurnUp(w);
        ASSERT_EQ(w->curPlayer(), 2);
        EXPECT_EQ(w->instrTxt->toPlainText(), isolated("Player #2") + "'s turn to play.");
        // The default names are only displayed; the stored string keeps its empty names.
        EXPECT_EQ(PrefsModule::prPlayerNames, seats) << "the names are stored as typed";
        w->close();
        TestEnv::settle();
    }
}

TEST_F(GolfWindow, NamesAreShownAsPlainText)
{
    PrefsModule::prPlayerNames = QStringLiteral("0^<b>x</b>\t0^&Bob\t0^Cy\t0^Di");
    PrefsModule::prGolfGameLen = 4;
    GolfScrn *w = open();
    // Plain text format keeps markup from being rendered, and the ampersand is shown as it stands.
    EXPECT_EQ(w->PlLabel(0)->text(), QStringLiteral("<b>x</b>"));
    EXPECT_EQ(w->PlLabel(0)->textFormat(), Qt::PlainText);
    EXPECT_EQ(w->PlLabel(5)->text(), QStringLiteral("&Bob"));
    for (int hand = 1; hand <= 4; ++hand) {
        deal(w);
        playHand(w);
        if (hand == 4)
            for (int row = 0; row < 4; ++row)
                w->game().setTotalForTest(row, row == 0 ? 0 : 500);
        click(w->dealBtn);
    }
    EXPECT_EQ(w->instrTxt->toPlainText().split('\n').value(1), QStringLiteral("<b>x</b>"));
}

TEST_F(GolfWindow, LongNamesKeepTheirBeginningOnTheTableAndWholeInTheLog)
{
    // 32 characters each, the most the setup window takes.
    const QString ann = QStringLiteral("Annabelle Maximiliana Worthingto");
    const QString bob = QStringLiteral("Bartholomew Maximilian Fitzgeral");
    PrefsModule::prPlayerNames = QStringLiteral("0^%1\t1^%2\t0^Cy\t0^Di").arg(ann, bob);
    for (const bool pairs : {false, true}) {
        SCOPED_TRACE(pairs ? "partners" : "per seat");
        PrefsModule::prUsePairsScoring = pairs;
        GolfScrn *w = open();
        const QString annRow = pairs ? ann + QStringLiteral(" & Cy") : ann;
        for (const auto &[label, name] :
             {std::pair{w->PlLabel(0), ann}, std::pair{w->PlLabel(1), bob}, std::pair{w->PlLabel(4), annRow}}) {
            // A long label keeps at least its first nine characters, fits inside its width and
            // carries the full name as its tooltip.
            EXPECT_TRUE(label->text().startsWith(name.left(9))) << label->text().toStdString();
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << label->text().toStdString();
            EXPECT_EQ(label->toolTip(), name);
        }
        EXPECT_EQ(w->PlLabel(2)->text(), QStringLiteral("Cy"));
        // A name that fits gets no tooltip.
        EXPECT_TRUE(w->PlLabel(2)->toolTip().isEmpty());

        // Seat 2 plays by itself: its turn log names it in full.
        deal(w);
        drawDiscardTurnUp(w);
        ASSERT_EQ(w->curPlayer(), 2);
        EXPECT_EQ(w->instrTxt->toPlainText(), isolated(bob) + QStringLiteral("'s turn to play."));
        w->close();
        TestEnv::settle();
    }
}

TEST_F(GolfWindow, MissingPicturesAndSoundsAreSkipped)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    {
        // The folder comes back however the block is left, before the pictures reload.
        ScopedHook<QString> noResources(&AppPaths::setAppDirOverride, empty.path());
        Res::releasePictures();
        Res::resetCoreCachesForTest();
        cardPics::initCardPics();
        GolfScrn *w = open();
        deal(w);
        click(w->drawPile);
        EXPECT_EQ(w->playStage(), 2);
        ASSERT_TRUE(carryToSlot(w, GolfGame::Pile::Draw, 1, 0));
        EXPECT_EQ(w->curPlayer(), 2);
        ASSERT_TRUE(carryToSlot(w, GolfGame::Pile::Discard, 2, 1));
        EXPECT_EQ(w->curPlayer(), 3);
        w->repaint();
        w->drawPile->repaint();
        // Without pictures the pile still paints something, and no sound or error message comes up
        // during play.
        EXPECT_FALSE(w->drawPile->lastImage().isNull()) << "the pile still paints";
        EXPECT_TRUE(sounds.isEmpty());
        EXPECT_TRUE(messages.isEmpty());
        w->close();
        TestEnv::settle();
    }
    // Reloads the pictures from the real folder after the hook has put it back.
    Res::releasePictures();
    cardPics::initCardPics();
}

// ---------------------------------------------------------------------------
// Layout

TEST_F(GolfWindow, ControlsStandWhereTheTableWantsThem)
{
    GolfScrn *w = open();
    const QRect hands[4] = {{253, 459, 180, 230}, {30, 240, 180, 230}, {250, 20, 180, 230},
                            {483, 240, 180, 230}};
    const int labelCentres[4] = {343, 120, 340, 573};
    for (int seat = 1; seat <= 4; ++seat) {
        EXPECT_EQ(w->myPlayer(seat)->geometry(), hands[seat - 1]) << seat;
        QLabel *name = w->PlLabel(seat - 1);
        // QRect's centre rounds down and bottom() is top + height - 1, so +1 gives true values,
        // for example hand 1 starts at x 253 with width 180, so its centre is 343 and the name
        // ends just above the hand.
        EXPECT_EQ(name->geometry().center().x() + 1, labelCentres[seat - 1]) << seat;
        EXPECT_EQ(name->geometry().bottom() + 1, hands[seat - 1].top()) << seat;
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(w->myPlayer(seat)->myGCard(slot)->size(), QSize(72, 96));
    }
    EXPECT_EQ(w->myPlayer(1)->myGCard(0)->pos(), QPoint(14, 120));
    EXPECT_EQ(w->myPlayer(1)->myGCard(3)->pos(), QPoint(94, 14));
    EXPECT_EQ(w->drawPile->geometry(), QRect(267, 303, 72, 96));
    EXPECT_EQ(w->discardPile->geometry(), QRect(347, 303, 72, 96));
    EXPECT_EQ(w->dealBtn->geometry(), QRect(690, 32, 120, 29));
    EXPECT_EQ(w->endBtn->geometry(), QRect(690, 82, 120, 29));
    EXPECT_EQ(w->PtsTotal(0)->geometry(), QRect(450, 589, 60, 22));
    EXPECT_EQ(w->PtsTotal(3)->geometry(), QRect(543, 500, 60, 22));
    EXPECT_EQ(w->curPtsTxt(1)->geometry(), QRect(90, 480, 60, 16));
    const int nameTops[4] = {242, 318, 394, 468};
    const int totalTops[4] = {266, 342, 418, 492};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(w->PlLabel(row + 4)->geometry(), QRect(680, nameTops[row], 140, 20));
        EXPECT_EQ(w->PlScore(row)->geometry(), QRect(720, totalTops[row], 60, 22));
        EXPECT_TRUE(w->PlScore(row)->isReadOnly());
        EXPECT_TRUE(w->PtsTotal(row)->isReadOnly());
    }
    EXPECT_EQ(w->instrTxt->geometry(), QRect(20, 40, 200, 148));
    EXPECT_TRUE(w->instrTxt->isReadOnly());
    EXPECT_EQ(w->showGameCt->geometry(), QRect(690, 160, 120, 20));
    EXPECT_EQ(w->Separator1->geometry(), QRect(695, 224, 105, 3));
    EXPECT_EQ(w->StaticText4->text(), QStringLiteral("** Total Scores **"));
    // The focus holder sits at x -57, outside the window.
    EXPECT_EQ(w->stlfocus->geometry(), QRect(-57, 500, 36, 22));
    EXPECT_TRUE(w->blueRibbonCnv->isHidden());

    // Resizing moves nothing.
    w->resize(1000, 900);
    TestEnv::settle();
    EXPECT_EQ(w->myPlayer(4)->geometry(), hands[3]);
    EXPECT_EQ(w->PlScore(3)->geometry(), QRect(720, 492, 60, 22));

    // No hand-points box keeps the focus; the instruction area keeps no selection.
    w->activateWindow();
    // A hand-points box does not keep focus and the instruction area drops any selection, so
    // neither can be edited or copied while playing.
    w->PtsTotal(2)->setFocus();
    TestEnv::settle();
    EXPECT_FALSE(w->PtsTotal(2)->hasFocus());
    w->instrTxt->selectAll();
    EXPECT_FALSE(w->instrTxt->textCursor().hasSelection());
}

// ---------------------------------------------------------------------------
// Menus and closing

TEST_F(GolfWindow, MenusOfferOnlyInstructionsAndTheQuitQuestion)
{
    GolfScrn *w = open();
    // Only the two instruction items are offered; the casino items and golf's own switch are not
    // handled.
    EXPECT_EQ(w->menuItemNames(), (QStringList{QStringLiteral("InstructionViewInstructions"),
                                               QStringLiteral("InstructionPreferences")}));
    for (const char *item : {"FileRefinance", "GameJacksOrBetter", "GameGolfCardGame", "GameAbout"})
        EXPECT_FALSE(w->menuItemAction(QLatin1String(item))) << item;

    auto helpWindows = [] {
        int n = 0;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *help = qobject_cast<helpScrn2 *>(top); help && help->isVisible()) {
                EXPECT_EQ(help->currentPage(), QStringLiteral("golf.html"));
                ++n;
            }
        return n;
    };
    EXPECT_TRUE(w->menuItemAction(QStringLiteral("InstructionViewInstructions")));
    // Each request opens another help window on the golf page instead of reusing one.
    EXPECT_TRUE(w->menuItemAction(QStringLiteral("InstructionViewInstructions")));
    EXPECT_EQ(helpWindows(), 2);

    // The question answered with Cancel leaves the game going.
    deal(w);
    click(w->drawPile);
    QString asked;
    // The question is modal, so the answer is queued to run inside its event loop; the text and
    // informative text are read before Cancel is pressed.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        asked = box->text() + QLatin1Char('|') + box->informativeText();
        box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_TRUE(w->menuItemAction(QStringLiteral("InstructionPreferences")));
    EXPECT_EQ(asked, QStringLiteral("Quit this game and return to the starting screen?|"
                                    "Click Cancel to continue playing GOLF. "));
    EXPECT_EQ(GolfScrn::existing(), w);
    // Cancel leaves the window open and the drawn card in hand at stage 2.
    EXPECT_EQ(w->playStage(), 2);
}

// A way to close the golf window, with a name used in failure messages.
struct CloseWay {
    const char *name;
    std::function<void(GolfWindowTest *, GolfScrn *)> close;
};

TEST_F(GolfWindow, ClosingThreeWaysStopsTheTimersAndHandsOver)
{
    const std::vector<CloseWay> ways = {
        {"close box", [](GolfWindowTest *, GolfScrn *w) { w->close(); }},
        {"Close Screen", [](GolfWindowTest *, GolfScrn *w) {
             QTest::mouseClick(w->endBtn, Qt::LeftButton, {}, QPoint(10, 10));
         }},
        {"Quit Game", [](GolfWindowTest *, GolfScrn *w) {
             QTimer::singleShot(0, [] {
                 auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                 ASSERT_NE(box, nullptr);
                 for (QAbstractButton *b : box->buttons())
                     if (b->text() == QStringLiteral("Quit Game"))
                         b->click();
             });
             w->menuItemAction(QStringLiteral("InstructionPreferences"));
         }},
    };
    for (const CloseWay &way : ways) {
        int handovers = 0;
        bool golfOpenAtHandover = true;
        // The hook counts handovers and records whether existing() still reports the closing
        // window when the handover runs.
        ScopedHook<std::function<void()>> hook(&GolfScrn::setCloseHandover, [&] {
            ++handovers;
            golfOpenAtHandover = GolfScrn::existing() != nullptr;
        });
        QPointer<GolfScrn> w = open();
        click(w->dealBtn);
        // One tick leaves the deal timer running, so each way of closing must stop a timer that is
        // active.
        w->dealTimer_Action();
        ASSERT_TRUE(w->dealTimer()->isActive());
        way.close(this, w);
        EXPECT_EQ(handovers, 1) << way.name;
        EXPECT_FALSE(golfOpenAtHandover) << way.name << ": the closing window is gone for the accessor";
        EXPECT_EQ(GolfScrn::existing(), nullptr) << way.name;
        // The window may already be deleted; its timers are only checked while it still exists.
        if (w) {
            EXPECT_FALSE(w->dealTimer()->isActive()) << way.name;
            EXPECT_FALSE(w->showPrefTimer()->isActive()) << way.name;
        }
        TestEnv::settle();
        EXPECT_TRUE(w.isNull()) << way.name;
        // After settling, instance() builds a fresh window with no hand played, which is closed so
        // the next way starts clean.
        EXPECT_NE(GolfScrn::instance(), nullptr);
        EXPECT_EQ(GolfScrn::instance()->table().roundCounter(), 0) << "a fresh window";
        GolfScrn::instance()->close();
        TestEnv::settle();
    }
}

} // namespace
