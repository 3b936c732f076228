// The splash window: what it shows, its close timer counted from its opening,
// closing on a click, and handing over to the next window exactly once.

#include "cards/AppPaths.h"
#include "cards/Notifier.h"
#include "cards/PrefsModule.h"
#include "shell/App.h"
#include "shell/DBManager.h"
#include "shell/splashScrn.h"
#include "support/ScopedHook.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QFile>
#include <QWindow>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class SplashTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        AppPaths::setAppDirOverride(TestEnv::builtAppDir());
        splash = splashScrn::instance();
        ASSERT_NE(splash, nullptr);
    }
    void TearDown() override
    {
        if (splash)
            splash->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    int handovers = 0;
    ScopedHook<std::function<void()>> handover{&splashScrn::setHandover, [this] { ++handovers; }};
    QPointer<splashScrn> splash;
};

TEST_F(SplashTest, ShowsTitleMakerAndVersionOnABlackFramelessBox)
{
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->size(), QSize(400, 250));
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash->palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_EQ(splash->versionLabel()->text(), QStringLiteral("Version: ") + App::shortVersion());
    EXPECT_FALSE(splash->makerLabel()->text().isEmpty());
    EXPECT_EQ(splashScrn::instance(), splash.data()) << "a second splash window was made";
}

TEST_F(SplashTest, TimerWaitsForTheLoadingThenCountsFromTheOpening)
{
    // Nothing may close the window while the start-up is still loading.
    EXPECT_FALSE(splash->closeTimer()->isActive());
    EXPECT_TRUE(splash->closeTimer()->isSingleShot());

    const struct {
        qint64 loadingMs;
        int expectedInterval;
    } cases[] = {{0, 4000}, {1500, 2500}, {3999, 1}, {4000, 0}, {9000, 0}};
    for (const auto &c : cases) {
        splash->armCloseTimer(c.loadingMs);
        EXPECT_TRUE(splash->closeTimer()->isActive()) << c.loadingMs;
        EXPECT_EQ(splash->closeTimer()->interval(), c.expectedInterval) << c.loadingMs;
    }

    splash->armCloseTimer();
    EXPECT_LE(splash->closeTimer()->interval(), 4000);
    EXPECT_GT(splash->closeTimer()->interval(), 3000);
}

TEST_F(SplashTest, TimerClosesTheWindowAndHandsOverOnce)
{
    splash->armCloseTimer(splashScrn::kShowMs - 5); // five milliseconds left
    ASSERT_TRUE(QTest::qWaitFor([&] { return handovers > 0; }, 2000));
    TestEnv::settle();
    EXPECT_TRUE(splash.isNull());
    QTest::qWait(30);
    EXPECT_EQ(handovers, 1);
}

TEST_F(SplashTest, HeldPressKeepsItOpenAndTheReleaseClosesIt)
{
    splash->armCloseTimer(0);
    QTest::mousePress(splash, Qt::LeftButton, {}, QPoint(5, 240));
    TestEnv::settle();
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(handovers, 0);

    QTest::mouseRelease(splash, Qt::LeftButton, {}, QPoint(390, 5));
    TestEnv::settle();
    EXPECT_TRUE(splash.isNull());
    EXPECT_EQ(handovers, 1);
    // The timer went with the window: nothing more happens.
    QTest::qWait(30);
    EXPECT_EQ(handovers, 1);
}

TEST_F(SplashTest, ClickOnTheLabelsClosesItToo)
{
    QLabel *label = splash->versionLabel();
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(5, 5));
    TestEnv::settle();
    EXPECT_TRUE(splash.isNull());
    EXPECT_EQ(handovers, 1);
}

TEST_F(SplashTest, ReleaseWithoutPressAndKeysDoNothing)
{
    QTest::mouseRelease(splash, Qt::LeftButton, {}, QPoint(10, 10));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space, Qt::Key_A})
        QTest::keyClick(splash, key);
    TestEnv::settle();
    ASSERT_FALSE(splash.isNull());
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(handovers, 0);
}

TEST_F(SplashTest, QuittingWhileItIsUpStillHandsOverOnce)
{
    int quits = 0;
    ScopedHook<std::function<void()>> counting(&App::setQuitHandler, [&] { ++quits; });
    App::quitAll();
    TestEnv::settle();
    EXPECT_TRUE(splash.isNull());
    EXPECT_EQ(handovers, 1);
    EXPECT_EQ(quits, 1);
}

TEST_F(SplashTest, CtrlQQuitsWhileItIsInFront)
{
    App::installQuitItem();
    int quits = 0;
    ScopedHook<std::function<void()>> counting(&App::setQuitHandler, [&] { ++quits; });
    splash->activateWindow();
    QApplication::setActiveWindow(splash);
    ASSERT_TRUE(QTest::qWaitForWindowActive(splash));
    QCoreApplication::processEvents();

    QTest::keyClick(splash, Qt::Key_Q, Qt::ControlModifier);
    TestEnv::settle();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(splash.isNull()) << "quitting left the splash window open";
    EXPECT_EQ(handovers, 1);
}

} // namespace
