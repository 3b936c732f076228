/*
 * Implements the rules of one three-card poker hand without widgets, and the settlement that turns
 * a comparison code into a return and a result line. TcpHand moves through dealCount states 0 to
 * 3. An accepted ante moves it to 1, deal fills both hands, revealNext steps through six positions
 * and moves it to 2, decide or fold moves it to 3, and clear returns it to 0. placeBet checks
 * betOpen again along with the hand number, so a stake answer that arrives after a clear or a
 * state change comes back Stale.
 */
#include "poker/TcpRules.h"

#include "cards/PayTable.h"
#include "cards/cards.h"

TcpResult settleTcpHand(qint32 code, bool pairsPlusBet, double pairsPlusValue)
{
    TcpResult result;
    result.code = code;
    switch (code) {
    case 1:
        result.multiple = PayTable::kTcpNotQualified;
        result.text = QStringLiteral("You win ante");
        result.notQualify = true;
        break;
    case 2:
        result.multiple = PayTable::kTcpWin;
        result.text = QStringLiteral("You Win!");
        break;
    case 3:
        result.multiple = PayTable::kTcpPush;
        result.text = QStringLiteral("Push");
        break;
    default:
        result.multiple = PayTable::kTcpLose;
        result.text = QStringLiteral("You Lose");
        break;
    }
    if (pairsPlusBet)
        result.multiple += pairsPlusValue;
    return result;
}

TcpHand::Slot TcpHand::playerSlot(int i) const
{
    // Player card i is at even deal position 2*i and shows once revealed_ is past it; card 1 shows
    // when revealed_ is 3 or more.
    if (i < 0 || i >= kHandSize || !reached(2 * i))
        return Slot::Empty;
    return Slot::Face;
}

TcpHand::Slot TcpHand::dealerSlot(int i) const
{
    // Dealer card i is at odd position 2*i+1, so after two reveal steps dealer card 0 shows as a
    // back until dealerShown_ is set.
    if (i < 0 || i >= kHandSize || !reached(2 * i + 1))
        return Slot::Empty;
    return dealerShown_ ? Slot::Face : Slot::Back;
}

bool TcpHand::betOpen(Bet bet) const
{
    switch (bet) {
    case Bet::PairPlus:
        // Before the deal only: a bet made while the player's cards show would be
        // a bet on a known hand.
        return !pairsPlusBet_ && (dealCount_ == 0 || (dealCount_ == 1 && !dealt_));
    case Bet::Ante:
        return dealCount_ == 0;
    case Bet::Play:
        // Once the play chip lies down, the play spot is closed even though the state stays 2
        // until decide.
        return dealCount_ == 2 && !hasChip_[int(Bet::Play)];
    }
    return false;
}

TcpHand::Placed TcpHand::placeBet(Bet bet, quint64 ticket, bool staked)
{
    // The window's stake request may run the event loop, so the spot and the hand are checked
    // again here; nothing changes on Stale.
    if (ticket != handNo_ || !betOpen(bet))
        return Placed::Stale;
    if (!staked) {
        // Without the play stake the hand cannot go on: it ends unsettled.
        if (bet == Bet::Play)
            clear();
        if (bet == Bet::Ante && pairsPlusBet_) {
            pairsPlusBet_ = false;
            hasChip_[int(Bet::PairPlus)] = false;
            return Placed::PairPlusBack;
        }
        return Placed::Refused;
    }
    hasChip_[int(bet)] = true;
    switch (bet) {
    case Bet::PairPlus:
        pairsPlusBet_ = true;
        break;
    case Bet::Ante:
        // State 1 with dealt_ still false keeps the pair-plus spot open until Deal.
        dealCount_ = 1;
        break;
    case Bet::Play:
        dealerShown_ = true;
        break;
    }
    return Placed::Yes;
}

TcpHand::Press TcpHand::press() const
{
    // dealt_ splits state 1: before the deal a press deals, and during the reveal it does nothing.
    if (dealCount_ == 1)
        return dealt_ ? Press::Ignored : Press::Deal;
    if (dealCount_ == 2)
        return Press::Play;
    return Press::Unexpected;
}

bool TcpHand::deal(const QStringList &deck)
{
    if (press() != Press::Deal)
        return false;
    plHand_.clear();
    dlrHand_.clear();
    for (int i = 0; i < kDealtCards; ++i) {
        // Cards alternate, so from a deck a to f the player gets a, c, e and the dealer gets b, d,
        // f.
        QStringList &hand = (i % 2 == 0) ? plHand_ : dlrHand_;
        hand << deck.value(curCardPos_);
        ++curCardPos_;
    }
    dealt_ = true;
    revealed_ = 0;
    return true;
}

int TcpHand::revealNext()
{
    if (!revealing() || revealed_ >= kDealtCards)
        return -1;
    const int position = revealed_;
    ++revealed_;
    // The sixth step ends the reveal and moves the hand to state 2, where Play or Fold is
    // accepted.
    if (revealed_ == kDealtCards)
        dealCount_ = 2;
    return position;
}

std::optional<TcpResult> TcpHand::decide(cards &evaluator)
{
    if (dealCount_ != 2 || !hasChip_[int(Bet::Play)])
        return std::nullopt;
    const qint32 code = evaluator.determinePokerWinner(dlrHand_, plHand_);
    const double pairsPlus = pairsPlusBet_ ? evaluator.isPairsPlusWinner(plHand_) : 0.0;
    TcpResult result = settleTcpHand(code, pairsPlusBet_, pairsPlus);
    resultText_ = result.text;
    notQualify_ = result.notQualify;
    dealCount_ = 3;
    // Marks the finished hand as on show until clear sets the flag back.
    reinitComplete_ = false;
    return result;
}

bool TcpHand::fold()
{
    if (dealCount_ != 2)
        return false;
    dealerShown_ = true;
    dealCount_ = 3;
    reinitComplete_ = false;
    return true;
}

void TcpHand::clear()
{
    dealCount_ = 0;
    curCardPos_ = 0;
    revealed_ = 0;
    dealt_ = false;
    dealerShown_ = false;
    reinitComplete_ = true;
    pairsPlusBet_ = false;
    notQualify_ = false;
    hasChip_.fill(false);
    plHand_.clear();
    dlrHand_.clear();
    resultText_.clear();
    // Any ticket read before this clear no longer matches, so its late answer is refused.
    ++handNo_;
}
