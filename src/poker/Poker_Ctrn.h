#pragma once
#include "casino/CardTablePanel.h"
#include "poker/PokerPanel.h"
#include "poker/TcpRules.h"
#include "shell/controls/Canvas.h"

#include <QColor>
#include <array>

class QLabel;
class QPainter;
class QTimer;
class myBufferedCnv;

// The three-card poker table: an ante and, if wanted, a pair-plus bet on their
// spots, then six cards dealt one by one every 300 ms (the dealer's face down),
// then Play (a play stake equal to the ante) or Fold. Play turns the dealer's
// cards over, compares the hands and reports the return; four seconds after
// the hand, or at once on "Reset", the table is cleared and the deck shuffled.
//
// Every stake is asked of the window (host()->decreCash()); the window may show
// a message box meanwhile, so the table checks afterwards that it and its hand
// are still there. The rules live in TcpHand; this panel draws from it.
class Poker_Ctrn : public CardTablePanel<PokerPanel, TcpHand>
{
    Q_OBJECT
public:
    explicit Poker_Ctrn(QWidget *parent = nullptr);
    ~Poker_Ctrn() override;

    // CasinoPanel
    void init() override;
    void doTheDeal() override;
    // PokerPanel
    void playerFolds() override;

    // Set by init; nothing reads it.
    bool hasBeenInited = false;

    // Controls, by their names.
    Canvas *GreenTurf() const { return greenTurf_; }
    QLabel *StaticText1() const { return staticText1_; }
    myBufferedCnv *dlrCardCnv(int i) const;
    myBufferedCnv *plCardCnv(int i) const;
    QLabel *playerTxt() const { return playerTxt_; }
    QTimer *RefreshTimer() const { return refreshTimer_; }
    QWidget *resultCnv() const { return resultCnv_; }
    QWidget *pairsPlusCnv() const { return pairsPlusCnv_; }
    QWidget *anteCnv() const { return anteCnv_; }
    QWidget *playCnv() const { return playCnv_; }
    QLabel *StaticText2() const { return staticText2_; }
    QLabel *notQualifyTxt() const { return notQualifyTxt_; }
    ShufThread *myshufThread() const { return myshufThread_; }
    QTimer *dealTimer() const { return dealTimer_; }

    // The light colour of the result line's last paint.
    QColor resultColour() const { return resultColour_; }

    // Tests only: the deck after init or a clear, so its order can be stacked. The
    // next clear shuffles it again.
    cards *deckForTest() const { return myCards_.get(); }

private:
    void GreenTurf_Open();
    void Event_Open();
    void dlrCardCnv_Paint(int index);
    void plCardCnv_Paint(int index);
    void resultCnv_Paint(QPainter &g);
    void pairsPlusCnv_Paint(QPainter &g);
    void anteCnv_Paint(QPainter &g);
    void playCnv_Paint(QPainter &g);
    void pairsPlusCnv_MouseUp();
    void anteCnv_MouseUp();
    void RefreshTimer_Action();
    void dealTimer_Action();

    // Asks the window for one stake for the bet and places it; true when the chip
    // lies on its spot. A refused play stake clears the table.
    bool stakeBet(TcpHand::Bet bet);
    void play();
    void decideWinner();
    // CardTablePanel
    bool finishedHandShown() const override { return !hand_.reinitComplete(); }
    QTimer *endOfHandTimer() const override { return refreshTimer_; }
    void reinit() override;
    void refreshTable();
    void refreshDealerSlots();

    QColor resultColour_;

    Canvas *greenTurf_ = nullptr;
    QLabel *staticText1_ = nullptr;
    std::array<myBufferedCnv *, TcpHand::kHandSize> dlrCardCnv_{};
    std::array<myBufferedCnv *, TcpHand::kHandSize> plCardCnv_{};
    QLabel *playerTxt_ = nullptr;
    QTimer *refreshTimer_ = nullptr;
    QWidget *resultCnv_ = nullptr;
    QWidget *pairsPlusCnv_ = nullptr;
    QWidget *anteCnv_ = nullptr;
    QWidget *playCnv_ = nullptr;
    QLabel *staticText2_ = nullptr;
    QLabel *notQualifyTxt_ = nullptr;
    ShufThread *myshufThread_ = nullptr;
    QTimer *dealTimer_ = nullptr;
};
