/*
 * Runs one blackjack hand as a state machine over a shoe of card codes, and reports what the table
 * must show through events. Hands hold shoe positions, not codes. deal hands out positions in
 * turn, revealNext turns the first four cards one call at a time, and firstDealCheck settles
 * blackjacks and the insurance answer. hit, stand and split then drive the player's turn and
 * hitDealer the dealer's, until a settlement emits Winnings as a multiple of the bet. clearTable
 * gathers the cards, reports a due reshuffle and must run before the next deal.
 */
#include "blackjack/BJackRules.h"

#include "cards/PayTable.h"
#include "cards/cards.h"

#include <cmath>

// Cards split only when these ranks agree (maySplit, startPlayerTurn).
int bjCardRank(const QString &code)
{
    return cards::cardValue(code, 13);
}

// The value that totals, blackjacks and the count use; this file reads 1 as an ace.
int bjCardValue(const QString &code)
{
    return cards::cardValue(code, 10);
}

void bjAddPlayerCard(BJTotals &t, int v)
{
    // Hard counts every ace as 1; soft is the total with one ace as 11. A,6 gives hard 7 and soft
    // 17; A,A gives hard 2 and soft 12; a 10 then makes hard 12 and soft 22, which bjSettleTotals
    // drops.
    if (v == 1) {
        // Each ace sets the soft total afresh: everything before it plus 11.
        t.soft = t.hard + 11 < 22 ? t.hard + 11 : 0;
        t.hard += 1;
    } else {
        t.hard += v;
        // Soft follows the hard total only while some ace counts 11.
        if (t.soft > 0)
            t.soft += v;
    }
}

void bjSettleTotals(BJTotals &t)
{
    // A soft total past 21 is no total at all.
    if (t.soft > 21)
        t.soft = 0;
}

BJTotals bjPlayerTotals(const QStringList &hand)
{
    BJTotals t;
    for (const QString &code : hand)
        bjAddPlayerCard(t, bjCardValue(code));
    bjSettleTotals(t);
    return t;
}

namespace {

// The dealer's total of the cards whose values valueOf gives, one by one.
template <class Hand, class ValueOf>
int dealerTotalOf(const Hand &hand, ValueOf valueOf, bool *soft)
{
    int total = 0;
    bool softAce = false;
    for (const auto &card : hand) {
        const int v = valueOf(card);
        // An ace counts 11 only when it fits; the first such ace leaves the total at 11 or more,
        // so no later ace can, and one take-back of 10 covers every hand.
        if (v == 1 && total + 11 <= 21) {
            total += 11;
            softAce = true;
        } else {
            total += v;
        }
    }
    // A,5,A,9 runs 11, 16, 17 (the second ace fits only as 1), 26, then ends at 16 with no soft
    // ace.
    if (total > 21 && softAce) {
        total -= 10;
        softAce = false;
    }
    // calcDlrTotal passes null: whether the dealer's total is soft plays no part in standing.
    if (soft)
        *soft = softAce;
    return total;
}

} // namespace

double bjMultiple(BJResult code)
{
    switch (code) {
    case BJResult::Lose: return PayTable::kBjLoseReturns;
    case BJResult::Push: return PayTable::kBjPushReturns;
    case BJResult::Win: return PayTable::kBjWinReturns;
    case BJResult::Blackjack: return PayTable::kBlackjackReturns;
    case BJResult::LoseWithIns: return PayTable::kInsuredLossReturns;
    }
    return 0.0;
}

QString bjResultText(BJResult code)
{
    switch (code) {
    case BJResult::Lose: return QStringLiteral("You Lose");
    case BJResult::Push: return QStringLiteral("Push");
    case BJResult::Win:
    // Win and Blackjack share one text; only their payouts in bjMultiple differ.
    case BJResult::Blackjack: return QStringLiteral("You Win!");
    case BJResult::LoseWithIns: return QStringLiteral("Lose with Ins.");
    }
    return QString();
}

BJSound bjResultSound(BJResult code)
{
    switch (code) {
    case BJResult::Lose: return BJSound::Lose;
    case BJResult::Push:
    case BJResult::LoseWithIns: return BJSound::Push;
    case BJResult::Win:
    case BJResult::Blackjack: return BJSound::Win;
    }
    return BJSound::Lose;
}

namespace {

// The ace counted 11, as for a blackjack.
int blackjackValue(int v)
{
    return v == 1 ? 11 : v;
}

} // namespace

// ---------------------------------------------------------------------------
// The shoe and the count

void BJackHand::newShoe(int lastIndex)
{
    // At least 1, so deckShare never divides by zero; needsReshuffle_ is the position past which
    // clearTable asks for a reshuffle.
    lastIndex_ = lastIndex > 0 ? lastIndex : 1;
    needsReshuffle_ = PayTable::reshuffleAfter(lastIndex_);
    restartShoe();
}

void BJackHand::restartShoe()
{
    // Only the position and the running count; the cut point set by newShoe stays.
    curCardPos_ = 0;
    cardCount_ = 0;
}

int BJackHand::deckShare() const
{
    // With 52 cards dealt and a last index of 207: 5200 / 207 is 25.12, shown as 25.
    return int(std::lround(curCardPos_ * 100.0 / lastIndex_));
}

QString BJackHand::countText() const
{
    return QStringLiteral("Count: ") + QString::number(cardCount_);
}

QString BJackHand::deckText() const
{
    // Padded to two digits: 5 reads as Deck: 05%.
    return QStringLiteral("Deck: %1%").arg(deckShare(), 2, 10, QLatin1Char('0'));
}

const QString &BJackHand::codeAt(int position) const
{
    // A shoe shorter than the hand reads as empty codes, never past its end.
    static const QString none;
    return position >= 0 && position < shoe_.size() ? shoe_.at(position) : none;
}

int BJackHand::rankAt(int position) const
{
    if (position < 0 || position >= int(rankCache_.size()))
        return bjCardRank(codeAt(position));
    qint8 &rank = rankCache_[size_t(position)];
    // 0 marks a rank not yet read; deal sizes the cache to the shoe with all zeros and clearTable
    // empties it.
    if (rank == 0)
        rank = qint8(bjCardRank(shoe_.at(position)));
    return rank;
}

QStringList BJackHand::codesOf(const Cards &hand) const
{
    QStringList codes;
    for (int position : hand)
        codes.append(codeAt(position));
    return codes;
}

BJTotals BJackHand::totalsOf(const Cards &hand) const
{
    BJTotals t;
    for (int position : hand)
        bjAddPlayerCard(t, valueAt(position));
    bjSettleTotals(t);
    return t;
}

bool BJackHand::isBlackjack(const Cards &hand) const
{
    // Exactly two cards: an ace, counted 11, and a card of value 10.
    return hand.size() == 2 && blackjackValue(valueAt(hand[0])) + blackjackValue(valueAt(hand[1])) == 21;
}

int BJackHand::takeCard(Cards &hand)
{
    // The returned position lets the caller count the card it just dealt.
    hand.append(curCardPos_);
    return curCardPos_++;
}

void BJackHand::count(int position)
{
    // Each card is counted once, as it becomes visible: at the reveal, at each draw, when the hole
    // turns, or in clearTable for a hole never turned.
    cardCount_ += bjCountValue(valueAt(position));
}

void BJackHand::emitSound(BJSound s)
{
    BJEvent &e = emitEvent(BJEvent::Sound);
    e.sound = s;
}

std::vector<BJEvent> BJackHand::takeEvents()
{
    std::vector<BJEvent> taken;
    taken.swap(events_);
    return taken;
}

// ---------------------------------------------------------------------------
// The deal and the first-deal check

bool BJackHand::deal(const QStringList &shoe)
{
    // One hand at a time: only clearTable brings dealCount_ back to 0.
    if (dealCount_ != 0)
        return false;
    ++serial_;
    shoe_ = shoe;
    rankCache_.assign(size_t(shoe_.size()), 0);
    dealCount_ = 1;
    phase_ = Phase::Reveal;
    revealed_ = 0;
    holeCounted_ = false;
    plHand_.clear();
    dlrHand_.clear();
    // Player, dealer, player, dealer: dlrHand_[0] is the hole card and dlrHand_[1] the up card,
    // which question and turnHole rely on.
    takeCard(plHand_);
    takeCard(dlrHand_);
    takeCard(plHand_);
    takeCard(dlrHand_);
    return true;
}

int BJackHand::revealNext()
{
    if (phase_ != Phase::Reveal || revealed_ >= 4)
        return revealed_;
    // Reveals follow the deal order: 1 the player's first card, 2 the hole (face down), 3 the
    // player's second card, 4 the up card; playerCanvas and dealerCanvas read revealed_ the same
    // way.
    ++revealed_;
    emitSound(BJSound::CardDeal);
    if (revealed_ == 4) {
        // The cards the player can see, counted before any question is put to them; the
        // hole card counts when it is turned.
        count(plHand_[0]);
        count(plHand_[1]);
        count(dlrHand_[1]);
    }
    return revealed_;
}

BJackHand::Question BJackHand::question() const
{
    // Only once all four cards are up, and only with an ace showing.
    if (phase_ != Phase::Reveal || revealed_ < 4 || valueAt(dlrHand_[1]) != 1)
        return Question::None;
    return isBlackjack(plHand_) ? Question::EvenMoney : Question::Insurance;
}

void BJackHand::firstDealCheck(bool took)
{
    if (phase_ != Phase::Reveal || revealed_ < 4)
        return;
    const Question q = question();
    // An answer given when no question was put is ignored.
    const bool taken = took && q != Question::None;

    const bool dealerBlackjack = isBlackjack(dlrHand_);
    // With even money taken, the insurance cost is charged and the Blackjack multiple paid,
    // whether the dealer has blackjack or not; declined, a dealer blackjack makes it a push.
    if (isBlackjack(plHand_)) {
        if (taken) {
            BJEvent &e = emitEvent(BJEvent::Winnings);
            e.amount = -PayTable::kInsuranceCost;
        }
        if (dealerBlackjack) {
            turnHole();
            hndlHandDone(taken ? BJResult::Blackjack : BJResult::Push);
        } else {
            hndlHandDone(BJResult::Blackjack);
        }
        return;
    }
    // Insurance taken against a dealer blackjack settles as LoseWithIns, with its own multiple and
    // sound.
    if (dealerBlackjack) {
        turnHole();
        hndlHandDone(taken ? BJResult::LoseWithIns : BJResult::Lose);
        return;
    }
    // Insurance lost: its cost is charged, No Blackjack is shown and play goes on.
    if (taken) {
        resultLine_ = ResultLine::NoBlackjack;
        emitEvent(BJEvent::ResultChanged);
        BJEvent &e = emitEvent(BJEvent::Winnings);
        e.amount = -PayTable::kInsuranceCost;
    }
    startPlayerTurn();
}

void BJackHand::startPlayerTurn()
{
    phase_ = Phase::PlayerTurn;
    plLabel_[0].kind = PlayerLabel::Total;
    plLabel_[0].totals = totalsOf(plHand_);
    BJEvent &e = emitEvent(BJEvent::Buttons);
    e.canSplit = rankAt(plHand_[0]) == rankAt(plHand_[1]);
    e.handOver = false;
}

void BJackHand::turnHole()
{
    // dealCount_ at 1 keeps the hole face down in dealerCanvas, and each turn raises it.
    // dealerTurn and hndlHandDone may both turn it, and holeCounted_ keeps the count to one.
    ++dealCount_;
    if (!holeCounted_ && !dlrHand_.isEmpty()) {
        holeCounted_ = true;
        count(dlrHand_[0]);
    }
    emitEvent(BJEvent::HoleTurned);
}

// ---------------------------------------------------------------------------
// The player's turn

bool BJackHand::mayDouble() const
{
    // Only on the first two cards of an unsplit hand, so there is no double after a split and,
    // through maySplit, no second split.
    return phase_ == Phase::PlayerTurn && splitState_ == 0 && plHand_.size() == 2;
}

bool BJackHand::maySplit() const
{
    return mayDouble() && rankAt(plHand_[0]) == rankAt(plHand_[1]);
}

const BJackHand::Cards &BJackHand::currentCards() const
{
    if (splitState_ == 1)
        return splitHand1_;
    if (splitState_ == 2)
        return splitHand2;
    return plHand_;
}

void BJackHand::hit(bool doubleDown)
{
    if (phase_ != Phase::PlayerTurn || (doubleDown && !mayDouble()))
        return;
    if (splitState_ != 0) {
        // A split hand draws through hitSplit; a double never gets here, since mayDouble is false
        // once the hand is split.
        hitSplit(splitState_ - 1);
        return;
    }
    count(takeCard(plHand_));
    BJEvent &e = emitEvent(BJEvent::PlayerCard);
    e.index = 2 + extraPlCards;
    // The third card sits 36 to the right of kSecondLeft, the fourth 72.
    e.left = kSecondLeft + 36 * (int(plHand_.size()) - 2);
    ++extraPlCards;
    emitSound(BJSound::CardDeal);
    // True from calcPlTotal means the hand already ended; a double that leaves it open stands at
    // once, after one card.
    if (!calcPlTotal(0) && doubleDown)
        standNow();
}

void BJackHand::stand()
{
    if (phase_ != Phase::PlayerTurn)
        return;
    standNow();
}

void BJackHand::standNow()
{
    if (splitState_ == 1)
        moveToSecondHand();
    else
        dealerTurn();
}

bool BJackHand::calcPlTotal(int n)
{
    // n of 1 is the second split hand; n of 0 is the first split hand, or the whole hand when
    // unsplit.
    const Cards &hand = n == 1 ? splitHand2 : (splitState_ != 0 ? splitHand1_ : plHand_);
    PlayerLabel &label = plLabel_[n];
    label.totals = totalsOf(hand);
    label.kind = PlayerLabel::Total;
    // 21 stands by itself, moving on to the second split hand or to the dealer.
    if (label.totals.effective() == 21) {
        standNow();
        return true;
    }
    if (!label.totals.bust())
        return false;
    label.kind = PlayerLabel::Bust;
    // A bust loses at once when unsplit; a split hand is only marked lost, and when both are,
    // calcSplitWinner settles without the dealer drawing.
    if (splitState_ == 0) {
        hndlHandDone(BJResult::Lose);
    } else if (splitState_ == 1) {
        plLostSplit1 = true;
        moveToSecondHand();
    } else {
        plLostSplit2 = true;
        // With one hand still standing the dealer plays it out.
        if (!plLostSplit1)
            dealerTurn();
        else
            calcSplitWinner();
    }
    return true;
}

void BJackHand::split()
{
    if (!maySplit())
        return;
    splitHand1_ = Cards{plHand_[0]};
    splitHand2 = Cards{plHand_[1]};
    splitState_ = 1;
    BJEvent &e = emitEvent(BJEvent::FirstCardMoved);
    e.left = kSplitLeft;
    // Hand one gets its second card at once; hand two waits for moveToSecondHand.
    hitSplit(0);
}

void BJackHand::hitSplit(int n)
{
    Cards &hand = n == 0 ? splitHand1_ : splitHand2;
    count(takeCard(hand));
    // u is the new card's index in its hand: the fifth card, u 4, sits 72 right of its hand's
    // start instead of 144.
    const int u = int(hand.size()) - 1;
    // From the fifth card on the step narrows, so long hands stay on the table.
    const int step = u <= 3 ? 36 : 18;
    BJEvent &e = emitEvent(BJEvent::PlayerCard);
    // Slots are numbered in deal order over both hands; playerCanvas maps them back with
    // firstHandTotal_.
    e.index = 2 + extraPlCards;
    e.left = (n == 0 ? kSplitLeft : kSecondLeft) + step * u;
    ++extraPlCards;
    emitSound(BJSound::CardDeal);
    calcPlTotal(n);
}

void BJackHand::moveToSecondHand()
{
    splitState_ = 2;
    // The cards hand one drew after the split, which tells playerCanvas where hand two's slots
    // begin.
    firstHandTotal_ = int(splitHand1_.size()) - 1;
    hitSplit(1);
}

// ---------------------------------------------------------------------------
// The dealer's turn and the settlement

void BJackHand::dealerTurn()
{
    turnHole();
    // True means the dealer's first two cards already settled the hand; otherwise the caller draws
    // with hitDealer until a settlement.
    if (!calcDlrTotal()) {
        phase_ = Phase::DealerTurn;
        emitEvent(BJEvent::DealerDraws);
    }
}

void BJackHand::hitDealer()
{
    if (phase_ != Phase::DealerTurn)
        return;
    count(takeCard(dlrHand_));
    BJEvent &e = emitEvent(BJEvent::DealerCard);
    e.index = 2 + extraDlrCards;
    e.left = kSecondLeft + 36 * (int(dlrHand_.size()) - 2);
    ++extraDlrCards;
    emitSound(BJSound::CardDeal);
    calcDlrTotal();
}

bool BJackHand::calcDlrTotal()
{
    dlrTotal_ = dealerTotalOf(dlrHand_, [this](int position) { return valueAt(position); }, nullptr);
    // Past 21 here means no ace is left counting 11.
    if (dlrTotal_ > 21) {
        dlrLabel_ = DealerLabel::Bust;
        if (splitState_ != 0)
            calcSplitWinner();
        else
            hndlHandDone(BJResult::Win);
        return true;
    }
    dlrLabel_ = DealerLabel::Total;
    // The dealer stands from kDealerStandsOn up, soft or hard.
    if (dlrTotal_ < PayTable::kDealerStandsOn)
        return false;
    if (splitState_ != 0)
        calcSplitWinner();
    else
        calcTheWinner();
    return true;
}

void BJackHand::calcTheWinner()
{
    // The player cannot be bust here: a bust ends the hand in calcPlTotal before the dealer plays.
    const int player = totalsOf(plHand_).effective();
    if (player == dlrTotal_)
        hndlHandDone(BJResult::Push);
    else if (dlrTotal_ < player)
        hndlHandDone(BJResult::Win);
    else
        hndlHandDone(BJResult::Lose);
}

void BJackHand::hndlHandDone(BJResult code)
{
    emitEvent(BJEvent::DealerStops);
    turnHole();
    result_ = code;
    resultLine_ = ResultLine::Result;
    emitEvent(BJEvent::ResultChanged);
    emitSound(bjResultSound(code));
    finishSettlement(bjMultiple(code));
}

void BJackHand::calcSplitWinner()
{
    // A dealer who busted, or never drew, stands on 0.
    const int dealer = dlrLabel_ == DealerLabel::Total ? dlrTotal_ : 0;
    emitEvent(BJEvent::DealerStops);
    turnHole();
    double multiple = 0.0;
    BJSound sound = BJSound::Lose;
    // Each hand is settled on its half of the doubled bet.
    const auto settle = [&](int n) {
        PlayerLabel &label = plLabel_[n];
        const int player = label.totals.effective();
        label.kind = PlayerLabel::Result;
        // With the dealer on 19, hand one on 20 and hand two on 19, the multiple is Win/2 plus
        // Push/2. A busted dealer's 0 loses to any hand still standing.
        if (dealer < player) {
            label.result = BJResult::Win;
            multiple += bjMultiple(BJResult::Win) / 2;
        } else if (dealer == player) {
            label.result = BJResult::Push;
            multiple += bjMultiple(BJResult::Push) / 2;
        } else {
            label.result = BJResult::Lose;
        }
        // The sound is that of the last hand settled; it stays Lose when both hands busted.
        sound = bjResultSound(label.result);
    };
    if (!plLostSplit1)
        settle(0);
    if (!plLostSplit2)
        settle(1);
    emitSound(sound);
    finishSettlement(multiple);
}

void BJackHand::finishSettlement(double multiple)
{
    // Winnings carries the whole multiple; any insurance charge came earlier as a Winnings event
    // of its own.
    phase_ = Phase::Settled;
    BJEvent &win = emitEvent(BJEvent::Winnings);
    win.amount = multiple;
    BJEvent &buttons = emitEvent(BJEvent::Buttons);
    buttons.canSplit = false;
    buttons.handOver = true;
    emitEvent(BJEvent::Settled);
}

bool BJackHand::clearTable()
{
    // A hole card that was never turned is seen now, as the cards are gathered.
    if (dealCount_ >= 1 && !holeCounted_ && !dlrHand_.isEmpty())
        count(dlrHand_[0]);
    holeCounted_ = false;
    emitEvent(BJEvent::DealerStops);
    plLabel_[0] = PlayerLabel();
    plLabel_[1] = PlayerLabel();
    dlrLabel_ = DealerLabel::Empty;
    dlrTotal_ = 0;
    if (resultLine_ != ResultLine::Empty) {
        resultLine_ = ResultLine::Empty;
        emitEvent(BJEvent::ResultChanged);
    }
    revealed_ = 0;
    dealCount_ = 0;
    if (splitState_ != 0) {
        BJEvent &moved = emitEvent(BJEvent::FirstCardMoved);
        moved.left = kFirstLeft;
        splitState_ = 0;
        plLostSplit1 = false;
        plLostSplit2 = false;
        firstHandTotal_ = 0;
    }
    extraPlCards = 0;
    extraDlrCards = 0;
    plHand_.clear();
    dlrHand_.clear();
    // The shoe may be shuffled now; the hand no longer holds it.
    shoe_ = QStringList();
    rankCache_.clear();
    phase_ = Phase::Clear;
    ++serial_;
    BJEvent &buttons = emitEvent(BJEvent::Buttons);
    buttons.canSplit = false;
    buttons.handOver = true;
    // True once the position passes the cut point: the caller reshuffles and calls restartShoe
    // before the next deal.
    return curCardPos_ > needsReshuffle_;
}

// ---------------------------------------------------------------------------
// Texts and drawing

QString BJackHand::PlayerLabel::text() const
{
    switch (kind) {
    case Empty: return QString();
    case Total:
        // A,6 reads 7 OR 17.
        if (totals.soft > 0)
            return QString::number(totals.hard) + QStringLiteral(" OR ") + QString::number(totals.soft);
        return QString::number(totals.hard);
    case Bust: return QStringLiteral("BUST");
    case Result: return bjResultText(result);
    }
    return QString();
}

QString BJackHand::dlrTotalText() const
{
    switch (dlrLabel_) {
    case DealerLabel::Empty: return QString();
    case DealerLabel::Total: return QString::number(dlrTotal_);
    case DealerLabel::Bust: return QStringLiteral("BUST");
    }
    return QString();
}

QString BJackHand::resultText() const
{
    switch (resultLine_) {
    case ResultLine::Empty: return QString();
    case ResultLine::Result: return bjResultText(result_);
    // Shown when insurance was taken and the dealer had no blackjack.
    case ResultLine::NoBlackjack: return QStringLiteral("No Blackjack");
    }
    return QString();
}

BJackHand::CanvasCard BJackHand::playerCanvas(int i) const
{
    CanvasCard shown;
    // Until the reveal reaches a dealt card its slot stays as the cleared table left it.
    if (dealCount_ == 0 || i < 0 || (i == 0 && revealed_ < 1) || (i == 1 && revealed_ < 3))
        return shown;
    shown.kind = CanvasCard::Face;
    // An index past its hand reads as no card.
    const auto cardOf = [this](const Cards &hand, int k) {
        return k >= 0 && k < hand.size() ? codeAt(hand[k]) : QString();
    };
    // After a split, slots 0 and 1 hold each hand's first card. With hand one at three cards
    // (firstHandTotal_ 2), slots 2 and 3 show its second and third cards, and slot 4 shows hand
    // two's second card.
    if (splitState_ == 0)
        shown.code = cardOf(plHand_, i);
    else if (i == 0)
        shown.code = cardOf(splitHand1_, 0);
    else if (i == 1)
        shown.code = cardOf(splitHand2, 0);
    else if (splitState_ == 1 || i <= firstHandTotal_ + 1)
        shown.code = cardOf(splitHand1_, i - 1);
    else
        shown.code = cardOf(splitHand2, i - firstHandTotal_ - 1);
    return shown;
}

BJackHand::CanvasCard BJackHand::dealerCanvas(int i) const
{
    CanvasCard shown;
    if (dealCount_ == 0 || i < 0 || (i == 0 && revealed_ < 2) || (i == 1 && revealed_ < 4))
        return shown;
    // The hole card shows its back until turnHole runs.
    if (i == 0 && dealCount_ == 1) {
        shown.kind = CanvasCard::Back;
        return shown;
    }
    shown.kind = CanvasCard::Face;
    // An index past the hand reads as an empty code.
    shown.code = i < dlrHand_.size() ? codeAt(dlrHand_[i]) : QString();
    return shown;
}
