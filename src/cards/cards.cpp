#include "cards/cards.h"

#include "cards/CardCode.h"
#include "cards/Globals.h"
#include "cards/Notifier.h"
#include "cards/PayTable.h"
#include "cards/Resources.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace {

// Small lists: an insertion sort beats std::sort's set-up on three to five values.
template <typename List>
void sortAscending(List &list)
{
    for (qsizetype i = 1; i < list.size(); ++i) {
        auto v = std::move(list[i]);
        qsizetype j = i;
        for (; j > 0 && v < list[j - 1]; --j)
            list[j] = std::move(list[j - 1]);
        list[j] = std::move(v);
    }
}

// Several rules look at the fixed positions 0 to 4 of a five-card hand; the
// bound keeps hands of other sizes inside their list.
qsizetype firstFive(qsizetype size) { return std::min<qsizetype>(size, 5); }

} // namespace

cards::cards(quint8 numDecks)
{
    myDeck.reserve(qsizetype(numDecks) * 52);
    for (int i = 0; i < numDecks; ++i)
        initMyDeck();
}

cards::cards(quint8 numDecks, const QRandomGenerator &engine)
    : cards(numDecks)
{
    setEngine(engine);
}

void cards::setEngine(const QRandomGenerator &engine)
{
    engine_ = engine;
    ownEngine_ = true;
}

void cards::initMyDeck()
{
    for (QChar suit : CardCode::kSuits) {
        for (int rank = 1; rank <= 13; ++rank)
            myDeck.append(CardCode{suit, rank}.text());
    }
}

void cards::shufflePasses()
{
    QRandomGenerator *engine = ownEngine_ ? &engine_ : QRandomGenerator::global();
    for (int pass = 0; pass < 3; ++pass)
        std::shuffle(myDeck.begin(), myDeck.end(), *engine);
}

void cards::doShuffle()
{
    // The passes are complete before the sound starts: nobody sees a half
    // shuffled deck, and a sound that fails still leaves the deck shuffled.
    shufflePasses();
    Globals::gPlaySound(Res::shuffle2());
}

QString cards::getCardSuit(const QString &code)
{
    if (code.isEmpty())
        return QString();
    // A suit letter is handed out as shared static text, without allocating a string.
    const QChar first = code.at(0);
    for (const QChar &letter : CardCode::kSuits) {
        if (letter == first)
            return QString::fromRawData(&letter, 1);
    }
    return QString(first);
}

qint32 cards::getCardVal(const QString &code, qint32 maxVal) { return cardValue(code, maxVal); }

qint32 cards::cardValue(const QString &code, qint32 maxVal)
{
    return Globals::limitValueRange(CardCode::readRank(code), 1, maxVal);
}

// The evaluators read every card through the deck's own getCardSuit and getCardVal,
// so a subclass decides what a code means to them.
inline void cards::buildLists(const QStringList &hand, SuitList *suits, ValueList &values)
{
    for (const QString &code : hand) {
        if (suits) {
            const QString suit = getCardSuit(code);
            suits->append(suit.isEmpty() ? QChar() : suit.at(0));
        }
        values.append(getCardVal(code, 13));
    }
    // The suit list's order means nothing to isFlush, so only the values are sorted.
    sortAscending(values);
}

void cards::aceHighSorted(const QStringList &hand, ValueList &values)
{
    for (const QString &code : hand) {
        const qint32 v = getCardVal(code, 13);
        values.append(v == 1 ? 14 : v);
    }
    sortAscending(values);
}

// --- value and suit tests -------------------------------------------------
// The tests and the list building are inline: they are private to this file,
// and inlined into the evaluators, each folds into a few instructions.

inline bool cards::isFlush(const SuitList &suits)
{
    if (suits.isEmpty())
        return false;
    for (qsizetype i = 0; i + 1 < suits.size(); ++i) {
        if (suits[i] != suits[i + 1])
            return false;
    }
    return true;
}

inline bool cards::isRoyal(const ValueList &values)
{
    // Deliberately loose: only "ace or ten and up" is checked. Within one suit
    // of one deck that leaves exactly the royal ranks.
    if (values.isEmpty())
        return false;
    for (qint32 v : values) {
        if (v != 1 && v < 10)
            return false;
    }
    return true;
}

inline bool cards::isStraight(ValueList &values)
{
    const qsizetype n = values.size();
    if (n == 0)
        return false;
    // An ace not followed by a 2 plays high: it moves to the top as 14.
    if (n >= 2 && values[0] == 1 && values[1] != 2) {
        for (qsizetype i = 1; i < n; ++i)
            values[i - 1] = values[i];
        values[n - 1] = 14;
    }
    for (qsizetype i = 1; i < n; ++i) {
        if (values[i] != values[i - 1] + 1)
            return false;
    }
    return true;
}

inline bool cards::Nofakind(const ValueList &values, qint32 n)
{
    if (values.isEmpty())
        return false;
    // Some position has exactly n - 1 equal values after it.
    for (qsizetype i = 0; i + 1 < values.size(); ++i) {
        qint32 same = 0;
        for (qsizetype j = i + 1; j < values.size(); ++j) {
            if (values[j] == values[i])
                ++same;
        }
        if (same == n - 1)
            return true;
    }
    return false;
}

inline bool cards::isFullHouse(const ValueList &values)
{
    if (values.isEmpty() || !Nofakind(values, 3))
        return false;
    const qsizetype limit = firstFive(values.size());
    for (qsizetype i = 0; i < limit; ++i) {
        bool partnered = false;
        for (qsizetype j = 0; j < limit && !partnered; ++j)
            partnered = j != i && values[j] == values[i];
        if (!partnered)
            return false;
    }
    return true;
}

inline bool cards::is2Pair(const ValueList &values)
{
    if (values.isEmpty())
        return false;
    const qsizetype limit = firstFive(values.size());
    int counted = 0;
    for (qsizetype i = 0; i + 1 < limit; ++i) {
        for (qsizetype j = i + 1; j < limit; ++j) {
            if (values[j] == values[i]) {
                if (++counted == 2)
                    return true;
                break;
            }
        }
    }
    return false;
}

inline bool cards::isJOB(const ValueList &values)
{
    if (values.isEmpty())
        return false;
    const qsizetype limit = firstFive(values.size());
    for (qsizetype i = 0; i + 1 < limit; ++i) {
        for (qsizetype j = i + 1; j < limit; ++j) {
            if (values[j] == values[i] && (values[i] == 1 || values[i] > 10))
                return true;
        }
    }
    return false;
}

// --- five-card evaluator ----------------------------------------------------

QString cards::named(PayTable::JobHand kind)
{
    // One string per hand kind, made on first use: naming a hand only shares it.
    static const auto names = [] {
        std::array<QString, std::size(PayTable::kJobPays)> made;
        for (const PayTable::JobPay &pay : PayTable::kJobPays)
            made[size_t(pay.hand)] = QString::fromLatin1(pay.name);
        return made;
    }();
    awardMult = PayTable::jobPay(kind).multiple;
    return names[size_t(kind)];
}

QString cards::determineJOBHand(const QStringList &hand)
{
    if (hand.isEmpty())
        return QStringLiteral("error");

    SuitList suits;
    ValueList values;
    buildLists(hand, &suits, values);

    if (isFlush(suits)) {
        if (isRoyal(values))
            return named(PayTable::JobHand::RoyalFlush);
        if (isStraight(values))
            return named(PayTable::JobHand::StraightFlush);
        return named(PayTable::JobHand::Flush);
    }
    if (Nofakind(values, 4))
        return named(PayTable::JobHand::FourOfAKind);
    if (isFullHouse(values))
        return named(PayTable::JobHand::FullHouse);
    if (isStraight(values))
        return named(PayTable::JobHand::Straight);
    // From here on aces count high.
    for (qsizetype i = 0; i < firstFive(values.size()); ++i) {
        if (values[i] == 1)
            values[i] = 14;
    }
    if (Nofakind(values, 3))
        return named(PayTable::JobHand::ThreeOfAKind);
    if (Nofakind(values, 2)) {
        if (is2Pair(values))
            return named(PayTable::JobHand::TwoPair);
        if (isJOB(values))
            return named(PayTable::JobHand::JacksOrBetter);
    }
    return named(PayTable::JobHand::NoScore);
}

// --- three-card evaluator ---------------------------------------------------

inline bool cards::isQHigh(const ValueList &values)
{
    for (qint32 v : values) {
        if (v >= PayTable::kQualifyingRank)
            return true;
    }
    return false;
}

qint32 cards::determinePokerHand(const QStringList &hand)
{
    SuitList suits;
    ValueList values;
    buildLists(hand, &suits, values);

    if (isFlush(suits)) {
        if (isRoyal(values))
            return PayTable::kTcpMiniRoyal;
        return isStraight(values) ? PayTable::kTcpStraightFlush : PayTable::kTcpFlush;
    }
    if (isStraight(values))
        return PayTable::kTcpStraight;
    for (qint32 &v : values) {
        if (v == 1)
            v = 14;
    }
    if (Nofakind(values, 3))
        return PayTable::kTcpThreeOfAKind;
    if (Nofakind(values, 2))
        return PayTable::kTcpPair;
    return isQHigh(values) ? PayTable::kTcpQueenHigh : PayTable::kTcpLower;
}

qint32 cards::isFirstHandHigher(const QStringList &firstHand, const QStringList &secondHand)
{
    if (firstHand.size() != secondHand.size()) {
        Notifier::showMessage(QStringLiteral("Hand values could not be determined."));
        return 0;
    }
    ValueList first;
    ValueList second;
    aceHighSorted(firstHand, first);
    aceHighSorted(secondHand, second);
    for (qsizetype i = first.size() - 1; i >= 0; --i) {
        if (second[i] < first[i])
            return 1;
        if (first[i] < second[i])
            return 2;
    }
    return 0;
}

qint32 cards::highestPair(const QStringList &firstHand, const QStringList &secondHand)
{
    if (firstHand.size() != 3 || secondHand.size() != 3) {
        Notifier::showMessage(
            QStringLiteral("The 'highestPair' method can only be used for 3-card hands"));
        return 0;
    }
    ValueList first;
    ValueList second;
    aceHighSorted(firstHand, first);
    aceHighSorted(secondHand, second);

    // Sorted, a one-pair hand has its pair at the bottom or at the top.
    const auto pairAndKicker = [](const ValueList &v) {
        return v[0] == v[1] ? std::make_pair(v[0], v[2]) : std::make_pair(v[2], v[0]);
    };
    const auto [firstPair, firstKicker] = pairAndKicker(first);
    const auto [secondPair, secondKicker] = pairAndKicker(second);
    if (firstPair != secondPair)
        return firstPair > secondPair ? 1 : 2;
    if (firstKicker != secondKicker)
        return firstKicker > secondKicker ? 1 : 2;
    return 0;
}

qint32 cards::determinePokerWinner(const QStringList &dealerHand, const QStringList &playerHand)
{
    const qint32 dealer = determinePokerHand(dealerHand);
    const qint32 player = determinePokerHand(playerHand);

    // Comparison code (player first) to result: higher, lower, equal.
    const auto settle = [](qint32 comparison, qint32 playerHigher) {
        switch (comparison) {
        case 1:
            return playerHigher;
        case 2:
            return 0;
        default:
            return 3;
        }
    };

    if (dealer == 0) {
        if (player > 0)
            return 1;
        // A dealer who does not qualify still beats a lower non-qualifying hand.
        return settle(isFirstHandHigher(playerHand, dealerHand), 1);
    }
    if (dealer < player)
        return 2;
    if (dealer > player)
        return 0;
    if (dealer == 2)
        return settle(highestPair(playerHand, dealerHand), 2);
    return settle(isFirstHandHigher(playerHand, dealerHand), 2);
}

double cards::isPairsPlusWinner(const QStringList &hand)
{
    return PayTable::pairPlusReturns(determinePokerHand(hand));
}
