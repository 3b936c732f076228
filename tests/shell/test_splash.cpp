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
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QWindow>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

class SplashTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        AppPaths::setAppDirOverride(TestEnv::builtAppDir());
        sinceOpening.start();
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
    QElapsedTimer sinceOpening; // started just before the window opened
};

// Calls back on the first event of a type sent to an object. It watches from the
// application, so it sees the event before every application filter installed earlier.
class FirstEvent : public QObject
{
public:
    FirstEvent(QObject *target, QEvent::Type type, std::function<void()> seen)
        : target_(target), type_(type), seen_(std::move(seen))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == target_ && event->type() == type_ && seen_)
            std::exchange(seen_, {})();
        return false;
    }

private:
    QObject *target_;
    QEvent::Type type_;
    std::function<void()> seen_;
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

    // Counted from the opening: what is left is at least the show time less the time
    // since just before the opening, however long the machine took to get here.
    splash->armCloseTimer();
    const qint64 sinceBeforeOpening = sinceOpening.elapsed();
    EXPECT_LE(splash->closeTimer()->interval(), 4000);
    EXPECT_GE(splash->closeTimer()->interval(), 4000 - sinceBeforeOpening);
}

TEST_F(SplashTest, TimerClosesTheWindowAndHandsOverOnce)
{
    splash->armCloseTimer(splashScrn::kShowMs - 5); // five milliseconds left
    ASSERT_TRUE(QTest::qWaitFor([&] { return handovers > 0; }, 20000));
    TestEnv::settle();
    EXPECT_TRUE(splash.isNull());
    // Past another firing of the five-millisecond timer, had it stayed.
    TestEnv::letTimePass(30);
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
    // The timer went with the window: nothing more happens, even once its time has passed.
    TestEnv::letTimePass(30);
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

// The program's start: the splash window is drawn before anything is loaded, the
// loading follows from the event loop, and only then does its time start to run.
TEST_F(SplashTest, ItsFirstFrameComesBeforeTheLoading)
{
    QStringList log;
    FirstEvent frame(splash, QEvent::Paint, [&] { log << QStringLiteral("frame"); });
    bool armedWhenLoaded = false;
    int handoversWhenLoaded = -1;
    App::openAfterFirstFrame(splash, [&] {
        log << QStringLiteral("loaded: ") + App::openStepsDone().join(QLatin1Char(','));
        splash->armCloseTimer();
        // Noted here: a loading that took the whole show time leaves the timer due at
        // once, and it may close the window before the wait below sees it.
        armedWhenLoaded = splash->closeTimer()->isActive();
        handoversWhenLoaded = handovers;
    });
    EXPECT_TRUE(log.isEmpty()) << "loaded before the event loop ran";

    ASSERT_TRUE(QTest::qWaitFor([&] { return log.size() == 2; }, 20000)) << log.join(" | ").toStdString();
    EXPECT_EQ(log, (QStringList{QStringLiteral("frame"),
                                QStringLiteral("loaded: initCardPics,initPicts,initTxts,random,"
                                               "readPrefs,check4Database")}));
    EXPECT_TRUE(armedWhenLoaded);
    EXPECT_EQ(handoversWhenLoaded, 0);
}

// Until the loading has run, any other event runs it first: whatever comes before the
// first frame finds everything loaded, the click that hands over included. One test per
// kind of event, as each one loads everything.
enum class EarlyEvent { Click, ZeroDelayCall, Timer };

class SplashEarlyEvent : public SplashTest, public ::testing::WithParamInterface<EarlyEvent>
{
};

TEST_P(SplashEarlyEvent, WaitsForTheLoading)
{
    bool loaded = false;
    int probes = 0;
    bool loadedAtEveryProbe = true;
    const auto probe = [&] {
        ++probes;
        loadedAtEveryProbe = loadedAtEveryProbe && loaded;
    };
    ScopedHook<std::function<void()>> handingOver(&splashScrn::setHandover, probe);
    App::openAfterFirstFrame(splash, [&] { loaded = true; });
    switch (GetParam()) {
    case EarlyEvent::Click:
        QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(200, 200));
        break;
    case EarlyEvent::ZeroDelayCall:
        QTimer::singleShot(0, probe);
        break;
    case EarlyEvent::Timer:
        QTimer::singleShot(1, Qt::PreciseTimer, probe);
        break;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return probes == 1; }, 20000));
    EXPECT_TRUE(loadedAtEveryProbe);
}

std::string earlyEventName(const ::testing::TestParamInfo<EarlyEvent> &event)
{
    const char *const names[] = {"AClickOnTheWindow", "AZeroDelayCall", "ATimer"};
    return names[int(event.param)];
}

INSTANTIATE_TEST_SUITE_P(SplashTest, SplashEarlyEvent,
                         ::testing::Values(EarlyEvent::Click, EarlyEvent::ZeroDelayCall, EarlyEvent::Timer),
                         earlyEventName);

// A window that never draws holds the loading back no longer than the fallback time.
TEST_F(SplashTest, LoadingRunsWithoutAFrame)
{
    // Any event runs the loading, so nothing else may come: no window (the splash window's
    // activation would come), and nothing left pending.
    splash->close();
    TestEnv::settle();
    bool loaded = false;
    App::openAfterFirstFrame(nullptr, [&] { loaded = true; });
    // Due just after the fallback's timer, which Qt may run up to 5% late, so it fires after
    // that one however slow the machine is. Its own event would run the loading too: what
    // counts is whether the loading had run before that event came.
    QEventLoop loop;
    QTimer late;
    late.setSingleShot(true);
    late.setTimerType(Qt::PreciseTimer);
    QObject::connect(&late, &QTimer::timeout, &loop, &QEventLoop::quit);
    bool loadedBeforeIt = false;
    FirstEvent due(&late, QEvent::Timer, [&] { loadedBeforeIt = loaded; });
    late.start(App::kOpenFallbackMs + App::kOpenFallbackMs / 20 + 1);
    loop.exec();
    EXPECT_TRUE(loadedBeforeIt);
}

} // namespace
