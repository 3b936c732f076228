// The golf window with its setup window and its computer seats: the game that the
// setup starts or does not start; each computer turn path tick by tick with its log
// and moves, the timer's periods, whose turns are automatic, a whole game, and the
// input that may and may not reach a computer seat's turn.

#include "golf_fixture.h"

#include "cards/PrefsModule.h"
#include "shell/App.h"

#include <QAbstractEventDispatcher>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

using namespace golftest;

namespace {

const QString kSeat2 = isolated(QStringLiteral("Player #2"));
const QString kTurn = kSeat2 + "'s turn to play.";
const QString kTakes = kSeat2 + " takes the discard.";
const QString kDraws = kSeat2 + " draws from the deck.";
const QString kPlays = kSeat2 + " plays the dealt card.";
const QString kDiscards = kSeat2 + " discards the deal and plays a card.";

// A stacked deck: seat 1 is dealt 9 3 4 5 (slots 0 to 3), seats 2 to 4 each
// 9 2 6 7, the first discard is the queen of clubs, then come the given draws.
QStringList stackedDeck(const QStringList &draws = {})
{
    // Dealt round the table: card k to seat k % 4 + 1, slot k / 4.
    const QStringList seat1 = {"c09", "c03", "c04", "c05"};
    const QStringList others = {"09", "02", "06", "07"};
    QStringList deck;
    for (int slot = 0; slot < 4; ++slot) {
        deck << seat1.at(slot);
        for (char suit : {'s', 'h', 'd'})
            deck << QChar(suit) + others.at(slot);
    }
    deck << "c12"; // the first discard
    deck << draws;
    // Up to a whole deck with cards that no test relies on.
    for (const QString &c : orderedDeck())
        if (deck.size() < 52)
            deck << c;
    return deck;
}

class GolfAutoplay : public GolfWindowTest
{
protected:
    void SetUp() override
    {
        GolfWindowTest::SetUp();
        // A first run: the default seats "Player #1" to "Player #4", stored.
        PrefsModule::initPrefs();
        PrefsModule::prSoundOn = false;
        PrefsModule::writePrefs();
        PrefsModule::prGolfGameSpeed = 0;
        w = open(false);
    }

    // A fresh golf window, as after closing the last one.
    void reopen()
    {
        if (w)
            w->close();
        TestEnv::settle();
        w = open(false);
    }

    // The setup timer's step, taken by the test: the timer stops first, or it could
    // still fall due on a slow machine and open a second setup window. Returns the
    // setup window.
    golfPrefsScrn *stepSetupTimer()
    {
        w->showPrefTimer()->stop();
        w->showPrefTimer_Action();
        TestEnv::settle();
        return golfPrefsScrn::existing();
    }

    // The setup window, answered by `choose` and confirmed with "Let's Play".
    void setUpGame(const std::function<void(golfPrefsScrn *)> &choose = {})
    {
        golfPrefsScrn *setup = stepSetupTimer();
        ASSERT_NE(setup, nullptr);
        if (choose)
            choose(setup);
        click(setup->playButton());
        TestEnv::settle();
        ASSERT_EQ(golfPrefsScrn::existing(), nullptr);
    }

    // Seats 2 to 4 as given ('H' a person, 'C' the computer), the speed slider's
    // value, the game length button and the scoring.
    void setUpSeats(const char *kinds, int slider = 20, int gameType = 1, bool partners = false)
    {
        setUpGame([&](golfPrefsScrn *s) {
            for (int i = 1; i < 4; ++i)
                click(kinds[i - 1] == 'H' ? s->human(i) : s->comp(i));
            s->speed()->setValue(slider);
            click(s->gameType(gameType));
            click(s->scoreType(partners ? 1 : 0));
        });
    }

    void deal(const QStringList &deck)
    {
        w->stackDeck(deck);
        GolfWindowTest::deal(w);
    }

    // The user's move for seat 1: the top discard onto its first face-down card.
    void playUserTurn()
    {
        ASSERT_EQ(w->curPlayer(), 1);
        int slot = 0;
        while (slot < 4 && !w->table().hand(1).isFaceDown(slot))
            ++slot;
        ASSERT_LT(slot, 4);
        EXPECT_TRUE(carryToSlot(w, GolfGame::Pile::Discard, 1, slot));
    }

    // One tick of the automatic-play timer, as the timer gives it.
    void tick()
    {
        ASSERT_TRUE(w->autoPlayTimer()->isActive()) << "no computer turn is running";
        w->autoPlayTimer_Action();
    }

    QStringList logLines() const { return w->instrTxt->toPlainText().split(QLatin1Char('\n')); }

    // A game with seats 2 to 4 by the computer at "Fast", dealt from the stacked deck,
    // seat 1's first move played: seat 2's turn has just started.
    void startSeatTwo(const QStringList &draws, const QString &discard = QString())
    {
        setUpSeats("CCC");
        deal(stackedDeck(draws));
        playUserTurn();
        if (!discard.isEmpty())
            w->game().setDiscardForTest(discard);
        ASSERT_EQ(w->curPlayer(), 2);
    }

    int faceDown(int seat) const { return w->table().hand(seat).faceDownCount(); }

    // Plays the hand to its end: the user's seat by playUserTurn, computer seats by
    // ticks. Returns the number of turns played.
    int playHandOut()
    {
        int turns = 0;
        for (int guard = 0; guard < 200 && w->table().phase() == GolfGame::Phase::Playing;
             ++guard) {
            const int seat = w->curPlayer();
            if (seat == 1) {
                playUserTurn();
            } else {
                for (int t = 0; t < 6 && w->curPlayer() == seat
                                && w->table().phase() == GolfGame::Phase::Playing;
                     ++t)
                    tick();
            }
            ++turns;
        }
        return turns;
    }

    QPointer<GolfScrn> w;
};

} // namespace

TEST_F(GolfAutoplay, EachTurnPathStepByStepWithItsLogAndMoves)
{
    const struct {
        const char *what;
        QStringList draws;
        QString discard; // the top discard when seat 2's turn starts ("": seat 1's 9)
        QList<QStringList> logAfterTick; // the log after each tick, the last one ending the turn
        int turnedSlot;
        QString discardAfter;
    } cases[] = {
        {"takes the discard (a 9 to pair its 9)", {"h04"}, {},
         {{kTurn, kTakes}, {}}, 2, "s06"},
        {"draws and places the card", {"h04"}, "c12",
         {{kTurn}, {kTurn, kDraws}, {kTurn, kDraws, kPlays}, {}}, 0, "s09"},
        {"draws, discards the card and turns one up", {"h11"}, "c12",
         {{kTurn}, {kTurn, kDraws}, {kTurn, kDraws, kDiscards}, {kTurn, kDraws, kDiscards}, {}},
         1, "h11"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        startSeatTwo(c.draws, c.discard);
        EXPECT_EQ(logLines(), QStringList{kTurn});
        EXPECT_EQ(w->autoPlayTimer()->interval(), 500);
        EXPECT_EQ(w->autoPlayStage(), -1);
        const int drawnBefore = w->table().curCardPos();
        for (int t = 0; t < c.logAfterTick.size(); ++t) {
            SCOPED_TRACE(t + 1);
            tick();
            if (t + 1 < c.logAfterTick.size()) {
                EXPECT_EQ(w->curPlayer(), 2);
                EXPECT_EQ(logLines(), c.logAfterTick.at(t));
                EXPECT_EQ(w->autoPlayTimer()->interval(), 1600) << "speed 2 after the first tick";
            }
            if (c.logAfterTick.at(t) == QStringList{kTurn, kDraws}) {
                EXPECT_EQ(w->table().curCardPos(), drawnBefore + 1);
                EXPECT_EQ(w->table().drawVal(), c.draws.at(0));
                EXPECT_TRUE(w->table().hasDrawnCard());
                EXPECT_EQ(w->playStage(), 2);
            }
            if (c.logAfterTick.at(t).endsWith(kDiscards)) {
                EXPECT_EQ(w->playStage(), 3);
            }
        }
        // The turn is over: one card up, the given-up card on the discard pile, and the
        // next computer seat's turn started in the same tick.
        EXPECT_EQ(faceDown(2), 3);
        EXPECT_FALSE(w->table().hand(2).isFaceDown(c.turnedSlot));
        EXPECT_EQ(w->table().discardVal(), c.discardAfter);
        EXPECT_FALSE(w->table().hasDrawnCard()) << "the draw pile shows the card back";
        EXPECT_EQ(w->PtsTotal(1)->text(), QString::number(w->table().hand(2).calcMyPoints()));
        EXPECT_EQ(w->curPlayer(), 3);
        EXPECT_EQ(logLines(), QStringList{isolated("Player #3") + "'s turn to play."});
        EXPECT_TRUE(w->autoPlayTimer()->isActive());
        EXPECT_EQ(w->autoPlayTimer()->interval(), 500) << "the next seat's first step";
        EXPECT_EQ(w->autoPlayStage(), -1);
        reopen();
    }
}

TEST_F(GolfAutoplay, TheLaterStepsComeAtTheChosenSpeed)
{
    const struct {
        int slider;
        int period;
    } cases[] = {{20, 1600}, {40, 2400}, {60, 3200}, {80, 4000}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.slider);
        setUpSeats("CCC", c.slider);
        deal(stackedDeck({"h11"}));
        playUserTurn();
        EXPECT_EQ(w->autoPlayTimer()->interval(), 500);
        EXPECT_FALSE(w->autoPlayTimer()->isSingleShot());
        // The first step switches to the speed's period, even when it takes the discard
        // and the turn ends at the next tick.
        tick();
        EXPECT_EQ(w->autoPlayTimer()->interval(), c.period);
        EXPECT_TRUE(w->autoPlayTimer()->isActive());
        reopen();
    }
}

TEST_F(GolfAutoplay, SpeedZeroStillStepsOneAtATimeInOrder)
{
    startSeatTwo({"h11"}, "c12");
    // As if the setup window had never been confirmed in this run.
    PrefsModule::prGolfGameSpeed = 0;
    tick();
    EXPECT_EQ(w->autoPlayTimer()->interval(), 0);
    // Now the real timer runs the rest of the turn.
    EXPECT_TRUE(QTest::qWaitFor([this] { return w->curPlayer() != 2; }, 20000));
    EXPECT_EQ(faceDown(2), 3);
    EXPECT_EQ(w->table().discardVal(), QStringLiteral("h11"));
    EXPECT_EQ(w->curPlayer(), 3);
    EXPECT_EQ(logLines().first(), isolated("Player #3") + "'s turn to play.");
}

TEST_F(GolfAutoplay, AComputerSeatThatStartsAHandStepsFiveHundredMsAfterTheDeal)
{
    setUpSeats("CCC");
    // Hand 2 starts with seat 2: play hand 1 to its end first.
    deal(stackedDeck());
    playHandOut();
    ASSERT_EQ(w->dealBtn->myCaption(), QStringLiteral("Update Scores"));
    EXPECT_FALSE(w->autoPlayTimer()->isActive());
    click(w->dealBtn);
    deal(stackedDeck());
    EXPECT_EQ(w->curPlayer(), 2);
    EXPECT_TRUE(w->autoPlayTimer()->isActive());
    EXPECT_EQ(w->autoPlayTimer()->interval(), 500);
    EXPECT_EQ(logLines(), QStringList{kTurn});
}

TEST_F(GolfAutoplay, WhoseTurnsAreAutomatic)
{
    const struct {
        const char *what;
        const char *seatList; // set before the setup window opens
        const char *kinds;    // then chosen there for seats 2 to 4
        std::array<bool, 4> automatic;
    } cases[] = {
        {"seats 2 to 4 by the computer", nullptr, "CCC", {false, true, true, true}},
        {"a person on seat 3", nullptr, "CHC", {false, true, false, true}},
        {"people everywhere", nullptr, "HHH", {false, false, false, false}},
        {"seat 1 stored as the computer", "1^Me\t1^B\t1^C\t1^D", nullptr, {false, true, true, true}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.seatList)
            PrefsModule::prPlayerNames = QString::fromLatin1(c.seatList);
        if (c.kinds)
            setUpSeats(c.kinds);
        else
            setUpGame([](golfPrefsScrn *s) { s->speed()->setValue(20); });
        deal(stackedDeck({"h11", "s11", "d11", "c11"}));
        for (int seat = 1; seat <= 4; ++seat) {
            SCOPED_TRACE(seat);
            ASSERT_EQ(w->curPlayer(), seat);
            EXPECT_EQ(w->autoPlayTimer()->isActive(), c.automatic.at(size_t(seat - 1)));
            const QString name = w->PlLabel(seat - 1)->text();
            if (c.automatic.at(size_t(seat - 1))) {
                EXPECT_EQ(logLines(), QStringList{isolated(name) + QStringLiteral("'s turn to play.")});
                // Its bottom cards are not its user's to peek at.
                clickSlot(w, seat, 0);
                EXPECT_FALSE(w->table().hand(seat).slot(0).isShown);
                const int before = faceDown(seat);
                for (int t = 0; t < 6 && w->curPlayer() == seat; ++t)
                    tick();
                EXPECT_EQ(faceDown(seat), before - 1);
            } else {
                // A person's turn: the prompt and the turn-start text, no timer.
                EXPECT_EQ(w->instrTxt->toPlainText(), Globals::myTxts.value(0));
                clickSlot(w, seat, 0);
                EXPECT_TRUE(w->table().hand(seat).slot(0).isShown) << "a person may peek";
                clickSlot(w, seat, 0);
                const int bings = plays("bing");
                if (seat == 1) {
                    playUserTurn();
                } else {
                    drawDiscardTurnUp(w); // the seat's user plays by hand
                }
                if (seat < 4 && !c.automatic.at(size_t(seat))) {
                    EXPECT_EQ(plays("bing"), bings + 1) << "the next person is prompted";
                }
            }
        }
        reopen();
    }
}

TEST_F(GolfAutoplay, AWholeGameAgainstThreeComputerSeats)
{
    for (bool partners : {false, true}) {
        SCOPED_TRACE(partners ? "partners" : "individual");
        setUpSeats("CCC", 20, 0, partners);
        std::array<int, 4> rowTotals{};
        for (int hand = 1; hand <= 4; ++hand) {
            SCOPED_TRACE(hand);
            QStringList draws;
            // Each hand on its own order of draws.
            for (const char *c : {"h11", "s04", "d13", "c01", "s12", "h03", "d08", "c10"})
                draws << QString::fromLatin1(c);
            std::rotate(draws.begin(), draws.begin() + hand, draws.end());
            deal(stackedDeck(draws));
            EXPECT_EQ(w->showGameCt->text(), QStringLiteral("Hand #%1 of 4").arg(hand));
            EXPECT_EQ(playHandOut(), 16);
            EXPECT_FALSE(w->autoPlayTimer()->isActive()) << "no step after the 16th turn";
            for (int seat = 1; seat <= 4; ++seat) {
                EXPECT_EQ(faceDown(seat), 0);
                const int pts = w->table().hand(seat).calcMyPoints();
                EXPECT_EQ(w->PtsTotal(seat - 1)->text(), QString::number(pts));
                rowTotals.at(size_t(partners ? (seat - 1) % 2 : seat - 1)) += pts;
            }
            ASSERT_EQ(w->dealBtn->myCaption(), QStringLiteral("Update Scores"));
            click(w->dealBtn);
        }
        EXPECT_EQ(w->dealBtn->myCaption(), QStringLiteral("New Game"));
        for (int row = 0; row < (partners ? 2 : 4); ++row)
            EXPECT_EQ(w->PlScore(row)->text(), Golf::formatTotal(rowTotals.at(size_t(row))));
        EXPECT_TRUE(w->instrTxt->toPlainText().startsWith(QStringLiteral("And the winner")));
        reopen();
    }
}

TEST_F(GolfAutoplay, ARightToLeftNameKeepsEachLogSentenceInOrder)
{
    const QString names[] = {QStringLiteral("\u05d3\u05d5\u05d3"),
                             QStringLiteral("\u0633\u0627\u0631\u0629"),
                             QStringLiteral("\u05d3\u05d5\u05d3 2")};
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        PrefsModule::prPlayerNames = QStringLiteral("0^Me\t1^%1\t1^C\t1^D").arg(name);
        // Seat 2 draws, discards the drawn card and turns one up: three sentences.
        startSeatTwo({"h11"}, "c12");
        for (int t = 0; t < 3; ++t)
            tick();
        const QString held = isolated(name);
        EXPECT_EQ(logLines(), (QStringList{held + "'s turn to play.", held + " draws from the deck.",
                                           held + " discards the deal and plays a card."}));
        // Each sentence reads left to right as drawn: it starts at the left, with the
        // whole name before the words that follow it.
        TestEnv::settle();
        for (QTextBlock b = w->instrTxt->document()->firstBlock(); b.isValid(); b = b.next()) {
            SCOPED_TRACE(b.text().toStdString());
            ASSERT_GT(b.layout()->lineCount(), 0);
            const QTextLine line = b.layout()->lineAt(0);
            const qreal start = line.cursorToX(0);
            const qreal afterName = line.cursorToX(held.size());
            EXPECT_LT(start, afterName);
            EXPECT_LT(afterName, line.cursorToX(line.textLength()));
        }
        reopen();
    }
}

TEST_F(GolfAutoplay, PileInputDuringAComputerTurnIsRefused)
{
    startSeatTwo({"h11"}, "c12");
    const int pos = w->table().curCardPos();
    // A press and release on each pile, before and after the seat's draw.
    for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE(t);
        const quint8 stage = w->playStage();
        const QString discard = w->table().discardVal();
        const int drawnAt = w->table().curCardPos();
        click(w->drawPile);
        click(w->discardPile);
        EXPECT_FALSE(w->pileCarry()->beginCarry(GolfGame::Pile::Draw));
        EXPECT_FALSE(w->pileCarry()->beginCarry(GolfGame::Pile::Discard));
        EXPECT_EQ(w->playStage(), stage);
        EXPECT_EQ(w->table().curCardPos(), drawnAt) << "no second draw for the computer";
        EXPECT_EQ(w->table().discardVal(), discard);
        EXPECT_EQ(w->table().carrying(), GolfGame::Pile::None);
        tick();
    }
    // Its own steps went on: one draw, discarded.
    EXPECT_EQ(w->table().curCardPos(), pos + 1);
    EXPECT_EQ(w->table().discardVal(), QStringLiteral("h11"));
    EXPECT_EQ(logLines(), (QStringList{kTurn, kDraws, kDiscards}));
}

TEST_F(GolfAutoplay, AClickOnItsFaceDownCardAfterItsDiscardEndsItsTurn)
{
    startSeatTwo({"h11"}, "c12");
    tick();
    tick();
    tick();
    ASSERT_EQ(w->playStage(), 3);
    // Before its discard a click is refused; after it, a click turns the card up.
    clickSlot(w, 2, 3);
    EXPECT_EQ(faceDown(2), 3);
    EXPECT_FALSE(w->table().hand(2).isFaceDown(3));
    EXPECT_EQ(w->curPlayer(), 3);
    EXPECT_EQ(w->autoPlayStage(), -1);
    EXPECT_EQ(w->autoPlayTimer()->interval(), 500);
    // The next computer turn plays.
    const int seat3Down = faceDown(3);
    for (int t = 0; t < 6 && w->curPlayer() == 3; ++t)
        tick();
    EXPECT_EQ(faceDown(3), seat3Down - 1);
    EXPECT_EQ(faceDown(2), 3) << "seat 2 got no further step";
}

TEST_F(GolfAutoplay, StepThreeWithEveryCardFaceUpEndsTheTurnAtTheNextStep)
{
    startSeatTwo({"h11"}, "c12");
    GolfHand &hand = w->game().handForTest(2);
    for (int slot = 0; slot < 4; ++slot)
        hand.setSlot(slot, hand.slot(slot).card, true);
    for (int t = 0; t < 4; ++t)
        tick();
    EXPECT_EQ(w->curPlayer(), 2);
    EXPECT_EQ(logLines(), (QStringList{kTurn, kDraws, kDiscards}));
    tick();
    EXPECT_EQ(w->curPlayer(), 3) << "the turn ends at step 4";
}

TEST_F(GolfAutoplay, NoStepAfterTheWindowCloses)
{
    const struct {
        const char *what;
        std::function<void(GolfScrn *)> close;
    } cases[] = {
        {"close box", [](GolfScrn *g) { g->close(); }},
        {"Close Screen", [this](GolfScrn *g) { click(g->endBtn); }},
        {"quit", [](GolfScrn *) { App::quitAll(); }},
    };
    ScopedHook<std::function<void()>> noQuit(&App::setQuitHandler, [] {});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        startSeatTwo({"h11"}, "c12");
        tick();
        QPointer<GolfScrn> closing = w.data();
        c.close(closing);
        ASSERT_FALSE(closing.isNull()) << "deleted later, not inside the close";
        EXPECT_FALSE(closing->autoPlayTimer()->isActive());
        const int pos = closing->table().curCardPos();
        closing->autoPlayTimer_Action();
        EXPECT_EQ(closing->table().curCardPos(), pos) << "a step ran after the close";
        TestEnv::settle();
        EXPECT_TRUE(closing.isNull());
        w = open(false);
    }
}

TEST_F(GolfAutoplay, TheQuitQuestionHoldsTheComputerTurnsUntilItIsAnsweredNo)
{
    const struct {
        const char *what;
        std::function<void()> before;      // up to the moment the question is asked
        std::function<void()> behind;      // what the timers do while it is open
        int stageHeld;                     // seat 2's step while the question stands
    } cases[] = {
        {"in the middle of a computer turn",
         [this] {
             startSeatTwo({"h11"}, "c12");
             PrefsModule::prGolfGameSpeed = 0;
             tick();
             tick();
         },
         [] {}, 1},
        {"a deal that ends on a computer seat",
         [this] {
             setUpSeats("CCC");
             deal(stackedDeck());
             playHandOut();
             click(w->dealBtn); // "Update Scores"
             w->stackDeck(stackedDeck({"h11"}));
             click(w->dealBtn); // hand 2 starts at seat 2
             for (int t = 0; t < 17; ++t)
                 w->dealTimer_Action();
             PrefsModule::prGolfGameSpeed = 0;
         },
         [this] { w->dealTimer_Action(); }, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // At speed 0 a running timer steps at every pass of the event loop after its
        // first step, 500 ms into the turn.
        c.before();
        const int faceDownBefore = faceDown(2);
        bool answered = false;
        QTimer::singleShot(0, [&] {
            c.behind();
            // Past the turn's first step (500 ms), however busy the machine: a step played
            // behind the question would have come by then.
            TestEnv::letTimePass(700);
            EXPECT_EQ(w->curPlayer(), 2);
            EXPECT_EQ(w->autoPlayStage(), c.stageHeld) << "a step was played behind the question";
            EXPECT_EQ(faceDown(2), faceDownBefore);
            EXPECT_FALSE(w->autoPlayTimer()->isActive());
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                box->button(QMessageBox::Cancel)->click();
                answered = true;
            }
        });
        w->menuItemAction(QStringLiteral("InstructionPreferences"));
        ASSERT_TRUE(answered);
        ASSERT_FALSE(w.isNull());
        // Answered no: the turn goes on from where it stood.
        EXPECT_TRUE(w->autoPlayTimer()->isActive());
        EXPECT_TRUE(QTest::qWaitFor([this] { return w->curPlayer() != 2; }, 20000));
        EXPECT_EQ(faceDown(2), faceDownBefore - 1);
        reopen();
    }
}

// ---------------------------------------------------------------------------
// The game that the setup window starts, or does not start

namespace {

// Types text key by key into a field, accented letters included.
void typeInto(QLineEdit *field, const QString &text)
{
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    for (QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(field, &press);
    }
}

QByteArray prefsFileBytes()
{
    QFile file(AppPaths::dataDir() + QStringLiteral("/zq09.prefs"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(GolfAutoplay, TheGameThatFollowsShowsTheChosenNamesLengthAndScoring)
{
    setUpGame([this](golfPrefsScrn *s) {
        const char *names[4] = {"Ann", "Bob", "Cy", "Zo\u00eb"};
        for (int i = 0; i < 4; ++i)
            typeInto(s->plName(i), QString::fromUtf8(names[i]));
        click(s->gameType(0));
        click(s->scoreType(1));
    });
    const QStringList names = {"Ann", "Bob", "Cy", QStringLiteral("Zo\u00eb")};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w->PlLabel(i)->text(), names.at(i));
    EXPECT_EQ(w->PlLabel(4)->text(), QStringLiteral("Ann & Cy"));
    EXPECT_EQ(w->PlLabel(5)->text(), QStringLiteral("Bob & Zo\u00eb"));
    for (int row = 2; row < 4; ++row) {
        EXPECT_TRUE(w->PlLabel(row + 4)->isHidden());
        EXPECT_TRUE(w->PlScore(row)->isHidden());
    }
    deal(stackedDeck());
    EXPECT_EQ(w->showGameCt->text(), QStringLiteral("Hand #1 of 4"));
    // Seats 2 to 4 stayed computer seats: seat 1 plays, then the computer.
    playUserTurn();
    EXPECT_EQ(logLines(), QStringList{isolated("Bob") + "'s turn to play."});
}

TEST_F(GolfAutoplay, ASetupWindowClosedWithoutSettingsStoresNothingAndDealsNoHand)
{
    const struct {
        const char *what;
        std::function<void(golfPrefsScrn *)> dismiss;
    } ways[] = {
        {"close box", [](golfPrefsScrn *s) { s->close(); }},
        {"Escape", [](golfPrefsScrn *s) { QTest::keyClick(s, Qt::Key_Escape); }},
    };
    // The setup opened by the timer, changed and then dismissed.
    const auto openAndDismiss = [this](const std::function<void(golfPrefsScrn *)> &dismiss) {
        golfPrefsScrn *s = stepSetupTimer();
        ASSERT_NE(s, nullptr);
        typeInto(s->plName(1), QStringLiteral("Changed"));
        click(s->gameType(2));
        dismiss(s);
        TestEnv::settle();
        ASSERT_EQ(golfPrefsScrn::existing(), nullptr);
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.what);
        const QByteArray before = prefsFileBytes();
        ASSERT_FALSE(before.isEmpty());

        // At the first opening: the labels keep their opening captions.
        openAndDismiss(way.dismiss);
        EXPECT_EQ(prefsFileBytes(), before);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(w->PlLabel(i)->text(), QStringLiteral("Player #%1").arg(i + 1));
        EXPECT_EQ(w->dealBtn->myCaption(), QStringLiteral("New Game"));
        EXPECT_TRUE(w->dealBtn->isVisible());
        // "New Game" opens the setup again and deals nothing.
        click(w->dealBtn);
        EXPECT_TRUE(w->dealBtn->isHidden());
        EXPECT_TRUE(w->showPrefTimer()->isActive());
        EXPECT_EQ(w->table().phase(), GolfGame::Phase::NoGame);
        openAndDismiss(way.dismiss);
        EXPECT_EQ(w->dealBtn->myCaption(), QStringLiteral("New Game"));
        EXPECT_EQ(w->table().curCardPos(), 0) << "no hand was dealt";

        // A later "Let's Play" starts the game; after it ends, "New Game" and a
        // dismissed setup again store nothing and deal nothing.
        click(w->dealBtn);
        setUpSeats("CCC", 20, 0);
        const QByteArray chosen = prefsFileBytes();
        EXPECT_NE(chosen, before);
        for (int hand = 1; hand <= 4; ++hand) {
            deal(stackedDeck());
            playHandOut();
            click(w->dealBtn);
        }
        ASSERT_EQ(w->dealBtn->myCaption(), QStringLiteral("New Game"));
        click(w->dealBtn);
        openAndDismiss(way.dismiss);
        EXPECT_EQ(prefsFileBytes(), chosen);
        EXPECT_EQ(w->dealBtn->myCaption(), QStringLiteral("New Game"));
        EXPECT_TRUE(w->dealBtn->isVisible());
        EXPECT_EQ(w->table().phase(), GolfGame::Phase::SetupDismissed);
        EXPECT_EQ(w->PlLabel(1)->text(), QStringLiteral("Player #2")) << "the last game's names stay";
        reopen();
        PrefsModule::initPrefs();
        PrefsModule::prSoundOn = false;
        PrefsModule::writePrefs();
    }
}

// While the person on seat 1 thinks, nothing of the golf window runs a timer, so the
// program sleeps: the computer seats have played, and the invisible focus field holds
// the focus without a blinking caret.
TEST_F(GolfAutoplay, NothingRunsWhileThePersonThinks)
{
    setUpSeats("CCC");
    deal(stackedDeck({"h11", "s04", "d13"}));
    playUserTurn();
    for (int t = 0; t < 30 && w->curPlayer() != 1; ++t)
        tick();
    ASSERT_EQ(w->curPlayer(), 1);

    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->PtsTotal(0)->setFocus();
    TestEnv::settle();
    ASSERT_TRUE(w->stlfocus->hasFocus()) << "the focus rule moves it to the hidden field";

    QStringList running;
    QObjectList objects = {w.data()};
    objects += w->findChildren<QObject *>();
    for (QObject *object : objects)
        if (!QAbstractEventDispatcher::instance()->registeredTimers(object).isEmpty())
            running << QString::fromLatin1(object->metaObject()->className()) + QLatin1Char(' ')
                    + object->objectName() + QLatin1Char(' ')
                    + (object->parent() ? object->parent()->objectName() : QString());
    EXPECT_TRUE(running.isEmpty()) << running.join(QStringLiteral(", ")).toStdString();
}
