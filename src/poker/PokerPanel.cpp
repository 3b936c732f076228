#include "poker/PokerPanel.h"

namespace {
constexpr int kHandOver = 3;
} // namespace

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
    case 0:
        break;
    case 1:
        faces.deal = {true, QStringLiteral("Deal")};
        break;
    case 2:
        faces.deal = {true, QStringLiteral("Play")};
        faces.stand = {true, QStringLiteral("Fold")};
        break;
    case kHandOver:
        faces.deal = {true, QStringLiteral("Reset")};
        break;
    default:
        return;
    }
    buttonState_ = buttonState;
    setButtonFaces(faces);
}

void PokerPanel::dealPressed()
{
    if (buttonState_ == kHandOver)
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
