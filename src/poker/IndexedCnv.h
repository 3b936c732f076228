#pragma once
#include "shell/controls/myBufferedCnv.h"

// A member of a control array of canvases (a row of cards, the hold markers under
// them): it knows the position it stands for in its row.
class IndexedCnv : public myBufferedCnv
{
public:
    IndexedCnv(int position, QWidget *parent) : myBufferedCnv(parent), index(position) {}
    const int index;
};
