#pragma once
#include "casino/CardTablePanel.h"
#include "casino/CasinoPanel.h"
#include "poker/JobRules.h"

#include <QStringList>
#include <array>

class QLabel;
class QTimer;
class Canvas;
class myBufferedCnv;

// The Jacks or Better table: five cards dealt face up, any of them held by a
// click or the keys 1 to 5, one draw, the final hand named and paid from the
// deck class's evaluator. Five seconds after a hand the table goes back to
// card backs and the deck is shuffled again.
//
// The panel handles no money: it asks its host for the stake of a new hand
// before the deal, and the host credits the multiple this panel reports
// through addWinnings.
class JOB_Ctrn : public CardTablePanel<CasinoPanel, JobHand>
{
    Q_OBJECT
public:
    explicit JOB_Ctrn(QWidget *parent = nullptr);
    ~JOB_Ctrn() override;

    // CasinoPanel
    void init() override;
    void doTheDeal() override;
    // Deals a new hand, or draws while the holds are open.
    void dealPressed() override;
    // Keys 1 to 5 hold cards 1 to 5.
    void digitPressed(int digit) override;

    // Turns over the hold of card 0 to 4 while a dealt hand waits for its
    // draw; any other time, and any other position, it changes nothing.
    void holdACard(int position);

    // False until the first init.
    bool hasBeenInited = false;

    // Controls, by their names.
    myBufferedCnv *cardCnv(int i) const;
    myBufferedCnv *holdCnv(int i) const;
    QLabel *numTxt(int i) const;
    myBufferedCnv *resultCnv() const;
    QWidget *greenSurf() const;
    QTimer *refreshTimer() const;
    ShufThread *myshufThread() const;

    // Read-only views, for tests. The text last drawn on the pay line ("" while it is
    // blank).
    QString payLine() const { return payLine_; }
    bool reinitComplete() const { return reinitComplete_; }

    // Tests only: the deck after init, so its order can be stacked. Replacing
    // myDeck with a known list (at least ten codes) deals that list in order;
    // the table's own reshuffle after a hand replaces the stacked order again.
    cards *deckForTest() const { return myCards_.get(); }

signals:
    // The deal button shows "Deal" when isDeal is true, "Draw" when false.
    void setDealBtn(bool isDeal);

private:
    void showDealCaption(bool isDeal);
    void greenSurf_Open();
    bool cardCnv_MouseDown(int index, int x, int y);
    void cardCnv_MouseUp(int index, int x, int y);
    void refreshTimer_Action();

    void refreshCardFaces();
    void getCards();
    void hndlEndRound();
    // CardTablePanel
    bool finishedHandShown() const override;
    QTimer *endOfHandTimer() const override { return refreshTimer_; }
    void reinit() override;

    bool reinitComplete_ = false;
    QString payLine_;

    Canvas *greenSurf_ = nullptr;
    std::array<myBufferedCnv *, JobHand::kHandSize> cardCnv_{};
    std::array<QLabel *, JobHand::kHandSize> numTxt_{};
    std::array<myBufferedCnv *, JobHand::kHandSize> holdCnv_{};
    myBufferedCnv *resultCnv_ = nullptr;
    QTimer *refreshTimer_ = nullptr;
    ShufThread *myshufThread_ = nullptr;
};
