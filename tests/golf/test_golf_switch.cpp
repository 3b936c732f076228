// The way between the casino window and the golf window, as the program wires it:
// choosing golf stores the player, closes the casino window and shows the one golf
// window; closing golf shows a new casino window on its chooser; Quit builds none.

#include "../casino/casino_fixture.h"

#include "app/AppRoot.h"
#include "casino/Pref_Ctrn.h"
#include "golf/GolfScrn.h"
#include "shell/App.h"
#include "support/ScopedHook.h"

#include <QAction>
#include <QComboBox>
#include <QMessageBox>

using namespace casinotest;

namespace {

// Casino window fixture with the app root installed, so choosing golf and closing it run the real
// switching between windows; teardown closes any golf window a test left open before the casino
// teardown runs.
class GolfSwitch : public CasinoWindowTest
{
protected:
    void SetUp() override
    {
        CasinoWindowTest::SetUp();
        AppRoot::install();
    }

    void TearDown() override
    {
        // A failed assertion can leave golf open here; closing it and then settling lets the
        // close, and any window it shows in turn, finish before the base teardown.
        if (GolfScrn *golf = GolfScrn::existing())
            golf->close();
        TestEnv::settle();
        CasinoWindowTest::TearDown();
    }

    // Counts only golf windows that are visible top-level widgets, so a result of 1 means exactly
    // one golf window is on screen.
    static int visibleGolfWindows()
    {
        int n = 0;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (qobject_cast<GolfScrn *>(top) && top->isVisible())
                ++n;
        return n;
    }

    // The golf window shown for a choice, its setup timer stopped.
    GolfScrn *shownGolf()
    {
        // EXPECT rather than ASSERT, because a gtest ASSERT cannot be used in a function that
        // returns a value; callers assert on the pointer themselves. Stopping the setup timer
        // keeps the setup window from opening over the test.
        GolfScrn *golf = GolfScrn::existing();
        EXPECT_NE(golf, nullptr);
        if (golf)
            golf->showPrefTimer()->stop();
        return golf;
    }

    static double storedBet(const QString &name)
    {
        // Rereads the database so the value is what the switch wrote; a name that was not stored
        // gives index -1, and value() then returns a default rather than reading out of range.
        DBManager::readDatabase();
        return DBManager::playerLastBet.value(DBManager::playerNames.indexOf(name));
    }
};

TEST_F(GolfSwitch, ChooserPictureStoresThePlayerAndShowsTheOneGolfWindow)
{
    addStoredPlayer(QStringLiteral("Ann"), QStringLiteral("100"));
    JacksScrn *casino = open();
    choosePlayer(casino, QStringLiteral("Ann"));
    // One right-arrow click leaves the bet at 2, as the next line checks, so a stored 2 shows that
    // the switch saved the player's current bet.
    click(casino->RArrowBtn);
    ASSERT_EQ(casino->getCurBet(), 2);
    // Picture 3 of the chooser is the golf choice; settling lets the switch finish before the
    // checks.
    QTest::mouseClick(casino->Pref_Ctrn1->GameCnv(3), Qt::LeftButton);
    TestEnv::settle();

    EXPECT_EQ(JacksScrn::existing(), nullptr) << "the casino window closed";
    EXPECT_EQ(storedBet(QStringLiteral("Ann")), 2) << "and stored its player";
    GolfScrn *golf = shownGolf();
    ASSERT_NE(golf, nullptr);
    EXPECT_TRUE(golf->isVisible());
    EXPECT_EQ(visibleGolfWindows(), 1);
    // instance() returns the window already shown instead of building a second one.
    EXPECT_EQ(GolfScrn::instance(), golf);

    // Closing golf shows a new casino window on its chooser, with no player chosen.
    golf->close();
    TestEnv::settle();
    JacksScrn *back = JacksScrn::existing();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isVisible());
    EXPECT_TRUE(back->Pref_Ctrn1->isVisible());
    EXPECT_FALSE(back->playerSet());
    EXPECT_EQ(back->PlayerMenu->currentIndex(), 0);
    EXPECT_EQ(visibleGolfWindows(), 0);
}

TEST_F(GolfSwitch, GameMenuItemOpensGolfAndEachCloseComesBack)
{
    JacksScrn *casino = open();
    // The action is looked up by its object name; once menuItemAction has handled it, the item is
    // checked and the casino window is gone.
    QAction *golfItem = JacksScrn::menuItem(QStringLiteral("GameGolfCardGame"));
    ASSERT_NE(golfItem, nullptr);
    EXPECT_TRUE(casino->menuItemNames().contains(QStringLiteral("GameGolfCardGame")));
    EXPECT_TRUE(casino->menuItemAction(QStringLiteral("GameGolfCardGame")));
    TestEnv::settle();
    EXPECT_TRUE(golfItem->isChecked());
    EXPECT_EQ(JacksScrn::existing(), nullptr);
    GolfScrn *golf = shownGolf();
    ASSERT_NE(golf, nullptr);

    // "Close Screen", then "Quit Game" from the Preferences question: each shows the chooser.
    QTest::mouseClick(golf->endBtn, Qt::LeftButton, {}, QPoint(10, 10));
    TestEnv::settle();
    ASSERT_NE(JacksScrn::existing(), nullptr);
    EXPECT_TRUE(JacksScrn::existing()->Pref_Ctrn1->isVisible());

    JacksScrn::existing()->menuItemAction(QStringLiteral("GameGolfCardGame"));
    TestEnv::settle();
    golf = shownGolf();
    ASSERT_NE(golf, nullptr);
    // The Preferences question is modal and blocks inside menuItemAction, so its answer is
    // registered before the call; it presses the button labelled "Quit Game".
    answerNextDialog([](QWidget *m) {
        auto *box = qobject_cast<QMessageBox *>(m);
        ASSERT_NE(box, nullptr);
        for (QAbstractButton *b : box->buttons())
            if (b->text() == QStringLiteral("Quit Game"))
                b->click();
    });
    golf->menuItemAction(QStringLiteral("InstructionPreferences"));
    TestEnv::settle();
    EXPECT_EQ(GolfScrn::existing(), nullptr);
    ASSERT_NE(JacksScrn::existing(), nullptr);
    EXPECT_TRUE(JacksScrn::existing()->isVisible());
    EXPECT_TRUE(JacksScrn::existing()->Pref_Ctrn1->isVisible());
}

TEST_F(GolfSwitch, QuitWithGolfOpenBuildsNoCasinoWindow)
{
    JacksScrn *casino = open();
    casino->menuItemAction(QStringLiteral("GameGolfCardGame"));
    TestEnv::settle();
    GolfScrn *golf = shownGolf();
    ASSERT_NE(golf, nullptr);
    // Makes sure a golf window is visible when the quit runs, so the final loop shows that
    // quitting hid it.
    golf->show();
    int quits = 0;
    {
        // The hook swaps in a counting quit handler for this block only and puts the previous one
        // back when the block ends.
        ScopedHook<std::function<void()>> quit(&App::setQuitHandler, [&] { ++quits; });
        App::quitAll();
    }
    TestEnv::settle();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(GolfScrn::existing(), nullptr);
    EXPECT_EQ(JacksScrn::existing(), nullptr) << "no casino window on the way out";
    // Every top-level widget must be hidden after the quit, not only the golf and casino windows.
    for (QWidget *top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->isVisible()) << top->metaObject()->className();
}

} // namespace
