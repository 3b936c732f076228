// Picture accessors, the card-picture table and the masked shared pictures.

#include "cards/AppPaths.h"
#include "cards/Pictures.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Path of the Resources folder inside the built application folder, where the tests take their
// reference pictures from.
QString builtResources() { return TestEnv::builtAppDir() + QStringLiteral("/Resources"); }

// Both sides are converted to ARGB32 before comparing, because QImage equality also compares
// formats, and a pixmap's native format can differ from the file's even when every pixel matches.
// A null picture counts as a mismatch.
bool samePixels(const QPixmap *pic, const QString &path)
{
    if (!pic)
        return false;
    return pic->toImage().convertToFormat(QImage::Format_ARGB32)
        == QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// The caller must pass a non-null picture; every caller here asserts that first.
int alphaAt(const QPixmap *pic, int x, int y)
{
    return qAlpha(pic->toImage().convertToFormat(QImage::Format_ARGB32).pixel(x, y));
}

class Pictures : public ::testing::Test {
protected:
    // Cached pictures are released before and after each test, so one test's loaded or masked
    // pictures do not carry into the next.
    void SetUp() override { Res::releasePictures(); }
    void TearDown() override
    {
        Res::releasePictures();
        // Resets the application-folder override that useBuiltResources or useOwnAppDir set, so
        // later tests start without one.
        AppPaths::setAppDirOverride(QString());
    }

    void useBuiltResources() { AppPaths::setAppDirOverride(TestEnv::builtAppDir()); }

    // An application folder of our own whose Resources holds copies of the
    // named built files (none when files is empty; no folder at all when
    // makeResources is false).
    QString useOwnAppDir(const QStringList &files, bool makeResources = true)
    {
        const QString resources = appDir.path() + QStringLiteral("/Resources");
        if (makeResources)
            QDir().mkpath(resources);
        for (const QString &file : files)
            copyIn(file);
        AppPaths::setAppDirOverride(appDir.path());
        return resources;
    }

    // Creates Resources if it is missing, so a file can be added after useOwnAppDir(..., false) or
    // into an empty folder. The copy is asserted so a missing built file fails the test.
    void copyIn(const QString &file)
    {
        const QString resources = appDir.path() + QStringLiteral("/Resources");
        QDir().mkpath(resources);
        ASSERT_TRUE(QFile::copy(builtResources() + QLatin1Char('/') + file,
                                resources + QLatin1Char('/') + file))
            << qPrintable(file);
    }

    // Each test gets a fresh temporary folder, which is removed together with the fixture when the
    // test ends.
    QTemporaryDir appDir;
};

// One picture accessor: the name used in failure messages, the call that returns the cached
// picture, and the built file it must show. The name and file can differ, as with Pair1 and
// "Pair+.png".
struct Accessor {
    const char *name;
    std::function<QPixmap *()> get;
    const char *file;
};

const std::vector<Accessor> &accessors()
{
    // 29 entries, one per picture accessor; the file list must stay in step with the generated
    // pictures.
    static const std::vector<Accessor> list = {
        {"b1fv", Res::b1fv, "b1fv.png"},
        {"QuorvelTitle", Res::QuorvelTitle, "QuorvelTitle.png"},
        {"L_arrow", Res::L_arrow, "L_arrow.png"},
        {"L_arrow_mask", Res::L_arrow_mask, "L_arrow_mask.png"},
        {"R_arrow", Res::R_arrow, "R_arrow.png"},
        {"R_arrow_mask", Res::R_arrow_mask, "R_arrow_mask.png"},
        {"ActionLrg", Res::ActionLrg, "ActionLrg.png"},
        {"CancelLrg", Res::CancelLrg, "CancelLrg.png"},
        {"MaskLrg", Res::MaskLrg, "MaskLrg.png"},
        {"holdBtn", Res::holdBtn, "holdBtn.png"},
        {"Ante", Res::Ante, "Ante.png"},
        {"Pair1", Res::Pair1, "Pair+.png"},
        {"Play", Res::Play, "Play.png"},
        {"Ante_Chip", Res::Ante_Chip, "Ante_Chip.png"},
        {"Pair_Chip", Res::Pair_Chip, "Pair_Chip.png"},
        {"Play_Chip", Res::Play_Chip, "Play_Chip.png"},
        {"CustomBlueBkg", Res::CustomBlueBkg, "CustomBlueBkg.png"},
        {"blueCheckBox", Res::blueCheckBox, "blueCheckBox.png"},
        {"boxWithCheck", Res::boxWithCheck, "boxWithCheck.png"},
        {"CkBoxMask", Res::CkBoxMask, "CkBoxMask.png"},
        {"blueRib2", Res::blueRib2, "blueRib2.png"},
        {"Card_Bkg3", Res::Card_Bkg3, "3Card_Bkg3.png"},
        {"BJACK_Bkg3", Res::BJACK_Bkg3, "BJACK_Bkg3.png"},
        {"JOB_Bkg3", Res::JOB_Bkg3, "JOB_Bkg3.png"},
        {"JoBtitle2", Res::JoBtitle2, "JoBtitle2.png"},
        {"cardTitle2", Res::cardTitle2, "cardTitle2.png"},
        {"Bjack2", Res::Bjack2, "Bjack2.png"},
        {"Golftitle2", Res::Golftitle2, "Golftitle2.png"},
        {"ZQIcon4", Res::ZQIcon4, "ZQIcon4.png"},
    };
    return list;
}

TEST_F(Pictures, EachAccessorLoadsItsOwnFileAndKeepsOneObject)
{
    useBuiltResources();
    for (const Accessor &a : accessors()) {
        QPixmap *first = a.get();
        ASSERT_NE(first, nullptr) << a.name;
        // A second call must return the same pointer, so each picture is loaded once and then
        // cached.
        EXPECT_EQ(a.get(), first) << a.name;
        EXPECT_TRUE(samePixels(first, builtResources() + QLatin1Char('/') + QString::fromLatin1(a.file)))
            << a.name << " does not show " << a.file;
    }
}

TEST_F(Pictures, MissingPictureIsLookedForAgainUntilItIsThere)
{
    // No Resources folder at all, then an empty one, then the file.
    useOwnAppDir({}, false);
    // With no Resources folder the accessor returns null rather than failing.
    EXPECT_EQ(Res::Pair1(), nullptr);
    useOwnAppDir({});
    // Asking twice while the folder is empty shows that a failed lookup is not remembered: once
    // the file is copied in, the next call finds it.
    EXPECT_EQ(Res::Pair1(), nullptr);
    EXPECT_EQ(Res::Pair1(), nullptr);
    copyIn(QStringLiteral("Pair+.png"));
    QPixmap *found = Res::Pair1();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(Res::Pair1(), found);
    // Once loaded it stays, even when the file goes away.
    QFile::remove(appDir.path() + QStringLiteral("/Resources/Pair+.png"));
    // The cached object is returned even though its file is gone, so it is not re-read from disk.
    EXPECT_EQ(Res::Pair1(), found);
}

TEST_F(Pictures, UnreadableFileGivesNoPicture)
{
    const QString resources = useOwnAppDir({});
    QFile bad(resources + QStringLiteral("/3Card_Bkg3.png"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // Bytes that do not decode as an image must give null rather than an empty pixmap.
    bad.write("not a picture");
    bad.close();
    EXPECT_EQ(Res::Card_Bkg3(), nullptr);
}

// Whether an image format plugin has been loaded into this process.
bool imagePluginLoaded()
{
    // Lists the files mapped into this process, which include loaded plugins. Where /proc is
    // absent the open fails and this reports false.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// Every picture is a PNG and is read as one: no image plugin is loaded to guess the
// format (the program needs none, and loading them slows its start).
TEST_F(Pictures, PicturesAreReadWithoutLoadingAnImagePlugin)
{
    // A loaded plugin stays in the process, so after an earlier test loads one, this check cannot
    // tell anything.
    if (imagePluginLoaded())
        GTEST_SKIP() << "an earlier test in this process loaded one";
    useBuiltResources();
    for (const Accessor &a : accessors())
        ASSERT_NE(a.get(), nullptr) << a.name;
    cardPics::initCardPics();
    // Checking one real entry makes sure the table actually loaded faces before the plugin check.
    ASSERT_NE(cardPics::d.value(QStringLiteral("d13")), nullptr);
    EXPECT_FALSE(imagePluginLoaded());
}

TEST_F(Pictures, CardFaceOnlyForTheFiftyTwoNames)
{
    useBuiltResources();
    EXPECT_NE(Res::cardFace(QStringLiteral("D10")), nullptr);
    // Rejected names: a picture that is not a face, an empty name, ranks outside the naming ("D1",
    // "D11"), an unknown suit, the lower-case table code "d10", and a name with its extension.
    for (const char *name : {"b1fv", "", "D1", "D11", "X2", "d10", "CA.png"})
        EXPECT_EQ(Res::cardFace(QString::fromLatin1(name)), nullptr) << name;
}

TEST_F(Pictures, TableHoldsAllFiftyTwoCodesEvenWithAFaceMissing)
{
    // Drops one face, so 51 of the 52 files are present.
    QStringList files = Res::cardFaceNames();
    files.removeAll(QStringLiteral("HQ"));
    for (QString &name : files)
        name += QStringLiteral(".png");
    const QString resources = useOwnAppDir(files);

    cardPics::initCardPics();
    ASSERT_EQ(cardPics::d.size(), 52);
    for (const char suit : {'c', 's', 'h', 'd'})
        for (int rank = 1; rank <= 13; ++rank) {
            // A code is the lower-case suit letter plus the rank padded to two digits: suit 'h'
            // with rank 12 gives "h12", and rank 1 gives "c01".
            const QString code = QLatin1Char(suit) + QStringLiteral("%1").arg(rank, 2, 10, QLatin1Char('0'));
            ASSERT_TRUE(cardPics::d.contains(code)) << qPrintable(code);
            // Only h12 may be null, since HQ is the missing face; every other code must have a
            // picture.
            EXPECT_EQ(cardPics::d.value(code) == nullptr, code == QStringLiteral("h12")) << qPrintable(code);
        }
    // Codes without the padding, with ranks 0 or 14, with an unknown suit or in upper case must
    // not appear.
    for (const char *code : {"b1fv", "", "c1", "c00", "c14", "x01", "C01"})
        EXPECT_FALSE(cardPics::d.contains(QString::fromLatin1(code))) << code;

    // Codes map to their faces, and the table shares the accessors' objects.
    const char *const pairs[][2] = {{"c01", "CA"}, {"c02", "C2"}, {"d10", "D10"},
                                    {"s11", "SJ"}, {"s13", "SK"}, {"h01", "HA"}};
    for (const auto &pair : pairs) {
        QPixmap *pic = cardPics::d.value(QString::fromLatin1(pair[0]));
        // The table entry must be the same pointer the face accessor returns, not a second copy.
        // For example, c01 is CA and s11 is SJ.
        EXPECT_EQ(pic, Res::cardFace(QString::fromLatin1(pair[1]))) << pair[0];
        EXPECT_TRUE(samePixels(pic, resources + QLatin1Char('/') + QString::fromLatin1(pair[1]) + QStringLiteral(".png")))
            << pair[0];
    }
}

TEST_F(Pictures, CardFacesAreReadOnceAndOutliveTheirFiles)
{
    QStringList files = Res::cardFaceNames();
    for (QString &name : files)
        name += QStringLiteral(".png");
    const QString resources = useOwnAppDir(files);

    cardPics::initCardPics();
    // Copied by value so the pointers can be compared after the files are deleted.
    const QHash<QString, QPixmap *> first = cardPics::d;
    ASSERT_EQ(first.size(), 52);
    for (QPixmap *pic : first)
        ASSERT_NE(pic, nullptr);

    for (const QString &file : files)
        ASSERT_TRUE(QFile::remove(resources + QLatin1Char('/') + file)) << qPrintable(file);

    // The table and the accessors keep answering with the very objects first
    // read, and a second table is built from them, not from the folder.
    EXPECT_EQ(cardPics::d, first);
    EXPECT_EQ(cardPics::d.value(QStringLiteral("c01")), Res::cardFace(QStringLiteral("CA")));
    EXPECT_EQ(cardPics::d.value(QStringLiteral("h12")), Res::cardFace(QStringLiteral("HQ")));
    // Rebuilding the table after every file is gone must still give the same pointers.
    cardPics::initCardPics();
    EXPECT_EQ(cardPics::d, first);
    EXPECT_FALSE(cardPics::d.value(QStringLiteral("d13"))->isNull());
}

TEST_F(Pictures, NoResourcesFolderGivesFiftyTwoEmptyEntries)
{
    useOwnAppDir({}, false);
    cardPics::initCardPics();
    ASSERT_EQ(cardPics::d.size(), 52);
    // std::as_const keeps the iteration from detaching the shared QHash.
    for (QPixmap *pic : std::as_const(cardPics::d))
        EXPECT_EQ(pic, nullptr);
}

TEST_F(Pictures, SharedPicturesAreTheAccessorsOwnMaskedObjects)
{
    useBuiltResources();
    // initPicts fills the Globals picture pointers from the accessors and masks some of them.
    Globals::initPicts();
    struct Case {
        QPixmap *shared;
        QPixmap *accessor;
        bool masked;
    };
    const Case cases[] = {
        {Globals::gLarrow, Res::L_arrow(), true},
        {Globals::gRarrow, Res::R_arrow(), true},
        {Globals::gActionBtn, Res::ActionLrg(), true},
        {Globals::gCancelBtn, Res::CancelLrg(), true},
        {Globals::gPairsPic, Res::Pair1(), false},
        {Globals::gPairs_ChipPic, Res::Pair_Chip(), false},
        {Globals::gAntePic, Res::Ante(), false},
        {Globals::gAnte_ChipPic, Res::Ante_Chip(), false},
        {Globals::gPlayPic, Res::Play(), false},
        {Globals::gPlay_ChipPic, Res::Play_Chip(), false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        ASSERT_NE(c.shared, nullptr) << i;
        // Equal pointers mean the masking changed the accessor's cached object itself.
        EXPECT_EQ(c.shared, c.accessor) << i;
        if (c.masked) {
            // Every later caller of the accessor sees the mask: clear corner, solid middle.
            EXPECT_EQ(alphaAt(c.accessor, 0, 0), 0) << i;
            EXPECT_EQ(alphaAt(c.accessor, c.accessor->width() / 2, c.accessor->height() / 2), 255) << i;
        }
    }
    // The one button mask went into both faces.
    EXPECT_EQ(Res::ActionLrg()->toImage().convertToFormat(QImage::Format_ARGB32).pixel(0, 0) >> 24,
              Res::CancelLrg()->toImage().convertToFormat(QImage::Format_ARGB32).pixel(0, 0) >> 24);
}

// Only these five files are copied, so Pair+.png is also absent.
TEST_F(Pictures, MissingBaseOrMaskSkipsOnlyThatMasking)
{
    // The left arrow has no mask file, the action face is missing altogether.
    useOwnAppDir({QStringLiteral("L_arrow.png"), QStringLiteral("R_arrow.png"),
                  QStringLiteral("R_arrow_mask.png"), QStringLiteral("CancelLrg.png"),
                  QStringLiteral("MaskLrg.png")});
    Globals::initPicts();
    // The left arrow still loads when its mask is missing, and its opaque corner shows it was not
    // masked.
    ASSERT_NE(Globals::gLarrow, nullptr);
    EXPECT_EQ(alphaAt(Globals::gLarrow, 0, 0), 255);  // left as it is
    ASSERT_NE(Globals::gRarrow, nullptr);
    EXPECT_EQ(alphaAt(Globals::gRarrow, 0, 0), 0);
    // The missing action face gives null, yet MaskLrg is still applied to the cancel face below.
    EXPECT_EQ(Globals::gActionBtn, nullptr);
    ASSERT_NE(Globals::gCancelBtn, nullptr);
    EXPECT_EQ(alphaAt(Globals::gCancelBtn, 0, 0), 0);
    EXPECT_EQ(Globals::gPairsPic, nullptr);
}

// The mask is one column narrower than the base, so column 3 lies outside it.
TEST(ApplyMask, BlackKeepsWhiteHidesGreyBlendsOutsideUntouched)
{
    QImage base(4, 2, QImage::Format_ARGB32);
    base.fill(qRgba(200, 40, 40, 255));
    base.setPixel(3, 1, qRgba(200, 40, 40, 100));  // outside the mask: keeps its own alpha
    QImage mask(3, 2, QImage::Format_RGB32);
    const QRgb shades[2][3] = {{qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(128, 128, 128)},
                               {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(64, 64, 64)}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            mask.setPixel(x, y, shades[y][x]);

    // Alpha is 255 minus the mask's grey: black 0 gives 255, white gives 0, 128 gives 127, and 64
    // gives 191. Column 3 keeps the base's own 255 and 100.
    const int expected[2][4] = {{255, 0, 127, 255}, {0, 255, 191, 100}};
    QPixmap masked = applyMask(QPixmap::fromImage(base), QPixmap::fromImage(mask));
    // On the second round, grey 128 must stay at 127 rather than fall to about 63, as it would if
    // the mask scaled the alpha it had already set. EXPECT_NEAR allows one step for rounding.
    for (int round = 0; round < 2; ++round) {  // masking twice changes nothing
        const QImage out = masked.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_NEAR(qAlpha(out.pixel(x, y)), expected[y][x], 1) << x << "," << y << " round " << round;
        masked = applyMask(masked, QPixmap::fromImage(mask));
    }
}

TEST(ApplyMask, NullPicturesChangeNothing)
{
    QPixmap pic(2, 2);
    pic.fill(Qt::red);
    // A null mask leaves the picture unchanged, and a null base stays null.
    EXPECT_EQ(applyMask(pic, QPixmap()).toImage(), pic.toImage());
    EXPECT_TRUE(applyMask(QPixmap(), pic).isNull());
    // Null pointers on either side must be ignored, which leaves pic opaque.
    applyMaskInPlace(nullptr, &pic);
    applyMaskInPlace(&pic, nullptr);
    EXPECT_EQ(qAlpha(pic.toImage().pixel(0, 0)), 255);
}

} // namespace
