#pragma once
#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>

// Picture accessors: each loads its PNG from the resources folder on first use
// and hands the one cached picture to every caller (nullptr while missing; a
// missing picture is looked for again on the next call).
namespace Res {

QPixmap *b1fv();
QPixmap *QuorvelTitle();
QPixmap *L_arrow();
QPixmap *L_arrow_mask();
QPixmap *R_arrow();
QPixmap *R_arrow_mask();
QPixmap *ActionLrg();
QPixmap *CancelLrg();
QPixmap *MaskLrg();
QPixmap *holdBtn();
QPixmap *Ante();
QPixmap *Pair1();      // "Pair+.png"
QPixmap *Play();
QPixmap *Ante_Chip();
QPixmap *Pair_Chip();
QPixmap *Play_Chip();
QPixmap *CustomBlueBkg();
QPixmap *blueCheckBox();
QPixmap *boxWithCheck();
QPixmap *CkBoxMask();
QPixmap *blueRib2();
QPixmap *Card_Bkg3();  // "3Card_Bkg3.png"
QPixmap *BJACK_Bkg3();
QPixmap *JOB_Bkg3();
QPixmap *JoBtitle2();
QPixmap *cardTitle2();
QPixmap *Bjack2();
QPixmap *Golftitle2();
QPixmap *ZQIcon4();

// Card-face accessor by picture name ("CA", "D10", "HQ"); nullptr for any other name.
QPixmap *cardFace(const QString &pictureName);

// The 52 card-face picture names, clubs, spades, hearts, diamonds, each A, 2..10, J, Q, K.
QStringList cardFaceNames();
// The file name of every picture accessor (faces included).
QStringList pictureFileNames();

// Deletes every cached picture, empties cardPics::d and clears the shared pictures
// of Globals. The program calls it at its end, once no window paints any more; tests
// call it between cases. A later use loads the pictures again.
void releasePictures();

} // namespace Res

// Mask pictures are greyscale: black keeps the picture's pixel, white makes it
// transparent, greys in between blend (so edges can be anti-aliased). The mask
// is laid unscaled on the picture's top-left corner; pixels outside it keep
// their own opacity. Masking an already masked picture again changes nothing.
// Returns the masked copy; either picture null gives the picture unchanged.
QPixmap applyMask(const QPixmap &picture, const QPixmap &maskPic);
// Masks a shared picture in place, so every holder of the pointer sees it.
// Does nothing when either pointer is null.
void applyMaskInPlace(QPixmap *picture, const QPixmap *maskPic);

namespace cardPics {
// Card code ("c01".."d13") to its face; every code is present, a missing face is nullptr.
extern QHash<QString, QPixmap *> d;
void initCardPics();
} // namespace cardPics

namespace Globals {
extern QPixmap *gLarrow;
extern QPixmap *gRarrow;
extern QPixmap *gActionBtn;
extern QPixmap *gCancelBtn;
extern QPixmap *gPairsPic;
extern QPixmap *gPairs_ChipPic;
extern QPixmap *gAntePic;
extern QPixmap *gAnte_ChipPic;
extern QPixmap *gPlayPic;
extern QPixmap *gPlay_ChipPic;
void initPicts();
} // namespace Globals
