// The casino table on a disk that has no room left: the failure box leaves the hand and
// the cash in sight, and a window that closes with cash it could not store says whose
// cash is lost, clear of the table and the cash, or of the cash alone when the notice is
// too long for both. On the smallest screen the program's windows fit (1024 by 768, set
// by CTest).
#include "casino_fixture.h"
#include "shell/test_db_fixture.h"

#include "cards/cards.h"
#include "shell/controls/myBufferedCnv.h"
#include "shell/App.h"

#include <QLabel>
#include <QMessageBox>

#include <optional>

using casinotest::CasinoTableTest;

namespace {

// Nothing dealt and, with no card held, nothing drawn: a losing hand.
const QStringList kLosingDeck = {"c02", "d04", "h06", "s08", "c10",
                                 "d03", "h05", "s07", "c09", "d12", "h11", "s04"};

class CasinoFullDisk : public CasinoTableTest
{
protected:
    // Ann (cash 100, bet 5) at the Jacks or Better table with a losing deck.
    JacksScrn *jobTable()
    {
        JacksScrn *w = openPlaying(CasinoGame::JacksOrBetter, QStringLiteral("Ann"),
                                   QStringLiteral("100"), 5);
        job(w)->deckForTest()->myDeck = kLosingDeck;
        return w;
    }

    QList<QRect> cardsAt(JacksScrn *w) const
    {
        QList<QRect> rects;
        for (int i = 0; i < 5; ++i) {
            QWidget *card = job(w)->cardCnv(i);
            rects << QRect(card->mapToGlobal(QPoint(0, 0)), card->size());
        }
        return rects;
    }

    static QRect globalRect(const QWidget *widget)
    {
        return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    }

    static QRect cashAt(JacksScrn *w) { return globalRect(w->cashCnv); }
    // The "CASH" title just above the figure.
    static QRect cashTitleAt(JacksScrn *w) { return globalRect(w->StaticText2); }

    static void expectOnTheScreen(JacksScrn *w, const QRect &boxAt)
    {
        const QRect screen = w->screen()->availableGeometry();
        ASSERT_EQ(screen.size(), QSize(1024, 768)) << "runs on the screen of screen_1024x768.json (CTest sets it)";
        EXPECT_TRUE(screen.contains(boxAt)) << "on the screen";
    }

    // jobTable, its stores failing from now on, with the program's own boxes (not the
    // fixture's recorder) until the test ends.
    JacksScrn *jobTableWithBoxesOnAFullDisk()
    {
        JacksScrn *w = jobTable();
        programBoxes_.emplace(&Notifier::setHandler, Notifier::Handler{});
        App::installMessageHandler();
        full_.emplace();
        EXPECT_TRUE(full_->active());
        return w;
    }

    struct Notice
    {
        QString text;
        QRect at;
        QRect table;
        QRect cash;
        QRect cashTitle;
    };

    // Closes the window, with cash it cannot store, and takes the notice of the lost cash
    // with where it stood beside the table and the cash on show.
    Notice closeWithLostCash(JacksScrn *w)
    {
        Notice notice;
        answerNextDialog([&](QWidget *m) {
            notice.at = m->frameGeometry();
            notice.table = w->cardArea();
            notice.cash = cashAt(w);
            notice.cashTitle = cashTitleAt(w);
            qobject_cast<QMessageBox *>(m)->button(QMessageBox::Ok)->click();
        }, &notice.text);
        w->close();
        return notice;
    }

    void TearDown() override
    {
        // The window that the fixture closes stores again, and a box would wait for an answer.
        full_.reset();
        programBoxes_.reset();
        CasinoTableTest::TearDown();
    }

private:
    std::optional<ScopedHook<Notifier::Handler>> programBoxes_;
    std::optional<dbtest::NoRoomToGrow> full_;
};

TEST_F(CasinoFullDisk, TheFailureBoxOpensClearOfTheCards)
{
    JacksScrn *w = jobTableWithBoxesOnAFullDisk();
    QRect boxAt;
    QList<QRect> cards;
    QRect cashShown;
    QRect cashTitle;
    QString seen;
    answerNextDialog([&](QWidget *m) {
        boxAt = m->frameGeometry();
        cards = cardsAt(w);
        cashShown = cashAt(w);
        cashTitle = cashTitleAt(w);
        qobject_cast<QMessageBox *>(m)->button(QMessageBox::Ok)->click();
    }, &seen);
    click(w->dealBtn);
    EXPECT_TRUE(seen.startsWith(QStringLiteral("Database Error: "))) << seen.toStdString();
    ASSERT_EQ(cards.size(), 5);
    for (const QRect &card : cards)
        EXPECT_FALSE(boxAt.intersects(card)) << "a card covered";
    EXPECT_FALSE(boxAt.intersects(cashShown)) << "the cash covered";
    EXPECT_FALSE(boxAt.intersects(cashTitle)) << "the cash's title covered";
    expectOnTheScreen(w, boxAt);
    EXPECT_EQ(cash(w), 95.0) << "play goes on with the cash in memory";
}

TEST_F(CasinoFullDisk, ClosingWithCashItCouldNotStoreSaysWhoseCashIsLost)
{
    addStoredPlayer(QStringLiteral("Bob"), QStringLiteral("40"), 2);
    JacksScrn *w = jobTable();
    {
        dbtest::NoRoomToGrow full;
        ASSERT_TRUE(full.active());
        click(w->dealBtn);
        click(w->dealBtn);
        ASSERT_EQ(cash(w), 95.0);
        w->close();
    }
    ASSERT_FALSE(notices.isEmpty());
    EXPECT_TRUE(notices.first().startsWith(QStringLiteral("Database Error: ")));
    const QString lost = notices.last();
    EXPECT_TRUE(lost.contains(QStringLiteral("Ann: $095.00, bet $5"))) << lost.toStdString();
    EXPECT_FALSE(lost.contains(QStringLiteral("Bob"))) << "Bob's cash was never changed";

    // Nothing to say when the close stores everything.
    notices.clear();
    DBManager::resetForTest();
    ASSERT_TRUE(DBManager::check4Database());
    JacksScrn *again = open();
    choosePlayer(again, QStringLiteral("Ann"));
    EXPECT_EQ(cash(again), 100.0) << "the stored cash, as the notice said";
    again->close();
    EXPECT_TRUE(notices.isEmpty()) << notices.join(QLatin1Char('|')).toStdString();
}

TEST_F(CasinoFullDisk, TheLostCashNoticeOpensClearOfTheTableAndTheCash)
{
    JacksScrn *w = jobTableWithBoxesOnAFullDisk();
    QString failure;
    acceptNextMessage(&failure);
    click(w->dealBtn);
    ASSERT_TRUE(failure.startsWith(QStringLiteral("Database Error: "))) << failure.toStdString();

    const Notice notice = closeWithLostCash(w);
    EXPECT_TRUE(notice.text.contains(QStringLiteral("Ann: $095.00, bet $5"))) << notice.text.toStdString();
    ASSERT_FALSE(notice.at.isNull());
    EXPECT_FALSE(notice.at.intersects(notice.cash)) << "the cash covered";
    EXPECT_FALSE(notice.at.intersects(notice.cashTitle)) << "the cash's title covered";
    EXPECT_FALSE(notice.at.intersects(notice.table)) << "the table covered";
    expectOnTheScreen(w, notice.at);
}

TEST_F(CasinoFullDisk, ALongLostCashNoticeLeavesTheCashInSightBeforeTheEmptyTable)
{
    // Each player chosen on the full disk fails to store the one before: with Ann, seven
    // lines of lost cash, a notice too tall for any place clear of both the table and the
    // cash on this screen.
    const QStringList others = {"Bob", "Cy", "Dee", "Eve", "Flo", "Gus"};
    for (const QString &name : others)
        addStoredPlayer(name, QStringLiteral("40"));
    JacksScrn *w = jobTableWithBoxesOnAFullDisk();
    QString failure;
    acceptNextMessage(&failure);
    for (const QString &name : others)
        choosePlayer(w, name);
    ASSERT_TRUE(failure.startsWith(QStringLiteral("Database Error: "))) << failure.toStdString();

    const Notice notice = closeWithLostCash(w);
    for (const QString &name : QStringList{"Ann"} + others)
        EXPECT_TRUE(notice.text.contains(QStringLiteral("\n%1: $").arg(name))) << name.toStdString();
    ASSERT_FALSE(notice.at.isNull());
    EXPECT_FALSE(notice.at.intersects(notice.cash)) << "the cash covered";
    // The title stands just above the figure, where a box clear of the figure alone
    // would end.
    EXPECT_FALSE(notice.at.intersects(notice.cashTitle)) << "the cash's title covered";
    expectOnTheScreen(w, notice.at);
}

} // namespace
