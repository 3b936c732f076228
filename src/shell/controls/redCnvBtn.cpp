/*
 * Red colour for the upper caption copy; newCnvBtn paints everything else.
 */
#include "shell/controls/redCnvBtn.h"

QColor redCnvBtn::setMyColor() const
{
    return QColor(0xFF, 0x47, 0x54);
}
