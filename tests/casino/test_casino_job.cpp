// Jacks or Better through the casino window: the stake, the credit and the rules
// that keep every hand paid at the stake it was dealt with, to the player who staked it.
#include "casino_fixture.h"

#include "cards/CardsTestSupport.h"
#include "support/ScopedHook.h"

#include "cards/PrefsModule.h"
#include "cards/Resources.h"
#include "cards/cards.h"
#include "casino/Pref_Ctrn.h"
#include "casino/newPlayerScrn.h"
#include "poker/JOB_Ctrn.h"
#include "shell/controls/redCnvBtn.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <functional>
#include <utility>

using casinotest::CasinoWindowTest;

namespace {

// Dealt: a pair of kings and three odd cards. Holding the kings (keys 1 and 2) draws
// two more kings: four of a kind, 25 times the bet.
const QStringList kKingsDeck = {"c13", "d13", "h02", "s05", "c09",
                                "h13", "s13", "d03", "s07", "h08", "c04", "d06"};

// Nothing dealt and, with no card held, nothing drawn: a losing hand.
const QStringList kLosingDeck = {"c02", "d04", "h06", "s08", "c10",
                                 "d03", "h05", "s07", "c09", "d12", "h11", "s04"};

class CasinoJob : public CasinoWindowTest
{
protected:
    // A window with Ann (cash 100, bet 5) and Bob (cash 40, bet 2), Ann chosen and
    // Jacks or Better started from the chooser with a stacked deck.
    JacksScrn *table(const QString &annCash = QStringLiteral("100"), qint32 annBet = 5)
    {
        addStoredPlayer(QStringLiteral("Ann"), annCash, annBet);
        addStoredPlayer(QStringLiteral("Bob"), QStringLiteral("40"), 2);
        JacksScrn *w = open();
        choosePlayer(w, QStringLiteral("Ann"));
        QTest::mouseClick(w->Pref_Ctrn1->GameCnv(0), Qt::LeftButton);
        EXPECT_EQ(w->whichGame(), 0);
        stack(w);
        return w;
    }

    void stack(JacksScrn *w)
    {
        ASSERT_NE(job(w)->deckForTest(), nullptr);
        job(w)->deckForTest()->myDeck = kKingsDeck;
    }

    void pressReturn(JacksScrn *w) { key(w, Qt::Key_Return, QStringLiteral("\r")); }

    quint8 dealCount(JacksScrn *w) const { return job(w)->hand().dealCount(); }

    // Ann's table after a losing hand dealt and drawn (cash 95), still shown.
    JacksScrn *finishedLosingHand()
    {
        JacksScrn *w = table();
        job(w)->deckForTest()->myDeck = kLosingDeck;
        pressReturn(w);
        pressReturn(w);
        EXPECT_EQ(dealCount(w), 2);
        EXPECT_EQ(cash(w), 95.0);
        return w;
    }
};

} // namespace

TEST_F(CasinoJob, StakeAtTheDealHoldsByKeysDrawAndCredit)
{
    JacksScrn *w = table();
    EXPECT_TRUE(w->dealBtn->isVisible());
    pressReturn(w);
    EXPECT_EQ(cash(w), 95.0) << "the stake is taken at the deal";
    EXPECT_EQ(dealCount(w), 1);
    EXPECT_EQ(w->dealBtn->myCaption(), QStringLiteral("Draw"));
    EXPECT_EQ(job(w)->hand().theCards(), kKingsDeck.mid(0, 5));

    key(w, Qt::Key_1, QStringLiteral("1"));
    key(w, Qt::Key_2, QStringLiteral("2"));
    key(w, Qt::Key_0, QStringLiteral("0"));
    key(w, Qt::Key_6, QStringLiteral("6"));
    EXPECT_TRUE(job(w)->hand().isHeld(0));
    EXPECT_TRUE(job(w)->hand().isHeld(1));
    for (int i = 2; i < 5; ++i)
        EXPECT_FALSE(job(w)->hand().isHeld(i)) << i;

    click(w->dealBtn);
    EXPECT_EQ(job(w)->payLine(), QStringLiteral("4 of a Kind - Pays: $125"));
    EXPECT_EQ(cash(w), 95.0 + 125.0);
    EXPECT_EQ(w->dealBtn->myCaption(), QStringLiteral("Deal"));
    EXPECT_TRUE(job(w)->refreshTimer()->isActive());
    EXPECT_EQ(job(w)->refreshTimer()->interval(), 5000);

    // The next Deal clears the finished table first and takes a new stake.
    pressReturn(w);
    EXPECT_EQ(cash(w), 215.0);
    EXPECT_EQ(dealCount(w), 1);
    EXPECT_FALSE(job(w)->refreshTimer()->isActive());
}

TEST_F(CasinoJob, BetTooLargeForTheCashDealsNothing)
{
    JacksScrn *w = table(QStringLiteral("3"), 5);
    EXPECT_EQ(w->getCurBet(), 5);
    QString message;
    acceptNextMessage(&message);
    click(w->dealBtn);
    EXPECT_EQ(message, QStringLiteral("Your bet is too large for the available cash. Please adjust the bet."));
    EXPECT_EQ(cash(w), 3.0);
    EXPECT_EQ(dealCount(w), 0);
    EXPECT_EQ(w->dealBtn->myCaption(), QStringLiteral("Deal"));

    // The right arrow brings the bet down to the cash; then the deal goes through.
    click(w->RArrowBtn);
    EXPECT_EQ(w->getCurBet(), 3);
    pressReturn(w);
    EXPECT_EQ(cash(w), 0.0);
    EXPECT_EQ(dealCount(w), 1);
}

TEST_F(CasinoJob, BetStaysAtTheStakeUntilTheTableIsClear)
{
    JacksScrn *w = table();
    pressReturn(w);
    ASSERT_EQ(dealCount(w), 1);

    // Dealt, over, and with the chooser in front: the arrows change nothing.
    auto tryArrows = [&] {
        click(w->RArrowBtn);
        click(w->RArrowBtn, Qt::ShiftModifier);
        if (w->LArrowBtn->isVisible())
            click(w->LArrowBtn, Qt::AltModifier);
        EXPECT_EQ(w->getCurBet(), 5);
        EXPECT_EQ(w->betFld->text(), QStringLiteral("$5"));
    };
    tryArrows();
    // The chooser is refused while the hand is on the table.
    w->menuItemAction(QStringLiteral("InstructionPreferences"));
    EXPECT_EQ(w->whichGame(), 0);
    tryArrows();
    key(w, Qt::Key_1, QStringLiteral("1"));
    key(w, Qt::Key_2, QStringLiteral("2"));
    EXPECT_TRUE(job(w)->hand().isHeld(1));

    // Draw is the window's deal press.
    pressReturn(w);
    ASSERT_EQ(dealCount(w), 2);
    EXPECT_EQ(cash(w), 95.0 + 125.0) << "paid at the bet it was staked with";
    tryArrows();

    job(w)->checkReinit();
    click(w->RArrowBtn);
    EXPECT_EQ(w->getCurBet(), 6) << "a clear table takes bets again";
}

TEST_F(CasinoJob, PlayerStaysUntilTheTableIsClear)
{
    JacksScrn *w = table();
    const int annRow = w->PlayerMenu->findText(QStringLiteral("Ann"));
    pressReturn(w);
    ASSERT_EQ(dealCount(w), 1);

    chooseRow(w, w->PlayerMenu->findText(QStringLiteral("Bob")));
    EXPECT_EQ(w->getCurPlayer(), QStringLiteral("Ann"));
    EXPECT_EQ(w->PlayerMenu->currentIndex(), annRow);
    EXPECT_EQ(cash(w), 95.0);
    EXPECT_EQ(DBManager::playerCash.value(0), 95.0) << "the stake is stored as it is taken";

    chooseRow(w, 0);
    EXPECT_TRUE(w->dealBtn->isVisible()) << "the prompt row must not strand the hand";
    chooseRow(w, w->PlayerMenu->count() - 1);
    EXPECT_EQ(newPlayerScrn::existing(), nullptr);
    EXPECT_EQ(w->PlayerMenu->currentIndex(), annRow);

    key(w, Qt::Key_1, QStringLiteral("1"));
    key(w, Qt::Key_2, QStringLiteral("2"));
    pressReturn(w);
    ASSERT_EQ(dealCount(w), 2);
    EXPECT_EQ(cash(w), 220.0);

    // The finished hand is still shown: still Ann's table.
    chooseRow(w, w->PlayerMenu->findText(QStringLiteral("Bob")));
    EXPECT_EQ(w->getCurPlayer(), QStringLiteral("Ann"));

    job(w)->checkReinit();
    chooseRow(w, w->PlayerMenu->findText(QStringLiteral("Bob")));
    EXPECT_EQ(w->getCurPlayer(), QStringLiteral("Bob"));
    EXPECT_EQ(cash(w), 40.0);
    EXPECT_EQ(DBManager::playerCash.value(0), 220.0) << "Ann leaves with her winnings";
}

TEST_F(CasinoJob, ChoosingTheGameAgainMidHandNeverGivesAFreeHand)
{
    struct Case { const char *how; bool finished; };
    const Case cases[] = {{"menu", false}, {"menu", true}, {"chooser", false}, {"chooser", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.how) + (c.finished ? " after the draw" : " before the draw"));
        JacksScrn *w = table();
        pressReturn(w);
        ASSERT_EQ(cash(w), 95.0);
        if (c.finished) {
            pressReturn(w);
            ASSERT_EQ(dealCount(w), 2);
        }
        const double before = cash(w);
        const int count = dealCount(w);
        const QString caption = w->dealBtn->myCaption();
        // Refused while the hand is on the table: it is neither ended nor dealt again.
        if (QLatin1String(c.how) == QLatin1String("menu"))
            w->menuItemAction(QStringLiteral("GameJacksOrBetter"));
        else
            w->Pref_Ctrn1_gameBtnClicked(0);
        EXPECT_EQ(dealCount(w), count);
        EXPECT_EQ(w->dealBtn->myCaption(), caption);
        EXPECT_EQ(cash(w), before);
        if (!c.finished) {
            pressReturn(w);
            ASSERT_EQ(dealCount(w), 2);
            // Nothing held: the draw brings a pair of kings, which returns the stake.
            EXPECT_EQ(cash(w), 100.0) << "the hand is drawn and paid once";
        }
        const double expected = cash(w);

        // Once the table is clear the game starts again, and the next hand is staked.
        job(w)->checkReinit();
        if (QLatin1String(c.how) == QLatin1String("menu"))
            w->menuItemAction(QStringLiteral("GameJacksOrBetter"));
        else
            w->Pref_Ctrn1_gameBtnClicked(0);
        EXPECT_EQ(w->dealBtn->myCaption(), QStringLiteral("Deal"));
        stack(w);
        pressReturn(w);
        EXPECT_EQ(cash(w), expected - 5.0);
        EXPECT_EQ(dealCount(w), 1);
        EXPECT_EQ(job(w)->hand().theCards(), kKingsDeck.mid(0, 5)) << "dealt fresh";

        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DBManager::resetForTest();
        TestEnv::freshHome();
        ASSERT_TRUE(DBManager::check4Database());
    }
}

TEST_F(CasinoJob, StartingAGameHidesTheFourActionButtons)
{
    JacksScrn *w = table();
    for (int target : {-1, 0}) {
        for (QWidget *b : {static_cast<QWidget *>(w->standBtn), static_cast<QWidget *>(w->dblDownBtn),
                           static_cast<QWidget *>(w->SplitBtn), static_cast<QWidget *>(w->surrenderBtn)})
            b->show();
        if (target == -1)
            w->menuItemAction(QStringLiteral("InstructionPreferences"));
        else
            w->menuItemAction(QStringLiteral("GameJacksOrBetter"));
        EXPECT_EQ(w->whichGame(), target);
        EXPECT_TRUE(w->standBtn->isHidden());
        EXPECT_TRUE(w->dblDownBtn->isHidden());
        EXPECT_TRUE(w->SplitBtn->isHidden());
        EXPECT_TRUE(w->surrenderBtn->isHidden());
    }
    EXPECT_TRUE(JacksScrn::menuItem(QStringLiteral("GameJacksOrBetter"))->isChecked());
}

TEST_F(CasinoJob, ClosingMidHandStoresTheCashWithoutTheUnfinishedHand)
{
    JacksScrn *w = table();
    pressReturn(w);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DBManager::resetForTest();
    ASSERT_TRUE(DBManager::check4Database());
    EXPECT_EQ(DBManager::playerCash.value(0), 95.0);
    EXPECT_EQ(DBManager::playerLastBet.value(0), 5);
}

TEST_F(CasinoJob, PromptRowHidesTheDealUntilTheGameIsStartedAgain)
{
    JacksScrn *w = table();
    QAction *refinance = JacksScrn::menuItem(QStringLiteral("FileRefinance"));
    ASSERT_NE(refinance, nullptr);

    struct Step { const char *what; std::function<void()> act; bool dealShown; quint8 deals; double cash; };
    const Step steps[] = {
        {"the prompt row", [&] { chooseRow(w, 0); }, false, 0, 100.0},
        {"Return", [&] { pressReturn(w); }, false, 0, 100.0},
        {"Enter", [&] { key(w, Qt::Key_Enter, QStringLiteral("\x03")); }, false, 0, 100.0},
        {"the same player again", [&] { choosePlayer(w, QStringLiteral("Ann")); }, false, 0, 100.0},
        {"Return with the player chosen again", [&] { pressReturn(w); }, false, 0, 100.0},
        {"the game started again", [&] { w->menuItemAction(QStringLiteral("GameJacksOrBetter")); },
         true, 0, 100.0},
        {"Return in the restarted game", [&] { stack(w); pressReturn(w); }, true, 1, 95.0},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(w->getCurPlayer(), QStringLiteral("Ann")) << "the player stays current";
        w->enableMenuItems();
        EXPECT_TRUE(refinance->isEnabled());
        EXPECT_EQ(w->dealBtn->isVisible(), s.dealShown);
        EXPECT_EQ(w->dealTxt->isVisible(), s.dealShown);
        EXPECT_EQ(dealCount(w), s.deals);
        EXPECT_EQ(cash(w), s.cash);
        EXPECT_EQ(w->whichGame(), 0);
    }
}

TEST_F(CasinoJob, RightArrowKeepsItsLookThroughAHandThenBringsTheBetDownToTheCash)
{
    JacksScrn *w = table(QStringLiteral("8.5"), 5);
    job(w)->deckForTest()->myDeck = kLosingDeck;
    ASSERT_TRUE(w->RArrowBtn->isVisible());

    pressReturn(w);
    ASSERT_EQ(cash(w), 3.5);
    EXPECT_TRUE(w->RArrowBtn->isVisible()) << "shown although the cash is now below the bet";
    pressReturn(w);
    ASSERT_EQ(dealCount(w), 2);
    ASSERT_EQ(job(w)->payLine(), QStringLiteral("No Score"));
    EXPECT_EQ(cash(w), 3.5);
    EXPECT_TRUE(w->RArrowBtn->isVisible());
    EXPECT_TRUE(w->LArrowBtn->isVisible());
    EXPECT_EQ(w->getCurBet(), 5);

    // The table clears when its end-of-hand timer fires (here sooner than its 5 s).
    QSignalSpy cleared(job(w)->refreshTimer(), &QTimer::timeout);
    job(w)->refreshTimer()->setInterval(10);
    ASSERT_TRUE(cleared.wait(20000));
    ASSERT_TRUE(job(w)->allowBet());

    click(w->RArrowBtn);
    EXPECT_EQ(w->getCurBet(), 3) << "down to the whole-dollar cash";
    EXPECT_EQ(w->betFld->text(), QStringLiteral("$3"));
    EXPECT_TRUE(w->RArrowBtn->isVisible());
    EXPECT_EQ(cash(w), 3.5);
}

TEST_F(CasinoJob, RefinanceWaitsUntilTheTableIsClear)
{
    JacksScrn *w = table();
    pressReturn(w);
    ASSERT_EQ(cash(w), 95.0);

    // A refinance now would be paid on top of the hand's result.
    EXPECT_TRUE(w->menuItemAction(QStringLiteral("FileRefinance")));
    EXPECT_EQ(cash(w), 95.0);

    key(w, Qt::Key_1, QStringLiteral("1"));
    key(w, Qt::Key_2, QStringLiteral("2"));
    pressReturn(w);
    ASSERT_EQ(cash(w), 220.0);
    EXPECT_TRUE(w->menuItemAction(QStringLiteral("FileRefinance")));
    EXPECT_EQ(cash(w), 220.0) << "the finished hand is still on the table";

    job(w)->checkReinit();
    EXPECT_TRUE(w->menuItemAction(QStringLiteral("FileRefinance")));
    EXPECT_EQ(cash(w), 1000.0);
    EXPECT_EQ(DBManager::playerCash.value(0), 1000.0);
}

TEST_F(CasinoJob, AHeldKeyActsOnce)
{
    JacksScrn *w = table();
    const auto repeat = [w](Qt::Key k, const QString &text) {
        for (int i = 0; i < 5; ++i) {
            QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text, /*autorep=*/true);
            QApplication::sendEvent(w, &press);
        }
    };
    pressReturn(w);
    ASSERT_EQ(dealCount(w), 1);
    repeat(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(dealCount(w), 1) << "the repeats neither drew nor dealt";
    EXPECT_EQ(cash(w), 95.0);

    key(w, Qt::Key_1, QStringLiteral("1"));
    repeat(Qt::Key_1, QStringLiteral("1"));
    EXPECT_TRUE(job(w)->hand().isHeld(0)) << "held once, not turned over by the repeats";
}

// Sound on, with a shuffle sound that plays for 200 ms, so clearing a finished table
// waits that long; the sound preference and the sound caches are restored afterwards.
class SlowShuffle
{
public:
    // whilePlaying runs each time the shuffle sound starts, inside the wait.
    explicit SlowShuffle(std::function<void()> whilePlaying = {})
        : whilePlaying_(std::move(whilePlaying))
    {
        Res::resetCoreCachesForTest();
        PrefsModule::prSoundOn = true;
    }
    ~SlowShuffle()
    {
        PrefsModule::prSoundOn = false;
        Res::resetCoreCachesForTest();
    }

private:
    std::function<void()> whilePlaying_;
    ScopedHook<Sounds::Factory> sounds_{&Sounds::setFactory, [this](const QString &path) -> Sound * {
        auto *sound = new FakeSound(path, 200, 200);
        sound->onPlay = [this] {
            if (whilePlaying_)
                whilePlaying_();
        };
        return sound;
    }};
};

TEST_F(CasinoJob, AWindowClosedWhileTheTableClearsTakesNoStake)
{
    JacksScrn *w = finishedLosingHand();

    // The window is closed during the shuffle wait, as Quit or a signal would close it:
    // posted once the sound starts, so it runs inside the wait whatever the machine's pace.
    {
        QPointer<JacksScrn> window(w);
        bool closing = false;
        SlowShuffle slow([&] {
            if (std::exchange(closing, true))
                return;
            QTimer::singleShot(0, w, [window] { window->close(); });
        });
        pressReturn(w);
        EXPECT_TRUE(closing) << "no shuffle sound played";
    }

    DBManager::resetForTest();
    ASSERT_TRUE(DBManager::check4Database());
    EXPECT_EQ(DBManager::playerCash.value(0), 95.0) << "no stake taken after the close";
}

TEST_F(CasinoJob, PressesDuringTheShuffleSoundAreDropped)
{
    JacksScrn *w = finishedLosingHand();

    // A second press made while the old table is cleared must not draw the new hand unseen.
    // The presses are posted once the sound starts, so they come inside the wait.
    {
        bool pressed = false;
        SlowShuffle slow([&] {
            if (std::exchange(pressed, true))
                return;
            QTimer::singleShot(0, w, [w] { QTest::keyClick(w->surface(), Qt::Key_Return); });
            QTimer::singleShot(0, w, [w] { QTest::mouseClick(w->dealBtn, Qt::LeftButton); });
        });
        pressReturn(w);
        TestEnv::settle();
        EXPECT_TRUE(pressed) << "no shuffle sound played";
    }

    EXPECT_EQ(dealCount(w), 1) << "dealt once, holds still open";
    EXPECT_EQ(cash(w), 90.0) << "one stake";
}

TEST_F(CasinoJob, PressesDuringTheTimedTableClearAreDropped)
{
    JacksScrn *w = finishedLosingHand();

    // The end-of-hand timer clears the table; two presses made while its shuffle sound
    // plays must neither deal nor draw a hand the user has not seen.
    {
        SlowShuffle slow([w] {
            QTimer::singleShot(20, w, [w] { QTest::keyClick(w->surface(), Qt::Key_Return); });
            QTimer::singleShot(60, w, [w] { QTest::keyClick(w->surface(), Qt::Key_Return); });
        });
        QSignalSpy cleared(job(w)->refreshTimer(), &QTimer::timeout);
        job(w)->refreshTimer()->setInterval(10);
        ASSERT_TRUE(cleared.wait(20000));
        TestEnv::settle();
    }

    EXPECT_EQ(dealCount(w), 0) << "the table is clear and no hand was dealt";
    EXPECT_EQ(cash(w), 95.0);
    pressReturn(w);
    EXPECT_EQ(dealCount(w), 1) << "the next press deals";
}
