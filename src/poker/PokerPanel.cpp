/*
 * Turns the table's setButtons numbers into deal and stand button faces and keeps the last valid
 * state. That stored state decides whether a deal press clears a finished hand or is passed on to
 * doTheDeal.
 */
#include "poker/PokerPanel.h"

PokerPanel::PokerPanel(QWidget *parent)
    : CasinoPanel(parent)
{
    // Whoever raises setButtons (the table, or a test's fake) sets the faces with it.
    connect(this, &PokerPanel::setButtons, this, &PokerPanel::showState);
}

void PokerPanel::showState(int buttonState)
{
    ButtonFaces faces;
    switch (buttonState) {
    case NoAnte:
        break;
    case AntePlaced:
        faces.deal = {true, QStringLiteral("Deal")};
        break;
    case CardsDealt:
        faces.deal = {true, QStringLiteral("Play")};
        faces.stand = {true, QStringLiteral("Fold")};
        break;
    case HandOver:
        faces.deal = {true, QStringLiteral("Reset")};
        break;
    // An unknown number returns before anything is stored, so buttonState_ only ever holds one of
    // the four states.
    default:
        return;
    }
    buttonState_ = ButtonState(buttonState);
    setButtonFaces(faces);
}

void PokerPanel::dealPressed()
{
    // Only in the HandOver state ("Reset") does the deal button clear the table instead of
    // dealing.
    if (buttonState_ == HandOver)
        checkReinit();
    else
        doTheDeal();
}

void PokerPanel::standPressed()
{
    playerFolds();
}

void PokerPanel::playerChosen()
{
    init();
}
