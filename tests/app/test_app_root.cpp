// The composition root: the splash window hands over to the one casino window, which
// has every game's panel; a closed casino window is gone for every accessor.

#include "app/AppRoot.h"
#include "cards/AppPaths.h"
#include "cards/Notifier.h"
#include "cards/PrefsModule.h"
#include "casino/JacksScrn.h"
#include "shell/App.h"
#include "shell/DBManager.h"
#include "shell/splashScrn.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

TEST(SplashHandOver, ShowsTheOneCasinoWindow)
{
    TestEnv::freshHome();
    AppPaths::setAppDirOverride(TestEnv::builtAppDir());
    Notifier::setHandler([](const QString &text) { ADD_FAILURE() << text.toStdString(); });
    DBManager::resetForTest();
    ASSERT_TRUE(App::Event_Open());
    PrefsModule::prSoundOn = false;
    ASSERT_EQ(JacksScrn::instance(), nullptr);

    AppRoot::install();
    QPointer<splashScrn> splash = splashScrn::instance();
    QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(200, 200));
    QCoreApplication::processEvents();

    QPointer<JacksScrn> casino = JacksScrn::instance();
    ASSERT_FALSE(casino.isNull());
    EXPECT_TRUE(casino->isVisible());
    int casinoWindows = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<JacksScrn *>(w))
            ++casinoWindows;
    EXPECT_EQ(casinoWindows, 1);

    casino->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Notifier::setHandler({});
    DBManager::resetForTest();
}

TEST(SplashHandOver, StartupWarningStaysAboveTheCasinoWindow)
{
    TestEnv::freshHome();
    AppPaths::setAppDirOverride(TestEnv::builtAppDir());
    QStringList messages;
    Notifier::setHandler([&](const QString &text) { messages << text; });
    DBManager::resetForTest();
    // The data folder is a file: the database cannot be made.
    QFile blocker(AppPaths::dataDir());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    AppRoot::install();
    QPointer<splashScrn> splash = splashScrn::instance();
    ASSERT_FALSE(App::Event_Open());
    QPointer<QWidget> box = App::startupBox();
    ASSERT_FALSE(box.isNull());
    PrefsModule::prSoundOn = false;

    splash->close();
    QCoreApplication::processEvents();

    QPointer<JacksScrn> casino = JacksScrn::instance();
    ASSERT_FALSE(casino.isNull());
    EXPECT_TRUE(casino->isVisible());
    ASSERT_FALSE(box.isNull());
    EXPECT_TRUE(box->isVisible());
    ASSERT_NE(box->windowHandle(), nullptr);
    EXPECT_EQ(box->windowHandle()->transientParent(), casino->windowHandle());
    EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);

    box->close();
    casino->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Notifier::setHandler({});
    DBManager::resetForTest();
}

} // namespace
