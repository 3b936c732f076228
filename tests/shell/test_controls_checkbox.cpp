#include "test_controls_fixture.h"

#include "shell/controls/vlmCheckBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTest>

#include <memory>

namespace {

constexpr QRgb kChecked = 0x00A000;
constexpr QRgb kUnchecked = 0x0000C0;

class CheckBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // 22 by 22 box pictures; the mask makes their 2-pixel rim transparent.
        pictures.add(QStringLiteral("boxWithCheck.png"), solid(22, 22, QColor::fromRgb(kChecked)));
        pictures.add(QStringLiteral("blueCheckBox.png"), solid(22, 22, QColor::fromRgb(kUnchecked)));
        QImage mask = solid(22, 22, Qt::white);
        QPainter(&mask).fillRect(2, 2, 18, 18, Qt::black);
        pictures.add(QStringLiteral("CkBoxMask.png"), mask);
        parent.reset(whiteParent(400, 200));
    }

    vlmCheckBox *addBox(int top, bool value = false, int width = 150)
    {
        auto *box = new vlmCheckBox(parent.get());
        box->setGeometry(10, top, width, 24);
        box->setValue(value);
        QObject::connect(box, &vlmCheckBox::MouseUp, box, [this, box] { raised.append(box); });
        return box;
    }

    void showAll()
    {
        parent->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(parent.get()));
    }

    static void click(vlmCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(10, 10)); }

    PictureFolder pictures;
    std::unique_ptr<QWidget> parent;
    QList<vlmCheckBox *> raised; // boxes in the order they raised MouseUp
};

// Where a box's label left dark pixels: the leftmost and rightmost column, and the lowest
// row among the columns from labelLeft to labelLeft + firstColumns.
struct LabelInk {
    int left = -1, right = -1, bottomOfFirstColumns = -1;
};

LabelInk labelInk(const QImage &image, int firstColumns)
{
    LabelInk ink;
    for (int x = 24; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 96) {
                if (ink.left < 0)
                    ink.left = x;
                ink.right = x;
                if (x < ink.left + firstColumns)
                    ink.bottomOfFirstColumns = qMax(ink.bottomOfFirstColumns, y);
            }
    return ink;
}

TEST_F(CheckBoxTest, IndependentBoxTurnsOverOnEveryClick)
{
    vlmCheckBox *box = addBox(10);
    showAll();
    const bool expected[] = {true, false, true};
    for (bool value : expected) {
        click(box);
        EXPECT_EQ(box->value(), value);
    }
    EXPECT_EQ(raised.size(), 3);
}

TEST_F(CheckBoxTest, GroupMemberChecksItselfAndUnchecksTheFirstEntries)
{
    vlmCheckBox *a = addBox(10);
    vlmCheckBox *b = addBox(40, true);
    vlmCheckBox *c = addBox(70, true);
    vlmCheckBox *d = addBox(100, true);
    a->myGroup = {b, c, d};
    a->groupTotal = 2;
    showAll();

    click(a);
    EXPECT_TRUE(a->value());
    EXPECT_FALSE(b->value());
    EXPECT_FALSE(c->value());
    EXPECT_TRUE(d->value()) << "entries past groupTotal keep their value";
    EXPECT_EQ(raised, QList<vlmCheckBox *>{a}) << "members raise nothing";

    // A checked member refuses the click: no change and no MouseUp.
    click(a);
    EXPECT_TRUE(a->value());
    EXPECT_EQ(raised.size(), 1);

    // The members were repainted unchecked.
    const QImage image = parent->grab().toImage();
    EXPECT_EQ(rgbAt(image, 10 + 12, 40 + 12), kUnchecked);
    EXPECT_EQ(rgbAt(image, 10 + 12, 100 + 12), kChecked);
}

TEST_F(CheckBoxTest, ThreeBoxesActAsRadioButtons)
{
    vlmCheckBox *boxes[] = {addBox(10, true), addBox(40), addBox(70)};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            if (j != i)
                boxes[i]->myGroup.append(boxes[j]);
        boxes[i]->groupTotal = 2;
    }
    showAll();
    const int order[] = {2, 2, 1, 0, 0, 2};
    for (int pick : order) {
        click(boxes[pick]);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(boxes[i]->value(), i == pick) << "after clicking " << pick;
    }
    EXPECT_EQ(raised.size(), 4) << "the two clicks on an already checked box are refused";
}

TEST_F(CheckBoxTest, GroupWithMissingMembersStaysSafe)
{
    vlmCheckBox *a = addBox(10);
    vlmCheckBox *b = addBox(40, true);
    auto *gone = new vlmCheckBox;
    a->myGroup = {gone, b};
    a->groupTotal = 5; // more than the group holds
    delete gone;
    showAll();
    click(a);
    EXPECT_TRUE(a->value());
    EXPECT_FALSE(b->value());
    EXPECT_EQ(raised.size(), 1);
}

TEST_F(CheckBoxTest, DrawsTheMaskedPictureAndTheLabel)
{
    vlmCheckBox *box = addBox(10);
    int opens = 0;
    // As the preferences panel does: label and value are set when the box opens.
    QObject::connect(box, &vlmCheckBox::Open, box, [&] {
        ++opens;
        box->setMyText(QStringLiteral("Sound On"));
        box->setValue(true);
    });
    showAll();
    EXPECT_EQ(opens, 1);

    QImage image = box->grab().toImage();
    EXPECT_EQ(rgbAt(image, 1 + 11, 1 + 11), kChecked);
    EXPECT_EQ(rgbAt(image, 1 + 2, 1 + 2), kChecked);
    EXPECT_EQ(rgbAt(parent->grab().toImage(), 10 + 1, 10 + 1), 0xFFFFFFu) << "masked rim";

    // The label: dark pixels start at x 42 and sit on the baseline 4 pixels above the bottom.
    int left = -1, bottom = -1;
    for (int x = 24; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 96) {
                if (left < 0)
                    left = x;
                bottom = qMax(bottom, y);
            }
    EXPECT_GE(left, 42);
    EXPECT_LE(left, 44);
    EXPECT_GE(bottom, 18);
    EXPECT_LE(bottom, 19) << "no descenders in the label, so nothing below the baseline";

    click(box);
    image = box->grab().toImage();
    EXPECT_EQ(rgbAt(image, 1 + 11, 1 + 11), kUnchecked);
}

TEST_F(CheckBoxTest, LongLabelIsDrawnSmallerToFitAndAShortOneKeepsItsSize)
{
    const QString longLabel = QStringLiteral("Provide Insurance Option");
    // The box widths are made from the font's own measures, so that the rows hold whatever
    // the font: the label starts at x 42 and must end 2 pixels before the box does.
    auto widthForSize = [](const QString &text, int pixelSize) {
        QFont font = QApplication::font();
        font.setPixelSize(pixelSize);
        return 42 + QFontMetrics(font).horizontalAdvance(text) + 2;
    };
    struct Row {
        const char *what;
        QString text;
        int width;
        bool fullSize;
    };
    const Row rows[] = {
        {"short label in the preferences' boxes", QStringLiteral("Sound On"), 150, true},
        {"long label with just room at 12", longLabel, widthForSize(longLabel, 12), true},
        {"long label with room at 11", longLabel, widthForSize(longLabel, 11), false},
        {"long label with room at 9", longLabel, widthForSize(longLabel, 9), false},
        {"long label in the preferences' 150-pixel box", longLabel, 150, false},
    };
    for (const Row &row : rows) {
        vlmCheckBox *box = addBox(10, false, row.width);
        vlmCheckBox *roomy = addBox(50, false, 380); // the label at 12 for comparison
        box->setMyText(row.text);
        roomy->setMyText(row.text);
        showAll();
        box->show(); // boxes added to a shown parent stay hidden until shown
        roomy->show();

        const LabelInk ink = labelInk(box->grab().toImage(), 12);
        const LabelInk full = labelInk(roomy->grab().toImage(), 12);
        EXPECT_GE(ink.left, 42) << row.what;
        EXPECT_LE(ink.left, 44) << row.what;
        EXPECT_LT(ink.right, row.width - 2) << row.what << ": the label fits inside the box";
        if (row.fullSize)
            EXPECT_EQ(ink.right, full.right) << row.what << ": drawn at the full size";
        else
            EXPECT_LT(ink.right, full.right) << row.what << ": drawn smaller";
        // "Pr" and "So" have no descenders: they end on the same baseline at any size.
        EXPECT_GE(ink.bottomOfFirstColumns, 18) << row.what;
        EXPECT_LE(ink.bottomOfFirstColumns, 19) << row.what;

        delete box;
        delete roomy;
    }
}

TEST_F(CheckBoxTest, MissingPicturesStillShowTheState)
{
    Res::releasePictures();
    ScopedHook<QString> noFolder(&AppPaths::setAppDirOverride,
                                 QDir::tempPath() + QStringLiteral("/no-such-quorvel-folder"));
    vlmCheckBox *box = addBox(10);
    showAll();
    const QImage unchecked = box->grab().toImage();
    click(box);
    EXPECT_TRUE(box->value());
    EXPECT_NE(box->grab().toImage(), unchecked);
}

} // namespace
