#pragma once
#include "shell/controls/newCnvBtn.h"

// The push button with a red caption.
class redCnvBtn : public newCnvBtn
{
    Q_OBJECT
public:
    using newCnvBtn::newCnvBtn;

protected:
    QColor setMyColor() const override;
};
