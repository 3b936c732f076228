#include "cards/Pictures.h"

#include "cards/AppPaths.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QVector>

namespace {

// One row per picture: the accessor's name and the file it loads.
struct PictureEntry {
    QString name;
    QString file;
};

QVector<PictureEntry> buildPictureTable()
{
    QVector<PictureEntry> table;
    const char *const plain[] = {
        "b1fv",       "QuorvelTitle", "L_arrow",   "L_arrow_mask", "R_arrow",
        "R_arrow_mask", "ActionLrg",  "CancelLrg", "MaskLrg",      "holdBtn",
        "Ante",       "Play",         "Ante_Chip", "Pair_Chip",    "Play_Chip",
        "CustomBlueBkg", "blueCheckBox", "boxWithCheck", "CkBoxMask", "blueRib2",
        "BJACK_Bkg3", "JOB_Bkg3",     "JoBtitle2", "cardTitle2",   "Bjack2",
        "Golftitle2", "ZQIcon4",
    };
    for (const char *name : plain)
        table.append({QString::fromLatin1(name), QString::fromLatin1(name) + QStringLiteral(".png")});
    // Two files whose names are not legal identifiers.
    table.append({QStringLiteral("Pair1"), QStringLiteral("Pair+.png")});
    table.append({QStringLiteral("Card_Bkg3"), QStringLiteral("3Card_Bkg3.png")});

    for (const QString &face : Res::cardFaceNames())
        table.append({face, face + QStringLiteral(".png")});
    return table;
}

const QVector<PictureEntry> &pictureTable()
{
    static const QVector<PictureEntry> table = buildPictureTable();
    return table;
}

// The accessors' caches, keyed by accessor name. A cached picture is never
// replaced, so every caller keeps the one shared object.
QHash<QString, QPixmap *> &pictureCache()
{
    static QHash<QString, QPixmap *> cache;
    return cache;
}

QString fileFor(const QString &name)
{
    for (const PictureEntry &entry : pictureTable())
        if (entry.name == name)
            return entry.file;
    return QString();
}

// Loads on first use; a picture that is missing now is looked for again next time.
QPixmap *loadPicture(const QString &name)
{
    QHash<QString, QPixmap *> &cache = pictureCache();
    if (QPixmap *pic = cache.value(name))
        return pic;
    const QString file = fileFor(name);
    if (file.isEmpty())
        return nullptr;
    const QString dir = AppPaths::resourcesDir();
    if (!QFileInfo(dir).isDir())
        return nullptr;
    // Read into a QImage so a file put in place later is really read, not
    // answered from the process-wide pixmap cache. Every picture is a PNG: with the
    // format named and no guessing, no image plugin is loaded to ask about it.
    QImageReader reader(dir + QLatin1Char('/') + file, "PNG");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    auto *pic = new QPixmap(QPixmap::fromImage(image));
    cache.insert(name, pic);
    return pic;
}

} // namespace

namespace Res {

QStringList cardFaceNames()
{
    static const QStringList names = [] {
        QStringList list;
        const char suits[] = {'C', 'S', 'H', 'D'};
        const char *const ranks[] = {"A", "2", "3", "4", "5", "6", "7",
                                     "8", "9", "10", "J", "Q", "K"};
        for (char suit : suits)
            for (const char *rank : ranks)
                list.append(QLatin1Char(suit) + QString::fromLatin1(rank));
        return list;
    }();
    return names;
}

QStringList pictureFileNames()
{
    QStringList files;
    for (const PictureEntry &entry : pictureTable())
        files.append(entry.file);
    return files;
}

QPixmap *b1fv() { return loadPicture(QStringLiteral("b1fv")); }
QPixmap *QuorvelTitle() { return loadPicture(QStringLiteral("QuorvelTitle")); }
QPixmap *L_arrow() { return loadPicture(QStringLiteral("L_arrow")); }
QPixmap *L_arrow_mask() { return loadPicture(QStringLiteral("L_arrow_mask")); }
QPixmap *R_arrow() { return loadPicture(QStringLiteral("R_arrow")); }
QPixmap *R_arrow_mask() { return loadPicture(QStringLiteral("R_arrow_mask")); }
QPixmap *ActionLrg() { return loadPicture(QStringLiteral("ActionLrg")); }
QPixmap *CancelLrg() { return loadPicture(QStringLiteral("CancelLrg")); }
QPixmap *MaskLrg() { return loadPicture(QStringLiteral("MaskLrg")); }
QPixmap *holdBtn() { return loadPicture(QStringLiteral("holdBtn")); }
QPixmap *Ante() { return loadPicture(QStringLiteral("Ante")); }
QPixmap *Pair1() { return loadPicture(QStringLiteral("Pair1")); }
QPixmap *Play() { return loadPicture(QStringLiteral("Play")); }
QPixmap *Ante_Chip() { return loadPicture(QStringLiteral("Ante_Chip")); }
QPixmap *Pair_Chip() { return loadPicture(QStringLiteral("Pair_Chip")); }
QPixmap *Play_Chip() { return loadPicture(QStringLiteral("Play_Chip")); }
QPixmap *CustomBlueBkg() { return loadPicture(QStringLiteral("CustomBlueBkg")); }
QPixmap *blueCheckBox() { return loadPicture(QStringLiteral("blueCheckBox")); }
QPixmap *boxWithCheck() { return loadPicture(QStringLiteral("boxWithCheck")); }
QPixmap *CkBoxMask() { return loadPicture(QStringLiteral("CkBoxMask")); }
QPixmap *blueRib2() { return loadPicture(QStringLiteral("blueRib2")); }
QPixmap *Card_Bkg3() { return loadPicture(QStringLiteral("Card_Bkg3")); }
QPixmap *BJACK_Bkg3() { return loadPicture(QStringLiteral("BJACK_Bkg3")); }
QPixmap *JOB_Bkg3() { return loadPicture(QStringLiteral("JOB_Bkg3")); }
QPixmap *JoBtitle2() { return loadPicture(QStringLiteral("JoBtitle2")); }
QPixmap *cardTitle2() { return loadPicture(QStringLiteral("cardTitle2")); }
QPixmap *Bjack2() { return loadPicture(QStringLiteral("Bjack2")); }
QPixmap *Golftitle2() { return loadPicture(QStringLiteral("Golftitle2")); }
QPixmap *ZQIcon4() { return loadPicture(QStringLiteral("ZQIcon4")); }

QPixmap *cardFace(const QString &pictureName)
{
    // Only the 52 face names are card faces; "b1fv" and the rest are not.
    if (!cardFaceNames().contains(pictureName))
        return nullptr;
    return loadPicture(pictureName);
}

void releasePictures()
{
    Globals::gLarrow = Globals::gRarrow = nullptr;
    Globals::gActionBtn = Globals::gCancelBtn = nullptr;
    Globals::gPairsPic = Globals::gPairs_ChipPic = nullptr;
    Globals::gAntePic = Globals::gAnte_ChipPic = nullptr;
    Globals::gPlayPic = Globals::gPlay_ChipPic = nullptr;
    cardPics::d.clear();
    qDeleteAll(pictureCache());
    pictureCache().clear();
}

} // namespace Res

QPixmap applyMask(const QPixmap &picture, const QPixmap &maskPic)
{
    if (picture.isNull() || maskPic.isNull())
        return picture;
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage mask = maskPic.toImage().convertToFormat(QImage::Format_RGB32);
    // The mask is laid unscaled on the picture's top-left corner; pixels it
    // does not cover keep their own opacity.
    const int w = qMin(image.width(), mask.width());
    const int h = qMin(image.height(), mask.height());
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const auto *maskLine = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const int alpha = 255 - qGray(maskLine[x]);
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), alpha);
        }
    }
    return QPixmap::fromImage(image);
}

void applyMaskInPlace(QPixmap *picture, const QPixmap *maskPic)
{
    if (!picture || !maskPic)
        return;
    *picture = applyMask(*picture, *maskPic);
}

namespace cardPics {

QHash<QString, QPixmap *> d;

void initCardPics()
{
    QHash<QString, QPixmap *> table;
    // Card codes use lower-case suit letters, picture names upper-case ones.
    const struct {
        char code;
        char picture;
    } suits[] = {{'c', 'C'}, {'s', 'S'}, {'h', 'H'}, {'d', 'D'}};
    const char *const rankNames[] = {"A", "2", "3", "4", "5", "6", "7",
                                     "8", "9", "10", "J", "Q", "K"};
    for (const auto &suit : suits) {
        // Ranks 02..13 first, then the ace.
        for (int step = 0; step < 13; ++step) {
            const int rank = step < 12 ? step + 2 : 1;
            const QString code = QLatin1Char(suit.code)
                + QStringLiteral("%1").arg(rank, 2, 10, QLatin1Char('0'));
            const QString face = QLatin1Char(suit.picture) + QString::fromLatin1(rankNames[rank - 1]);
            table.insert(code, Res::cardFace(face));
        }
    }
    d = table;
}

} // namespace cardPics

namespace Globals {

QPixmap *gLarrow = nullptr;
QPixmap *gRarrow = nullptr;
QPixmap *gActionBtn = nullptr;
QPixmap *gCancelBtn = nullptr;
QPixmap *gPairsPic = nullptr;
QPixmap *gPairs_ChipPic = nullptr;
QPixmap *gAntePic = nullptr;
QPixmap *gAnte_ChipPic = nullptr;
QPixmap *gPlayPic = nullptr;
QPixmap *gPlay_ChipPic = nullptr;

void initPicts()
{
    // The masks go into the accessors' own pictures, so every caller of
    // L_arrow(), ActionLrg() etc. sees the masked picture. A missing base
    // picture or mask leaves that picture as it is.
    gLarrow = Res::L_arrow();
    applyMaskInPlace(gLarrow, Res::L_arrow_mask());
    gRarrow = Res::R_arrow();
    applyMaskInPlace(gRarrow, Res::R_arrow_mask());
    gActionBtn = Res::ActionLrg();
    applyMaskInPlace(gActionBtn, Res::MaskLrg());
    gCancelBtn = Res::CancelLrg();
    applyMaskInPlace(gCancelBtn, Res::MaskLrg());

    gPairsPic = Res::Pair1();
    gPairs_ChipPic = Res::Pair_Chip();
    gAntePic = Res::Ante();
    gAnte_ChipPic = Res::Ante_Chip();
    gPlayPic = Res::Play();
    gPlay_ChipPic = Res::Play_Chip();
}

} // namespace Globals
