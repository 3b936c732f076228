/*
 * Builds the strings and rows the table pictures print from PayTable's constants; only the wording
 * is fixed here, every number comes from the table.
 */
#include "gen_legends.h"

#include "cards/PayTable.h"

namespace gen::legend {

namespace {

// "N for 1": everything a stake of 1 brings back, the stake included.
QString forOne(int returns)
{
    return QStringLiteral("%1 for 1").arg(returns);
}

} // namespace

QList<Row> jacksPays()
{
    QList<Row> rows;
    // Only the first kJobPaidRows entries of kJobPays become rows, in table order, each with its
    // bare multiple.
    for (int i = 0; i < PayTable::kJobPaidRows; ++i) {
        const PayTable::JobPay &pay = PayTable::kJobPays[i];
        rows << Row(QString::fromLatin1(pay.name), QString::number(pay.multiple));
    }
    return rows;
}

QString pairPlusHeading()
{
    return QStringLiteral("PAIR PLUS");
}

QList<Row> pairPlusPays()
{
    // Every pair-plus entry becomes a row, its value worded by forOne.
    QList<Row> rows;
    for (const PayTable::PairPlusPay &pay : PayTable::kPairPlus)
        rows << Row(QString::fromLatin1(pay.name), forOne(pay.returns));
    return rows;
}

QString dealerQualifies()
{
    return QStringLiteral("DEALER QUALIFIES");
}

QString qualifyingHand()
{
    return QStringLiteral("with %1 high").arg(QString::fromLatin1(PayTable::kQualifyingName));
}

QString blackjackPays()
{
    // The first arg fills %1 with the amount paid, the second fills %2 with the stake it is paid
    // per.
    return QStringLiteral("BLACKJACK PAYS %1 TO %2")
        .arg(PayTable::kBlackjackPays)
        .arg(PayTable::kBlackjackPer);
}

QString dealerStands()
{
    return QStringLiteral("Dealer must stand on all %1s").arg(PayTable::kDealerStandsOn);
}

QString insurancePays()
{
    return QStringLiteral("INSURANCE PAYS %1 TO 1").arg(PayTable::kInsurancePays);
}

} // namespace gen::legend
