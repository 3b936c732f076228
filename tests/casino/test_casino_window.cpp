/*
 * Tests the casino window through the fixture's helpers: they store players, open the window,
 * choose rows of the player menu, click controls, and check places, bets, cash, stored data,
 * preferences and help windows. Dialogs are answered by calling answerNextDialog or
 * acceptNextMessage before the action that opens them. The player lists in DBManager and the
 * PrefsModule settings are shared static state. Several tests call DBManager::resetForTest and
 * then check4Database to reload what a close or a switch of player really stored. A suite with one
 * run per GameTable row checks each row against kOwnGames, which states what each game should show
 * on its own.
 */
#include "casino_fixture.h"

#include "golf/GolfScrn.h"

#include "casino/CasinoWidgets.h"
#include "casino/GameTable.h"
#include "casino/Pref_Ctrn.h"
#include "casino/newPlayerScrn.h"
#include "poker/JOB_Ctrn.h"
#include "shell/controls/Canvas.h"
#include "shell/controls/redCnvBtn.h"
#include "shell/controls/vlmCheckBox.h"
#include "shell/dialogs/AboutScrn.h"
#include "shell/dialogs/helpScrn2.h"
#include "shell/test_db_fixture.h"
#include "support/MouseInput.h"

#include <QAction>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QTextBrowser>
#include <QWheelEvent>
#include <vector>

using casinotest::CasinoWindowTest;

namespace {

// Adds nothing to CasinoWindowTest. The tests named under it use that fixture as it stands.
class CasinoWindow : public CasinoWindowTest
{
};

// Where the preferences are written. Tests remove the file before an action and then look for it,
// which proves that the action itself wrote it.
QString prefsFile() { return AppPaths::dataDir() + QStringLiteral("/zq09.prefs"); }

} // namespace

// A fresh window before any player or game: its title, its 800 by 600 surface, the fixed place and
// visibility of every control, the label texts and fonts, and an empty bet.
TEST_F(CasinoWindow, NewWindowShowsTheChooserAndNoPlayer)
{
    JacksScrn *w = open();
    // existing() gives the single window, so getting w back shows that open() built no second one.
    EXPECT_EQ(JacksScrn::existing(), w) << "a second window was built";
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Quorvel"));
    EXPECT_EQ(w->surface()->size(), QSize(800, 600));
    EXPECT_NE(w->menuBar(), nullptr);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    // A whichGame of -1 means the chooser is shown and no game is playing.
    EXPECT_EQ(w->whichGame(), -1);
    EXPECT_FALSE(w->playerSet());
    EXPECT_EQ(w->getCurBet(), 0);
    EXPECT_EQ(cash(w), 0.0);

    // Each control's fixed rectangle on the surface, and whether it shows at this point. The deal
    // controls, the game buttons, the left arrow and the game panel stay hidden, while the chooser
    // Pref_Ctrn1 shows.
    struct Control { QWidget *widget; QRect geometry; bool shown; };
    const Control controls[] = {
        {w->dealBtn, {580, 430, 120, 29}, false},  {w->LArrowBtn, {101, 420, 32, 32}, false},
        {w->betFld, {139, 429, 60, 22}, true},     {w->RArrowBtn, {206, 420, 32, 32}, true},
        {w->StaticText1, {139, 404, 60, 20}, true}, {w->StaticText2, {350, 404, 100, 20}, true},
        {w->cashCnv, {320, 430, 160, 60}, true},   {w->dealTxt, {580, 461, 120, 16}, false},
        {w->topBorder, {100, 88, 600, 2}, true},   {w->bottomBorder, {100, 386, 600, 3}, true},
        {w->RBorder, {700, 90, 3, 298}, true},     {w->LBorder, {96, 90, 2, 296}, true},
        {w->PlayerMenu, {300, 44, 200, 20}, true}, {w->StaticText9, {300, 16, 200, 20}, true},
        {w->panel(CasinoGame::JacksOrBetter), {100, 92, 600, 294}, false}, {w->standBtn, {580, 500, 120, 29}, false},
        {w->dblDownBtn, {580, 540, 120, 29}, false}, {w->SplitBtn, {432, 500, 120, 29}, false},
        {w->keyNoticeTxt, {90, 458, 160, 20}, true}, {w->surrenderBtn, {432, 540, 120, 29}, false},
        {w->Pref_Ctrn1, {100, 92, 600, 294}, true},
    };
    // Asserting non-null first keeps SCOPED_TRACE from calling objectName on a null widget.
    for (const Control &c : controls) {
        ASSERT_NE(c.widget, nullptr);
        SCOPED_TRACE(c.widget->objectName().toStdString());
        EXPECT_EQ(c.widget->geometry(), c.geometry);
        EXPECT_EQ(c.widget->isVisible(), c.shown);
    }
    EXPECT_EQ(w->StaticText1->text(), QStringLiteral("$Bet$"));
    EXPECT_EQ(w->StaticText2->text(), QStringLiteral("CASH"));
    EXPECT_EQ(w->StaticText9->text(), QStringLiteral("CURRENT PLAYER"));
    EXPECT_EQ(w->dealTxt->text(), QStringLiteral("(Enter)"));
    EXPECT_EQ(w->keyNoticeTxt->text(), QStringLiteral("Hold 'shift' key to change by 10s"));
    EXPECT_EQ(w->LArrowBtn->toolTip(), QStringLiteral("Hold 'shift' key to increment by 10."));
    EXPECT_EQ(w->RArrowBtn->toolTip(), w->LArrowBtn->toolTip());
    EXPECT_EQ(w->StaticText9->palette().color(QPalette::WindowText), QColor(0x41, 0x75, 0xBD));
    EXPECT_EQ(w->keyNoticeTxt->font().pixelSize(), 9);
    EXPECT_EQ(w->dealTxt->font().pixelSize(), 9);
    // Every label's text fits its fixed place.
    for (QLabel *label : {w->StaticText1, w->StaticText2, w->StaticText9, w->dealTxt, w->keyNoticeTxt,
                          w->Pref_Ctrn1->StaticText1, w->Pref_Ctrn1->StaticText2,
                          w->Pref_Ctrn1->StaticText3})
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
            << label->text().toStdString();
    // So do the option boxes' labels, as drawn: their ink, right of the box picture, ends
    // before the box does.
    for (vlmCheckBox *box : {w->Pref_Ctrn1->soundChkBox, w->Pref_Ctrn1->BJInsurBox,
                             w->Pref_Ctrn1->BJShowStatsBox}) {
        SCOPED_TRACE(box->myText().toStdString());
        ASSERT_TRUE(box->isVisible());
        // Grabs the box as drawn, so the check covers real ink and not only font metrics.
        const QImage image = box->grab().toImage();
        int left = -1;
        int right = -1;
        // Columns before x 30 are skipped as the box picture. A pixel whose gray value is below 96
        // counts as ink, and left and right record the first and last ink columns.
        for (int x = 30; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qGray(image.pixel(x, y)) < 96) {
                    if (left < 0)
                        left = x;
                    right = x;
                }
        // When no ink is found, left stays at -1 and this fails.
        EXPECT_GE(left, 42) << "no label drawn";
        // For a 200-pixel-wide grab the last ink column must be 197 or less, a margin of two
        // pixels before the edge.
        EXPECT_LT(right, image.width() - 2);
    }
    EXPECT_TRUE(w->betFld->isReadOnly());
    EXPECT_TRUE(w->betFld->text().isEmpty());
    EXPECT_EQ(w->dealBtn->myCaption(), QStringLiteral("Deal"));
    EXPECT_EQ(w->standBtn->myCaption(), QStringLiteral("Stand"));
    EXPECT_EQ(w->dblDownBtn->myCaption(), QStringLiteral("Double"));
    EXPECT_EQ(w->SplitBtn->myCaption(), QStringLiteral("Split"));
    EXPECT_EQ(w->surrenderBtn->myCaption(), QStringLiteral("Surrender"));
    EXPECT_EQ(menuRows(w), (QStringList{"Select A Player", "Add New Player..."}));

    // The cash reads $000.00: the canvas shows blue text over a black shadow.
    const QImage shot = w->cashCnv->grab().toImage();
    // Only exact pure blue and pure black pixels count, and both must appear somewhere in the
    // grab.
    bool blue = false;
    bool black = false;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            blue |= c == QColor(0, 0, 255);
            black |= c == QColor(0, 0, 0);
        }
    EXPECT_TRUE(blue && black);

    // Resizing moves no control.
    w->resize(300, 200);
    // Lets the resize's events run before the places are read again. The controls keep their
    // absolute places on the surface.
    QCoreApplication::processEvents();
    EXPECT_EQ(w->dealBtn->geometry(), QRect(580, 430, 120, 29));
    EXPECT_EQ(w->Pref_Ctrn1->pos(), QPoint(100, 92));
}

// The menu keeps the order in which players were stored, Zed before Ann, and shows a name with
// markup as plain text.
TEST_F(CasinoWindow, PlayerMenuListsTheStoredPlayersInOrder)
{
    addStoredPlayer(QStringLiteral("Zed"), QStringLiteral("500"));
    addStoredPlayer(QStringLiteral("<b>Ann</b>"), QStringLiteral("20"));
    // Reloads the lists from the store, so the menu is built from stored data.
    DBManager::resetForTest();
    ASSERT_TRUE(DBManager::check4Database());
    JacksScrn *w = open();
    EXPECT_EQ(menuRows(w), (QStringList{"Select A Player", "Zed", "<b>Ann</b>", "Add New Player..."}));
    EXPECT_EQ(w->PlayerMenu->currentIndex(), 0);
    EXPECT_EQ(newPlayerScrn::existing(), nullptr) << "filling the menu opened the sheet";
    EXPECT_FALSE(w->playerSet());
}

// Both stored names match the menu's fixed row texts. Rows 1 and 2 are these players by position,
// so the window must take the choice by index.
TEST_F(CasinoWindow, RowsAreTakenByPlaceNotByText)
{
    // Names that read like the menu's fixed rows are ordinary players.
    addStoredPlayer(QStringLiteral("Add New Player..."), QStringLiteral("70"), 3);
    addStoredPlayer(QStringLiteral("Select A Player"), QStringLiteral("80"), 4);
    JacksScrn *w = open();
    chooseRow(w, 1);
    EXPECT_EQ(newPlayerScrn::existing(), nullptr);
    EXPECT_EQ(w->getCurPlayer(), QStringLiteral("Add New Player..."));
    EXPECT_EQ(cash(w), 70.0);
    chooseRow(w, 2);
    EXPECT_EQ(w->getCurPlayer(), QStringLiteral("Select A Player"));
    EXPECT_EQ(w->getCurBet(), 4);
    // The first player's stored bet is still 3 after switching to the second player.
    EXPECT_EQ(DBManager::playerLastBet.value(0), 3);
}

TEST_F(CasinoWindow, ChoosingAPlayerLoadsCashAndBetAndStoresTheOneBefore)
{
    addStoredPlayer(QStringLiteral("Ann"), QStringLiteral("30"), 50);
    addStoredPlayer(QStringLiteral("Bob"), QStringLiteral("1000"), 5);
    JacksScrn *w = open();

    choosePlayer(w, QStringLiteral("Ann"));
    EXPECT_EQ(w->getCurPlayer(), QStringLiteral("Ann"));
    EXPECT_EQ(cash(w), 30.0);
    EXPECT_EQ(w->getCurBet(), 50);
    EXPECT_EQ(w->betFld->text(), QStringLiteral("$50"));
    EXPECT_TRUE(w->LArrowBtn->isVisible());
    // A cash of 30 is below the bet of 50, so the right arrow hides.
    EXPECT_FALSE(w->RArrowBtn->isVisible()) << "cash below the bet";
    // Stepping down from a bet above the cash gives the whole-dollar cash, 30, and not 49.
    click(w->LArrowBtn);
    EXPECT_EQ(w->getCurBet(), 30) << "the whole-dollar cash";

    choosePlayer(w, QStringLiteral("Bob"));
    EXPECT_EQ(w->getCurPlayer(), QStringLiteral("Bob"));
    EXPECT_EQ(cash(w), 1000.0);
    EXPECT_EQ(w->getCurBet(), 5);
    // The 30 in playerLastBet at index 0 shows that choosing Bob stored Ann's bet from memory.
    EXPECT_EQ(DBManager::playerLastBet.value(0), 30) << "Ann was not stored";

    choosePlayer(w, QStringLiteral("Ann"));
    // Ann's bet comes back as the 30 stored on the switch, not her first 50.
    EXPECT_EQ(w->getCurBet(), 30);
    EXPECT_EQ(cash(w), 30.0);

    // The prompt row hides the deal button but keeps the player.
    chooseRow(w, 0);
    EXPECT_EQ(w->getCurPlayer(), QStringLiteral("Ann"));
    EXPECT_TRUE(w->dealBtn->isHidden());
    EXPECT_TRUE(w->dealTxt->isHidden());
}

// Worked from a bet of 5: right gives 6, left gives 5, and shift-left, which would give -5, stops
// at 1. Alt alone also steps by ten, giving 11, then shift gives 21 and both together give 31.
TEST_F(CasinoWindow, ArrowsStepByOneOrTenWithinOneAndTheCash)
{
    addStoredPlayer(QStringLiteral("Ann"), QStringLiteral("100.75"), 5);
    JacksScrn *w = open();
    choosePlayer(w, QStringLiteral("Ann"));

    struct Step { bool right; Qt::KeyboardModifiers keys; qint32 bet; };
    const Step steps[] = {
        {true, {}, 6},
        {false, {}, 5},
        {false, Qt::ShiftModifier, 1},      // never below 1
        {true, Qt::AltModifier, 11},
        {true, Qt::ShiftModifier, 21},
        {true, Qt::AltModifier | Qt::ShiftModifier, 31},
    };
    for (const Step &s : steps) {
        QWidget *arrow = s.right ? w->RArrowBtn : w->LArrowBtn;
        ASSERT_TRUE(arrow->isVisible()) << s.bet;
        click(arrow, s.keys);
        EXPECT_EQ(w->getCurBet(), s.bet);
        EXPECT_EQ(w->betFld->text(), QStringLiteral("$%1").arg(s.bet));
        // The left arrow shows only while the bet is above 1.
        EXPECT_EQ(w->LArrowBtn->isVisible(), s.bet > 1);
    }
    // Up to the whole-dollar cash and no further; then the right arrow hides.
    for (int i = 0; i < 10; ++i)
        if (w->RArrowBtn->isVisible())
            click(w->RArrowBtn, Qt::ShiftModifier);
    EXPECT_EQ(w->getCurBet(), 100);
    EXPECT_TRUE(w->RArrowBtn->isVisible()) << "100.75 still covers 100";
    // One plain step would give 101, which is more than 100.75, so the bet stays at 100.
    click(w->RArrowBtn);
    EXPECT_EQ(w->getCurBet(), 100);
}

// Quick clicks reach a widget as double-clicks; every one of them is a step.
TEST_F(CasinoWindow, QuickClicksOnTheArrowsEachCount)
{
    addStoredPlayer(QStringLiteral("Ann"), QStringLiteral("100"), 5);
    JacksScrn *w = open();
    choosePlayer(w, QStringLiteral("Ann"));

    // Worked from a bet of 5: four clicks give 9, five shift clicks give 59, five shift clicks
    // left give 9 again, and two clicks left give 7.
    struct Burst { bool right; Qt::KeyboardModifiers keys; int clicks; qint32 bet; };
    const Burst bursts[] = {
        {true, {}, 4, 9},
        {true, Qt::ShiftModifier, 5, 59},
        {false, Qt::ShiftModifier, 5, 9},
        {false, {}, 2, 7},
    };
    for (const Burst &b : bursts) {
        QWidget *arrow = b.right ? w->RArrowBtn : w->LArrowBtn;
        // Pairs of quick clicks, then a lone one for an odd count.
        for (int i = 0; i + 1 < b.clicks; i += 2)
            MouseInput::doubleClick(arrow, QPoint(5, 5), b.keys);
        if (b.clicks % 2)
            click(arrow, b.keys);
        EXPECT_EQ(w->getCurBet(), b.bet) << b.clicks << (b.right ? " right" : " left");
    }
}

// No player means no cash, yet one step right still sets the bet to 1 and the left arrow stays
// hidden.
TEST_F(CasinoWindow, ArrowsWithoutAPlayerNeverMakeANegativeOrZeroBet)
{
    JacksScrn *w = open();
    click(w->RArrowBtn);
    EXPECT_EQ(w->getCurBet(), 1);
    EXPECT_EQ(w->betFld->text(), QStringLiteral("$1"));
    EXPECT_FALSE(w->LArrowBtn->isVisible());
}

// A stored bet of -20 loads as 1, and with a cash of 0 it cannot rise.
TEST_F(CasinoWindow, StoredBetBelowOneLoadsAsOne)
{
    addStoredPlayer(QStringLiteral("Neg"), QStringLiteral("0"), -20);
    JacksScrn *w = open();
    choosePlayer(w, QStringLiteral("Neg"));
    EXPECT_EQ(w->getCurBet(), 1);
    EXPECT_EQ(w->betFld->text(), QStringLiteral("$1"));
    click(w->RArrowBtn); // hidden for a cash of 0, but even a click changes nothing
    EXPECT_EQ(w->getCurBet(), 1);
}

// Low at 12.5 and Even at exactly 1000 are set to 1000 without a question. Only High at 1000.01 is
// asked first.
TEST_F(CasinoWindow, RefinanceAsksOnlyAboveOneThousand)
{
    addStoredPlayer(QStringLiteral("Low"), QStringLiteral("12.5"));
    addStoredPlayer(QStringLiteral("High"), QStringLiteral("1000.01"));
    addStoredPlayer(QStringLiteral("Even"), QStringLiteral("1000"));
    JacksScrn *w = open();
    QAction *refinance = JacksScrn::menuItem(QStringLiteral("FileRefinance"));
    ASSERT_NE(refinance, nullptr);
    w->enableMenuItems();
    EXPECT_FALSE(refinance->isEnabled()) << "no player yet";

    choosePlayer(w, QStringLiteral("Low"));
    w->enableMenuItems();
    EXPECT_TRUE(refinance->isEnabled());
    // menuItemAction returns true for an item that the window handles.
    EXPECT_TRUE(w->menuItemAction(QStringLiteral("FileRefinance")));
    EXPECT_EQ(cash(w), 1000.0);

    choosePlayer(w, QStringLiteral("Even"));
    EXPECT_TRUE(w->menuItemAction(QStringLiteral("FileRefinance")));
    EXPECT_EQ(cash(w), 1000.0);

    choosePlayer(w, QStringLiteral("High"));
    const int betBefore = w->getCurBet();
    QString question;
    // Cancel leaves the cash at 1000.01.
    answerNextDialog([](QWidget *m) {
        auto *box = qobject_cast<QMessageBox *>(m);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->informativeText(), QStringLiteral("Click 'Cancel' to leave your current cash. "));
        box->button(QMessageBox::Cancel)->click();
    }, &question);
    w->menuItemAction(QStringLiteral("FileRefinance"));
    EXPECT_EQ(question, QStringLiteral("You have more than the refinance total of $1000. "
                                       "Do you want to change your cash to $1,000?"));
    EXPECT_EQ(cash(w), 1000.01);

    answerNextDialog([](QWidget *m) {
        auto *box = qobject_cast<QMessageBox *>(m);
        ASSERT_NE(box, nullptr);
        // The confirming button is found by its text because it is not one of the box's standard
        // buttons.
        for (QAbstractButton *b : box->buttons())
            if (b->text() == QStringLiteral("Change $"))
                b->click();
    });
    w->menuItemAction(QStringLiteral("FileRefinance"));
    EXPECT_EQ(cash(w), 1000.0);
    EXPECT_EQ(w->getCurBet(), betBefore);
    // The new cash is stored at once, the bet with it.
    EXPECT_EQ(DBManager::playerCash.value(1), 1000.0);
    EXPECT_EQ(DBManager::playerLastBet.value(1), betBefore);
}

// Shift-right raises the bet from 4 to 14, and refinance lifts the cash of 250 to 1000. Closing
// the window must store both.
TEST_F(CasinoWindow, ClosingTheWindowStoresThePlayerForTheNextRun)
{
    addStoredPlayer(QStringLiteral("Ann"), QStringLiteral("250"), 4);
    JacksScrn *w = open();
    choosePlayer(w, QStringLiteral("Ann"));
    click(w->RArrowBtn, Qt::ShiftModifier);
    w->menuItemAction(QStringLiteral("FileRefinance"));
    QPointer<JacksScrn> old(w);
    w->close();
    // Runs the pending deferred deletes, so a null QPointer shows that the close deleted the
    // window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());

    DBManager::resetForTest();
    ASSERT_TRUE(DBManager::check4Database());
    ASSERT_EQ(DBManager::playerNames, QStringList{QStringLiteral("Ann")});
    EXPECT_EQ(DBManager::playerCash.value(0), 1000.0);
    EXPECT_EQ(DBManager::playerLastBet.value(0), 14);

    // The next window starts afresh, with no player chosen.
    JacksScrn *again = open();
    EXPECT_NE(again, nullptr);
    EXPECT_FALSE(again->playerSet());
    EXPECT_EQ(again->getCurBet(), 0);
    EXPECT_EQ(again->whichGame(), -1);
}

TEST_F(CasinoWindow, ChooserStoresItsOptionsOnEveryPictureClick)
{
    JacksScrn *w = open();
    Pref_Ctrn *chooser = w->Pref_Ctrn1;
    // The sound box starts with the current PrefsModule setting.
    EXPECT_TRUE(chooser->soundChkBox->value() == PrefsModule::prSoundOn);
    EXPECT_TRUE(chooser->BJInsurBox->value());
    EXPECT_FALSE(chooser->BJShowStatsBox->value());
    EXPECT_EQ(chooser->soundChkBox->myText(), QStringLiteral("Sound On"));
    EXPECT_EQ(chooser->BJInsurBox->myText(), QStringLiteral("Provide Insurance Option"));
    EXPECT_EQ(chooser->BJShowStatsBox->myText(), QStringLiteral("Show Stats"));
    // Four picture buttons are stacked 60 pixels apart, at y 50, 110, 170 and 230.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(chooser->GameCnv(i)->geometry(), QRect(36, 50 + 60 * i, 320, 44));

    chooser->soundChkBox->setValue(true);
    chooser->BJInsurBox->setValue(false);
    chooser->BJShowStatsBox->setValue(true);
    // With the file gone, its return after the click proves that the click wrote it.
    QFile::remove(prefsFile());

    // Without a player the game is refused, but only after the options are stored.
    QString message;
    acceptNextMessage(&message);
    // Picture 0 is Jacks or Better. With no player the game is refused, yet the option values
    // still reach PrefsModule and the file.
    QTest::mouseClick(chooser->GameCnv(0), Qt::LeftButton);
    EXPECT_EQ(message, QStringLiteral("Please select or add a player."));
    EXPECT_TRUE(PrefsModule::prSoundOn);
    EXPECT_FALSE(PrefsModule::prAskInsurance);
    EXPECT_TRUE(PrefsModule::prShowStats);
    EXPECT_TRUE(QFile::exists(prefsFile()));
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(w->whichGame(), -1);

    // Golf needs no player: the options are stored, then the casino window closes for it.
    chooser->BJShowStatsBox->setValue(false);
    // Picture 3 is Golf, which replaces the casino window with a window of its own.
    QTest::mouseClick(chooser->GameCnv(3), Qt::LeftButton);
    EXPECT_FALSE(PrefsModule::prShowStats);
    EXPECT_EQ(JacksScrn::existing(), nullptr);
    if (GolfScrn *golf = GolfScrn::existing())
        golf->close();

    // The stored file holds the new values at the next start.
    PrefsModule::prSoundOn = false;
    PrefsModule::prAskInsurance = true;
    PrefsModule::readPrefs();
    EXPECT_TRUE(PrefsModule::prSoundOn);
    EXPECT_FALSE(PrefsModule::prAskInsurance);
    PrefsModule::prSoundOn = false;
}

TEST_F(CasinoWindow, GameStartsNeedAPlayerFromChooserAndMenuAlike)
{
    addStoredPlayer(QStringLiteral("Ann"), QStringLiteral("100"));
    JacksScrn *w = open();
    QAction *jobItem = JacksScrn::menuItem(QStringLiteral("GameJacksOrBetter"));
    QString message;
    acceptNextMessage(&message);
    w->menuItemAction(QStringLiteral("GameJacksOrBetter"));
    EXPECT_EQ(message, QStringLiteral("Please select or add a player."));
    // The game item's check mark moves even though the start is refused.
    EXPECT_TRUE(jobItem->isChecked()) << "the check mark moves all the same";
    EXPECT_TRUE(w->Pref_Ctrn1->isVisible());

    choosePlayer(w, QStringLiteral("Ann"));
    EXPECT_TRUE(w->dealBtn->isHidden()) << "a player alone does not start a game";
    QTest::mouseClick(w->Pref_Ctrn1->GameCnv(0), Qt::LeftButton);
    EXPECT_EQ(w->whichGame(), 0);
    EXPECT_FALSE(w->Pref_Ctrn1->isVisible());
    EXPECT_TRUE(job(w)->isVisible());
    EXPECT_TRUE(w->dealBtn->isVisible());
    EXPECT_TRUE(w->dealTxt->isVisible());
    EXPECT_EQ(w->dealBtn->myCaption(), QStringLiteral("Deal"));
    // hasBeenInited is set once the panel first starts.
    EXPECT_TRUE(job(w)->hasBeenInited);

    // Preferences returns to the chooser and hides the deal button.
    w->menuItemAction(QStringLiteral("InstructionPreferences"));
    EXPECT_EQ(w->whichGame(), -1);
    EXPECT_TRUE(w->Pref_Ctrn1->isVisible());
    EXPECT_FALSE(job(w)->isVisible());
    EXPECT_FALSE(w->dealBtn->isVisible());
    EXPECT_FALSE(w->dealTxt->isVisible());
}

// openBare builds the window with no game panels attached.
TEST_F(CasinoWindow, MenuEnablesOnlyWhatThisWindowCanDo)
{
    // A window without game panels: its games are left disabled rather than doing nothing.
    JacksScrn *w = openBare();
    QStringList handled = w->menuItemNames();
    for (const char *name : {"FileRefinance", "GameAbout", "InstructionViewInstructions",
                             "InstructionPreferences"})
        EXPECT_TRUE(handled.contains(QLatin1String(name))) << name;
    for (const char *name : {"GameJacksOrBetter", "GameCardPoker", "GameBlackjack", "GameGolfCardGame"}) {
        EXPECT_FALSE(handled.contains(QLatin1String(name))) << name;
        // An unhandled item returns false and does nothing.
        EXPECT_FALSE(w->menuItemAction(QLatin1String(name))) << name;
    }
    EXPECT_TRUE(w->Pref_Ctrn1->isVisible());

    // An attached game brings its item.
    w->attach(CasinoGame::JacksOrBetter, std::make_unique<JOB_Ctrn>());
    w->setGolfOpener([] {});
    handled = w->menuItemNames();
    for (const char *name : {"GameJacksOrBetter", "GameGolfCardGame"})
        EXPECT_TRUE(handled.contains(QLatin1String(name))) << name;
    for (const char *name : {"GameCardPoker", "GameBlackjack"})
        EXPECT_FALSE(handled.contains(QLatin1String(name))) << name;

    // About stays handled and opens its window.
    EXPECT_TRUE(w->menuItemAction(QStringLiteral("GameAbout")));
    ASSERT_NE(AboutScrn::existing(), nullptr);
    EXPECT_TRUE(AboutScrn::existing()->isVisible());
    AboutScrn::existing()->close();
}

TEST_F(CasinoWindow, ViewInstructionsOpensTheTopicOfTheShownGame)
{
    addStoredPlayer(QStringLiteral("Ann"), QStringLiteral("100"));
    JacksScrn *w = open();
    // Gathers every visible help window among the top-level widgets.
    auto helpWindows = [] {
        QList<helpScrn2 *> found;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *h = qobject_cast<helpScrn2 *>(top); h && h->isVisible())
                found << h;
        return found;
    };
    EXPECT_TRUE(w->menuItemAction(QStringLiteral("InstructionViewInstructions")));
    QList<helpScrn2 *> open1 = helpWindows();
    ASSERT_EQ(open1.size(), 1);
    // With no game chosen, the help shows topic 0, the index page alone.
    EXPECT_TRUE(open1.front()->isIndexVisible()) << "topic 0 is the index alone";

    choosePlayer(w, QStringLiteral("Ann"));
    w->menuItemAction(QStringLiteral("GameJacksOrBetter"));
    EXPECT_TRUE(w->menuItemAction(QStringLiteral("InstructionViewInstructions")));
    QList<helpScrn2 *> open2 = helpWindows();
    // The first help window stays open, so the second request makes two.
    ASSERT_EQ(open2.size(), 2) << "every request opens another window";
    // Only the new window is checked: it skips the index and shows the Jacks page.
    for (helpScrn2 *h : open2)
        if (h != open1.front()) {
            EXPECT_FALSE(h->isIndexVisible());
            EXPECT_TRUE(h->currentPage().contains(QStringLiteral("job")));
        }
    for (helpScrn2 *h : open2)
        h->close();
}

// A game by its number in test names and failures.
void PrintTo(CasinoGame game, std::ostream *os)
{
    *os << static_cast<int>(game);
}

// Each row of the game table is tied to its game by place alone: the game's number is the
// index of its chooser button, and its help topic the place of its page in the help index.
// What each game should show is stated here on its own, so that a row, a button or an
// index entry that moves to another game's place is caught.
namespace {

// What one game should show, stated by hand. It is checked against GameTable, which ties games to
// buttons and help topics by position alone.
struct OwnGame
{
    CasinoGame game;
    // Gives the chooser picture. The test compares the pointer it returns with the button's
    // backdrop pointer.
    QPixmap *(*chooserPicture)();
    // The class of the panel that plays it; null for a game with a window of its own.
    const char *panelClass;
    // The help page's file name, as currentPage reports it.
    const char *helpPage;
    // The help document's title, which must also begin its plain text.
    const char *helpTitle;
};

// The order here does not matter, because own() searches by game.
const OwnGame kOwnGames[] = {
    {CasinoGame::JacksOrBetter, Res::JoBtitle2, "JOB_Ctrn", "job.html", "Jacks Or Better"},
    {CasinoGame::ThreeCardPoker, Res::cardTitle2, "Poker_Ctrn", "poker.html", "3-Card Poker"},
    {CasinoGame::Blackjack, Res::Bjack2, "BJack_Ctrn", "bjack.html", "Blackjack"},
    {CasinoGame::Golf, Res::Golftitle2, nullptr, "golf.html", "Golf Card Game"},
};

// The test parameters come from GameTable itself, so each row gets its own run. A row with no
// match in kOwnGames fails in own().
std::vector<CasinoGame> gameTableGames()
{
    const GameTable table;
    std::vector<CasinoGame> games;
    for (const GameTable::Row &row : table.rows())
        games.push_back(row.game);
    return games;
}

// Parameterized by one CasinoGame per GameTable row.
class GameTableRow : public CasinoWindowTest, public ::testing::WithParamInterface<CasinoGame>
{
protected:
    // Closes the help windows collected in opened, where QPointer skips windows already deleted,
    // and any golf window, before the base teardown.
    void TearDown() override
    {
        for (const QPointer<QWidget> &window : opened)
            if (window)
                window->close();
        if (GolfScrn *golf = GolfScrn::existing())
            golf->close();
        CasinoWindowTest::TearDown();
    }

    // Linear search of kOwnGames. Null when the game has no entry.
    static const OwnGame *own(CasinoGame game)
    {
        for (const OwnGame &g : kOwnGames)
            if (g.game == game)
                return &g;
        return nullptr;
    }

    // The program's window with a player chosen, so that every game can start.
    JacksScrn *openWithPlayer()
    {
        // A player is needed because every game except Golf refuses to start without one.
        addStoredPlayer(QStringLiteral("Ann"), QStringLiteral("100"));
        JacksScrn *w = open();
        choosePlayer(w, QStringLiteral("Ann"));
        return w;
    }

    // The one help window that act opens, or null.
    helpScrn2 *helpOpenedBy(const std::function<void()> &act)
    {
        const auto shown = [] {
            QList<helpScrn2 *> found;
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *h = qobject_cast<helpScrn2 *>(top); h && h->isVisible())
                    found << h;
            return found;
        };
        // Takes the visible help windows before and after act, and counts only the new ones. Each
        // new one is also kept in opened so that teardown closes it.
        const QList<helpScrn2 *> before = shown();
        act();
        QList<helpScrn2 *> opening;
        for (helpScrn2 *h : shown())
            if (!before.contains(h)) {
                opening << h;
                opened << h;
            }
        // Exactly one new window is expected. If there is none, value(0) gives null and the ASSERT
        // in expectOwnPage stops the test.
        EXPECT_EQ(opening.size(), 1);
        return opening.value(0);
    }

    // The page shown is the game's own: its file, its title and its heading.
    static void expectOwnPage(helpScrn2 *help, const OwnGame &game)
    {
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->currentPage().toStdString(), game.helpPage);
        EXPECT_EQ(help->viewer()->documentTitle().toStdString(), game.helpTitle);
        const QString text = help->viewer()->toPlainText().trimmed();
        // The trimmed plain text starting with the title is the page's heading.
        EXPECT_TRUE(text.startsWith(QLatin1String(game.helpTitle))) << text.left(80).toStdString();
    }

    // Help windows opened during the test, closed in TearDown.
    QList<QPointer<QWidget>> opened;
};

TEST_P(GameTableRow, ChooserButtonShowsItsPictureAndStartsItsGame)
{
    const OwnGame *game = own(GetParam());
    ASSERT_NE(game, nullptr) << "a row of the game table with no entry in kOwnGames";
    JacksScrn *w = openWithPlayer();
    // The game's number is the index of its chooser button.
    auto *button = qobject_cast<Canvas *>(w->Pref_Ctrn1->GameCnv(static_cast<int>(game->game)));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(game->chooserPicture(), nullptr);
    // Compared by pointer: the button must hold the very pixmap this game's picture function
    // gives.
    EXPECT_EQ(button->backdrop(), game->chooserPicture()) << "the button shows another game";

    QTest::mouseClick(button, Qt::LeftButton);
    // A null panelClass marks the game with its own window. The casino window is gone afterwards,
    // so the panel checks below do not apply.
    if (!game->panelClass) {
        // Golf plays in its own window, which takes the casino window's place.
        EXPECT_EQ(JacksScrn::existing(), nullptr);
        GolfScrn *golf = GolfScrn::existing();
        ASSERT_NE(golf, nullptr);
        EXPECT_TRUE(golf->isVisible());
        return;
    }
    EXPECT_EQ(w->whichGame(), static_cast<int>(game->game));
    EXPECT_FALSE(w->Pref_Ctrn1->isVisible());
    // Exactly one CasinoPanel may be visible, and its class, read through the meta-object, must be
    // this game's.
    QStringList shownPanels;
    for (CasinoPanel *panel : w->surface()->findChildren<CasinoPanel *>())
        if (panel->isVisible())
            shownPanels << QString::fromLatin1(panel->metaObject()->className());
    EXPECT_EQ(shownPanels, QStringList{QLatin1String(game->panelClass)});
}

// The help topic is reached two ways: a help window opened straight on GameTable's topic, and the
// instructions item of the window the game is playing in.
TEST_P(GameTableRow, HelpTopicOpensTheGamesOwnPage)
{
    const OwnGame *game = own(GetParam());
    ASSERT_NE(game, nullptr) << "a row of the game table with no entry in kOwnGames";
    // The row's topic, as the help index numbers its pages.
    expectOwnPage(helpOpenedBy([&] { (new helpScrn2(GameTable().helpTopic(game->game)))->show(); }),
                  *game);

    // And the way a player gets there: the instructions item of the window the game plays in.
    JacksScrn *w = openWithPlayer();
    // Starts the game from its chooser button, whose index is the game's number.
    QTest::mouseClick(w->Pref_Ctrn1->GameCnv(static_cast<int>(game->game)), Qt::LeftButton);
    // Either the casino window or, for Golf, the golf window, since both answer menu items.
    MenuClient *playing = w;
    if (!game->panelClass) {
        playing = GolfScrn::existing();
        ASSERT_NE(playing, nullptr);
    }
    expectOwnPage(helpOpenedBy([playing] {
                      EXPECT_TRUE(playing->menuItemAction(QStringLiteral("InstructionViewInstructions")));
                  }),
                  *game);
}

// Each run is named after its row's menu item text.
INSTANTIATE_TEST_SUITE_P(EveryRow, GameTableRow, ::testing::ValuesIn(gameTableGames()),
                         [](const auto &test) {
                             const GameTable table;
                             return table.row(test.param)->menuItem.toStdString();
                         });

} // namespace

// Return with nothing chosen, then Enter with a player but no game, are both accepted, and neither
// touches the cash.
TEST_F(CasinoWindow, ReturnWithoutAGameOrPlayerIsConsumedAndDoesNothing)
{
    addStoredPlayer(QStringLiteral("Ann"), QStringLiteral("100"), 5);
    JacksScrn *w = open();
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(w->surface(), &ret);
    EXPECT_TRUE(ret.isAccepted());
    choosePlayer(w, QStringLiteral("Ann"));
    QKeyEvent ret2(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier, QStringLiteral("\x03"));
    QApplication::sendEvent(w->surface(), &ret2);
    EXPECT_TRUE(ret2.isAccepted());
    EXPECT_EQ(cash(w), 100.0);
    // A digit on the chooser reaches no hand and changes nothing.
    key(w, Qt::Key_3, QStringLiteral("3"));
    // The Jacks panel's hand has dealt nothing.
    EXPECT_EQ(job(w)->hand().dealCount(), 0);
}

// Wheel turns over the player menu change neither the row nor the player, and store nothing.
TEST_F(CasinoWindow, WheelOverThePlayerMenuChoosesNobody)
{
    addStoredPlayer(QStringLiteral("Ann"), QStringLiteral("100"), 5);
    addStoredPlayer(QStringLiteral("Bob"), QStringLiteral("40"), 2);
    JacksScrn *w = open();
    choosePlayer(w, QStringLiteral("Ann"));
    // The bet of 6 lives only in memory, so a stored 6 would show that the wheel caused a store.
    click(w->RArrowBtn); // a bet that only a store of Ann would write
    ASSERT_EQ(w->getCurBet(), 6);
    const int annRow = w->PlayerMenu->currentIndex();

    // Down far enough to pass Bob and reach "Add New Player...", then back up past the prompt.
    const int ticks[] = {-120, -120, -120, -120, 120, 120, 120, 120, 120, 120};
    for (int delta : ticks) {
        SCOPED_TRACE(delta);
        const QPointF at = QRectF(w->PlayerMenu->rect()).center();
        QWheelEvent wheel(at, w->PlayerMenu->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w->PlayerMenu, &wheel);
        QCoreApplication::processEvents();
        // Checked after every notch, so no single turn may change the row.
        EXPECT_EQ(w->PlayerMenu->currentIndex(), annRow);
        EXPECT_EQ(w->getCurPlayer(), QStringLiteral("Ann"));
        EXPECT_EQ(w->getCurBet(), 6);
        EXPECT_EQ(cash(w), 100.0);
        EXPECT_EQ(newPlayerScrn::existing(), nullptr) << "the wheel opened the add-player sheet";
    }
    // The lists still hold what addStoredPlayer put there. Ann's 6 was never written.
    EXPECT_EQ(DBManager::playerLastBet, (QList<qint32>{5, 2})) << "a player was stored";
    EXPECT_EQ(DBManager::playerCash, (QList<double>{100.0, 40.0}));
    EXPECT_EQ(DBManager::playerNames, (QStringList{"Ann", "Bob"}));
}

// Pressing on a game picture counts as a click wherever the button is released. Each click
// rewrites the preferences file, even when nothing has changed.
TEST_F(CasinoWindow, ChooserPictureCountsAReleaseAnywhereAndWritesThePreferencesEveryTime)
{
    addStoredPlayer(QStringLiteral("Ann"), QStringLiteral("100"));
    JacksScrn *w = open();
    Pref_Ctrn *chooser = w->Pref_Ctrn1;
    QWidget *picture = chooser->GameCnv(0);
    const QPoint inside = picture->rect().center();
    // Over the cash display, well away from every title picture.
    const QPoint outside = picture->mapFromGlobal(w->cashCnv->mapToGlobal(w->cashCnv->rect().center()));
    ASSERT_FALSE(picture->rect().contains(outside));

    // Four cases: a refused click, the same click again, a release off the picture without a
    // player, and a release off the picture with one, which starts game 0.
    struct Click { const char *what; bool withPlayer; QPoint release; int game; };
    const Click clicks[] = {
        {"a click with no player", false, inside, -1},
        {"the same click again", false, inside, -1},
        {"released off the picture, with no player", false, outside, -1},
        {"released off the picture, with a player", true, outside, 0},
    };
    QByteArray firstWrite;
    for (const Click &c : clicks) {
        SCOPED_TRACE(c.what);
        if (c.withPlayer)
            choosePlayer(w, QStringLiteral("Ann"));
        ASSERT_TRUE(chooser->isVisible());
        // Removed each time, so every pass must write the file again.
        QFile::remove(prefsFile());
        QString message;
        if (!c.withPlayer)
            acceptNextMessage(&message);
        QTest::mousePress(picture, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(picture, Qt::LeftButton, {}, c.release);

        QFile file(prefsFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the click did not write the preferences";
        const QByteArray written = file.readAll();
        // The first write is kept, and each later write must match it byte for byte.
        if (firstWrite.isEmpty())
            firstWrite = written;
        EXPECT_EQ(written, firstWrite) << "no box changed in between";
        EXPECT_EQ(message, c.withPlayer ? QString() : QStringLiteral("Please select or add a player."));
        EXPECT_EQ(w->whichGame(), c.game);
        // The chooser stays visible exactly when no game started.
        EXPECT_EQ(chooser->isVisible(), c.game == -1);
    }
    EXPECT_TRUE(job(w)->isVisible());
    EXPECT_TRUE(w->dealBtn->isVisible());
}

TEST_F(CasinoWindow, TheBetFieldShowsEveryDigitOfALargeBet)
{
    // Ann's stored bet has eight digits and Bob's has one. Both must show in full in the same
    // field.
    addStoredPlayer(QStringLiteral("Ann"), QStringLiteral("1000000000"), 67108864);
    addStoredPlayer(QStringLiteral("Bob"), QStringLiteral("40"), 2);
    JacksScrn *w = open();
    const QFont usual = w->betFld->font();
    for (const auto &[name, text] : {std::pair{"Ann", "$67108864"}, std::pair{"Bob", "$2"}}) {
        SCOPED_TRACE(name);
        choosePlayer(w, QString::fromLatin1(name));
        EXPECT_EQ(w->betFld->text(), QString::fromLatin1(text));
        // The text's width must fit the room CasinoWidgets::textRoom reports for the field.
        EXPECT_LE(QFontMetrics(w->betFld->font()).horizontalAdvance(w->betFld->text()),
                  CasinoWidgets::textRoom(w->betFld));
        // Cursor position 0 means the field shows the bet from its first digit.
        EXPECT_EQ(w->betFld->cursorPosition(), 0) << "scrolled to its start";
    }
    // After Ann's long bet, Bob's one-digit bet is shown at the field's usual font size.
    EXPECT_EQ(w->betFld->font().pointSizeF(), usual.pointSizeF()) << "a small bet is at the usual size";
}
