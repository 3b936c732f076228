/*
 * Checks a message box's layout, text handling and closing. Its height and the tops of the message
 * and the Close button stay put for up to three alert lines and move 16 pixels for each extra
 * line, whether the lines come from breaks or from wrapping, which halfLineWord forces one word
 * per line. runModal drives the blocking exec with a callback and a five-second guard. showBox is
 * checked for its modality and for deleting the box once it is closed.
 */
#include "shell/controls/newCnvBtn.h"
#include "shell/dialogs/vlmMsgBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The four values that move together as the alert grows.
struct Placement {
    int window;
    int msgTop;
    int closeTop;
    int alertHeight;
};

// Finds the parts by object name, so the box must keep the names msgTxt, closeBtn and alertFld.
Placement placementOf(vlmMsgBox &box)
{
    return {box.height(), box.findChild<QLabel *>(QStringLiteral("msgTxt"))->y(),
            box.findChild<newCnvBtn *>(QStringLiteral("closeBtn"))->y(),
            box.findChild<QLabel *>(QStringLiteral("alertFld"))->height()};
}

// Runs the box modally; `answer` runs once it is up. A box still open after
// five seconds fails the test and is closed, so nothing hangs.
int runModal(vlmMsgBox &box, const std::function<void()> &answer)
{
    // A zero-delay call runs only once exec has started its loop, so answer sees the box up.
    QTimer::singleShot(0, &box, answer);
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, &box, [&box] {
        ADD_FAILURE() << "the message box did not close";
        // done(-1) makes exec return -1, so a stuck box fails the test without blocking the run.
        box.done(-1);
    });
    safety.start(5000);
    return box.exec();
}

// A word wider than half the measuring width and narrower than all of it, so
// that the area holds exactly one such word per line.
QString halfLineWord()
{
    const QFontMetrics metrics(QApplication::font());
    QString word = QStringLiteral("m");
    // Stops at the first length reaching 55% of kMeasureWidth: with a 400 pixel width and 10 pixel
    // letters, 21 m give 21000 < 22000 and go on, 22 m give 22000 and stop, so two such words plus
    // a space overflow the line.
    while (metrics.horizontalAdvance(word) * 100 < vlmMsgBox::kMeasureWidth * 55)
        word += QLatin1Char('m');
    EXPECT_LT(metrics.horizontalAdvance(word), vlmMsgBox::kMeasureWidth);
    return word;
}

// Up to three lines keep the base layout; each further line adds 16 to the height, to both tops
// and to the alert's height. \r\n counts as one break and a lone \r as one too, giving five lines
// in the sixth row.
TEST(MsgBox, GrowsWithTheAlertLines)
{
    const struct { const char *alert; Placement expected; } rows[] = {
        {"", {184, 88, 138, 48}},
        {"Unable to open or create a database.", {184, 88, 138, 48}},
        {"one\ntwo\nthree", {184, 88, 138, 48}},
        {"one\ntwo\nthree\nfour", {200, 104, 154, 64}},
        {"one\ntwo\nthree\n", {200, 104, 154, 64}}, // the empty line after a final break counts
        {"one\r\ntwo\rthree\nfour\nfive", {216, 120, 170, 80}},
        {"1\n2\n3\n4\n5\n6", {232, 136, 186, 96}},
    };
    for (const auto &row : rows) {
        vlmMsgBox box(false, QString::fromUtf8(row.alert), QStringLiteral("Player data will not be saved."));
        const Placement got = placementOf(box);
        EXPECT_EQ(got.window, row.expected.window) << row.alert;
        EXPECT_EQ(got.msgTop, row.expected.msgTop) << row.alert;
        EXPECT_EQ(got.closeTop, row.expected.closeTop) << row.alert;
        EXPECT_EQ(got.alertHeight, row.expected.alertHeight) << row.alert;
        EXPECT_EQ(box.width(), 420);
    }
}

TEST(MsgBox, CountsTheLinesAsTheAreaWrapsThem)
{
    const QString word = halfLineWord();
    const struct { int words; int lines; int window; int closeTop; } rows[] = {
        {1, 1, 184, 138},
        {4, 4, 200, 154},
        {5, 5, 216, 170},
    };
    // n words, each wider than half a line, wrap into n lines, and the 4-line result matches the
    // 4-line row of the test above.
    for (const auto &row : rows) {
        QStringList words;
        for (int i = 0; i < row.words; ++i)
            words << word;
        const QString alert = words.join(QLatin1Char(' '));
        EXPECT_EQ(vlmMsgBox::alertLineCount(alert), row.lines) << row.words << " words";
        vlmMsgBox box(false, alert, QString());
        EXPECT_EQ(box.height(), row.window) << row.words << " words";
        EXPECT_EQ(placementOf(box).closeTop, row.closeTop) << row.words << " words";
    }
    // A single word longer than the line is broken inside, as a text area does.
    EXPECT_GE(vlmMsgBox::alertLineCount(word + word), 2);
}

TEST(MsgBox, ShowsBothTextsAsPlainText)
{
    // Markup and an ampersand must come back unchanged.
    vlmMsgBox box(false, QStringLiteral("<b>Bob</b> & Co"), QStringLiteral("<i>saved</i>"));
    auto *alert = box.findChild<QLabel *>(QStringLiteral("alertFld"));
    auto *message = box.findChild<QLabel *>(QStringLiteral("msgTxt"));
    EXPECT_EQ(alert->textFormat(), Qt::PlainText);
    EXPECT_EQ(message->textFormat(), Qt::PlainText);
    EXPECT_EQ(alert->text(), QStringLiteral("<b>Bob</b> & Co"));
    EXPECT_EQ(message->text(), QStringLiteral("<i>saved</i>"));
    EXPECT_EQ(message->height(), 16) << "the message gets one line whatever its length";
}

TEST(MsgBox, ReturnOrEnterClosesItAndOtherKeysAreSwallowed)
{
    const Qt::Key closers[] = {Qt::Key_Return, Qt::Key_Enter};
    for (Qt::Key closer : closers) {
        vlmMsgBox box(false, QStringLiteral("Unable to open or create a database."),
                      QStringLiteral("Player data will not be saved."));
        // Read before the closing key, while the box should still be showing.
        bool stayedOpen = false;
        const int result = runModal(box, [&] {
            QTest::keyClick(&box, Qt::Key_Escape);
            QTest::keyClick(&box, Qt::Key_A);
            QTest::keyClick(&box, Qt::Key_Space);
            stayedOpen = box.isVisible();
            QTest::keyClick(&box, closer);
        });
        EXPECT_TRUE(stayedOpen) << "Escape, letters and space do not close it";
        EXPECT_EQ(result, QDialog::Accepted) << "closed by key " << closer;
        EXPECT_FALSE(box.isVisible());
    }
}

TEST(MsgBox, CloseButtonClosesIt)
{
    vlmMsgBox box(false, QStringLiteral("Alert"), QStringLiteral("Message"));
    QString caption;
    QPoint buttonPlace;
    // Caption and position are read while the box is up; the top, 138, equals closeTop for an
    // alert of at most three lines.
    const int result = runModal(box, [&] {
        auto *button = box.findChild<newCnvBtn *>(QStringLiteral("closeBtn"));
        caption = button->myCaption();
        buttonPlace = button->pos();
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(60, 14));
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(caption, QStringLiteral("Close"));
    EXPECT_EQ(buttonPlace, QPoint(276, 138));
}

TEST(MsgBox, ShownBoxIsModalAboveOthersAndGoesAwayWhenClosed)
{
    QPointer<vlmMsgBox> box = vlmMsgBox::showBox(false, QStringLiteral("Unable to open or create a database."),
                                                 QStringLiteral("Player data will not be saved."));
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(box->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(box->windowTitle().isEmpty());
    EXPECT_FALSE(box->isCaution());

    QTest::keyClick(box.data(), Qt::Key_Return);
    // Delivers pending deferred deletions, so the QPointer goes null only if closing the box
    // scheduled its deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.isNull());
}

} // namespace
