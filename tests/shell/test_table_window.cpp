// The frame both card-table windows share: the table's full surface under the menu bar,
// and a backdrop that falls back to plain blue while its picture is missing.

#include "cards/AppPaths.h"
#include "cards/Pictures.h"
#include "shell/TableWindow.h"
#include "support/ScopedHook.h"
#include "support/TestEnv.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(TableWindowLayout, TheSurfaceHoldsTheTableAndShowsTheBackdropOrPlainBlue)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    // Runs the checks twice, pointing the application folder first at an empty temporary folder,
    // where no backdrop picture exists, then at the built application folder that holds it.
    for (const bool pictures : {false, true}) {
        SCOPED_TRACE(pictures ? "with the backdrop picture" : "without it");
        ScopedHook<QString> appDir(&AppPaths::setAppDirOverride,
                                   pictures ? TestEnv::builtAppDir() : empty.path());
        // Empties the picture cache so this pass looks the backdrop up afresh in the folder just
        // set, instead of reusing what the previous pass loaded.
        Res::releasePictures();

        QMainWindow window;
        const TableWindow::Parts parts =
            TableWindow::layout(&window, QStringLiteral("Table"), QSize(800, 600));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
        EXPECT_EQ(window.menuBar(), parts.menuBar);
        EXPECT_EQ(window.centralWidget(), parts.surface);
        EXPECT_EQ(parts.surface->size(), QSize(800, 600));

        const QImage shot = parts.surface->grab().toImage();
        ASSERT_EQ(shot.size(), QSize(800, 600));
        QImage backdrop;
        if (pictures) {
            ASSERT_NE(Res::CustomBlueBkg(), nullptr);
            backdrop = Res::CustomBlueBkg()->toImage();
            // Comparing pixels one for one holds only because the picture is exactly the surface's
            // 800 by 600, so nothing is scaled.
            ASSERT_EQ(backdrop.size(), shot.size()) << "drawn at its own size here";
        }
        for (const QPoint at : {QPoint(0, 0), QPoint(123, 456), QPoint(799, 599)}) {
            const QColor expected = pictures ? backdrop.pixelColor(at) : QColor(0x1F, 0x3A, 0x6B);
            EXPECT_EQ(shot.pixelColor(at), expected) << at.x() << "," << at.y();
        }
    }
    // Releases the last pass's pictures so no later test finds them cached from this folder.
    Res::releasePictures();
}

} // namespace
