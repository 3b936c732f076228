#include "blackjack/BlackjackPanel.h"

#include <QApplication>
#include <QPointer>

BlackjackPanel::BlackjackPanel(QWidget *parent)
    : CasinoPanel(parent)
{
    // Whoever raises setButtons (the table, or a test's fake) sets the faces with it.
    connect(this, &BlackjackPanel::setButtons, this, &BlackjackPanel::showTurn);
    showTurn(false, true);
}

void BlackjackPanel::showTurn(bool canSplit, bool handOver)
{
    playerTurn_ = !handOver;
    ButtonFaces faces;
    faces.deal = {true, handOver ? QStringLiteral("Deal") : QStringLiteral("Hit")};
    faces.stand = {!handOver, QStringLiteral("Stand")};
    faces.dblDown = {!handOver, QStringLiteral("Double")};
    faces.surrender = {!handOver, QStringLiteral("Surrender")};
    faces.split = {canSplit, QStringLiteral("Split")};
    setButtonFaces(faces);
}

void BlackjackPanel::hideFirstMoves()
{
    ButtonFaces faces = buttonFaces();
    faces.dblDown.shown = false;
    faces.split.shown = false;
    faces.surrender.shown = false;
    setButtonFaces(faces);
}

void BlackjackPanel::dealPressed()
{
    if (!playerTurn_) {
        stakeAndDeal();
        return;
    }
    hideFirstMoves();
    hitThePlayer(false);
}

void BlackjackPanel::standPressed()
{
    playerStands();
}

bool BlackjackPanel::secondStakeFor(bool handAllows)
{
    // The hand is asked first: no stake is ever taken for a move it then refuses.
    if (!handAllows) {
        QApplication::beep();
        return false;
    }
    return host()->takeSecondStake();
}

void BlackjackPanel::dblDownPressed()
{
    if (secondStakeFor(mayDouble()))
        hitThePlayer(true);
}

void BlackjackPanel::splitPressed()
{
    // Refused: the hand goes on unsplit and the button stays.
    if (!secondStakeFor(maySplit()))
        return;
    QPointer<BlackjackPanel> self(this);
    playerSplits();
    if (self)
        hideFirstMoves();
}

void BlackjackPanel::surrenderPressed()
{
    if (!maySurrender()) {
        QApplication::beep();
        return;
    }
    host()->refundHalf();
    playerSurrenders();
}

void BlackjackPanel::playerChosen()
{
    init();
}
