// The legends the generator prints on the table pictures, read as a player reads them
// and held against what the games pay.

#include "gen_legends.h"

#include "blackjack/BJackRules.h"
#include "cards/PayTable.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The figures of "N to M" or "N for 1" in a text; fails the test when there are none.
struct Odds {
    int n = 0;
    int m = 0;
    bool includesStake = false; // "for"
};

Odds oddsIn(const QString &text)
{
    static const QRegularExpression odds(QStringLiteral("(\\d+) (to|for) (\\d+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = odds.match(text);
    EXPECT_TRUE(m.hasMatch()) << text.toStdString();
    if (!m.hasMatch())
        return {};
    return {m.captured(1).toInt(), m.captured(3).toInt(),
            m.captured(2).compare(QLatin1String("for"), Qt::CaseInsensitive) == 0};
}

// What a stake of 1 brings back, as the legend states it.
double returnsStated(const Odds &odds)
{
    return odds.includesStake ? double(odds.n) / odds.m : 1.0 + double(odds.n) / odds.m;
}

TEST(PayLegends, JacksOrBetterRowsAreThePayTable)
{
    const QList<gen::legend::Row> rows = gen::legend::jacksPays();
    ASSERT_EQ(rows.size(), PayTable::kJobPaidRows);
    for (int i = 0; i < rows.size(); ++i) {
        const PayTable::JobPay &pay = PayTable::kJobPays[i];
        EXPECT_EQ(rows[i].first, QString::fromLatin1(pay.name));
        EXPECT_EQ(rows[i].second.toInt(), pay.multiple) << pay.name;
    }
}

TEST(PayLegends, PairPlusRowsStateWhatComesBackStakeIncluded)
{
    const QList<gen::legend::Row> rows = gen::legend::pairPlusPays();
    ASSERT_EQ(rows.size(), int(std::size(PayTable::kPairPlus)));
    for (int i = 0; i < rows.size(); ++i) {
        const PayTable::PairPlusPay &pay = PayTable::kPairPlus[i];
        SCOPED_TRACE(rows[i].second.toStdString());
        EXPECT_EQ(rows[i].first, QString::fromLatin1(pay.name));
        const Odds odds = oddsIn(rows[i].second);
        EXPECT_TRUE(odds.includesStake) << "a value that includes the stake reads \"for 1\"";
        EXPECT_EQ(returnsStated(odds), double(PayTable::pairPlusReturns(pay.rank)));
    }
    EXPECT_TRUE(gen::legend::qualifyingHand().contains(QString::fromLatin1(PayTable::kQualifyingName)));
}

TEST(PayLegends, BlackjackTableTextsStateWhatTheHandPays)
{
    // "3 to 2": what a blackjack returns over its stake.
    EXPECT_EQ(returnsStated(oddsIn(gen::legend::blackjackPays())), bjMultiple(BJResult::Blackjack));
    // "2 to 1" on the insurance: against a dealer's blackjack the insured hand gets back
    // what the insurance won (its cost is never taken then).
    const Odds insurance = oddsIn(gen::legend::insurancePays());
    EXPECT_FALSE(insurance.includesStake);
    EXPECT_EQ(PayTable::kInsuranceCost * (returnsStated(insurance) - 1.0),
              bjMultiple(BJResult::LoseWithIns));

    static const QRegularExpression total(QStringLiteral("(\\d+)s$"));
    const QRegularExpressionMatch stands = total.match(gen::legend::dealerStands());
    ASSERT_TRUE(stands.hasMatch()) << gen::legend::dealerStands().toStdString();
    EXPECT_EQ(stands.captured(1).toInt(), PayTable::kDealerStandsOn);
}

} // namespace
