#include "casino/CasinoPanel.h"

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
