/*
 * Every dollar rule of the casino window is computed here without a window. Bet arithmetic is
 * widened to 64 bits and then saturated back into a 32-bit bet by clampToBet, so no step, double
 * or pay can wrap. betLimit turns the cash into the whole-dollar ceiling that the bet arrows
 * respect. formatCash and betText produce the display text, and parseStartingCash checks what was
 * typed on the add-player sheet.
 */
#include "casino/CasinoMoney.h"

#include "cards/Globals.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace CasinoMoney {

namespace {
constexpr qint64 kMaxBet = std::numeric_limits<qint32>::max();

// Saturates rather than wraps: 2147483647 + 1 gives 2147483647, and any value below the 32-bit
// minimum gives that minimum.
qint32 clampToBet(qint64 v)
{
    if (v > kMaxBet)
        return qint32(kMaxBet);
    if (v < std::numeric_limits<qint32>::min())
        return std::numeric_limits<qint32>::min();
    return qint32(v);
}
} // namespace

qint32 betLimit(double cash)
{
    if (!(cash >= 1.0)) // also catches NaN
        return 1;
    if (cash >= double(kMaxBet))
        return qint32(kMaxBet);
    // Truncates toward zero, so 12.9 gives 12.
    return qint32(std::trunc(cash));
}

qint32 lowerBet(qint32 bet, qint32 step, double cash)
{
    // The difference is taken in 64 bits, so the minimum bet minus a large step cannot wrap before
    // it is limited.
    const qint32 next = clampToBet(qint64(bet) - qint64(step));
    return Globals::limitValueRange(next, 1, betLimit(cash));
}

qint32 raiseBet(qint32 bet, qint32 step, double cash)
{
    const qint32 limit = betLimit(cash);
    const qint32 next = clampToBet(qint64(bet) + qint64(step));
    // A bet below 1 (no player chosen yet) starts from 1 rather than from itself.
    const qint32 low = qMax<qint32>(bet, 1);
    // Bet 0, step 5, cash 100 gives 5. Bet 20, step 10, cash 25.7 gives next 30 against a limit of
    // 25.
    return Globals::limitValueRange(qMax(next, low), low, limit);
}

qint32 loadedBet(qint32 storedBet)
{
    return qMax<qint32>(storedBet, 1);
}

bool coversStake(double cash, qint32 bet)
{
    return cash - double(bet) >= 0;
}

double credit(double cash, double multiple, qint32 bet)
{
    return cash + multiple * double(bet);
}

bool canDouble(qint32 bet)
{
    // Doubling in 64 bits: 1073741823 can be doubled, but 1073741824 would pass 2147483647.
    return qint64(bet) * 2 <= kMaxBet;
}

qint32 doubledBet(qint32 bet)
{
    return clampToBet(qint64(bet) * 2);
}

qint64 payAmount(qint32 multiple, qint32 bet)
{
    // Both factors are widened before multiplying, so the product of two 32-bit values fits.
    return qint64(multiple) * qint64(bet);
}

bool refinanceAsks(double cash)
{
    return cash > kRefinanceCash;
}

QString formatCash(double cash)
{
    const bool negative = cash < 0;
    // Round to cents once, then split, so 0.999 shows as 1.00 and not 0.100.
    const double cents = std::round(std::fabs(cash) * 100.0);
    const double whole = std::floor(cents / 100.0);
    // 1234.567 becomes 123457 cents, with whole 1234 and fraction 57.
    const int fraction = int(cents - whole * 100.0);
    QString digits = QString::number(whole, 'f', 0);
    // Pads short amounts: 5 becomes "005".
    if (digits.size() < 3)
        digits = digits.rightJustified(3, QLatin1Char('0'));
    QString grouped;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes before each position that leaves a multiple of three digits: "1234567"
        // becomes "1,234,567".
        if (i > 0 && (n - i) % 3 == 0)
            grouped += QLatin1Char(',');
        grouped += digits.at(i);
    }
    return QStringLiteral("%1$%2.%3")
        .arg(negative && cents > 0 ? QStringLiteral("-") : QString(), grouped)
        .arg(fraction, 2, 10, QLatin1Char('0'));
}

QString betText(qint32 bet)
{
    return QStringLiteral("$") + QString::number(bet);
}

StartingCash parseStartingCash(const QString &typed)
{
    StartingCash r;
    r.text = typed;
    r.text.remove(QLatin1Char(','));
    r.text.remove(QLatin1Char('$'));
    // Accepts "12", "12.", "12.5" and ".5". Rejects a sign, spaces, an exponent and an empty text.
    static const QRegularExpression plain(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)$"));
    if (!plain.match(r.text).hasMatch()) {
        r.error = QStringLiteral("Please enter the starting cash as an amount, such as 1000.");
        return r;
    }
    bool ok = false;
    // The C locale makes "." the decimal point whatever the user's locale is.
    const double v = QLocale::c().toDouble(r.text, &ok);
    // Rejects zero written in any form, such as "0.000".
    if (!ok || !(v > 0)) {
        r.error = QStringLiteral("The starting cash must be more than $0.");
        return r;
    }
    if (v > kMaxStartingCash) {
        r.error = QStringLiteral("The starting cash can be at most $1,000,000,000.");
        return r;
    }
    r.ok = true;
    r.value = v;
    return r;
}

QString betTooLargeText()
{
    return QStringLiteral("Your bet is too large for the available cash. Please adjust the bet.");
}

} // namespace CasinoMoney
