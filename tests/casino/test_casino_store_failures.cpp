// The casino table on a disk that has no room left: the failure box leaves the hand in
// sight, and a window that closes with cash it could not store says whose cash is lost.
#include "casino_fixture.h"
#include "shell/test_db_fixture.h"

#include "cards/cards.h"
#include "shell/controls/myBufferedCnv.h"
#include "shell/App.h"

#include <QMessageBox>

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
};

TEST_F(CasinoFullDisk, TheFailureBoxOpensClearOfTheCards)
{
    JacksScrn *w = jobTable();
    // The program's own boxes, not the fixture's recorder.
    ScopedHook<Notifier::Handler> programBoxes(&Notifier::setHandler, {});
    App::installMessageHandler();
    dbtest::NoRoomToGrow full;
    ASSERT_TRUE(full.active());

    QRect boxAt;
    QList<QRect> cards;
    QString seen;
    answerNextDialog([&](QWidget *m) {
        boxAt = m->frameGeometry();
        cards = cardsAt(w);
        qobject_cast<QMessageBox *>(m)->button(QMessageBox::Ok)->click();
    }, &seen);
    click(w->dealBtn);
    EXPECT_TRUE(seen.startsWith(QStringLiteral("Database Error: "))) << seen.toStdString();
    ASSERT_EQ(cards.size(), 5);
    for (const QRect &card : cards)
        EXPECT_FALSE(boxAt.intersects(card)) << "a card covered";
    EXPECT_TRUE(w->screen()->availableGeometry().contains(boxAt)) << "on the screen";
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

} // namespace
