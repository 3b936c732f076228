// The casino session's money movements against a recording store: what each movement
// does to the cash and the bet, what it stores, and that a failed store keeps play going
// with the cash in memory.
#include "casino/CasinoSession.h"

#include <QVector>
#include <gtest/gtest.h>
#include <limits>

namespace {

// One attempted store as the recording store saw it. Equality compares the doubles exactly, so
// expected figures are picked to be exact in binary, such as 107.5 and 92.5.
struct Stored
{
    QString name;
    double cash;
    qint32 bet;
    bool operator==(const Stored &o) const { return name == o.name && cash == o.cash && bet == o.bet; }
};

// gtest finds this PrintTo beside Stored and uses it in failure messages, printing for example
// {Ann, 85, 15} instead of raw bytes.
void PrintTo(const Stored &s, std::ostream *os)
{
    *os << "{" << s.name.toStdString() << ", " << s.cash << ", " << s.bet << "}";
}

// Fake PlayerStore. players is the list a session loads from, stores records every store call
// including failed ones, and ok decides whether a store succeeds.
class RecordingStore : public PlayerStore
{
public:
    QVector<Player> players;
    QVector<Stored> stores;
    bool ok = true;

    bool player(int index, Player *out) const override
    {
        // Out-of-range indexes return false and leave out untouched, which is how choosePlayer(2)
        // and choosePlayer(-1) are refused.
        if (index < 0 || index >= players.size())
            return false;
        *out = players.at(index);
        return true;
    }
    // Like the player database, the list follows only a store that was written.
    bool store(const QString &name, double cash, qint32 bet) override
    {
        // The call is recorded before ok is checked, so tests can see that a failing store was
        // still attempted and with which figures.
        stores.append({name, cash, bet});
        if (!ok)
            return false;
        // Every row with the name is updated. Names are unique in these tests, so at most one row
        // changes.
        for (Player &p : players) {
            if (p.name == name) {
                p.cash = cash;
                p.lastBet = bet;
            }
        }
        return true;
    }
};

class Session : public ::testing::Test
{
protected:
    // A session with Ann (cash, bet) chosen and nothing stored yet.
    CasinoSession &withAnn(double cash, qint32 bet)
    {
        // Bob's stored bet of 0 lets tests check that a bet below 1 is played as 1.
        store.players = {{QStringLiteral("Ann"), cash, bet}, {QStringLiteral("Bob"), 50.0, 0}};
        EXPECT_TRUE(session.choosePlayer(0));
        EXPECT_TRUE(store.stores.isEmpty()) << "choosing the first player stores nobody";
        return session;
    }
    Stored ann(double cash, qint32 bet) const { return {QStringLiteral("Ann"), cash, bet}; }
    Stored bob(double cash, qint32 bet) const { return {QStringLiteral("Bob"), cash, bet}; }

    RecordingStore store;
    // store is declared before session, so it is built before the session that is given it.
    CasinoSession session{store};
};

TEST_F(Session, ChoosingAPlayerStoresTheOutgoingOneBeforeLoading)
{
    EXPECT_FALSE(session.playerSet());
    // With no player chosen, store() returns false without reaching the store.
    EXPECT_FALSE(session.store()) << "no player: nothing to store";
    EXPECT_TRUE(store.stores.isEmpty());

    withAnn(100.0, 5);
    EXPECT_EQ(session.player(), QStringLiteral("Ann"));
    EXPECT_EQ(session.cash(), 100.0);
    EXPECT_EQ(session.bet(), 5);

    // Trace: the bet of 5 raised by 10 is 15, and the stake takes 15 from 100, leaving 85.
    // Choosing Bob stores exactly that outgoing figure before loading him.
    session.raiseBet(10);
    ASSERT_TRUE(session.takeStake());
    // Cleared so that only the store made by the switch is compared.
    store.stores.clear();
    ASSERT_TRUE(session.choosePlayer(1));
    EXPECT_EQ(store.stores, QVector<Stored>{ann(85.0, 15)});
    EXPECT_EQ(session.player(), QStringLiteral("Bob"));
    EXPECT_EQ(session.cash(), 50.0);
    EXPECT_EQ(session.bet(), 1) << "a stored bet below 1 is played as 1";

    // No such player: nothing changes and nothing is stored.
    store.stores.clear();
    EXPECT_FALSE(session.choosePlayer(2));
    EXPECT_FALSE(session.choosePlayer(-1));
    EXPECT_EQ(session.player(), QStringLiteral("Bob"));
    EXPECT_TRUE(store.stores.isEmpty());
}

TEST_F(Session, AStakeIsTakenAndStoredOnlyWhenTheCashCoversIt)
{
    // Trace: 12 minus 5 is 7, minus 5 again is 2. Each stake that is taken stores once, and a
    // third stake of 5 against 2 is refused.
    withAnn(12.0, 5);
    ASSERT_TRUE(session.takeStake());
    ASSERT_TRUE(session.takeStake());
    EXPECT_EQ(session.cash(), 2.0);
    EXPECT_EQ(store.stores, (QVector<Stored>{ann(7.0, 5), ann(2.0, 5)}));

    EXPECT_FALSE(session.takeStake());
    EXPECT_EQ(session.cash(), 2.0);
    EXPECT_EQ(store.stores.size(), 2) << "a refused stake stores nothing";
}

TEST_F(Session, SecondStakeDoublesTheBetAndTheHandIsPaidInTheDoubledUnit)
{
    withAnn(100.0, 10);
    ASSERT_TRUE(session.takeStake());
    // Trace: the stake of 10 leaves 90, and the second stake takes another 10 to reach 80. The bet
    // becomes 20, and this is stored at once.
    ASSERT_EQ(session.takeSecondStake(), CasinoSession::SecondStake::Taken);
    EXPECT_EQ(session.cash(), 80.0);
    EXPECT_EQ(session.bet(), 20);
    EXPECT_EQ(store.stores.last(), ann(80.0, 20));

    // credit adds the multiple times the hand's stake: 80 plus 2 × 20 is 120.
    session.credit(2.0);
    EXPECT_EQ(session.cash(), 120.0);
    EXPECT_EQ(store.stores.last(), ann(120.0, 20));
    EXPECT_EQ(session.bet(), 20) << "the next hand starts at the doubled bet";
}

TEST_F(Session, SecondStakeRefusalsChangeNothing)
{
    // In the first case the stake of 10 leaves 5, below the 10 a second stake needs. In the second
    // case the bet is one above half the qint32 maximum, so doubling it would overflow, and 1e10
    // cash only makes sure the first stake is covered.
    const struct {
        const char *what;
        double cash;
        qint32 bet;
        CasinoSession::SecondStake expected;
    } cases[] = {
        {"cash below the bet after the deal", 15.0, 10, CasinoSession::SecondStake::TooLarge},
        {"a bet that cannot be doubled", 1e10, std::numeric_limits<qint32>::max() / 2 + 1,
         CasinoSession::SecondStake::CannotDouble},
    };
    // Each case gets its own store and session, so no state carries over between cases.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RecordingStore s;
        s.players = {{QStringLiteral("Ann"), c.cash, c.bet}};
        CasinoSession own(s);
        ASSERT_TRUE(own.choosePlayer(0));
        ASSERT_TRUE(own.takeStake());
        // Snapshot taken after the first stake, so the checks below see only what the refused
        // second stake did.
        const double cash = own.cash();
        const int stores = int(s.stores.size());
        EXPECT_EQ(own.takeSecondStake(), c.expected);
        EXPECT_EQ(own.cash(), cash);
        EXPECT_EQ(own.bet(), c.bet);
        EXPECT_EQ(s.stores.size(), stores);
    }
}

TEST_F(Session, ResultsAreCreditedAtTheStakeOfTheirHand)
{
    // Each case starts at 100 with a stake of 5, leaving 95, and expects 95 plus the multiple
    // times 5. So 250 gives 95 + 1250 = 1345, 1.0 gives back the stake to reach 100, and -0.5
    // takes another 2.5 to reach 92.5.
    const struct {
        double multiple;
        double cash;
    } cases[] = {{250.0, 1345.0}, {2.5, 107.5}, {1.0, 100.0}, {-0.5, 92.5}, {0.0, 95.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.multiple);
        RecordingStore s;
        s.players = {{QStringLiteral("Ann"), 100.0, 5}};
        CasinoSession own(s);
        ASSERT_TRUE(own.choosePlayer(0));
        ASSERT_TRUE(own.takeStake());
        s.stores.clear();
        own.credit(c.multiple);
        EXPECT_EQ(own.cash(), c.cash);
        // A multiple of 0 adds nothing, so no store is made. Every other multiple stores the new
        // cash with the bet.
        if (c.multiple == 0.0)
            EXPECT_TRUE(s.stores.isEmpty()) << "a lost hand changes nothing to store";
        else
            EXPECT_EQ(s.stores, QVector<Stored>{ann(c.cash, 5)});
    }

    // The bet moved after the stake: the hand is still paid at the bet it was staked with.
    withAnn(100.0, 5);
    ASSERT_TRUE(session.takeStake());
    session.raiseBet(10);
    ASSERT_EQ(session.bet(), 15);
    // Trace: the stake of 5 left 95, and a multiple of 2 pays 2 × 5 = 10 to reach 105, not 2 × 15.
    session.credit(2.0);
    EXPECT_EQ(session.cash(), 105.0);
}

TEST_F(Session, SurrenderReturnsHalfTheStakeAndRefinanceSetsAThousand)
{
    withAnn(100.0, 10);
    ASSERT_TRUE(session.takeStake());
    // Half of the stake of 10 comes back: 90 plus 5 is 95, stored with the bet unchanged.
    session.refundHalf();
    EXPECT_EQ(session.cash(), 95.0);
    EXPECT_EQ(session.bet(), 10);
    EXPECT_EQ(store.stores.last(), ann(95.0, 10));

    EXPECT_FALSE(session.refinanceAsks());
    // Refinance sets cash to 1000 whatever was there before, and stores it.
    session.refinance();
    EXPECT_EQ(session.cash(), 1000.0);
    EXPECT_EQ(store.stores.last(), ann(1000.0, 10));
    // 0.001 times the bet of 10 credits one cent, lifting the cash to 1000.01.
    session.credit(0.01 / 10);
    EXPECT_TRUE(session.refinanceAsks()) << "a cent above $1,000 asks first";

    // Without a player there is nothing to refinance or store.
    RecordingStore empty;
    // A session with no player chosen: refinance leaves cash at 0 and calls no store.
    CasinoSession none(empty);
    none.refinance();
    EXPECT_EQ(none.cash(), 0.0);
    EXPECT_TRUE(empty.stores.isEmpty());
}

TEST_F(Session, AFailedStoreKeepsTheCashInMemoryAndTheNextStoreWritesItAll)
{
    withAnn(100.0, 10);
    store.ok = false;
    // With stores failing, the stake still moves cash from 100 to 90, and lastStoreOk reports the
    // failure.
    ASSERT_TRUE(session.takeStake());
    EXPECT_FALSE(session.lastStoreOk());
    session.credit(2.0);
    EXPECT_EQ(session.cash(), 110.0) << "play goes on with the cash in memory";
    EXPECT_EQ(store.stores.size(), 2) << "every change is still offered to the store";

    store.ok = true;
    // store() retries with the figure held in memory: 90 plus 2 × 10 is 110.
    EXPECT_TRUE(session.store());
    EXPECT_TRUE(session.lastStoreOk());
    EXPECT_EQ(store.stores.last(), ann(110.0, 10));
}

// The list a player is loaded from changes only when a store is written, so an unstored
// figure must come back from the session itself, never from the older stored one.
TEST_F(Session, AFigureThatFailedToStoreIsPlayedOnWhenItsPlayerIsChosenAgain)
{
    // Trace with every store failing: the stake of 10 leaves 90, a credit of 2 makes 110, and
    // raising by 5 makes the bet 15. The list still holds 100 and 10.
    withAnn(100.0, 10);
    store.ok = false;
    ASSERT_TRUE(session.takeStake());
    session.credit(2.0);
    session.raiseBet(5);
    ASSERT_EQ(session.cash(), 110.0);
    ASSERT_EQ(session.bet(), 15);

    // Bob is loaded from the list, since he has no unstored figure.
    ASSERT_TRUE(session.choosePlayer(1));
    EXPECT_EQ(session.cash(), 50.0);
    // Ann's unstored 110 and 15 come from the session, not from her stale row in the list.
    ASSERT_TRUE(session.choosePlayer(0));
    EXPECT_EQ(session.cash(), 110.0);
    EXPECT_EQ(session.bet(), 15);
    EXPECT_EQ(store.stores.last(), ann(110.0, 15)) << "choosing the player tries the store again";
    ASSERT_TRUE(session.choosePlayer(0)) << "the same player chosen over itself";
    EXPECT_EQ(session.cash(), 110.0);
    EXPECT_EQ(session.bet(), 15);

    // The store works again: choosing Ann writes her figure, and from then on she is
    // loaded from the list.
    ASSERT_TRUE(session.choosePlayer(1));
    store.ok = true;
    store.stores.clear();
    ASSERT_TRUE(session.choosePlayer(0));
    // Choosing Ann first stores the outgoing Bob, then writes Ann's pending figure. With the store
    // succeeding, that figure reaches the list.
    EXPECT_EQ(store.stores, (QVector<Stored>{bob(50.0, 1), ann(110.0, 15)}));
    EXPECT_TRUE(session.lastStoreOk());
    // From here Ann is read from her row in the list, which must now match what the session held.
    ASSERT_TRUE(session.choosePlayer(1));
    ASSERT_TRUE(session.choosePlayer(0));
    EXPECT_EQ(session.cash(), 110.0);
    EXPECT_EQ(session.bet(), 15);
}

// Choosing a player, the current one included, loads the newest figure whatever the
// stores did meanwhile: the outgoing player is stored before the chosen row is read.
TEST_F(Session, ChoosingAPlayerLoadsItsNewestFigureWhateverTheStoresDid)
{
    // Failing keeps every store failing. Recovering fails the stake's store but lets the stores
    // made by choosing succeed. Succeeding lets every store through.
    enum class Stores { Failing, Recovering, Succeeding };
    const struct Case
    {
        const char *what;
        Stores stores;
        bool samePlayer;
    } cases[] = {
        {"same player, stores still failing", Stores::Failing, true},
        {"same player, the disk recovered", Stores::Recovering, true},
        {"same player, stores never failed", Stores::Succeeding, true},
        {"another player, stores still failing", Stores::Failing, false},
        {"another player, the disk recovered", Stores::Recovering, false},
        {"another player, stores never failed", Stores::Succeeding, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RecordingStore db;
        db.players = {{QStringLiteral("Ann"), 1000.0, 10}, {QStringLiteral("Bob"), 500.0, 5}};
        CasinoSession s(db);
        ASSERT_TRUE(s.choosePlayer(0));
        // ok is set only after Ann is chosen, so choosing her cannot fail.
        db.ok = c.stores == Stores::Succeeding;
        // Trace: the bet of 10 raised by 90 is 100, and the stake takes 100 from 1000, leaving
        // 900. Raising by 5 then makes 105, held in memory only.
        s.raiseBet(90);
        ASSERT_TRUE(s.takeStake());
        s.raiseBet(5); // with the arrows: reaches the store only with the next store
        ASSERT_EQ(s.cash(), 900.0);
        ASSERT_EQ(s.bet(), 105);
        // Sets the store for the choosing steps: only the Failing case keeps it failing.
        db.ok = c.stores != Stores::Failing;

        if (!c.samePlayer) {
            ASSERT_TRUE(s.choosePlayer(1));
            EXPECT_EQ(s.cash(), 500.0);
            EXPECT_EQ(s.bet(), 5);
        }
        ASSERT_TRUE(s.choosePlayer(0));
        EXPECT_EQ(s.cash(), 900.0) << "no money brought back or made";
        EXPECT_EQ(s.bet(), 105) << "the bet set with the arrows is kept";

        // A final successful store must put 900 and 105 in Ann's row and leave Bob's 500
        // untouched, whichever path the case took.
        db.ok = true;
        EXPECT_TRUE(s.store());
        EXPECT_EQ(db.players.at(0).cash, 900.0);
        EXPECT_EQ(db.players.at(0).lastBet, 105);
        EXPECT_EQ(db.players.at(1).cash, 500.0);
    }
}

TEST_F(Session, ClosingStoresEveryFigureThatFailedToStore)
{
    // Trace: Ann's stake leaves 90 unstored, and choosing Bob fails to store Ann. Bob's bet of 0
    // is played as 1, so his stake leaves 49 unstored.
    withAnn(100.0, 10);
    store.ok = false;
    ASSERT_TRUE(session.takeStake());
    ASSERT_TRUE(session.choosePlayer(1));
    ASSERT_TRUE(session.takeStake());

    // Still failing: nothing is forgotten.
    EXPECT_FALSE(session.store());
    store.ok = true;
    store.stores.clear();
    // Both pending figures are written. contains is used because the test does not fix their
    // order.
    EXPECT_TRUE(session.store());
    EXPECT_EQ(store.stores.size(), 2);
    EXPECT_TRUE(store.stores.contains(ann(90.0, 10)));
    EXPECT_TRUE(store.stores.contains(bob(49.0, 1)));

    // Written once: the next close stores only the current player.
    store.stores.clear();
    EXPECT_TRUE(session.store());
    EXPECT_EQ(store.stores, QVector<Stored>{bob(49.0, 1)});
}

} // namespace
