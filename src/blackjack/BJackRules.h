#pragma once
#include "cards/PayTable.h"

#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QtGlobal>

#include <vector>

// The rank 1..13 of a card code (ace 1, king 13), as the deck class reads it; two cards
// may be split when equal. A code without a rank reads as an ace.
int bjCardRank(const QString &code);
// Blackjack value of a card code: its rank clamped to 1..10 (ace 1, court cards 10).
int bjCardValue(const QString &code);
// What one card adds to the running count: +1 for 2 to 6, -1 for tens and aces
// (values 10 to 13 and 1), 0 otherwise.
inline int bjCountValue(int cardValue)
{
    if (cardValue >= 2 && cardValue <= 6)
        return 1;
    if (cardValue == 1 || (cardValue >= 10 && cardValue <= 13))
        return -1;
    return 0;
}

// The totals of a player's hand. hard counts every ace as 1; soft is hard + 10 when the
// hand holds an ace and that stays within 21, else 0.
struct BJTotals
{
    int hard = 0;
    int soft = 0;
    // The total the hand plays on: the soft total while there is one.
    int effective() const { return soft > 0 ? soft : hard; }
    bool bust() const { return hard > 21; }
};
BJTotals bjPlayerTotals(const QStringList &hand);
// One more card of value v (ace 1) in a player's hand; then bjSettleTotals once.
void bjAddPlayerCard(BJTotals &totals, int v);
void bjSettleTotals(BJTotals &totals);

// Result codes of a settled hand, and what each pays as a multiple of the bet (stake
// included), its result line and its sound.
enum class BJResult : quint8 {
    Lose = 0,        // player bust, dealer higher, dealer blackjack without insurance
    Push = 1,        // equal totals, or two blackjacks without even money
    Win = 2,         // player higher, or dealer bust
    Blackjack = 3,   // player blackjack (3 to 2; also after even money)
    LoseWithIns = 4, // dealer blackjack against an insured hand
};
double bjMultiple(BJResult code);
QString bjResultText(BJResult code);

enum class BJSound : quint8 { CardDeal, Lose, Push, Win };
BJSound bjResultSound(BJResult code);

// One thing the table must do after a step of the hand, in the order it must be done.
struct BJEvent
{
    enum Kind : quint8 {
        PlayerCard,     // a new player card canvas: index, left (top 170)
        DealerCard,     // a new dealer card canvas: index, left (top 30)
        FirstCardMoved, // player card canvas 0 moves to left
        HoleTurned,     // dealer card canvas 0 now shows the hole card's face
        ResultChanged,  // the result line changed
        Sound,          // play sound
        Winnings,       // raise addWinnings(amount)
        Buttons,        // raise setButtons(canSplit, handOver)
        DealerDraws,    // the dealer's draw timer runs (left running when it already does)
        DealerStops,    // the dealer's draw timer stops
        Settled,        // the end-of-hand timer starts: the table clears 4000 ms later
    };
    explicit BJEvent(Kind k = Buttons) : kind(k) {}

    Kind kind;
    int index = 0;
    int left = 0;
    double amount = 0.0;
    bool canSplit = false;
    bool handOver = false;
    BJSound sound = BJSound::CardDeal;
};

// One hand of blackjack at the casino table, from the deal to the cleared table, without
// any widget. The shoe is the deck class's card list: the deal takes a copy of it (shared,
// not copied card by card) and the hand reads it by position until the table is cleared.
// Every step appends what the table must do to events(); the table takes them with
// takeEvents() and performs them in order.
//
// The dealer stands on every 17, soft 17 included, and looks at the hole card for a
// blackjack before the player acts. One split per hand; split aces may be hit. Double and
// surrender only on the first two cards of an unsplit hand. Blackjack pays 3 to 2;
// insurance and even money cost half the bet.
//
// The running count follows the cards the player can see: the hole card counts when it is
// turned, or when the table is cleared if it never was.
class BJackHand
{
public:
    enum class Phase : quint8 {
        Clear,      // no hand on the table
        Reveal,     // four cards dealt, shown one by one; then the first-deal check
        PlayerTurn, // the player hits, stands, doubles, splits or surrenders
        DealerTurn, // the dealer draws to 17
        Settled,    // paid; the table waits to be cleared
    };
    // The question the first-deal check asks when the dealer shows an ace.
    enum class Question : quint8 { None, Insurance, EvenMoney };
    // What a card canvas shows.
    struct CanvasCard
    {
        enum Kind : quint8 { Empty, Back, Face } kind = Empty;
        QString code;
    };

    static constexpr int kFirstLeft = 220;
    static constexpr int kSecondLeft = 296;
    static constexpr int kSplitLeft = 10;
    static constexpr int kPlayerTop = 170;
    static constexpr int kDealerTop = 30;

    BJackHand() { events_.reserve(32); }

    // A new shoe of lastIndex + 1 cards: deal from its first card, count 0, the
    // reshuffle point at 70 % of the last index, to the nearest card. The hand on the table
    // is not touched; callers clear it first.
    void newShoe(int lastIndex);
    // After a reshuffle: deal from the shoe's first card again, count 0.
    void restartShoe();
    // Tests: the shoe position of the next card.
    void setCurCardPos(int position) { curCardPos_ = position; }

    Phase phase() const { return phase_; }
    // 0 no hand, 1 dealt with the hole card face down, 2 or more the hole card turned.
    int dealCount() const { return dealCount_; }
    bool allowBet() const { return dealCount_ == 0; }
    // A counter that changes with every deal and every table clear, so a caller that let
    // the event loop run can tell whether it still looks at the same hand.
    quint32 handSerial() const { return serial_; }

    int curCardPos() const { return curCardPos_; }
    int needsReshuffle() const { return needsReshuffle_; }
    int cardCount() const { return cardCount_; }
    // The share of the shoe dealt, in whole per cent of the last index.
    int deckShare() const;
    QString countText() const;
    QString deckText() const;

    // Deals player, dealer (hole), player, dealer (up) from the shoe when no hand is on the
    // table; otherwise changes nothing. Returns true when it dealt.
    bool deal(const QStringList &shoe);
    // Shows the next of the four dealt cards (player, hole, player, up). Returns how many
    // are shown now; 4 means the first-deal check is due. Outside the reveal it changes
    // nothing.
    int revealNext();
    // The question due once all four cards are shown (None before and after).
    Question question() const;
    // Checks both hands for blackjack; took is the answer to question() (ignored when
    // there is none). Settles the hand or starts the player's turn.
    void firstDealCheck(bool took);

    // What the player may do now. Double and surrender need the first two cards of an
    // unsplit hand, a split the dealt pair.
    bool inPlayerTurn() const { return phase_ == Phase::PlayerTurn; }
    bool mayDouble() const;
    bool maySplit() const;
    bool maySurrender() const { return mayDouble(); }

    // One card to the player's current hand; with doubleDown (allowed only where
    // mayDouble) the player stands after it. Outside the player's turn nothing changes.
    void hit(bool doubleDown);
    // The player stands on the current hand. Outside the player's turn nothing changes.
    void stand();
    // The pair becomes two hands; the first gets its second card at once. Changes
    // nothing where maySplit is false.
    void split();
    // One card for the dealer during the dealer's turn; otherwise nothing.
    void hitDealer();

    // Clears the table: also how a surrender ends the hand, without settlement. Returns
    // true when the shoe is past its reshuffle point; the caller then shuffles and calls
    // restartShoe().
    bool clearTable();

    // Hands and split state, as card codes.
    QStringList plHand() const { return codesOf(plHand_); }
    QStringList dlrHand() const { return codesOf(dlrHand_); }
    QStringList splitHand1() const { return codesOf(splitHand1_); }
    int splitState() const { return splitState_; }
    int firstHandTotal() const { return firstHandTotal_; }
    // The hand the player is playing now (the split hand in play during a split), and its
    // totals; the dealer's up card as a value (ace 1), 0 before a deal.
    QStringList currentHand() const { return codesOf(currentCards()); }
    BJTotals currentTotals() const { return totalsOf(currentCards()); }
    int upCardValue() const { return dlrHand_.size() > 1 ? valueAt(dlrHand_[1]) : 0; }

    // Label texts.
    QString plTotalText() const { return plLabel_[0].text(); }
    QString plTotal2Text() const { return plLabel_[1].text(); }
    QString dlrTotalText() const;
    QString resultText() const;

    // What player card canvas i and dealer card canvas i show now.
    CanvasCard playerCanvas(int i) const;
    CanvasCard dealerCanvas(int i) const;

    const std::vector<BJEvent> &events() const { return events_; }
    std::vector<BJEvent> takeEvents();
    void clearEvents() { events_.clear(); }

private:
    struct PlayerLabel
    {
        enum Kind : quint8 { Empty, Total, Bust, Result } kind = Empty;
        BJTotals totals;
        BJResult result = BJResult::Lose;
        QString text() const;
    };

    // A hand holds the shoe positions of its cards: the codes stay in the shoe, which the
    // hand keeps until the table is cleared.
    using Cards = QVarLengthArray<int, 12>;
    const QString &codeAt(int position) const;
    int rankAt(int position) const;
    int valueAt(int position) const
    {
        const int rank = rankAt(position);
        return rank > 10 ? 10 : rank;
    }
    QStringList codesOf(const Cards &hand) const;
    BJTotals totalsOf(const Cards &hand) const;
    bool isBlackjack(const Cards &hand) const;
    const Cards &currentCards() const;
    // Appends the shoe's next card to the hand; its position.
    int takeCard(Cards &hand);
    void count(int position);
    // Appends an event and returns it, for its fields to be filled in place.
    BJEvent &emitEvent(BJEvent::Kind kind) { return events_.emplace_back(kind); }
    void emitSound(BJSound s);
    void turnHole();
    void startPlayerTurn();
    // Shows the total of split hand n (0 unsplit or first, 1 second) and reports whether
    // it ended the hand for now (21 or bust), acting on it.
    bool calcPlTotal(int n);
    void standNow();
    void hitSplit(int n);
    void moveToSecondHand();
    void dealerTurn();
    // Totals the dealer's hand; true when the dealer's play is over (and settled).
    bool calcDlrTotal();
    void calcTheWinner();
    void hndlHandDone(BJResult code);
    void calcSplitWinner();
    void finishSettlement(double multiple);

    Phase phase_ = Phase::Clear;
    int dealCount_ = 0;
    quint32 serial_ = 0;
    int revealed_ = 0;
    int curCardPos_ = 0;
    int needsReshuffle_ = PayTable::kReshuffleAfter;
    int lastIndex_ = PayTable::kShoeCards - 1;
    int cardCount_ = 0;
    bool holeCounted_ = false;
    QStringList shoe_;
    // The rank of each shoe position read so far this hand (0: not read yet): a card is
    // read from its code once, however often it is counted and totalled.
    mutable std::vector<qint8> rankCache_;

    Cards plHand_;
    Cards dlrHand_;
    Cards splitHand1_;
    // The second split hand, whether each split hand went bust, and the cards dealt to
    // the player and the dealer beyond their first two (the next card canvas of each).
    Cards splitHand2;
    int splitState_ = 0;
    bool plLostSplit1 = false;
    bool plLostSplit2 = false;
    int firstHandTotal_ = 0;
    int extraPlCards = 0;
    int extraDlrCards = 0;

    PlayerLabel plLabel_[2];
    enum class DealerLabel : quint8 { Empty, Total, Bust } dlrLabel_ = DealerLabel::Empty;
    int dlrTotal_ = 0;
    // The result line: empty, a settlement's text, or the insurance notice.
    enum class ResultLine : quint8 { Empty, Result, NoBlackjack } resultLine_ = ResultLine::Empty;
    BJResult result_ = BJResult::Lose;

    std::vector<BJEvent> events_;
};
