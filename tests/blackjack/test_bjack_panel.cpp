// The blackjack table on its own, with a fake host: its controls, the timed reveal,
// the drawing of each card slot, the question, the clearing and the statistics.
#include "blackjack/BJack_Ctrn.h"
#include "cards/Pictures.h"
#include "cards/PrefsModule.h"
#include "cards/Resources.h"
#include "cards/cards.h"
#include "casino/panel_fixture.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

// Host with fixed answers: the bet is always 10, a player is always set, cash can always be taken
// and no second stake is given. Only name and covers change from test to test.
class FakeHost : public CasinoHost
{
public:
    qint32 getCurBet() const override { return 10; }
    QString getCurPlayer() const override { return name; }
    bool playerSet() const override { return true; }
    bool decreCash() override { return true; }
    bool coversHalfBet() const override { return covers; }
    bool takeSecondStake() override { return false; }
    void refundHalf() override {}
    // Markup in the name checks that the table shows it as plain text: after init the player label
    // holds the literal "<b>Tess</b>", tags included.
    QString name = QStringLiteral("<b>Tess</b>");
    // Answers coversHalfBet(); the question test sets it false to check that no insurance question
    // is asked when half the bet cannot be covered.
    bool covers = true;
};

using paneltest::allCodes;

// Colour read at a slot's centre when the slot holds no card; shows() compares every sample with
// it first.
const QColor kEmpty(0x70, 0x8A, 0x7D);

// Works on the panel, host, owner and events that PanelTest provides; events gathers each
// setButtons emission next to whatever else the base records, in order.
class BJackPanel : public paneltest::PanelTest<BJack_Ctrn, FakeHost>
{
protected:
    void SetUp() override
    {
        // The prefs are set up before the base builds the panel; the tests then change prShowStats
        // and prAskInsurance directly.
        PrefsModule::initPrefs();
        PanelTest::SetUp();
        // The bools become 0 or 1, so a deal of two sevens ends its reveal with "setButtons(1,0)"
        // and a settled hand gives "setButtons(0,1)".
        QObject::connect(panel, &BlackjackPanel::setButtons, panel, [this](bool canSplit, bool handOver) {
            events << QStringLiteral("setButtons(%1,%2)").arg(canSplit).arg(handOver);
        });
    }

    // A new shoe with these cards first (deal order: player, hole, player, up, then draws).
    void initStacked(const QStringList &front)
    {
        // init builds a fresh shoe first, so the stacked cards replace the front of a new shoe and
        // not one that is half dealt.
        panel->init();
        // Index i is the i-th card dealt: 0 player, 1 hole, 2 player, 3 up, then hits and dealer
        // draws in the order they are taken.
        QStringList &shoe = panel->deckForTest()->myDeck;
        for (int i = 0; i < front.size(); ++i)
            shoe[i] = front.at(i);
    }

    // Emits timeout directly in this thread, so the panel's handler has run by the time fire
    // returns and no test waits for the interval. The assert ends only this helper, not the
    // calling test.
    static void fire(QTimer *timer)
    {
        ASSERT_TRUE(timer->isActive()) << timer->objectName().toStdString();
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    }

    // Four ticks show the four dealt cards one at a time; after the fourth the first-deal check
    // runs, so a stacked blackjack or insurance question is resolved before this returns.
    void dealAndReveal()
    {
        panel->doTheDeal();
        for (int i = 0; i < 4; ++i)
            fire(panel->dealTimer());
    }

    // What a card slot shows on a full repaint: "empty", "back", a card code or "?".
    QString shows(QWidget *slot) const
    {
        const QColor c = slot->grab().toImage().pixelColor(36, 48);
        if (c == kEmpty)
            return QStringLiteral("empty");
        if (Res::b1fv() && c == Res::b1fv()->toImage().pixelColor(36, 48))
            return QStringLiteral("back");
        for (const QString &code : allCodes())
            if (c == cardPics::d.value(code)->toImage().pixelColor(0, 0))
                return code;
        return QStringLiteral("?");
    }

    // Left to right in deal order: first player card, hole card, second player card, up card.
    QStringList table() const
    {
        return {shows(panel->plCardCnv(0)), shows(panel->dlrCardCnv(0)), shows(panel->plCardCnv(1)),
                shows(panel->dlrCardCnv(1))};
    }

    // Answers the question the next step opens.
    void answerQuestion(std::function<void(QMessageBox *)> act, QString *seen)
    {
        auto *poll = new QTimer;
        poll->setInterval(5);
        // A bound in time, not in ticks: a loaded machine runs fewer ticks.
        const QDeadlineTimer giveUp(20000);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, act, seen, giveUp] {
            // Only a box that is shown modally is found, so a question that never opens leaves
            // seen unchanged.
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Without a box the poll keeps waiting, and reports a failure only once the 20-second
            // deadline has passed.
            if (!box) {
                if (giveUp.hasExpired()) {
                    ADD_FAILURE() << "no question";
                    poll->stop();
                    poll->deleteLater();
                }
                return;
            }
            // Stopped before act runs, because act may close the box, destroy the table or click a
            // button, and the poll must not find the box a second time.
            poll->stop();
            poll->deleteLater();
            *seen = box->text();
            act(box);
        });
        poll->start();
    }

    // Finds a button by its visible text and returns nullptr when there is none, so callers assert
    // on "Yes" before clicking it.
    static QAbstractButton *button(QMessageBox *box, const QString &text)
    {
        for (QAbstractButton *b : box->buttons())
            if (b->text() == text)
                return b;
        return nullptr;
    }
};

} // namespace

TEST_F(BJackPanel, ControlsTimersAndAClearTable)
{
    EXPECT_EQ(panel->size(), QSize(600, 294));
    EXPECT_EQ(panel->greenTurf()->geometry(), QRect(0, 0, 600, 294));
    struct Label { QLabel *label; QRect at; QString text; int pixelSize; };
    const QList<Label> labels = {
        {panel->StaticText1(), {250, 0, 100, 20}, "Dealer", 0},
        {panel->playerTxt(), {220, 144, 160, 20}, "", 0},
        {panel->DlrTotal(), {132, 4, 70, 22}, "", 14},
        {panel->plTotal(), {132, 144, 70, 20}, "", 14},
        {panel->plTotal2(), {396, 144, 70, 20}, "", 14},
        {panel->CountFld(), {10, 6, 110, 18}, "", 10},
        {panel->DeckFld(), {10, 30, 110, 18}, "", 10},
    };
    for (const Label &l : labels) {
        SCOPED_TRACE(l.label->objectName().toStdString());
        EXPECT_EQ(l.label->geometry(), l.at);
        EXPECT_EQ(l.label->text(), l.text);
        EXPECT_EQ(l.label->textFormat(), Qt::PlainText);
        if (l.pixelSize) {
            EXPECT_EQ(l.label->font().pixelSize(), l.pixelSize);
        }
    }
    EXPECT_EQ(panel->StaticText1()->palette().color(QPalette::WindowText), QColor(0xFF, 0xF7, 0x7B));
    EXPECT_EQ(panel->resultCnv()->geometry(), QRect(10, 66, 200, 60));
    EXPECT_EQ(panel->plCardCnv(0)->geometry(), QRect(220, 170, 72, 96));
    EXPECT_EQ(panel->plCardCnv(1)->geometry(), QRect(296, 170, 72, 96));
    EXPECT_EQ(panel->dlrCardCnv(0)->geometry(), QRect(220, 30, 72, 96));
    EXPECT_EQ(panel->dlrCardCnv(1)->geometry(), QRect(296, 30, 72, 96));
    // Only two slots per side exist before a deal; a third is made by the first hit.
    EXPECT_EQ(panel->plCardCnv(2), nullptr);
    EXPECT_EQ(table(), (QStringList{"empty", "empty", "empty", "empty"}));

    EXPECT_EQ(panel->dealTimer()->interval(), 300);
    EXPECT_FALSE(panel->dealTimer()->isSingleShot());
    EXPECT_EQ(panel->refreshTimer()->interval(), 4000);
    EXPECT_TRUE(panel->refreshTimer()->isSingleShot());
    EXPECT_EQ(panel->dealerHandTimer()->interval(), 1300);
    EXPECT_FALSE(panel->dealerHandTimer()->isSingleShot());
    for (QTimer *t : {panel->dealTimer(), panel->refreshTimer(), panel->dealerHandTimer()})
        EXPECT_FALSE(t->isActive());
    EXPECT_FALSE(panel->hasBeenInited);

    // Before init nothing can be dealt; init shows the name as plain text.
    panel->doTheDeal();
    EXPECT_TRUE(panel->allowBet());
    panel->init();
    EXPECT_TRUE(panel->hasBeenInited);
    EXPECT_EQ(panel->playerTxt()->text(), "<b>Tess</b>");
    // 208 cards make four decks; the reshuffle point is 145, counted on positions 0 to 207.
    EXPECT_EQ(panel->deckForTest()->myDeck.size(), 208);
    EXPECT_EQ(panel->hand().needsReshuffle(), 145);
}

TEST_F(BJackPanel, TheRevealShowsOneCardATickAndARepaintShowsNoMore)
{
    // Player five and six, king in the hole, nine up.
    initStacked({"c05", "d13", "h06", "s09"});
    panel->doTheDeal();
    EXPECT_FALSE(panel->allowBet());
    EXPECT_TRUE(panel->dealTimer()->isActive());
    const QList<QStringList> expected = {
        {"empty", "empty", "empty", "empty"},
        {"c05", "empty", "empty", "empty"},
        {"c05", "back", "empty", "empty"},
        {"c05", "back", "h06", "empty"},
        {"c05", "back", "h06", "s09"},
    };
    for (int tick = 0; tick <= 4; ++tick) {
        SCOPED_TRACE(tick);
        // Tick 0 is checked before any tick, so the first row is the table right after doTheDeal.
        if (tick > 0)
            fire(panel->dealTimer());
        // A whole-panel repaint at any moment shows only what the reveal has reached.
        panel->grab();
        EXPECT_EQ(table(), expected[tick]);
    }
    EXPECT_FALSE(panel->dealTimer()->isActive());
    // One setButtons after the last tick: no split (five and six) and the hand still open; 5 + 6
    // gives "11".
    EXPECT_EQ(events, QStringList{"setButtons(0,0)"});
    EXPECT_EQ(panel->plTotal()->text(), "11");

    // A deal press during the hand changes nothing.
    panel->doTheDeal();
    EXPECT_EQ(panel->hand().plHand(), (QStringList{"c05", "h06"}));
}

TEST_F(BJackPanel, HitStandDealerDrawsSettlesAndClears)
{
    PrefsModule::prShowStats = true;
    // Player 5 and 6, hole king, up 4; the player hits c02 for 13, and the dealer draws d03 from
    // 14 to 17.
    initStacked({"c05", "d13", "h06", "s04", "c02", "d03", "h01", "s10", "c09", "d08"});
    dealAndReveal();
    events.clear();
    panel->hitThePlayer(false);
    ASSERT_NE(panel->plCardCnv(2), nullptr);
    // The third slot lies at 296 + 36, over the right half of the second card.
    EXPECT_EQ(panel->plCardCnv(2)->geometry(), QRect(332, 170, 72, 96));
    EXPECT_EQ(shows(panel->plCardCnv(2)), "c02");
    EXPECT_EQ(panel->plTotal()->text(), "13");
    // Double and surrender are allowed only on the first two cards.
    EXPECT_FALSE(panel->mayDouble() || panel->maySurrender());

    // Dealer 14: the stand turns the hole card and the dealer draws on the timer.
    panel->playerStands();
    EXPECT_EQ(shows(panel->dlrCardCnv(0)), "d13");
    EXPECT_EQ(panel->DlrTotal()->text(), "14");
    ASSERT_TRUE(panel->dealerHandTimer()->isActive());
    // A second stand and a hit while the dealer draws are both ignored, as the next check on the
    // hand's size shows.
    panel->playerStands();
    panel->hitThePlayer(false);
    EXPECT_EQ(panel->hand().plHand().size(), 3) << "no card after the stand";
    fire(panel->dealerHandTimer()); // d03: 17
    EXPECT_EQ(panel->DlrTotal()->text(), "17");
    EXPECT_EQ(panel->dlrCardCnv(2)->geometry(), QRect(332, 30, 72, 96));
    EXPECT_FALSE(panel->dealerHandTimer()->isActive());
    EXPECT_EQ(events, (QStringList{"addWinnings(0)", "setButtons(0,1)"}));
    EXPECT_EQ(panel->theResultTxt(), "You Lose");
    // The result waits on the single-shot refresh timer; until it fires, betting stays closed.
    EXPECT_TRUE(panel->refreshTimer()->isActive());
    EXPECT_FALSE(panel->allowBet());
    // Five, six, four, two, three +1 each; the king -1.
    EXPECT_EQ(panel->CountFld()->text(), "Count: 4");
    // Seven cards have left the 207-place shoe: 7 / 207 is about 3.4, shown as "03%".
    EXPECT_EQ(panel->DeckFld()->text(), "Deck: 03%");

    // The result line: its light colour over a black shadow.
    const QImage line = panel->resultCnv()->grab().toImage();
    bool light = false, black = false;
    for (int y = 0; y < line.height(); ++y)
        for (int x = 0; x < line.width(); ++x) {
            const QColor c = line.pixelColor(x, y);
            black = black || c == QColor(Qt::black);
            // Light means every channel at least 128 and fully opaque; both kinds of pixel must
            // appear somewhere in the line.
            light = light || (c.red() >= 128 && c.green() >= 128 && c.blue() >= 128 && c.alpha() == 255);
        }
    EXPECT_TRUE(light && black);

    // The clear removes the extra slots, empties the four left, blanks every label and sends the
    // hand-over buttons again.
    fire(panel->refreshTimer());
    EXPECT_TRUE(panel->allowBet());
    EXPECT_EQ(panel->plCardCnv(2), nullptr);
    EXPECT_EQ(panel->dlrCardCnv(2), nullptr);
    EXPECT_EQ(table(), (QStringList{"empty", "empty", "empty", "empty"}));
    for (QLabel *l : {panel->plTotal(), panel->plTotal2(), panel->DlrTotal()})
        EXPECT_EQ(l->text(), "");
    EXPECT_EQ(panel->theResultTxt(), "");
    EXPECT_EQ(events.last(), "setButtons(0,1)");

    // With the statistics off both labels are empty after the next clear.
    PrefsModule::prShowStats = false;
    panel->doTheDeal();
    for (int i = 0; i < 4; ++i)
        fire(panel->dealTimer());
    panel->playerStands();
    // The dealer's cards now come from an unstacked part of the shoe, so the timer is fired until
    // the dealer stops, whatever the draws.
    while (panel->dealerHandTimer()->isActive())
        fire(panel->dealerHandTimer());
    // Clearing at once stops the pending refresh and rewrites both statistics labels as empty.
    panel->checkReinit();
    EXPECT_FALSE(panel->refreshTimer()->isActive());
    EXPECT_EQ(panel->CountFld()->text(), "");
    EXPECT_EQ(panel->DeckFld()->text(), "");
}

TEST_F(BJackPanel, ASplitMovesTheFirstCardAndTheClearPutsItBack)
{
    // Two sevens against 10 and 10 (20); then c02 for the first hand, d03 and h10 as its hits, s04
    // to start the second hand and c10 as its hit.
    initStacked({"c07", "d10", "h07", "s10", "c02", "d03", "h10", "s04", "c10"});
    dealAndReveal();
    EXPECT_EQ(events.last(), "setButtons(1,0)");
    ASSERT_TRUE(panel->maySplit());
    panel->playerSplits();
    // The first card moves left to x 10 and the first hand's new card goes at 10 + 36.
    EXPECT_EQ(panel->plCardCnv(0)->x(), 10);
    EXPECT_EQ(panel->plCardCnv(2)->geometry(), QRect(46, 170, 72, 96));
    // 7 + 2 gives 9; the second hand's label stays empty until play reaches it.
    EXPECT_EQ(panel->plTotal()->text(), "9");
    EXPECT_EQ(panel->plTotal2()->text(), "");
    EXPECT_FALSE(panel->mayDouble() || panel->maySurrender() || panel->maySplit());
    panel->hitThePlayer(true);
    EXPECT_EQ(panel->hand().splitHand1().size(), 2) << "no double on a split hand";
    panel->hitThePlayer(false); // d03: 12
    panel->hitThePlayer(false); // h10: 22, bust: the second hand gets s04
    EXPECT_EQ(panel->plTotal()->text(), "BUST");
    EXPECT_EQ(panel->hand().splitState(), 2);
    // The second hand starts again at x 332, in slot 5.
    EXPECT_EQ(panel->plCardCnv(5)->geometry(), QRect(332, 170, 72, 96));
    // The slots keep their cards: slot 1 the second hand's first card.
    EXPECT_EQ(shows(panel->plCardCnv(1)), "h07");
    EXPECT_EQ(shows(panel->plCardCnv(4)), "h10");
    EXPECT_EQ(shows(panel->plCardCnv(5)), "s04");
    panel->hitThePlayer(false); // c10: 21, the dealer stands on 20
    EXPECT_EQ(panel->plTotal2()->text(), "You Win!");
    EXPECT_EQ(panel->plTotal()->text(), "BUST");
    // A win and a bust pay (2 + 0) / 2 = 1, the same split payout the rules tests show.
    EXPECT_EQ(events.mid(events.size() - 2), (QStringList{"addWinnings(1)", "setButtons(0,1)"}));

    // The clear puts the first card back at 220 and drops the split's slots.
    panel->checkReinit();
    EXPECT_EQ(panel->plCardCnv(0)->x(), 220);
    EXPECT_EQ(panel->plCardCnvCount(), 2);
}

TEST_F(BJackPanel, TheQuestionItsAnswersAndWhenItIsNotAsked)
{
    struct Case {
        const char *what;
        QStringList front;
        bool covers;
        bool ask;
        const char *press; // "Yes", "No", "Escape"
        QString question;
        QString countAtQuestion; // the three cards in sight, the hole card left out
        QStringList raised;
        QString result;
    };
    // Counts are taken with the hole card left out: ten -1, eight 0, ace -1 gives -2; ace, king
    // and ace give -3. In the last case the ace up and the king in the hole make a dealer
    // blackjack that pushes the player's blackjack.
    const QList<Case> cases = {
        {"insurance taken", {"c10", "d07", "h08", "s01"}, true, true, "Yes", "Insurance?", "Count: -2",
         {"addWinnings(-0.5)", "setButtons(0,0)"}, "No Blackjack"},
        {"even money taken", {"c01", "d07", "h13", "s01"}, true, true, "Yes", "Even Money?", "Count: -3",
         {"addWinnings(-0.5)", "addWinnings(2.5)", "setButtons(0,1)"}, "You Win!"},
        {"Escape is no", {"c10", "d13", "h08", "s01"}, true, true, "Escape", "Insurance?", "Count: -2",
         {"addWinnings(0)", "setButtons(0,1)"}, "You Lose"},
        {"no cash for half the bet", {"c10", "d13", "h08", "s01"}, false, true, "", "", "",
         {"addWinnings(0)", "setButtons(0,1)"}, "You Lose"},
        {"the option off", {"c01", "d13", "h13", "s01"}, true, false, "", "", "",
         {"addWinnings(1)", "setButtons(0,1)"}, "Push"},
    };
    PrefsModule::prShowStats = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        host.covers = c.covers;
        PrefsModule::prAskInsurance = c.ask;
        events.clear();
        initStacked(c.front);
        QString seen;
        QString countSeen;
        // An empty press means no box is expected, so seen and countSeen stay empty and match the
        // case's empty question.
        if (*c.press) {
            answerQuestion([&c, &countSeen, this](QMessageBox *box) {
                // Read while the box is open, before the hole card is turned.
                countSeen = panel->CountFld()->text();
                EXPECT_EQ(box->icon(), QMessageBox::Question);
                EXPECT_EQ(box->defaultButton()->text(), "No");
                ASSERT_NE(button(box, "Yes"), nullptr);
                if (QString::fromLatin1(c.press) == "Escape")
                    QTest::keyClick(box, Qt::Key_Escape);
                else
                    button(box, QString::fromLatin1(c.press))->click();
            }, &seen);
        }
        dealAndReveal();
        EXPECT_EQ(seen, c.question);
        EXPECT_EQ(countSeen, c.countAtQuestion);
        EXPECT_EQ(events, c.raised);
        EXPECT_EQ(panel->theResultTxt(), c.result);
        panel->checkReinit();
        // Taken insurance without a dealer blackjack leaves the hand in play, so init ends it
        // before the next case stacks a new shoe.
        if (!panel->allowBet())
            panel->init();
    }
}

TEST_F(BJackPanel, InitEndsAHandOnTheTableForGood)
{
    // Mid-draw: the timers stop, the table clears, nothing is paid later.
    initStacked({"c10", "d06", "h08", "s10", "c02", "d03"});
    dealAndReveal();
    panel->playerStands();
    ASSERT_TRUE(panel->dealerHandTimer()->isActive());
    events.clear();
    panel->init();
    EXPECT_TRUE(panel->allowBet());
    for (QTimer *t : {panel->dealTimer(), panel->refreshTimer(), panel->dealerHandTimer()})
        EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();
    // No addWinnings follows: the ended hand is never paid, and the third dealer slot is never
    // made.
    EXPECT_EQ(events, QStringList{"setButtons(0,1)"});
    EXPECT_EQ(table(), (QStringList{"empty", "empty", "empty", "empty"}));
    EXPECT_EQ(panel->dlrCardCnvCount(), 2);

    // While the question is open: the answer then belongs to no hand and moves nothing.
    PrefsModule::prAskInsurance = true;
    initStacked({"c10", "d07", "h08", "s01"});
    QString seen;
    // init runs while the box is still open, so the Yes that follows belongs to no hand; neither a
    // cost of -0.5 nor a second setButtons appears.
    answerQuestion([this](QMessageBox *box) {
        panel->init();
        button(box, "Yes")->click();
    }, &seen);
    events.clear();
    dealAndReveal();
    EXPECT_EQ(seen, "Insurance?");
    EXPECT_EQ(events, QStringList{"setButtons(0,1)"});
    EXPECT_TRUE(panel->allowBet());

    // A surrender clears at once, raising no result; after a hit it is refused.
    initStacked({"c10", "d07", "h06", "s10", "c02", "d09", "h03", "s08", "c04"});
    dealAndReveal();
    events.clear();
    panel->playerSurrenders();
    EXPECT_EQ(events, QStringList{"setButtons(0,1)"});
    EXPECT_TRUE(panel->allowBet());
    panel->doTheDeal();
    for (int i = 0; i < 4; ++i)
        fire(panel->dealTimer());
    panel->hitThePlayer(false);
    events.clear();
    panel->playerSurrenders();
    // The refused surrender raises nothing, and the hand stays open.
    EXPECT_TRUE(events.isEmpty());
    EXPECT_FALSE(panel->allowBet());
}

TEST_F(BJackPanel, ClosingTheTableWhileTheQuestionIsOpen)
{
    PrefsModule::prAskInsurance = true;
    initStacked({"c10", "d07", "h08", "s01"});
    QString seen;
    // Destroying the table from inside the modal box must end the question without any result.
    answerQuestion([this](QMessageBox *) { owner.reset(); }, &seen);
    panel->doTheDeal();
    QTimer *reveal = panel->dealTimer();
    // owner is checked before each tick, so no tick is fired once the table is gone.
    for (int i = 0; i < 4 && owner; ++i)
        fire(reveal);
    EXPECT_EQ(seen, "Insurance?");
    EXPECT_FALSE(owner);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(BJackPanel, TheShoeIsReshuffledAtTheClearPastItsCutPoint)
{
    PrefsModule::prShowStats = true;
    panel->init();
    // Blackjacks against a nine: four cards a hand, settled at the first-deal check.
    const auto playQuickHand = [this] {
        // The clear comes first, so the reshuffle decision falls before the next four cards are
        // stacked at the current position.
        panel->checkReinit(); // as the window's Deal does first
        QStringList &shoe = panel->deckForTest()->myDeck;
        const int at = panel->hand().curCardPos();
        const QStringList cards = {"c01", "d10", "h13", "s09"};
        for (int i = 0; i < 4; ++i)
            shoe[at + i] = cards.at(i);
        dealAndReveal();
        ASSERT_EQ(panel->hand().phase(), BJackHand::Phase::Settled);
    };
    // 36 hands of four cards reach 144 exactly.
    while (panel->hand().curCardPos() < 144)
        playQuickHand();
    ASSERT_EQ(panel->hand().curCardPos(), 144);
    panel->checkReinit();
    // 144 is below the reshuffle point of 145, so this clear keeps the shoe; 144 of 207 shows as
    // 70%.
    EXPECT_EQ(panel->hand().curCardPos(), 144) << "not past the cut point yet";
    EXPECT_EQ(panel->DeckFld()->text(), "Deck: 70%");

    // Four more cards bring the position to 148, past the point, so the next clear reshuffles.
    playQuickHand();
    const QStringList before = panel->deckForTest()->myDeck;
    panel->checkReinit();
    EXPECT_EQ(panel->hand().curCardPos(), 0);
    EXPECT_EQ(panel->hand().cardCount(), 0);
    // A new shoe restarts the running count and the share of the shoe at zero, and keeps all 208
    // cards in a new order.
    EXPECT_EQ(panel->CountFld()->text(), "Count: 0");
    EXPECT_EQ(panel->DeckFld()->text(), "Deck: 00%");
    EXPECT_NE(panel->deckForTest()->myDeck, before);
    EXPECT_EQ(panel->deckForTest()->myDeck.size(), 208);
}
