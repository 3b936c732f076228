/*
 * Tests the add-player sheet that the casino window opens from the last row of its player menu,
 * run against the fixture's database. Each test opens the window and uses withSheet to catch the
 * sheet as the next dialog and act inside it. It then checks the menu rows, the DBManager lists
 * and, where it matters, the raw PlayerData table. The tests cover the sheet's layout, names
 * refused with a warning inside the sheet, cash refused with a message, an added player who is not
 * chosen, and a failed insert that changes nothing.
 */
#include "casino_fixture.h"

#include "casino/newPlayerScrn.h"
#include "shell/test_db_fixture.h"

#include <QLabel>

using casinotest::CasinoWindowTest;

namespace {

class AddPlayerSheet : public CasinoWindowTest
{
protected:
    // Opens the sheet from the player menu's last row and runs act inside it.
    void withSheet(JacksScrn *w, std::function<void(newPlayerScrn *)> act)
    {
        bool ran = false;
        // answerNextDialog runs the callback on the next dialog shown, so it is registered before
        // the row that opens the sheet is chosen.
        answerNextDialog([&](QWidget *m) {
            auto *sheet = qobject_cast<newPlayerScrn *>(m);
            // ASSERT_NE leaves only this lambda, so ran stays false and the check after the menu
            // choice reports it.
            ASSERT_NE(sheet, nullptr);
            ran = true;
            // The QPointer turns null if act's click destroys the sheet, so the cleanup below
            // never touches a deleted widget.
            QPointer<newPlayerScrn> guard(sheet);
            act(sheet);
            // Whatever act left open is cancelled, so the test goes on.
            if (guard && guard->isVisible())
                QTest::mouseClick(guard->cancelBtn, Qt::LeftButton);
        });
        chooseRow(w, w->PlayerMenu->count() - 1);
        EXPECT_TRUE(ran);
        // Flushes deferred deletions, so a sheet closed inside act is destroyed before the test
        // checks state or opens another sheet.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void typeInto(QLineEdit *field, const QString &text)
    {
        // Selecting and deleting first clears any text already there, such as the proposed 1000.
        // The new text is then typed as key events.
        field->selectAll();
        field->del();
        QTest::keyClicks(field, text);
    }
};

} // namespace

TEST_F(AddPlayerSheet, OpensEmptyWithTheProposedCash)
{
    JacksScrn *w = open();
    withSheet(w, [](newPlayerScrn *s) {
        EXPECT_EQ(s->windowTitle(), QStringLiteral("Add Name"));
        EXPECT_EQ(s->size(), QSize(400, 290));
        EXPECT_TRUE(s->nameFld->text().isEmpty());
        EXPECT_EQ(s->cashFld->text(), QStringLiteral("1000"));
        EXPECT_FALSE(s->warnFld->isVisible());
        EXPECT_EQ(s->addBtn->myCaption(), QStringLiteral("Add Name"));
        EXPECT_EQ(s->cancelBtn->myCaption(), QStringLiteral("Cancel"));
        EXPECT_EQ(s->nameFld->geometry(), QRect(80, 66, 240, 22));
        EXPECT_EQ(s->cashFld->geometry(), QRect(160, 146, 80, 22));
        EXPECT_EQ(s->warnFld->geometry(), QRect(81, 91, 239, 20));
        EXPECT_EQ(s->addBtn->geometry(), QRect(260, 220, 120, 29));
        EXPECT_EQ(s->cancelBtn->geometry(), QRect(105, 220, 120, 29));
        // There is no close button and no maximize button, only minimize, so Cancel and Add Name
        // are the ways out.
        EXPECT_FALSE(s->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(s->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(s->windowFlags() & Qt::WindowMaximizeButtonHint);
        // Escape does not close it.
        QTest::keyClick(s->cashFld, Qt::Key_Escape);
        EXPECT_TRUE(s->isVisible());
        // A cancelled sheet changes nothing.
        s->nameFld->setText(QStringLiteral("Someone"));
        QTest::mouseClick(s->cancelBtn, Qt::LeftButton);
    });
    EXPECT_TRUE(DBManager::playerNames.isEmpty());
    EXPECT_EQ(menuRows(w), (QStringList{"Select A Player", "Add New Player..."}));
    EXPECT_FALSE(w->playerSet());

    // Opened again: a new, empty sheet.
    withSheet(w, [](newPlayerScrn *s) {
        EXPECT_TRUE(s->nameFld->text().isEmpty());
        EXPECT_EQ(s->cashFld->text(), QStringLiteral("1000"));
        EXPECT_FALSE(s->warnFld->isVisible());
    });
}

TEST_F(AddPlayerSheet, RefusesAnEmptyOrDuplicateNameAndKeepsBothFields)
{
    addStoredPlayer(QStringLiteral("Ann"), QStringLiteral("100"));
    JacksScrn *w = open();
    withSheet(w, [this](newPlayerScrn *s) {
        // An empty name is refused inside the sheet: the sheet stays open and shows the red
        // warning.
        QTest::mouseClick(s->addBtn, Qt::LeftButton);
        EXPECT_TRUE(s->isVisible());
        EXPECT_TRUE(s->warnFld->isVisible());
        EXPECT_EQ(s->warnFld->text(), QStringLiteral("Please Enter A Name"));
        EXPECT_EQ(s->warnFld->palette().color(QPalette::WindowText), QColor(255, 0, 0));

        // Ann is already stored, so this name is a duplicate. Both fields keep what was typed, so
        // only the name needs changing.
        typeInto(s->nameFld, QStringLiteral("Ann"));
        typeInto(s->cashFld, QStringLiteral("777"));
        QTest::mouseClick(s->addBtn, Qt::LeftButton);
        EXPECT_EQ(s->warnFld->text(), QStringLiteral("That name is a duplicate."));
        EXPECT_EQ(s->nameFld->text(), QStringLiteral("Ann"));
        EXPECT_EQ(s->cashFld->text(), QStringLiteral("777"));

        s->nameFld->clear();
        // Return in the name field runs the same check as the button, so the empty name is refused
        // again.
        QTest::keyClick(s->nameFld, Qt::Key_Return);
        EXPECT_EQ(s->warnFld->text(), QStringLiteral("Please Enter A Name"));
        EXPECT_TRUE(s->isVisible());
    });
    // Only the stored Ann exists afterwards: none of the attempts added a row.
    EXPECT_EQ(DBManager::playerNames, QStringList{QStringLiteral("Ann")});
}

// A lone surrogate is written to the file as "?": beside a player "?" it would take over
// that player's row.
TEST_F(AddPlayerSheet, RefusesANameTheDatabaseCannotHoldExactly)
{
    addStoredPlayer(QStringLiteral("?"), QStringLiteral("100"));
    JacksScrn *w = open();
    withSheet(w, [](newPlayerScrn *s) {
        // One name is a lone surrogate by itself and the other ends in one after "Bo". Each must
        // be refused with the warning and left in the field.
        for (const QString &name : {QString(QChar(0xD800)), QStringLiteral("Bo") + QChar(0xDC00)}) {
            s->nameFld->setText(name);
            QTest::mouseClick(s->addBtn, Qt::LeftButton);
            EXPECT_TRUE(s->isVisible());
            EXPECT_TRUE(s->warnFld->isVisible());
            EXPECT_EQ(s->warnFld->text(), QStringLiteral("That name has an invalid character."));
            // The warning must fit inside the label's width, so none of its text is cut off.
            EXPECT_LE(s->warnFld->fontMetrics().horizontalAdvance(s->warnFld->text()),
                      s->warnFld->width());
            EXPECT_EQ(s->nameFld->text(), name);
        }
    });
    EXPECT_EQ(menuRows(w), (QStringList{"Select A Player", "?", "Add New Player..."}));
    EXPECT_EQ(DBManager::playerNames, QStringList{QStringLiteral("?")});
    EXPECT_TRUE(notices.isEmpty()) << notices.join(QStringLiteral(" | ")).toStdString();
    dbtest::RawDb raw(dbtest::dbPath());
    // The raw table still holds only the "?" row, so nothing was inserted or taken over.
    EXPECT_EQ(raw.value(QStringLiteral("SELECT count(*) FROM PlayerData")), QStringLiteral("1"));
}

TEST_F(AddPlayerSheet, RefusesACashThatIsNotAPlainAmountInRange)
{
    JacksScrn *w = open();
    withSheet(w, [this](newPlayerScrn *s) {
        typeInto(s->nameFld, QStringLiteral("Cy"));
        QStringList messages;
        // Letters, a negative, zero, empty text, a cent above the maximum, exponent form and an
        // inner space must each be refused.
        for (const char *bad : {"abc", "-5", "0", "", "1,000,000,000.01", "1e6", "12 50"}) {
            typeInto(s->cashFld, QString::fromLatin1(bad));
            QString message;
            // Cash errors arrive as a message rather than in the warning field, so each click
            // expects one message and the warning stays hidden.
            acceptNextMessage(&message);
            QTest::mouseClick(s->addBtn, Qt::LeftButton);
            EXPECT_FALSE(message.isEmpty()) << bad;
            EXPECT_TRUE(s->isVisible()) << bad;
            EXPECT_FALSE(s->warnFld->isVisible()) << bad;
            messages << message;
        }
        // At least the over-maximum input names the limit.
        EXPECT_TRUE(messages.contains(QStringLiteral(
            "The starting cash can be at most $1,000,000,000.")));
    });
    EXPECT_TRUE(DBManager::playerNames.isEmpty());
    EXPECT_EQ(menuRows(w), (QStringList{"Select A Player", "Add New Player..."}));
}

TEST_F(AddPlayerSheet, AddsTheNameAboveTheLastRowWithoutChoosingIt)
{
    addStoredPlayer(QStringLiteral("Ann"), QStringLiteral("100"), 7);
    JacksScrn *w = open();
    choosePlayer(w, QStringLiteral("Ann"));
    // Leading and trailing spaces, markup and an ampersand check that the name is kept exactly as
    // typed, neither trimmed nor rendered.
    const QString typed = QStringLiteral(" <i>Bo</i> & co ");
    withSheet(w, [&](newPlayerScrn *s) {
        typeInto(s->nameFld, typed);
        // The dollar sign and the thousands comma are accepted, so 1,250.50 is read as 1250.5.
        typeInto(s->cashFld, QStringLiteral("$1,250.50"));
        // Return in the name field adds, exactly as the button does.
        QTest::keyClick(s->nameFld, Qt::Key_Return);
        EXPECT_FALSE(s->isVisible());
    });
    EXPECT_EQ(menuRows(w), (QStringList{"Select A Player", "Ann", typed, "Add New Player..."}));
    // The menu returns to its prompt row while Ann stays the current player.
    EXPECT_EQ(w->PlayerMenu->currentIndex(), 0);
    EXPECT_EQ(w->getCurPlayer(), QStringLiteral("Ann")) << "the new player is not chosen";
    EXPECT_EQ(DBManager::playerNames.last(), typed);
    EXPECT_EQ(DBManager::playerCash.last(), 1250.5);
    // The new player starts with a last bet of 1.
    EXPECT_EQ(DBManager::playerLastBet.last(), 1);
    EXPECT_EQ(newPlayerScrn::existing(), nullptr) << "the sheet was opened again";

    choosePlayer(w, typed);
    EXPECT_EQ(w->getCurPlayer(), typed);
    EXPECT_EQ(w->getCurCash(), 1250.5);
    EXPECT_EQ(w->getCurBet(), 1);
    // Stored with the typed name and the cash text without "," and "$".
    dbtest::RawDb raw(dbtest::dbPath());
    // Ordering by dataID puts Ann first, so the second row is the new player.
    const auto stored = raw.rows(QStringLiteral("SELECT PlName, PlCash, PlBet FROM PlayerData "
                                                "ORDER BY dataID"));
    ASSERT_EQ(stored.size(), 2u);
    // The cash is kept as the typed text without "$" and ",", so both decimals remain.
    EXPECT_EQ(stored[1], (QStringList{typed, QStringLiteral("1250.50"), QStringLiteral("1")}));
}

// With a game on the table, adding a player shows the prompt row: the current player
// stays, and the deal button stays hidden until a player and the game are chosen again.
TEST_F(AddPlayerSheet, AnAddedPlayerHidesTheDealButtonUntilAPlayerIsChosen)
{
    addStoredPlayer(QStringLiteral("Ann"), QStringLiteral("100"));
    JacksScrn *w = open();
    choosePlayer(w, QStringLiteral("Ann"));
    // Putting blackjack on the table shows the deal button, which the add must then hide.
    w->menuItemAction(QStringLiteral("GameBlackjack"));
    ASSERT_TRUE(w->dealBtn->isVisible());
    withSheet(w, [this](newPlayerScrn *s) {
        typeInto(s->nameFld, QStringLiteral("Bo"));
        QTest::mouseClick(s->addBtn, Qt::LeftButton);
    });
    // After the add, the deal button and its text are hidden even though Ann is still current.
    EXPECT_TRUE(w->dealBtn->isHidden());
    EXPECT_TRUE(w->dealTxt->isHidden());
    EXPECT_EQ(w->getCurPlayer(), QStringLiteral("Ann"));
    choosePlayer(w, QStringLiteral("Bo"));
    w->menuItemAction(QStringLiteral("GameBlackjack"));
    EXPECT_TRUE(w->dealBtn->isVisible());
}

TEST_F(AddPlayerSheet, AFailedInsertAddsNoRow)
{
    addStoredPlayer(QStringLiteral("Ann"), QStringLiteral("100"));
    {
        dbtest::RawDb raw(dbtest::dbPath());
        // The trigger makes every insert into PlayerData fail while Ann's row stays readable. The
        // enclosing block ends the raw handle before the window opens the database.
        ASSERT_EQ(raw.exec("CREATE TRIGGER noInsert BEFORE INSERT ON PlayerData "
                           "BEGIN SELECT RAISE(FAIL, 'disk says no'); END;"),
                  SQLITE_OK);
    }
    JacksScrn *w = open();
    withSheet(w, [this](newPlayerScrn *s) {
        typeInto(s->nameFld, QStringLiteral("Dee"));
        QTest::mouseClick(s->addBtn, Qt::LeftButton);
        EXPECT_TRUE(s->isVisible()) << "the sheet stays open for another try or Cancel";
    });
    // The menu and the DBManager lists must not gain the refused name.
    EXPECT_EQ(menuRows(w), (QStringList{"Select A Player", "Ann", "Add New Player..."}));
    EXPECT_EQ(DBManager::playerNames, QStringList{QStringLiteral("Ann")});
    // Choosing the rows still finds the right players.
    choosePlayer(w, QStringLiteral("Ann"));
    // Ann's 100 shows that the mapping from rows to players did not shift.
    EXPECT_EQ(w->getCurCash(), 100.0);
}
