// The window's side of the blackjack and three-card poker protocol, driven through
// recording panels: stakes, doubled bets, half-bet returns and the shared buttons.
#include "casino_fixture.h"

#include "blackjack/BlackjackPanel.h"
#include "cards/cards.h"
#include "casino/Pref_Ctrn.h"
#include "poker/JOB_Ctrn.h"
#include "poker/PokerPanel.h"
#include "shell/controls/redCnvBtn.h"

#include <QAction>
#include <QLabel>
#include <QSignalSpy>

using casinotest::CasinoWindowTest;

namespace {

// Records what the window asks of it; the test decides whether a hand is on the table.
template <typename Base>
class Recording : public Base
{
public:
    QStringList calls;
    // Stands for a dealt hand: allowBet answers its inverse, so a test decides on its own whether
    // the window may stake or change game.
    bool handOnTable = false;
    void init() override { calls << QStringLiteral("init"); }
    void checkReinit() override { calls << QStringLiteral("checkReinit"); }
    bool allowBet() override { return !handOnTable; }
    void doTheDeal() override { calls << QStringLiteral("doTheDeal"); }
};

class FakeBlackjack : public Recording<BlackjackPanel>
{
public:
    void playerStands() override { calls << QStringLiteral("playerStands"); }
    void hitThePlayer(bool d) override { calls << QStringLiteral("hitThePlayer(%1)").arg(d); }
    void playerSplits() override { calls << QStringLiteral("playerSplits"); }
    void playerSurrenders() override { calls << QStringLiteral("playerSurrenders"); }
    // One flag answers all three may-checks together, so a test can refuse Double, Split and
    // Surrender in one step.
    bool mayDouble() const override { return mayMove; }
    bool maySplit() const override { return mayMove; }
    bool maySurrender() const override { return mayMove; }
    bool mayMove = true;
};

class FakePoker : public Recording<PokerPanel>
{
public:
    void init() override
    {
        Recording<PokerPanel>::init();
        // After recording, raises poker state 0. The window then draws the faces with nothing
        // shown until a later state.
        emit setButtons(0);
    }
    void playerFolds() override { calls << QStringLiteral("playerFolds"); }
};

// A table that derives from CasinoPanel alone, as a new game's would: it records every
// press and asks for whatever faces the test gives it.
class PlainTable : public Recording<CasinoPanel>
{
public:
    void dealPressed() override { calls << QStringLiteral("deal"); }
    void standPressed() override { calls << QStringLiteral("stand"); }
    void dblDownPressed() override { calls << QStringLiteral("double"); }
    void splitPressed() override { calls << QStringLiteral("split"); }
    void surrenderPressed() override { calls << QStringLiteral("surrender"); }
    void digitPressed(int digit) override { calls << QStringLiteral("digit %1").arg(digit); }
    void playerChosen() override { calls << QStringLiteral("playerChosen"); }
    // Exposes the protected setButtonFaces, so a test can give the window any faces it likes.
    void ask(const ButtonFaces &faces) { setButtonFaces(faces); }
};

// Records what a panel asks of its host; every request is answered with `takes`.
class RecordingHost : public CasinoHost
{
public:
    QStringList asked;
    bool takes = true;
    // A fixed bet of 10 and a set player Ann. Those are all the blackjack table reads from its
    // host here.
    qint32 getCurBet() const override { return 10; }
    QString getCurPlayer() const override { return QStringLiteral("Ann"); }
    bool playerSet() const override { return true; }
    // Each money request is logged before it is answered, so the tests can check which stake a
    // press asked for even when the request is refused.
    bool decreCash() override
    {
        asked << QStringLiteral("stake");
        return takes;
    }
    bool takeSecondStake() override
    {
        asked << QStringLiteral("secondStake");
        return takes;
    }
    void refundHalf() override { asked << QStringLiteral("refund"); }
};

// Hands the window a new panel of type P for a game it accepts; the panel, now the
// window's.
template <typename P>
P *attachNew(JacksScrn *w, CasinoGame game)
{
    // The raw pointer is taken before the move, because the unique_ptr is empty afterwards.
    // Ownership passes to the window through attach.
    auto owned = std::make_unique<P>();
    P *panel = owned.get();
    w->attach(game, std::move(owned));
    return panel;
}

// The captions of the buttons the faces show, in the window's order.
QString shownFaces(const ButtonFaces &f)
{
    QStringList shown;
    // Walks the faces in the window's button order, deal to surrender, and keeps only the shown
    // captions, joined by spaces.
    for (const ButtonFace &face : {f.deal, f.stand, f.dblDown, f.split, f.surrender})
        if (face.shown)
            shown << face.caption;
    return shown.join(QLatin1Char(' '));
}

class CasinoProtocol : public CasinoWindowTest
{
protected:
    JacksScrn *table(const QString &cashText, qint32 bet)
    {
        // Stores Ann with the given cash and bet, then opens a bare window. It attaches the real
        // Jacks or Better panel and the two recording fakes, and only then chooses Ann, so all
        // three games have rows before a player is set.
        addStoredPlayer(QStringLiteral("Ann"), cashText, bet);
        JacksScrn *w = openBare();
        attachNew<JOB_Ctrn>(w, CasinoGame::JacksOrBetter);
        bj = attachNew<FakeBlackjack>(w, CasinoGame::Blackjack);
        poker = attachNew<FakePoker>(w, CasinoGame::ThreeCardPoker);
        choosePlayer(w, QStringLiteral("Ann"));
        return w;
    }

    // Reads the button's own hidden flag, which stays meaningful whatever the visibility of its
    // parents.
    bool shown(QWidget *b) const { return !b->isHidden(); }

    FakeBlackjack *bj = nullptr;
    FakePoker *poker = nullptr;
};

} // namespace

TEST_F(CasinoProtocol, BlackjackDealDoubleAndWin)
{
    // Worked stakes: cash 100 and bet 10. The deal takes 10, leaving 90. Double takes a second 10,
    // leaving 80, and the bet becomes 20. A win of 2× pays 40, giving 120. Return then stakes the
    // next hand at 20, giving 100.
    JacksScrn *w = table(QStringLiteral("100"), 10);
    EXPECT_TRUE(w->menuItemNames().contains(QStringLiteral("GameBlackjack")));
    // Choosing blackjack through the chooser's canvas shows its panel, hides the Jacks panel and
    // calls init once.
    QTest::mouseClick(w->Pref_Ctrn1->GameCnv(2), Qt::LeftButton);
    ASSERT_EQ(w->whichGame(), 2);
    EXPECT_TRUE(bj->isVisible());
    EXPECT_FALSE(job(w)->isVisible());
    EXPECT_EQ(bj->calls, QStringList{QStringLiteral("init")});
    EXPECT_EQ(w->dealBtn->myCaption(), QStringLiteral("Deal"));
    EXPECT_TRUE(w->dealBtn->isVisible());

    click(w->dealBtn);
    EXPECT_EQ(cash(w), 90.0);
    bj->handOnTable = true;
    // A false second argument starts the player's turn, and the true first one also lets Split
    // show, as the face tests at the end confirm.
    emit bj->setButtons(true, false);
    EXPECT_EQ(w->dealBtn->myCaption(), QStringLiteral("Hit"));
    for (QWidget *b : {static_cast<QWidget *>(w->standBtn), static_cast<QWidget *>(w->dblDownBtn),
                       static_cast<QWidget *>(w->surrenderBtn), static_cast<QWidget *>(w->SplitBtn)})
        EXPECT_TRUE(shown(b)) << b->objectName().toStdString();

    click(w->dblDownBtn);
    EXPECT_EQ(cash(w), 80.0);
    EXPECT_EQ(w->getCurBet(), 20);
    EXPECT_EQ(w->betFld->text(), QStringLiteral("$20"));
    emit bj->addWinnings(2.0);
    EXPECT_EQ(cash(w), 120.0);
    bj->handOnTable = false;
    emit bj->setButtons(false, true);
    EXPECT_EQ(w->dealBtn->myCaption(), QStringLiteral("Deal"));
    EXPECT_FALSE(shown(w->standBtn) || shown(w->dblDownBtn) || shown(w->surrenderBtn)
                 || shown(w->SplitBtn));
    // Deal recorded checkReinit then doTheDeal, and Double became hitThePlayer(1).
    EXPECT_EQ(bj->calls, (QStringList{"init", "checkReinit", "doTheDeal", "hitThePlayer(1)"}));

    // The next hand is staked at the doubled bet.

    key(w, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(cash(w), 100.0);
}

TEST_F(CasinoProtocol, BlackjackHitSplitSurrenderAndRefusedStakes)
{
    // Cash 15 and bet 10: after the deal's 10 only 5 remain, which cannot cover a second stake of
    // 10.
    JacksScrn *w = table(QStringLiteral("15"), 10);
    w->menuItemAction(QStringLiteral("GameBlackjack"));
    ASSERT_EQ(w->whichGame(), 2);
    EXPECT_TRUE(JacksScrn::menuItem(QStringLiteral("GameBlackjack"))->isChecked());
    click(w->dealBtn);
    ASSERT_EQ(cash(w), 5.0);
    bj->handOnTable = true;
    emit bj->setButtons(true, false);

    // Double and Split need a second stake the cash cannot cover.
    for (QWidget *button : {static_cast<QWidget *>(w->dblDownBtn), static_cast<QWidget *>(w->SplitBtn)}) {
        QString message;
        acceptNextMessage(&message);
        click(button);
        EXPECT_EQ(message, QStringLiteral("Your bet is too large for the available cash. Please adjust the bet."));
        EXPECT_EQ(cash(w), 5.0);
        EXPECT_EQ(w->getCurBet(), 10);
        EXPECT_TRUE(shown(button));
    }

    // Surrender returns half the bet: 5 + 5 = 10. The bet itself stays at 10.
    click(w->surrenderBtn);
    EXPECT_EQ(cash(w), 10.0);
    EXPECT_EQ(w->getCurBet(), 10);

    emit bj->setButtons(true, false);
    click(w->dealBtn); // "Hit"
    // The Hit ends the first moves, so only Stand is left beside it.
    EXPECT_FALSE(shown(w->dblDownBtn) || shown(w->SplitBtn) || shown(w->surrenderBtn));
    EXPECT_TRUE(shown(w->standBtn));
    click(w->standBtn);
    // mid(3) skips the init, checkReinit and doTheDeal that opened the hand.
    EXPECT_EQ(bj->calls.mid(3), (QStringList{"playerSurrenders", "hitThePlayer(0)", "playerStands"}));
}

TEST_F(CasinoProtocol, SplitTakesASecondStakeAndHidesItself)
{
    JacksScrn *w = table(QStringLiteral("100"), 10);
    w->menuItemAction(QStringLiteral("GameBlackjack"));
    click(w->dealBtn);
    bj->handOnTable = true;
    emit bj->setButtons(true, false);
    click(w->SplitBtn);
    // The split's second stake takes 90 to 80, and the bet becomes 20 as with a double.
    EXPECT_EQ(cash(w), 80.0);
    EXPECT_EQ(w->getCurBet(), 20);
    EXPECT_FALSE(shown(w->SplitBtn));
    EXPECT_EQ(bj->calls.last(), QStringLiteral("playerSplits"));
}

TEST_F(CasinoProtocol, ABetTooBigToDoubleTakesNoSecondStake)
{
    // Bet 1,500,000,000 leaves 2,500,000,000 after the deal, but doubling the bet would pass
    // qint32's top. Both Double and Split are refused with no stake and no hand move, and the last
    // call is still doTheDeal.
    JacksScrn *w = table(QStringLiteral("4000000000"), 1500000000);
    w->menuItemAction(QStringLiteral("GameBlackjack"));
    click(w->dealBtn);
    ASSERT_EQ(cash(w), 2500000000.0);
    bj->handOnTable = true;
    emit bj->setButtons(true, false);
    click(w->dblDownBtn);
    click(w->SplitBtn);
    EXPECT_EQ(cash(w), 2500000000.0);
    EXPECT_EQ(w->getCurBet(), 1500000000);
    EXPECT_TRUE(shown(w->SplitBtn));
    EXPECT_EQ(bj->calls.last(), QStringLiteral("doTheDeal"));
}

TEST_F(CasinoProtocol, PokerButtonsFollowItsStates)
{
    JacksScrn *w = table(QStringLiteral("100"), 10);
    w->menuItemAction(QStringLiteral("GameCardPoker"));
    ASSERT_EQ(w->whichGame(), 1);
    EXPECT_EQ(poker->calls, QStringList{QStringLiteral("init")});
    EXPECT_TRUE(w->dealBtn->isHidden()) << "no deal button before the ante";
    EXPECT_TRUE(w->dealTxt->isHidden());

    // Each bet is one stake through the direct call.
    EXPECT_TRUE(poker->host()->decreCash());
    EXPECT_TRUE(poker->host()->decreCash());
    EXPECT_EQ(cash(w), 80.0);
    poker->handOnTable = true;

    struct Step { int state; const char *caption; bool deal; bool stand; const char *standCaption; };
    // State 1 shows Deal alone. State 2 shows Play and Fold. State 3 shows only Reset, and state 0
    // hides both. State 5 leaves the faces as state 2 left them.
    const Step steps[] = {
        {1, "Deal", true, false, "Stand"},
        {2, "Play", true, true, "Fold"},
        {5, "Play", true, true, "Fold"}, // not a state: nothing changes
        {3, "Reset", true, false, "Fold"},
        {0, "Reset", false, false, "Fold"},
    };
    for (const Step &s : steps) {
        emit poker->setButtons(s.state);
        SCOPED_TRACE(s.state);
        EXPECT_EQ(w->dealBtn->myCaption(), QString::fromLatin1(s.caption));
        EXPECT_EQ(shown(w->dealBtn), s.deal);
        EXPECT_EQ(shown(w->standBtn), s.stand);
        EXPECT_EQ(w->standBtn->myCaption(), QString::fromLatin1(s.standCaption));
        if (s.state == 2) {
            // Play calls doTheDeal and Fold calls playerFolds, with no stake taken here. Reset in
            // state 3 calls checkReinit.
            click(w->dealBtn); // "Play"
            click(w->standBtn); // "Fold"
        }
        if (s.state == 3)
            click(w->dealBtn); // "Reset"
    }
    EXPECT_EQ(poker->calls, (QStringList{"init", "doTheDeal", "playerFolds", "checkReinit"}));

    // A win of 4.5× on bet 10 adds 45 to 80, giving 125.
    emit poker->addWinnings(4.5);
    EXPECT_EQ(cash(w), 125.0);

    // A stake the cash cannot cover is refused with the message.
    poker->handOnTable = false;
    // Nine Shift clicks of 10 each take the bet from 10 to 100. This is allowed because no hand is
    // on the table.
    for (int i = 0; i < 9; ++i)
        click(w->RArrowBtn, Qt::ShiftModifier);
    ASSERT_EQ(w->getCurBet(), 100);
    EXPECT_TRUE(poker->host()->decreCash());
    QString message;
    acceptNextMessage(&message);
    // The first stake of 100 leaves 25. The second stake cannot be covered, so it is refused with
    // the message and takes nothing.
    EXPECT_FALSE(poker->host()->decreCash());
    EXPECT_EQ(message, QStringLiteral("Your bet is too large for the available cash. Please adjust the bet."));
    EXPECT_EQ(cash(w), 25.0);
}

TEST_F(CasinoProtocol, AGameChosenMidHandIsRefusedAndTheHandIsStillPaid)
{
    addStoredPlayer(QStringLiteral("Bob"), QStringLiteral("50"), 3);
    JacksScrn *w = table(QStringLiteral("100"), 10);
    w->menuItemAction(QStringLiteral("GameBlackjack"));
    click(w->dealBtn);
    ASSERT_EQ(cash(w), 90.0);
    bj->handOnTable = true;
    // The player's turn without Split; Stand, Double and Surrender show.
    emit bj->setButtons(false, false);
    bj->calls.clear();

    // Every way to another game, or back to the chooser, leaves the hand where it is:
    // the table, the buttons, the check mark, the bet and the player.
    QAction *bjItem = JacksScrn::menuItem(QStringLiteral("GameBlackjack"));
    ASSERT_TRUE(bjItem->isChecked());
    for (const char *item : {"GameJacksOrBetter", "GameCardPoker", "GameBlackjack",
                             "InstructionPreferences"}) {
        SCOPED_TRACE(item);
        // Each menu choice is handled, since it returns true, yet blackjack stays shown with its
        // faces and check mark.
        EXPECT_TRUE(w->menuItemAction(QLatin1String(item)));
        EXPECT_EQ(w->whichGame(), 2);
        EXPECT_TRUE(bj->isVisible());
        EXPECT_TRUE(shown(w->standBtn) && shown(w->dblDownBtn) && shown(w->surrenderBtn));
        EXPECT_TRUE(bjItem->isChecked());
    }
    // Picking a game in the chooser only hides the chooser. No panel call is made, so the hand is
    // not restarted.
    w->Pref_Ctrn1_gameBtnClicked(0);
    EXPECT_EQ(w->whichGame(), 2);
    EXPECT_FALSE(w->Pref_Ctrn1->isVisible());
    EXPECT_TRUE(bj->calls.isEmpty()) << "the hand was restarted";
    click(w->RArrowBtn);
    EXPECT_EQ(w->getCurBet(), 10);
    choosePlayer(w, QStringLiteral("Bob"));
    EXPECT_EQ(w->getCurPlayer(), QStringLiteral("Ann"));

    // The hand plays on and is paid; then the game can change again.
    click(w->standBtn);
    EXPECT_EQ(bj->calls, QStringList{QStringLiteral("playerStands")});
    emit bj->addWinnings(2.0);
    // Stand still reaches the panel, and a 2× win on bet 10 turns 90 into 110.
    EXPECT_EQ(cash(w), 110.0);
    bj->handOnTable = false;
    emit bj->setButtons(false, true);
    w->menuItemAction(QStringLiteral("GameJacksOrBetter"));
    EXPECT_EQ(w->whichGame(), 0);
    EXPECT_FALSE(shown(w->standBtn) || shown(w->dblDownBtn) || shown(w->surrenderBtn));

    // Choosing a player while blackjack is shown restarts its table.
    w->menuItemAction(QStringLiteral("GameBlackjack"));
    bj->calls.clear();
    // With the table clear, choosing Bob is accepted and blackjack's panel is initialised again.
    choosePlayer(w, QStringLiteral("Bob"));
    EXPECT_EQ(w->getCurPlayer(), QStringLiteral("Bob"));
    EXPECT_EQ(bj->calls, QStringList{QStringLiteral("init")});
}

TEST_F(CasinoProtocol, AJacksHandBetweenDealAndDrawKeepsItsGameUntilPaid)
{
    JacksScrn *w = table(QStringLiteral("100"), 5);
    w->menuItemAction(QStringLiteral("GameJacksOrBetter"));
    // Two kings dealt; held, the draw brings the other two.
    job(w)->deckForTest()->myDeck = {"c13", "d13", "h02", "s05", "c09",
                                     "h13", "s13", "d03", "s07", "h08"};
    click(w->dealBtn);
    ASSERT_EQ(job(w)->hand().dealCount(), 1);
    ASSERT_EQ(cash(w), 95.0);
    // The 1 and 2 keys hold the first two cards, the two kings.
    key(w, Qt::Key_1, QStringLiteral("1"));
    key(w, Qt::Key_2, QStringLiteral("2"));

    // Neither the menu nor the chooser takes the table away from the dealt hand.
    w->menuItemAction(QStringLiteral("GameCardPoker"));
    // Neither the poker menu item nor chooser button 2 leaves Jacks. Neither fake panel gets a
    // call, and the caption still reads Draw.
    w->Pref_Ctrn1_gameBtnClicked(2);
    EXPECT_EQ(w->whichGame(), 0);
    EXPECT_TRUE(job(w)->isVisible());
    EXPECT_TRUE(poker->calls.isEmpty());
    EXPECT_TRUE(bj->calls.isEmpty());
    EXPECT_EQ(w->dealBtn->myCaption(), QStringLiteral("Draw"));
    EXPECT_TRUE(job(w)->hand().isHeld(0) && job(w)->hand().isHeld(1));

    // The draw settles it at its stake.
    click(w->dealBtn);
    // The draw pays $125 on bet 5, so 95 + 125 = 220.
    EXPECT_EQ(job(w)->payLine(), QStringLiteral("4 of a Kind - Pays: $125"));
    EXPECT_EQ(cash(w), 220.0);
    EXPECT_EQ(w->dealBtn->myCaption(), QStringLiteral("Deal"));

    // Once the table is cleared, the game can change.
    job(w)->checkReinit();
    w->menuItemAction(QStringLiteral("GameCardPoker"));
    EXPECT_EQ(w->whichGame(), 1);
    EXPECT_EQ(poker->calls, QStringList{QStringLiteral("init")});
}

TEST_F(CasinoProtocol, AMoveTheHandRefusesMovesNoMoney)
{
    JacksScrn *w = table(QStringLiteral("100"), 10);
    w->menuItemAction(QStringLiteral("GameBlackjack"));
    click(w->dealBtn);
    ASSERT_EQ(cash(w), 90.0);
    bj->handOnTable = true;
    emit bj->setButtons(true, false);
    bj->calls.clear();
    // The hand now refuses every first move, so each of the three presses below must take no money
    // and change no bet.
    bj->mayMove = false;
    for (QWidget *button : {static_cast<QWidget *>(w->dblDownBtn), static_cast<QWidget *>(w->SplitBtn),
                            static_cast<QWidget *>(w->surrenderBtn)}) {
        click(button);
        EXPECT_EQ(cash(w), 90.0) << button->objectName().toStdString();
        EXPECT_EQ(w->getCurBet(), 10);
    }
    EXPECT_TRUE(bj->calls.isEmpty()) << bj->calls.join(',').toStdString();

    // Allowed, a split hides Double and Surrender with itself.
    bj->mayMove = true;
    // Allowed again, the split takes 90 to 80.
    click(w->SplitBtn);
    EXPECT_EQ(cash(w), 80.0);
    EXPECT_FALSE(shown(w->SplitBtn) || shown(w->dblDownBtn) || shown(w->surrenderBtn));
    EXPECT_TRUE(shown(w->standBtn));

    // The insurance question's test of the cash: half the bet, now 20.
    EXPECT_TRUE(w->coversHalfBet());
    emit bj->addWinnings(-3.95);
    EXPECT_EQ(cash(w), 1.0);
    EXPECT_FALSE(w->coversHalfBet());
}

// The window knows a game only through its row and its panel: any panel gets the presses
// of the shown game and has its own faces drawn, captions and all.
TEST_F(CasinoProtocol, TheShownPanelGetsThePressesAndHasItsFacesDrawn)
{
    addStoredPlayer(QStringLiteral("Ann"), QStringLiteral("100"), 5);
    addStoredPlayer(QStringLiteral("Bob"), QStringLiteral("50"), 2);
    JacksScrn *w = openBare();
    PlainTable *shownTable = attachNew<PlainTable>(w, CasinoGame::ThreeCardPoker);
    PlainTable *hiddenTable = attachNew<PlainTable>(w, CasinoGame::Blackjack);
    // The menu has game rows only for attached panels. Jacks has no panel here, so only About,
    // Card Poker and Blackjack carry the Game prefix.
    EXPECT_EQ(w->menuItemNames().filter(QStringLiteral("Game")),
              (QStringList{"GameAbout", "GameCardPoker", "GameBlackjack"}));

    choosePlayer(w, QStringLiteral("Ann"));
    w->menuItemAction(QStringLiteral("GameCardPoker"));
    ASSERT_TRUE(shownTable->isVisible());
    EXPECT_EQ(shownTable->calls, QStringList{QStringLiteral("init")});
    // The faces a PlainTable starts with have every button hidden.
    EXPECT_TRUE(w->dealBtn->isHidden()) << "the faces a panel starts with show nothing";

    ButtonFaces faces;
    faces.deal = {true, QStringLiteral("Go")};
    faces.split = {true, QStringLiteral("Cut")};
    shownTable->ask(faces);
    EXPECT_EQ(w->dealBtn->myCaption(), QStringLiteral("Go"));
    EXPECT_EQ(w->SplitBtn->myCaption(), QStringLiteral("Cut"));
    // Deal's text shows together with the deal button.
    EXPECT_TRUE(shown(w->dealBtn) && shown(w->dealTxt) && shown(w->SplitBtn));
    EXPECT_FALSE(shown(w->standBtn) || shown(w->dblDownBtn) || shown(w->surrenderBtn));

    // A hidden panel's faces are not drawn.
    ButtonFaces all;
    all.deal = all.stand = all.dblDown = all.split = all.surrender = {true, QStringLiteral("X")};
    // Faces asked for by the panel that is not shown change nothing on the window.
    hiddenTable->ask(all);
    EXPECT_EQ(w->dealBtn->myCaption(), QStringLiteral("Go"));
    EXPECT_FALSE(shown(w->standBtn));

    shownTable->ask(all);
    shownTable->calls.clear();
    for (QWidget *b : {static_cast<QWidget *>(w->dealBtn), static_cast<QWidget *>(w->standBtn),
                       static_cast<QWidget *>(w->dblDownBtn), static_cast<QWidget *>(w->SplitBtn),
                       static_cast<QWidget *>(w->surrenderBtn)})
        click(b);
    // Return reaches the shown panel as a deal, and the 7 key as digitPressed(7). Choosing another
    // player reaches it as playerChosen.
    key(w, Qt::Key_Return, QStringLiteral("\r"));
    key(w, Qt::Key_7, QStringLiteral("7"));
    choosePlayer(w, QStringLiteral("Bob"));
    EXPECT_EQ(shownTable->calls, (QStringList{"deal", "stand", "double", "split", "surrender", "deal",
                                              "digit 7", "playerChosen"}));
    EXPECT_TRUE(hiddenTable->calls.isEmpty()) << hiddenTable->calls.join(',').toStdString();
}

// The window owns the panel it places; a panel it refuses is deleted, not left to leak.
TEST_F(CasinoProtocol, APanelIsPlacedOnceAndARefusedOneIsDeleted)
{
    JacksScrn *w = openBare();
    // A golf opener is set before the refusals below, including the one for Golf.
    w->setGolfOpener([] {});
    QPointer<PlainTable> placed = attachNew<PlainTable>(w, CasinoGame::ThreeCardPoker);
    ASSERT_EQ(w->panel(CasinoGame::ThreeCardPoker), placed.data());
    EXPECT_EQ(placed->parent(), w->surface());

    const struct
    {
        CasinoGame game;
        const char *why;
    } refused[] = {
        {CasinoGame::ThreeCardPoker, "a second panel for a game"},
        {CasinoGame::Chooser, "a panel for a game without a row"},
        {CasinoGame::Golf, "a panel for a game with its own window"},
    };
    for (const auto &c : refused) {
        auto owned = std::make_unique<PlainTable>();
        QPointer<PlainTable> spare = owned.get();
        // Each refused panel is deleted at once, so its QPointer goes null. The first
        // ThreeCardPoker panel stays in place.
        w->attach(c.game, std::move(owned));
        EXPECT_TRUE(spare.isNull()) << c.why;
        EXPECT_EQ(w->panel(c.game), c.game == CasinoGame::ThreeCardPoker ? placed.data() : nullptr)
            << c.why;
    }
    // A null panel places nothing and adds no menu row.
    w->attach(CasinoGame::Blackjack, nullptr);
    EXPECT_EQ(w->panel(CasinoGame::Blackjack), nullptr);
    EXPECT_FALSE(w->menuItemNames().contains(QStringLiteral("GameBlackjack")));
}

// The blackjack table's presses without a window: the money each asks of the host comes
// before the hand's move, and a move the hand or the host refuses goes no further.
TEST(BlackjackPresses, EachPressAsksTheHostForItsMoneyBeforeTheHandMoves)
{
    using Press = void (CasinoPanel::*)();
    struct Case {
        const char *what;
        bool playerTurn; // raised with setButtons before the press
        bool handOnTable;
        bool mayMove;
        bool hostTakes;
        Press press;
        QStringList asked;
        QStringList calls;
    };
    const Press deal = &CasinoPanel::dealPressed;
    const Press dbl = &CasinoPanel::dblDownPressed;
    const Press split = &CasinoPanel::splitPressed;
    const Press surrender = &CasinoPanel::surrenderPressed;
    // Money is asked only for a new hand or a second stake. Deal while a hand is revealed asks for
    // nothing. A refusal by the hand or by the host stops the move, although a refused deal still
    // calls checkReinit.
    const Case cases[] = {
        {"a new hand", false, false, true, true, deal, {"stake"}, {"checkReinit", "doTheDeal"}},
        {"a new hand the cash does not cover", false, false, true, false, deal, {"stake"}, {"checkReinit"}},
        {"Deal during the reveal", false, true, true, true, deal, {}, {"checkReinit", "doTheDeal"}},
        {"Hit", true, true, true, true, deal, {}, {"hitThePlayer(0)"}},
        {"Stand", true, true, true, true, &CasinoPanel::standPressed, {}, {"playerStands"}},
        {"Double", true, true, true, true, dbl, {"secondStake"}, {"hitThePlayer(1)"}},
        {"Double the cash does not cover", true, true, true, false, dbl, {"secondStake"}, {}},
        {"Double the hand refuses", true, true, false, true, dbl, {}, {}},
        {"Split", true, true, true, true, split, {"secondStake"}, {"playerSplits"}},
        {"Split the cash does not cover", true, true, true, false, split, {"secondStake"}, {}},
        {"Split the hand refuses", true, true, false, true, split, {}, {}},
        {"Surrender", true, true, true, true, surrender, {"refund"}, {"playerSurrenders"}},
        {"Surrender the hand refuses", true, true, false, true, surrender, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RecordingHost host;
        host.takes = c.hostTakes;
        FakeBlackjack table;
        table.setHost(&host);
        table.handOnTable = c.handOnTable;
        table.mayMove = c.mayMove;
        // The second argument is the inverse of the player's turn, so a false value lets the press
        // below act as a move in the hand.
        emit table.setButtons(true, !c.playerTurn);
        (table.*c.press)();
        EXPECT_EQ(host.asked, c.asked);
        EXPECT_EQ(table.calls, c.calls);
    }
}

TEST(BlackjackPresses, FacesFollowTheTurnAndAHitOrASplitEndsTheFirstMoves)
{
    RecordingHost host;
    FakeBlackjack table;
    table.setHost(&host);
    QSignalSpy changes(&table, &CasinoPanel::buttonFacesChanged);
    EXPECT_EQ(shownFaces(table.buttonFaces()), QStringLiteral("Deal"));

    emit table.setButtons(true, false);
    EXPECT_EQ(shownFaces(table.buttonFaces()), QStringLiteral("Hit Stand Double Split Surrender"));
    host.takes = false;
    table.splitPressed();
    // The host refuses the split's second stake, so the faces keep all five buttons.
    EXPECT_EQ(shownFaces(table.buttonFaces()), QStringLiteral("Hit Stand Double Split Surrender"))
        << "a refused split leaves the hand as it was";
    host.takes = true;
    table.splitPressed();
    EXPECT_EQ(shownFaces(table.buttonFaces()), QStringLiteral("Hit Stand"));

    emit table.setButtons(false, true);
    EXPECT_EQ(shownFaces(table.buttonFaces()), QStringLiteral("Deal"));
    emit table.setButtons(false, false);
    // When the first argument is false, Split is left out of the first moves.
    EXPECT_EQ(shownFaces(table.buttonFaces()), QStringLiteral("Hit Stand Double Surrender"));
    table.dealPressed();
    // A Hit ends the first moves, leaving only Hit and Stand.
    EXPECT_EQ(shownFaces(table.buttonFaces()), QStringLiteral("Hit Stand"));
    EXPECT_EQ(table.calls.last(), QStringLiteral("hitThePlayer(0)"));

    // Only a change is raised.
    const int raised = changes.count();
    emit table.setButtons(false, true);
    emit table.setButtons(false, true);
    EXPECT_EQ(changes.count(), raised + 1);
}
