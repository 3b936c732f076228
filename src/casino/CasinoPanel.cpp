#include "casino/CasinoPanel.h"

#include "casino/JacksScrn.h"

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
    if (host_)
        return host_;
    return JacksScrn::instance();
}
