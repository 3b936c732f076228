#include "casino/JacksScrn.h"

QPointer<JacksScrn> JacksScrn::instance_;

JacksScrn *JacksScrn::instance()
{
    if (!instance_) {
        instance_ = new JacksScrn();
        instance_->Open();
    }
    return instance_;
}

JacksScrn *JacksScrn::existing()
{
    return instance_;
}

JacksScrn::JacksScrn()
    : QWidget(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Quorvel"));
    setFixedSize(800, 600);
}

JacksScrn::~JacksScrn() = default;

void JacksScrn::Open()
{
}

qint32 JacksScrn::getCurBet() const
{
    return theBet;
}

QString JacksScrn::getCurPlayer() const
{
    return curPlayer;
}

bool JacksScrn::playerSet() const
{
    return !curPlayer.isEmpty();
}

bool JacksScrn::decreCash()
{
    return false;
}
