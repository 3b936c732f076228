#pragma once
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QtGlobal>

namespace PayTable {
enum class JobHand;
}

// A deck of one or more 52-card decks of card codes, with the two poker
// evaluators.
//
// A card code is three characters: the suit letter ("c", "s", "h", "d") and a
// two-digit rank ("01" ace .. "13" king); CardCode reads and writes them. A hand
// is a list of codes; the evaluators never change the hand they are given.
//
// Shuffling uses the deck's own random engine. By default that is the
// process-wide, securely seeded QRandomGenerator::global(); tests pass a seeded
// QRandomGenerator to the constructor (or setEngine) to get a repeatable order.
class cards
{
public:
    // Builds numDecks full decks, unshuffled, with the global random engine.
    explicit cards(quint8 numDecks);
    // The same, shuffling with a copy of the given engine (for repeatable orders).
    cards(quint8 numDecks, const QRandomGenerator &engine);
    virtual ~cards() = default;

    cards(const cards &) = delete;
    cards &operator=(const cards &) = delete;

    // The deck's codes in deal order.
    QStringList myDeck;
    // Pay multiple of the hand last named by determineJOBHand.
    qint32 awardMult = 0;

    // Appends one full deck: "c01".."c13", "s01".."s13", "h01".."h13", "d01".."d13".
    virtual void initMyDeck();
    // Three full shuffle passes, then the shuffle sound through the sound gate,
    // which (sound on) returns only once the sound has finished.
    virtual void doShuffle();
    // The Jacks or Better pay table: the hand's name; sets awardMult except for "error".
    virtual QString determineJOBHand(const QStringList &hand);
    // The suit letter of a code (its first character); "" for "".
    virtual QString getCardSuit(const QString &code);
    // The rank that the code's text from its second character begins with,
    // clamped to 1..maxVal (the ace is 1).
    virtual qint32 getCardVal(const QString &code, qint32 maxVal);
    // What getCardVal answers for a plain deck, without a deck.
    static qint32 cardValue(const QString &code, qint32 maxVal);
    // Three-card poker: 0 player loses, 1 dealer does not qualify and player is
    // better, 2 player wins, 3 push.
    virtual qint32 determinePokerWinner(const QStringList &dealerHand, const QStringList &playerHand);
    // Three-card pair-plus multiple of the hand.
    virtual double isPairsPlusWinner(const QStringList &hand);

    // The three shuffle passes alone, without the sound. doShuffle uses it, and
    // so does a panel's ShufThread, which plays the sound itself without waiting.
    void shufflePasses();

    // Replaces the shuffle engine with a copy of the given one.
    void setEngine(const QRandomGenerator &engine);

private:
    // Working lists of one evaluation. Hands are tiny, so the lists live on the
    // stack; the evaluators run millions of times in a row.
    // A suit is kept as its letter (the first character of getCardSuit's text).
    using SuitList = QVarLengthArray<QChar, 8>;
    using ValueList = QVarLengthArray<qint32, 8>;

    // Fill empty working lists from a hand.
    void buildLists(const QStringList &hand, SuitList *suits, ValueList &values);
    void aceHighSorted(const QStringList &hand, ValueList &values);

    static bool isFlush(const SuitList &suits);
    static bool isRoyal(const ValueList &values);
    static bool isStraight(ValueList &values);
    static bool Nofakind(const ValueList &values, qint32 n);
    static bool isFullHouse(const ValueList &values);
    static bool is2Pair(const ValueList &values);
    static bool isJOB(const ValueList &values);

    // Sets awardMult to the hand's pay and gives its name.
    QString named(PayTable::JobHand kind);
    qint32 determinePokerHand(const QStringList &hand);
    static bool isQHigh(const ValueList &values);
    qint32 isFirstHandHigher(const QStringList &firstHand, const QStringList &secondHand);
    qint32 highestPair(const QStringList &firstHand, const QStringList &secondHand);

    QRandomGenerator engine_;
    bool ownEngine_ = false;
};
