#pragma once
#include "blackjack/BJackRules.h"
#include "blackjack/BlackjackPanel.h"
#include "casino/CardTablePanel.h"

#include <vector>

class Canvas;
class QLabel;
class QPainter;
class QTimer;

// The blackjack table: a four-deck shoe, the four first cards shown one by one, the
// player's hits, stands, double, split and surrender, the dealer's draws, the settlement
// as a multiple of the bet, and the running count with the share of the shoe dealt.
//
// Every rule decision is the hand's (BJackHand); the panel draws what the hand says and
// performs the steps it reports, in order: canvases, sounds, timers and the two events.
// It handles no money: its presses ask the host for the stakes (BlackjackPanel), and the
// host credits what addWinnings reports.
class BJack_Ctrn : public CardTablePanel<BlackjackPanel, BJackHand>
{
    Q_OBJECT
public:
    explicit BJack_Ctrn(QWidget *parent = nullptr);
    ~BJack_Ctrn() override;

    // CasinoPanel
    void init() override;
    void doTheDeal() override;

    // BlackjackPanel: each changes nothing outside the player's turn.
    void playerStands() override;
    void hitThePlayer(bool doubleDown) override;
    void playerSplits() override;
    void playerSurrenders() override;
    bool mayDouble() const override;
    bool maySplit() const override;
    bool maySurrender() const override;

    // True once init has run.
    bool hasBeenInited = false;

    // Controls, by their names. Card canvases: members 0 and 1 always, further members
    // while their cards are on the table; null for any other index.
    QWidget *greenTurf() const { return greenTurf_; }
    QLabel *StaticText1() const { return StaticText1_; }
    QLabel *playerTxt() const { return playerTxt_; }
    QWidget *plCardCnv(int i) const;
    QWidget *dlrCardCnv(int i) const;
    int plCardCnvCount() const { return int(plCardCnv_.size()); }
    int dlrCardCnvCount() const { return int(dlrCardCnv_.size()); }
    QLabel *DlrTotal() const { return DlrTotal_; }
    QLabel *plTotal() const { return plTotal_; }
    QLabel *plTotal2() const { return plTotal2_; }
    QWidget *resultCnv() const { return resultCnv_; }
    QLabel *CountFld() const { return CountFld_; }
    QLabel *DeckFld() const { return DeckFld_; }
    QTimer *dealTimer() const { return dealTimer_; }
    QTimer *refreshTimer() const { return refreshTimer_; }
    QTimer *dealerHandTimer() const { return dealerHandTimer_; }

    // Read-only views for the window's tests.
    QString theResultTxt() const { return hand_.resultText(); }
    // Tests only: the shoe after init, so its order can be stacked before the deal. The
    // reshuffle at the cut point replaces a stacked order again.
    cards *deckForTest() const { return myCards_.get(); }

private:
    void greenTurf_Open();
    void Event_Open();
    void plCardCnv_Paint(int index, QPainter &g);
    void dlrCardCnv_Paint(int index, QPainter &g);
    void resultCnv_Paint(QPainter &g);
    void dealTimer_Action();
    void refreshTimer_Action();
    void dealerHandTimer_Action();

    void firstDealCheck();
    bool askAboutIns(bool isEvenMoney);
    // CardTablePanel
    bool finishedHandShown() const override { return hand_.phase() == BJackHand::Phase::Settled; }
    QTimer *endOfHandTimer() const override { return refreshTimer_; }
    void reinit() override;
    // Empties the table (timers, hand, added and first card slots, labels) and reports
    // what that raises; true when the shoe is past its cut point. The panel may be gone
    // afterwards: callers check before going on.
    bool clearTable();
    void displayStats();
    // Performs what the hand reported, in order; stops when the panel is gone or a
    // window's handler started another hand meanwhile.
    void applyEvents();
    // A member of the player's or the dealer's card-canvas array, card-sized, drawn by the
    // paint handler of its array from the hand's state at that moment.
    Canvas *newCardCnv(bool dealer, int index, QWidget *parent);
    void addCardCnv(bool dealer, const BJEvent &e);
    void closeExtraCardCnvs();

    QWidget *greenTurf_ = nullptr;
    QLabel *StaticText1_ = nullptr;
    QLabel *playerTxt_ = nullptr;
    std::vector<Canvas *> plCardCnv_;
    std::vector<Canvas *> dlrCardCnv_;
    QLabel *DlrTotal_ = nullptr;
    QLabel *plTotal_ = nullptr;
    QLabel *plTotal2_ = nullptr;
    QWidget *resultCnv_ = nullptr;
    QLabel *CountFld_ = nullptr;
    QLabel *DeckFld_ = nullptr;
    QTimer *dealTimer_ = nullptr;
    QTimer *refreshTimer_ = nullptr;
    QTimer *dealerHandTimer_ = nullptr;
    ShufThread *myShufThread_ = nullptr;
};
