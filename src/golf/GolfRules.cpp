/*
 * Holds the rules of the golf card game: helpers for card points, the seat that opens a hand and
 * score text, a per-seat hand of slots, the tab- and caret-separated seat list, and GolfGame, a
 * state machine over them. A game goes newGame, gameReinit with the seat list, beginHand, newHand
 * with a shuffled deck, then dealTick until it reports DealEnd. Turns follow, with nextPlayer
 * after each and hndlHandEnd once the hand is over, back to beginHand until the last hand. Every
 * move checks the phase and the turn's stage (1 before drawing, 2 holding a drawn card, 3 owing a
 * card turned up) and refuses otherwise, changing nothing.
 */
#include "golf/GolfRules.h"

#include "cards/CardCode.h"

#include <algorithm>

namespace Golf {

int getCardValue(const QString &code)
{
    const int rank = CardCode::readRank(code);
    // A rank of 13 scores 0; every other rank keeps its number.
    return rank == 13 ? 0 : rank;
}

int pointsOfValue(int value)
{
    // Values above 10 count 10 and negatives count 0: 12 gives 10, 4 gives 4.
    return std::clamp(value, 0, 10);
}

bool isCardCode(const QString &code)
{
    return CardCode::parse(code).has_value();
}

int firstSeatOfHand(int handNumber)
{
    // Counted so that hand 0 or any negative count still gives a seat from 1 to 4; the
    // remainder is taken first, so not even the smallest int can overflow.
    const int m = (handNumber % kSeats - 1 + kSeats) % kSeats;
    // With k seats: hand 1 gives (1 - 1 + k) % k = 0, so seat 1; hand 2 gives seat 2; hand 0 gives
    // k - 1, so seat k.
    return m + 1;
}

QString formatTotal(int total)
{
    // Zero-padded to at least three digits: 7 gives "007", 45 gives "045", and 1234 stays "1234".
    return QStringLiteral("%1").arg(total, 3, 10, QLatin1Char('0'));
}

} // namespace Golf

// ---------------------------------------------------------------------------
// GolfHand

void GolfHand::reinit(quint8 seat, bool human)
{
    // Every slot goes back to its default, with no card, not played and not shown.
    slots_ = {};
    humanPlayer_ = human;
    whichCard_ = 0;
    myIndex_ = seat;
}

bool GolfHand::acceptDeal(const QString &code)
{
    // whichCard_ counts the cards dealt so far; a deal past the last slot is refused and the hand
    // is unchanged.
    if (whichCard_ < 0 || whichCard_ >= Golf::kSlots)
        return false;
    slots_.at(size_t(whichCard_)).card = code;
    ++whichCard_;
    return true;
}

QList<int> GolfHand::playerReinit()
{
    QList<int> ended;
    // Only the first two slots can be peeked (see clickSlot). The indexes returned are those whose
    // peek just ended, so the view can hide them again.
    for (int i = 0; i < 2; ++i) {
        if (slots_.at(size_t(i)).isShown) {
            slots_.at(size_t(i)).isShown = false;
            ended << i;
        }
    }
    return ended;
}

int GolfHand::calcMyPoints() const
{
    QList<int> values;
    // Only played slots count; face-down cards score nothing yet.
    for (const GolfSlot &s : slots_)
        if (s.wasPlayed)
            values << Golf::getCardValue(s.card);
    if (values.isEmpty())
        return 0;
    if (values.size() == 1)
        return Golf::pointsOfValue(values.first());
    // Pairs cancel on their values before capping, so a jack and a queen stay 20.
    // The last cancelled value is never reset: of four equal cards only one pair goes.
    int lastCancelled = 0;
    // Trace [7,7,7]: at i=0 the pair at j=1 cancels, making lastCancelled 7; j=2 is skipped
    // because its value is already lastCancelled, so the sum is 7. [4,4,9,9] cancels both pairs
    // and sums to 0, because lastCancelled only blocks a value equal to it. a is a copy, so
    // zeroing values[i] does not stop its own loop.
    for (int i = 0; i < values.size(); ++i) {
        const int a = values.at(i);
        for (int j = i; j < values.size(); ++j) {
            if (j != i && values.at(j) == a && a != lastCancelled) {
                lastCancelled = a;
                values[i] = 0;
                values[j] = 0;
            }
        }
    }
    int sum = 0;
    for (int v : values)
        sum += Golf::pointsOfValue(v);
    return sum;
}

int GolfHand::faceDownCount() const
{
    // A face-down slot is one not yet played, whether or not it is being peeked.
    return int(std::count_if(slots_.begin(), slots_.end(),
                             [](const GolfSlot &s) { return !s.wasPlayed; }));
}

QString GolfHand::place(int i, const QString &code)
{
    // at() throws for a slot outside the hand. The card it held is returned, and exchange makes it
    // the new discard.
    GolfSlot &s = slots_.at(size_t(i));
    const QString old = s.card;
    s.card = code;
    s.wasPlayed = true;
    return old;
}

void GolfHand::setSlot(int i, const QString &code, bool wasPlayed, bool isShown)
{
    GolfSlot &s = slots_.at(size_t(i));
    s.card = code;
    s.wasPlayed = wasPlayed;
    s.isShown = isShown;
    // whichCard_ only grows, so acceptDeal carries on after the highest slot set here.
    whichCard_ = std::max(whichCard_, i + 1);
}

// ---------------------------------------------------------------------------
// The seat list

namespace GolfSeatList {

std::array<GolfSeat, Golf::kSeats> parse(const QString &list)
{
    std::array<GolfSeat, Golf::kSeats> seats{};
    // Seats are split by tabs and fields by '^': "0^A\t1^B" makes seat 1 a human named A and seat
    // 2 a computer seat named B.
    const QStringList entries = list.split(QLatin1Char('\t'));
    for (int i = 0; i < Golf::kSeats; ++i) {
        // A list with fewer entries leaves the remaining seats at their defaults, not human and
        // unnamed.
        if (i >= entries.size())
            break; // a computer seat with an empty name
        const QStringList fields = entries.at(i).split(QLatin1Char('^'));
        // split always returns at least one field, so at(0) is safe to read; any first field but
        // "0" means a computer seat.
        seats.at(size_t(i)).human = fields.at(0) == QLatin1String("0");
        seats.at(size_t(i)).name = fields.size() > 1 ? fields.at(1) : QString();
    }
    return seats;
}

QString join(const std::array<GolfSeat, Golf::kSeats> &seats)
{
    QStringList entries;
    for (const GolfSeat &s : seats) {
        QString name = s.name;
        // Separators inside a name become spaces, so join followed by parse gives the same seats
        // back.
        name.replace(QLatin1Char('\t'), QLatin1Char(' '));
        name.replace(QLatin1Char('^'), QLatin1Char(' '));
        entries << (s.human ? QStringLiteral("0^") : QStringLiteral("1^")) + name;
    }
    return entries.join(QLatin1Char('\t'));
}

bool isHuman(const QString &list, int index)
{
    // An index outside the seats counts as not human.
    if (index < 0 || index >= Golf::kSeats)
        return false;
    return parse(list).at(size_t(index)).human;
}

} // namespace GolfSeatList

// ---------------------------------------------------------------------------
// GolfGame: the game and its hands

GolfGame::GolfGame() = default;

void GolfGame::gameReinit(const QString &seatList, qint32 handsInGame, bool pairs)
{
    seats_ = GolfSeatList::parse(seatList);
    pairs_ = pairs;
    // A game always has at least one hand; 0 or a negative count becomes 1.
    roundTotal_ = std::max<qint32>(handsInGame, 1);
    roundCounter_ = 0;
    carrying_ = Pile::None;
    turnDone_ = false;
    phase_ = Phase::BetweenHands;
}

bool GolfGame::newGame()
{
    // Only refused mid-game: a game that is between hands or playing keeps its hands and totals.
    if (phase_ != Phase::GameOver && phase_ != Phase::NoGame && phase_ != Phase::SetupDismissed)
        return false;
    for (int s = 1; s <= Golf::kSeats; ++s)
        hands_.at(size_t(s - 1)).reinit(quint8(s), isSeatHuman(s));
    totals_ = {};
    phase_ = Phase::NoGame;
    return true;
}

bool GolfGame::setupDismissed()
{
    if (phase_ != Phase::NoGame)
        return false;
    phase_ = Phase::SetupDismissed;
    return true;
}

bool GolfGame::beginHand()
{
    if (phase_ != Phase::BetweenHands)
        return false;
    phase_ = Phase::Shuffling;
    return true;
}

bool GolfGame::newHand(const QStringList &deck)
{
    if (phase_ != Phase::Shuffling && phase_ != Phase::BetweenHands)
        return false;
    // The deck needs kFirstDiscardPos + 1 cards: positions 0 to kFirstDiscardPos - 1 are dealt,
    // and the next one becomes the first discard.
    if (deck.size() <= Golf::kFirstDiscardPos)
        return false;
    deck_ = deck;
    // The first hand makes roundCounter_ 1, so seat 1 starts it, seat 2 starts the second hand,
    // and so on.
    ++roundCounter_;
    // Set to -1 because dealTick increments before reading, so its first card is position 0.
    curCardPos_ = -1;
    curPlayer_ = quint8(Golf::firstSeatOfHand(roundCounter_));
    for (int s = 1; s <= Golf::kSeats; ++s)
        hands_.at(size_t(s - 1)).reinit(quint8(s), isSeatHuman(s));
    discardVal_.clear();
    hasDrawnCard_ = false;
    carrying_ = Pile::None;
    turnDone_ = false;
    playCounter_ = 1;
    phase_ = Phase::Dealing;
    return true;
}

GolfGame::DealStep GolfGame::dealTick()
{
    DealStep step;
    if (phase_ != Phase::Dealing)
        return step;
    ++curCardPos_;
    if (curCardPos_ < Golf::kFirstDiscardPos) {
        step.kind = DealStep::Card;
        // Position p goes to seat p % kSeats + 1, so the cards go round the seats and each seat's
        // next card lands in its next slot.
        step.seat = curCardPos_ % Golf::kSeats + 1;
        GolfHand &h = hands_.at(size_t(step.seat - 1));
        step.slot = h.whichCard();
        step.code = deck_.at(curCardPos_);
        h.acceptDeal(step.code);
    } else if (curCardPos_ == Golf::kFirstDiscardPos) {
        step.kind = DealStep::FirstDiscard;
        step.code = deck_.at(curCardPos_);
        discardVal_ = step.code;
    } else {
        step.kind = DealStep::DealEnd;
        // The extra tick has moved curCardPos_ one past the discard; pulling it back makes the
        // first draw read position kFirstDiscardPos + 1.
        curCardPos_ = Golf::kFirstDiscardPos;
        playStage_ = 1;
        phase_ = Phase::Playing;
    }
    return step;
}

// ---------------------------------------------------------------------------
// The input gate and the piles

bool GolfGame::isLiveTurn() const
{
    // Checks no seat type, so computer moves use this gate, while user moves use acceptsInput.
    return phase_ == Phase::Playing && !turnDone_ && validSeat(curPlayer_);
}

bool GolfGame::acceptsInput() const
{
    return isLiveTurn() && isCurHuman();
}

GolfGame::Press GolfGame::pressDrawPile() const
{
    if (!acceptsInput())
        return Press::Nothing;
    // The draw pile can be carried only while it holds a drawn card; the draw itself goes through
    // userDraw.
    return playStage_ == 2 && hasDrawnCard_ ? Press::Carry : Press::Nothing;
}

GolfGame::Press GolfGame::pressDiscardPile() const
{
    if (!acceptsInput())
        return Press::Nothing;
    // Once a card is drawn, the discard may no longer be taken, and the press reports that
    // refusal.
    if (playStage_ >= 2)
        return Press::Refused;
    return discardVal_.isEmpty() ? Press::Nothing : Press::Carry;
}

bool GolfGame::takeNextDraw()
{
    // Nothing changes when the deck is used up: the stage stays 1 and no card is held.
    if (curCardPos_ + 1 >= deck_.size())
        return false; // the deck is used up: nothing to draw
    ++curCardPos_;
    playStage_ = 2;
    drawVal_ = deck_.at(curCardPos_);
    hasDrawnCard_ = true;
    return true;
}

bool GolfGame::userDraw()
{
    // No draw while the discard is being carried.
    if (!acceptsInput() || playStage_ != 1 || carrying_ != Pile::None)
        return false;
    return takeNextDraw();
}

bool GolfGame::pickUp(Pile pile)
{
    const Press press = pile == Pile::Draw ? pressDrawPile()
                      : pile == Pile::Discard ? pressDiscardPile()
                                              : Press::Nothing;
    if (press != Press::Carry)
        return false;
    // The value is copied; the pile keeps offering its card until a drop succeeds.
    dragSource_ = pile == Pile::Draw ? drawVal_ : discardVal_;
    carrying_ = pile;
    return true;
}

GolfGame::Drop GolfGame::dropOnDiscard()
{
    if (!acceptsInput() || carrying_ == Pile::None)
        return Drop::Refused;
    // A carried value that is not a card code is dropped with nothing changed.
    if (!Golf::isCardCode(dragSource_))
        return Drop::Failed;
    // The top discard let go on its own pile stays the discard: the seat must then
    // turn a card up, as after discarding a drawn card.
    discardVal_ = dragSource_;
    hasDrawnCard_ = false;
    carrying_ = Pile::None;
    playStage_ = 3;
    return Drop::Taken;
}

// ---------------------------------------------------------------------------
// Moves on a hand

GolfGame::SlotMove GolfGame::clickSlot(int seat, int slot)
{
    if (!isLiveTurn() || seat != curPlayer_ || slot < 0 || slot >= Golf::kSlots)
        return SlotMove::Refused;
    GolfHand &h = hands_.at(size_t(seat - 1));
    const GolfSlot &s = h.slot(slot);
    // Once the drawn card is discarded, a click turns a card up on any seat's
    // turn, a computer seat's too; peeking is for a seat played at this computer.
    if (playStage_ != 3 && !acceptsInput())
        return SlotMove::Refused;
    if (playStage_ == 3) {
        // Only a dealt card that is still face down can be turned up.
        if (s.wasPlayed || s.card.isEmpty())
            return SlotMove::Refused;
        h.turnUp(slot);
        turnDone_ = true;
        return SlotMove::TurnedUp;
    }
    if (s.isShown) {
        h.setShown(slot, false);
        // A peeked card is hidden again; for a played card this is reported as Silent.
        return s.wasPlayed ? SlotMove::Silent : SlotMove::PeekHidden;
    }
    // Peeking is limited to a human seat's first two slots; any other click is refused.
    if (h.humanPlayer() && slot < 2) {
        h.setShown(slot, true);
        return s.wasPlayed ? SlotMove::Silent : SlotMove::PeekShown;
    }
    return SlotMove::Refused;
}

GolfGame::SlotMove GolfGame::dropOnSlot(int seat, int slot)
{
    if (!acceptsInput() || seat != curPlayer_)
        return SlotMove::Refused;
    // The carried card is the one its pile still offers: nothing moves during a carry.
    return exchange(carrying_, slot);
}

GolfGame::SlotMove GolfGame::exchange(Pile from, int slot)
{
    if (!isLiveTurn() || slot < 0 || slot >= Golf::kSlots)
        return SlotMove::Refused;
    // The discard is offered only before drawing, and the draw pile only while it holds a drawn
    // card.
    const bool offered = from == Pile::Discard ? playStage_ == 1 && !discardVal_.isEmpty()
                       : from == Pile::Draw    ? playStage_ == 2 && hasDrawnCard_
                                               : false;
    GolfHand &h = hands_.at(size_t(curPlayer_ - 1));
    if (!offered || h.slot(slot).wasPlayed)
        return SlotMove::Refused;
    const QString taken = from == Pile::Draw ? drawVal_ : discardVal_;
    // Refused only after the offer checks; a slot or taken value that is not a card code gives
    // Failed, with nothing changed.
    if (!Golf::isCardCode(h.slot(slot).card) || !Golf::isCardCode(taken))
        return SlotMove::Failed;
    // The hand's old card becomes the discard: with a 9 face down and a drawn 3, the 3 is placed
    // and the 9 is now on the discard pile.
    discardVal_ = h.place(slot, taken);
    if (from == Pile::Draw)
        hasDrawnCard_ = false;
    carrying_ = Pile::None;
    turnDone_ = true;
    return SlotMove::Exchanged;
}

// ---------------------------------------------------------------------------
// Moves of a computer seat

bool GolfGame::autoDrawCard()
{
    if (!isLiveTurn() || playStage_ != 1)
        return false;
    return takeNextDraw();
}

QString GolfGame::autoTakeCard(int slot, bool fromDiscard)
{
    if (exchange(fromDiscard ? Pile::Discard : Pile::Draw, slot) != SlotMove::Exchanged)
        return QString();
    // After a successful exchange, the new discard is the card that left the hand; on refusal the
    // result is empty.
    return discardVal_;
}

bool GolfGame::autoDiscardTheDraw()
{
    if (!isLiveTurn() || playStage_ != 2 || !hasDrawnCard_)
        return false;
    // The drawn card becomes the discard, and stage 3 then owes a turned-up card, as for a user's
    // drop on the discard pile.
    discardVal_ = drawVal_;
    hasDrawnCard_ = false;
    playStage_ = 3;
    return true;
}

bool GolfGame::autoTurnUp(int slot)
{
    if (!isLiveTurn() || playStage_ != 3 || slot < 0 || slot >= Golf::kSlots)
        return false;
    GolfHand &h = hands_.at(size_t(curPlayer_ - 1));
    if (h.slot(slot).wasPlayed)
        return false;
    h.turnUp(slot);
    turnDone_ = true;
    return true;
}

// ---------------------------------------------------------------------------
// Turns, hand end, totals and winners

GolfGame::TurnEnd GolfGame::nextPlayer()
{
    TurnEnd end;
    if (phase_ != Phase::Playing || !validSeat(curPlayer_))
        return end;
    GolfHand &h = hands_.at(size_t(curPlayer_ - 1));
    end.done = true;
    end.seat = curPlayer_;
    end.points = h.calcMyPoints();
    handPoints_.at(size_t(curPlayer_ - 1)) = end.points;
    end.peeksEnded = h.playerReinit();
    carrying_ = Pile::None;
    // playCounter_ starts at 1 for each hand, so the hand ends when the kTurnsPerHand-th call
    // comes.
    if (playCounter_ >= Golf::kTurnsPerHand) {
        // The stage and the seat stay as the last turn left them.
        end.handOver = true;
        phase_ = Phase::HandOver;
        return end;
    }
    ++playCounter_;
    playStage_ = 1;
    // Seats wrap around: the last seat is followed by seat 1.
    curPlayer_ = quint8(curPlayer_ % Golf::kSeats + 1);
    turnDone_ = false;
    return end;
}

GolfGame::HandEnd GolfGame::hndlHandEnd()
{
    HandEnd end;
    if (phase_ != Phase::HandOver)
        return end;
    const auto pts = [this](int seatIndex) { return handPoints_.at(size_t(seatIndex)).value_or(0); };
    for (int i = 0; i < Golf::kSeats; ++i) {
        std::optional<int> &row = totals_.at(size_t(i));
        // Without pairs, each row adds its own seat. With pairs, row 0 adds seats 1 and 3 and row
        // 1 adds seats 2 and 4, and rows 2 and 3 are left alone. Points 5,3,2,7 add 7 to row 0 and
        // 10 to row 1.
        if (!pairs_)
            row = row.value_or(0) + pts(i);
        else if (i < 2)
            row = row.value_or(0) + pts(i) + pts(i + 2);
    }
    // Reset to 0 rather than emptied, so handPoints reports 0 for every seat between hands.
    for (std::optional<int> &p : handPoints_)
        p = 0;
    end.done = true;
    end.lastSeat = curPlayer_;
    // With roundTotal_ 3, the third hand ends the game; earlier hands go back to BetweenHands.
    end.gameOver = roundCounter_ >= roundTotal_;
    phase_ = end.gameOver ? Phase::GameOver : Phase::BetweenHands;
    return end;
}

GolfGame::Winners GolfGame::determineWinner() const
{
    Winners w;
    const int rows = rowsInPlay();
    int lowest = 0;
    for (int r = 0; r < rows; ++r) {
        const int t = totals_.at(size_t(r)).value_or(0);
        // The lowest total wins, and a row without a total counts as 0.
        if (r == 0 || t < lowest)
            lowest = t;
    }
    for (int r = 0; r < rows; ++r)
        if (totals_.at(size_t(r)).value_or(0) == lowest)
            w.rows << r;
    // Every tied row is listed; the ribbon goes to the last of them.
    w.ribbonRow = w.rows.isEmpty() ? -1 : w.rows.last();
    w.announcement = w.rows.size() > 1 ? QStringLiteral("And the winners are...")
                                       : QStringLiteral("And the winner is...");
    for (int r : w.rows)
        w.announcement += QLatin1Char('\n') + rowName(r);
    return w;
}

// ---------------------------------------------------------------------------
// State

const GolfHand &GolfGame::hand(int seat) const
{
    // An invalid seat gets one shared empty hand rather than an error.
    static const GolfHand none;
    return validSeat(seat) ? hands_.at(size_t(seat - 1)) : none;
}

GolfHand &GolfGame::handForTest(int seat)
{
    // An out-of-range seat is clamped to the nearest real seat.
    return hands_.at(size_t(std::clamp(seat, 1, Golf::kSeats) - 1));
}

const GolfSeat &GolfGame::seat(int seat) const
{
    static const GolfSeat none;
    return validSeat(seat) ? seats_.at(size_t(seat - 1)) : none;
}

QString GolfGame::seatName(int seat) const
{
    if (!validSeat(seat))
        return QString();
    const QString &name = seats_.at(size_t(seat - 1)).name;
    // A blank or all-space name shows as "Player #" followed by the seat number.
    if (name.trimmed().isEmpty())
        return QStringLiteral("Player #%1").arg(seat);
    return name;
}

bool GolfGame::isSeatHuman(int seat) const
{
    if (!validSeat(seat))
        return false;
    // Seat 1 is always human, whatever the seat list says.
    if (seat == 1)
        return true;
    return seats_.at(size_t(seat - 1)).human;
}

std::optional<int> GolfGame::handPoints(int seat) const
{
    return validSeat(seat) ? handPoints_.at(size_t(seat - 1)) : std::nullopt;
}

std::optional<int> GolfGame::total(int row) const
{
    return row >= 0 && row < Golf::kSeats ? totals_.at(size_t(row)) : std::nullopt;
}

void GolfGame::setTotalForTest(int row, int total)
{
    totals_.at(size_t(std::clamp(row, 0, Golf::kSeats - 1))) = total;
}

QString GolfGame::rowName(int row) const
{
    if (row < 0 || row >= Golf::kSeats)
        return QString();
    if (pairs_) {
        if (row >= 2)
            return QString();
        // With pairs, only rows 0 and 1 have names: row 0 is seats 1 and 3, and row 1 is seats 2
        // and 4.
        return seatName(row + 1) + QStringLiteral(" & ") + seatName(row + 3);
    }
    return seatName(row + 1);
}
