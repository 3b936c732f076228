// The files that the build generates into the application folder's Resources.

#include "cards/Pictures.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QStringDecoder>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// Resources folder of the built application, where the build writes its generated files.
QString resourcesDir() { return TestEnv::builtAppDir() + QStringLiteral("/Resources"); }

// Returns a null image when the file is missing or cannot be decoded.
QImage picture(const QString &file)
{
    return QImage(resourcesDir() + QLatin1Char('/') + file);
}

// Each picture at the size its user draws it.
TEST(GeneratedPictures, EveryPictureExistsAtItsDrawnSize)
{
    // Expected width and height for each generated picture.
    struct Case {
        const char *file;
        int w, h;
    };
    const Case cases[] = {
        {"b1fv.png", 72, 96},          {"QuorvelTitle.png", 360, 100},
        {"L_arrow.png", 32, 32},       {"L_arrow_mask.png", 32, 32},
        {"R_arrow.png", 32, 32},       {"R_arrow_mask.png", 32, 32},
        {"ActionLrg.png", 120, 29},    {"CancelLrg.png", 120, 29},
        {"MaskLrg.png", 120, 29},      {"holdBtn.png", 65, 29},
        {"Ante.png", 48, 48},          {"Pair+.png", 48, 48},
        {"Play.png", 64, 48},          {"Ante_Chip.png", 48, 48},
        {"Pair_Chip.png", 48, 48},     {"Play_Chip.png", 64, 48},
        {"CustomBlueBkg.png", 800, 600}, {"blueCheckBox.png", 22, 22},
        {"boxWithCheck.png", 22, 22},  {"CkBoxMask.png", 22, 22},
        {"blueRib2.png", 32, 53},      {"3Card_Bkg3.png", 600, 294},
        {"BJACK_Bkg3.png", 600, 294},  {"JOB_Bkg3.png", 600, 294},
        {"JoBtitle2.png", 320, 44},    {"cardTitle2.png", 320, 44},
        {"Bjack2.png", 320, 44},       {"Golftitle2.png", 320, 44},
        {"ZQIcon4.png", 48, 48},
    };
    for (const Case &c : cases) {
        const QImage image = picture(QString::fromLatin1(c.file));
        ASSERT_FALSE(image.isNull()) << c.file;
        EXPECT_EQ(image.size(), QSize(c.w, c.h)) << c.file;
    }
}

TEST(GeneratedPictures, EachMaskMatchesItsPictures)
{
    // Each row holds a mask followed by the one or two pictures it is applied to; nullptr ends a
    // shorter row.
    const char *const sets[][3] = {
        {"L_arrow_mask.png", "L_arrow.png", nullptr},
        {"R_arrow_mask.png", "R_arrow.png", nullptr},
        {"MaskLrg.png", "ActionLrg.png", "CancelLrg.png"},
        {"CkBoxMask.png", "blueCheckBox.png", "boxWithCheck.png"},
    };
    for (const auto &set : sets) {
        const QImage mask = picture(QString::fromLatin1(set[0]));
        ASSERT_FALSE(mask.isNull()) << set[0];
        // Black keeps, white hides: a usable mask has both, and nothing coloured.
        bool hasBlack = false, hasWhite = false, grey = true;
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x) {
                const QRgb px = mask.pixel(x, y);
                // Pure black gives grey 0 and pure white gives 255, so these flags need exact
                // black and exact white pixels.
                hasBlack |= qGray(px) == 0;
                hasWhite |= qGray(px) == 255;
                // A pixel counts as grey only when its red, green and blue are equal.
                grey &= qRed(px) == qGreen(px) && qGreen(px) == qBlue(px);
            }
        EXPECT_TRUE(hasBlack && hasWhite && grey) << set[0];
        // The loop stops at nullptr; every picture must match its mask's size, pixel for pixel.
        for (int i = 1; i < 3 && set[i]; ++i)
            EXPECT_EQ(picture(QString::fromLatin1(set[i])).size(), mask.size()) << set[i];
    }
}

TEST(GeneratedPictures, FiftyTwoRoundedFacesInTheirSuitColours)
{
    const QStringList names = Res::cardFaceNames();
    ASSERT_EQ(names.size(), 52);
    for (const QString &name : names) {
        // Converted to ARGB32 so qAlpha reads the real transparency.
        const QImage face = picture(name + QStringLiteral(".png")).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(face.size(), QSize(72, 96)) << qPrintable(name);
        // Rounded: the very corners are clear, the card itself opaque.
        EXPECT_EQ(qAlpha(face.pixel(0, 0)), 0) << qPrintable(name);
        EXPECT_EQ(qAlpha(face.pixel(71, 95)), 0) << qPrintable(name);
        EXPECT_EQ(qAlpha(face.pixel(36, 2)), 255) << qPrintable(name);
        // The index in the top-left corner is in the suit's colour.
        const bool redSuit = name.startsWith(QLatin1Char('H')) || name.startsWith(QLatin1Char('D'));
        int red = 0, dark = 0;
        // The box from x 2 to 13 and y 2 to 25 covers the index. A red face needs more than 10
        // reddish pixels and no dark ones; a black face needs the reverse.
        for (int y = 2; y < 26; ++y)
            for (int x = 2; x < 14; ++x) {
                const QRgb px = face.pixel(x, y);
                if (qRed(px) > 150 && qGreen(px) < 90 && qBlue(px) < 110)
                    ++red;
                else if (qRed(px) < 70 && qGreen(px) < 70 && qBlue(px) < 70)
                    ++dark;
            }
        if (redSuit)
            EXPECT_TRUE(red > 10 && dark == 0) << qPrintable(name);
        else
            EXPECT_TRUE(dark > 10 && red == 0) << qPrintable(name);
    }
}

TEST(GeneratedPictures, NoTwoFacesAlike)
{
    QSet<QByteArray> seen;
    QStringList names = Res::cardFaceNames();
    // The card back is added so no face can equal it either.
    names << QStringLiteral("b1fv");
    for (const QString &name : names) {
        QFile file(resourcesDir() + QLatin1Char('/') + name + QStringLiteral(".png"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(name);
        const QImage image = QImage::fromData(file.readAll()).convertToFormat(QImage::Format_ARGB32);
        // The raw ARGB32 bytes act as a key, so two pictures repeat only if every pixel matches.
        const QByteArray pixels(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
        EXPECT_FALSE(seen.contains(pixels)) << qPrintable(name) << " repeats another picture";
        seen.insert(pixels);
    }
}

// The accessors' table and the generator agree on every picture's file name.
TEST(GeneratedPictures, AccessorTableNamesExactlyTheGeneratedPictures)
{
    const QStringList generated = QDir(resourcesDir()).entryList({QStringLiteral("*.png")}, QDir::Files);
    const QStringList table = Res::pictureFileNames();
    // Set equality ignores order, but it would also hide a duplicate in the table; the size check
    // below catches that. The size is 52 faces plus 29 other pictures.
    EXPECT_EQ(QSet<QString>(table.begin(), table.end()),
              QSet<QString>(generated.begin(), generated.end()));
    EXPECT_EQ(table.size(), 52 + 29);
}

// valid is set only when a fmt chunk comes before the data chunk and the data chunk ends exactly
// at the end of the file.
struct WavInfo {
    bool valid = false;
    quint16 format = 0, channels = 0, bits = 0;
    quint32 rate = 0, dataBytes = 0;
};

WavInfo readWav(const QString &file)
{
    WavInfo info;
    QFile f(resourcesDir() + QLatin1Char('/') + file);
    if (!f.open(QIODevice::ReadOnly))
        return info;
    const QByteArray data = f.readAll();
    // 44 bytes is the smallest such file: a 12-byte RIFF header, a 24-byte fmt chunk and an 8-byte
    // data chunk header.
    if (data.size() < 44 || !data.startsWith("RIFF") || data.mid(8, 4) != "WAVE")
        return info;
    // The RIFF size field counts everything after its first 8 bytes, so a 1000-byte file must
    // store 992.
    if (qFromLittleEndian<quint32>(data.constData() + 4) != quint32(data.size() - 8))
        return info;
    qsizetype at = 12;
    bool haveFormat = false;
    while (at + 8 <= data.size()) {
        const QByteArray id = data.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(data.constData() + at + 4);
        // fmt fields sit at fixed offsets from the chunk id: the format code at 8, the channels at
        // 10, the sample rate at 12 and the bits per sample at 22.
        if (id == "fmt " && size >= 16) {
            info.format = qFromLittleEndian<quint16>(data.constData() + at + 8);
            info.channels = qFromLittleEndian<quint16>(data.constData() + at + 10);
            info.rate = qFromLittleEndian<quint32>(data.constData() + at + 12);
            info.bits = qFromLittleEndian<quint16>(data.constData() + at + 22);
            haveFormat = true;
        } else if (id == "data") {
            info.dataBytes = size;
            // A data chunk that stops short of, or runs past, the end of the file makes the result
            // invalid.
            info.valid = haveFormat && at + 8 + qsizetype(size) == data.size();
            return info;
        }
        // Chunks are padded to an even length, so a 3-byte chunk advances at by 8 + 3 + 1 = 12.
        at += 8 + size + (size & 1);
    }
    return info;
}

TEST(GeneratedSounds, ShortPcmWavesOfSensibleLength)
{
    struct Case {
        const char *file;
        int minMs, maxMs;
    };
    const Case cases[] = {
        {"cardDeal2.wav", 60, 400}, {"shuffle2.wav", 800, 1300}, {"right1.wav", 300, 1500},
        {"awwww.wav", 300, 1500},   {"ehhh.wav", 200, 1200},     {"ChipSnd.wav", 60, 500},
        {"ehehh.wav", 150, 800},    {"bing.wav", 200, 1200},     {"handEnd.wav", 600, 2000},
    };
    for (const Case &c : cases) {
        const WavInfo info = readWav(QString::fromLatin1(c.file));
        ASSERT_TRUE(info.valid) << c.file;
        EXPECT_EQ(info.format, 1) << c.file;
        EXPECT_EQ(info.channels, 1) << c.file;
        EXPECT_EQ(info.bits, 16) << c.file;
        EXPECT_EQ(info.rate, 22050u) << c.file;
        // 16-bit samples take 2 bytes each, so the byte count must be even.
        EXPECT_EQ(info.dataBytes % 2, 0u) << c.file;
        // Mono 16-bit means bytes / 2 samples; for example, 8820 bytes at 22050 Hz give 4410
        // samples, which is 200 ms.
        const qint64 ms = qint64(info.dataBytes) / 2 * 1000 / info.rate;
        EXPECT_GE(ms, c.minMs) << c.file;
        EXPECT_LE(ms, c.maxMs) << c.file;
    }
}

TEST(GeneratedTexts, FiveUtf8InstructionsSayingWhatToDoNext)
{
    struct Case {
        const char *file;
        const char *mentions;
    };
    // instr4.txt is listed twice so that both of its phrases are checked.
    const Case cases[] = {
        {"instr1.txt", "draw pile"},     {"instr2.txt", "discard pile"},
        {"instr3.txt", "face up"},       {"instr3a.txt", "Update Scores"},
        {"instr4.txt", "Deal"},
        // The pair rule of the golf score, beside the card values.
        {"instr4.txt", "same rank cancel"},
    };
    for (const Case &c : cases) {
        QFile f(resourcesDir() + QLatin1Char('/') + QString::fromLatin1(c.file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.file;
        const QByteArray bytes = f.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        // hasError reports any byte sequence that is not valid UTF-8 in the decoded file.
        EXPECT_FALSE(utf8.hasError()) << c.file;
        EXPECT_FALSE(text.trimmed().isEmpty()) << c.file;
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.mentions))) << c.file;
    }
}

} // namespace
