#include "casino/CasinoPanel.h"

#include <QPointer>
#include <QtGlobal>

CasinoPanel::CasinoPanel(QWidget *parent)
    : QWidget(parent)
{
}

CasinoPanel::~CasinoPanel() = default;

void CasinoPanel::setHost(CasinoHost *host)
{
    host_ = host;
}

CasinoHost *CasinoPanel::host() const
{
    Q_ASSERT_X(host_, "CasinoPanel::host", "the panel was used before it was given a host");
    return host_;
}

void CasinoPanel::setButtonFaces(const ButtonFaces &faces)
{
    // Only a change is raised: the window may have hidden the deal button for want of a
    // player, and faces that merely repeat themselves must not show it again.
    if (faces == faces_)
        return;
    faces_ = faces;
    emit buttonFacesChanged();
}

void CasinoPanel::stakeAndDeal()
{
    // Clearing a finished table can wait for the shuffle sound, during which the window
    // may close (Quit, a signal); the stake is asked for only afterwards.
    QPointer<CasinoPanel> self(this);
    checkReinit();
    if (!self)
        return;
    if (allowBet() && !host()->decreCash())
        return;
    doTheDeal();
}
