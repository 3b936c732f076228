// The composition root: the splash window hands over to the one casino window, which
// has every game's panel; a closed casino window is gone for every accessor.

#include "app/AppRoot.h"
#include "cards/AppPaths.h"
#include "cards/Notifier.h"
#include "cards/PrefsModule.h"
#include "casino/JacksScrn.h"
#include "golf/GolfScrn.h"
#include "shell/App.h"
#include "shell/DBManager.h"
#include "shell/splashScrn.h"
#include "support/ScopedHook.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSysInfo>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(SplashHandOver, ShowsTheOneCasinoWindow)
{
    TestEnv::freshHome();
    AppPaths::setAppDirOverride(TestEnv::builtAppDir());
    ScopedHook<Notifier::Handler> noMessages(
        &Notifier::setHandler, [](const QString &text) { ADD_FAILURE() << text.toStdString(); });
    DBManager::resetForTest();
    ASSERT_TRUE(App::Event_Open());
    PrefsModule::prSoundOn = false;
    ASSERT_EQ(JacksScrn::existing(), nullptr);

    AppRoot::install();
    QPointer<splashScrn> splash = splashScrn::instance();
    QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(200, 200));
    QCoreApplication::processEvents();

    QPointer<JacksScrn> casino = JacksScrn::existing();
    ASSERT_FALSE(casino.isNull());
    EXPECT_TRUE(casino->isVisible());
    int casinoWindows = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<JacksScrn *>(w))
            ++casinoWindows;
    EXPECT_EQ(casinoWindows, 1);

    casino->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DBManager::resetForTest();
}

TEST(SplashHandOver, StartupWarningStaysAboveTheCasinoWindow)
{
    TestEnv::freshHome();
    AppPaths::setAppDirOverride(TestEnv::builtAppDir());
    QStringList messages;
    ScopedHook<Notifier::Handler> recording(&Notifier::setHandler,
                                            [&](const QString &text) { messages << text; });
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

    QPointer<JacksScrn> casino = JacksScrn::existing();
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
    DBManager::resetForTest();
}

// The root's casino window has a panel for every casino game; once closed it is gone for
// every accessor at once, even while its deletion is pending, and the next one is new.
TEST(CasinoAccessor, AClosedWindowIsNeverHandedOut)
{
    TestEnv::freshHome();
    DBManager::resetForTest();
    ASSERT_TRUE(DBManager::check4Database());
    JacksScrn *w = AppRoot::casinoWindow();
    w->show();
    EXPECT_EQ(JacksScrn::existing(), w);
    EXPECT_EQ(AppRoot::casinoWindow(), w) << "a second window was built";
    EXPECT_NE(w->panel(CasinoGame::JacksOrBetter), nullptr);
    EXPECT_NE(w->panel(CasinoGame::ThreeCardPoker), nullptr);
    EXPECT_NE(w->panel(CasinoGame::Blackjack), nullptr);

    QPointer<JacksScrn> old(w);
    w->close();
    ASSERT_FALSE(old.isNull()) << "the deletion is deferred";
    EXPECT_EQ(JacksScrn::existing(), nullptr);
    JacksScrn *next = AppRoot::casinoWindow();
    EXPECT_NE(next, old.data());
    EXPECT_EQ(JacksScrn::existing(), next);
    EXPECT_EQ(JacksScrn::instance(), next) << "only one casino window at a time";

    next->close();
    TestEnv::settle();
    EXPECT_TRUE(old.isNull());
    DBManager::resetForTest();
}

// Counts the casino windows that are built (their first polish) while it lives.
class CasinoBuildWatch : public QObject
{
public:
    CasinoBuildWatch() { qApp->installEventFilter(this); }
    int built = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish && qobject_cast<JacksScrn *>(watched))
            ++built;
        return false;
    }
};

// Golf takes the casino window's place; Quit while golf is open closes golf without
// building a casino window on the way out.
TEST(GolfSwitch, QuitWithGolfOpenBuildsNoCasinoWindow)
{
    TestEnv::freshHome();
    DBManager::resetForTest();
    ASSERT_TRUE(DBManager::check4Database());
    PrefsModule::prSoundOn = false;
    AppRoot::install();
    int quits = 0;
    ScopedHook<std::function<void()>> counting(&App::setQuitHandler, [&] { ++quits; });

    JacksScrn *casino = AppRoot::showCasino();
    ASSERT_NE(casino, nullptr);
    EXPECT_TRUE(casino->menuItemAction(QStringLiteral("GameGolfCardGame")));
    EXPECT_EQ(JacksScrn::existing(), nullptr);
    QPointer<GolfScrn> golf = GolfScrn::existing();
    ASSERT_FALSE(golf.isNull());
    EXPECT_TRUE(golf->isVisible());

    // Quit closes every window it finds, a new one as well: so watch for one being built.
    CasinoBuildWatch watch;
    App::quitAll();
    TestEnv::settle();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(golf.isNull() || !golf->isVisible());
    EXPECT_EQ(watch.built, 0) << "a casino window was built while quitting";
    EXPECT_EQ(JacksScrn::existing(), nullptr);
    DBManager::resetForTest();
}

TEST(SingleCopy, ASecondCopyIsRefusedAndADeadCopysLockIsTakenOver)
{
    TestEnv::freshHome();
    // A first start makes the data folder, owner-only, for the lock.
    std::optional<AppRoot::SingleCopy> running(std::in_place);
    ASSERT_FALSE(running->refused());
    EXPECT_EQ(QFile::permissions(AppPaths::dataDir()),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                  | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);

    EXPECT_TRUE(AppRoot::SingleCopy().refused()) << "the first copy still runs";
    running.reset();
    EXPECT_FALSE(AppRoot::SingleCopy().refused()) << "the first copy has ended";

    // A lock file left by a copy that was killed (an older build wrote its process there).
    QFile left(AppRoot::singleCopyLockPath());
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("2147483646\nquorvel\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    left.close();
    EXPECT_FALSE(AppRoot::SingleCopy().refused());
    EXPECT_TRUE(QFileInfo::exists(AppRoot::singleCopyLockPath()));
}

// A lock that cannot be made for another reason than a running copy refuses nothing.
TEST(SingleCopy, ALockThatCannotBeMadeRefusesNothing)
{
    TestEnv::freshHome();
    // The data folder is a file.
    QFile blocker(AppPaths::dataDir());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(AppRoot::SingleCopy().refused());
}

} // namespace
