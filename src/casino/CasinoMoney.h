#pragma once
#include <QString>
#include <QtGlobal>

// The casino window's money rules: every dollar the window takes or credits goes
// through these, so they are tested without a window.
namespace CasinoMoney {

// The bet arrows' upper limit: the cash in whole dollars (toward zero), never below 1 and
// never above the largest bet a 32-bit integer holds. A negative or not-a-number cash
// gives 1.
qint32 betLimit(double cash);

// The bet after a click on the left arrow: one step down, never below 1 nor above the
// limit of the cash. Computed in 64 bits, so no step can overflow.
qint32 lowerBet(qint32 bet, qint32 step, double cash);
// The bet after a click on the right arrow: one step up to at most the limit of the cash;
// a bet above that limit comes down to it.
qint32 raiseBet(qint32 bet, qint32 step, double cash);

// A stored last bet as the window uses it: at least 1.
qint32 loadedBet(qint32 storedBet);

// True when the cash covers one stake of the bet.
bool coversStake(double cash, qint32 bet);
// The cash after a result of multiple x bet (the multiple includes the returned stake).
double credit(double cash, double multiple, qint32 bet);
// Whether a bet can be doubled by Double or Split and still be a 32-bit bet.
bool canDouble(qint32 bet);
// A bet doubled by Double or Split, held at the largest 32-bit bet instead of wrapping.
qint32 doubledBet(qint32 bet);
// The whole-dollar pay of a hand: multiple x bet in 64 bits.
qint64 payAmount(qint32 multiple, qint32 bet);

// Refinance: the cash it sets, and whether the user is asked first.
constexpr double kRefinanceCash = 1000.0;
bool refinanceAsks(double cash);

// The cash display: "$", the whole dollars with "," between thousands and at least three
// digits, ".", two decimals. 0 gives "$000.00", 1000 "$1,000.00"; a negative cash is
// shown with a leading "-" before the "$".
QString formatCash(double cash);
// The bet field: "$" and the bet's digits.
QString betText(qint32 bet);

// The starting cash of a new player, as typed on the add-player sheet.
struct StartingCash
{
    bool ok = false;
    QString text;   // the typed text without "," and "$" (what the database stores)
    double value = 0;
    QString error;  // the message shown when ok is false
};
constexpr double kMaxStartingCash = 1000000000.0;
// Removes every "," and every "$"; the rest must be a plain decimal amount (digits with
// at most one decimal point, no sign, no spaces, no exponent) above 0 and at most
// 1,000,000,000.
StartingCash parseStartingCash(const QString &typed);

// The message shown when a stake is larger than the cash.
QString betTooLargeText();

} // namespace CasinoMoney
