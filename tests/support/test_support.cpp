#include "cards/AppPaths.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

// The test environment must never let a test reach the real user's folders.
TEST(TestEnvironment, DataFolderLiesInsideTheTemporaryHome)
{
    EXPECT_TRUE(AppPaths::dataDir().startsWith(TestEnv::homeDir()));
    EXPECT_TRUE(AppPaths::ensureDataDir());
    const auto perms = QFile::permissions(AppPaths::dataDir());
    EXPECT_TRUE(perms & QFileDevice::WriteOwner);
    EXPECT_FALSE(perms & QFileDevice::ReadOther);
}

// The negative checks rest on this: every timer due within the time, coarse ones included
// and however late the machine runs them, has fired when the time has passed; later ones
// have not.
TEST(TestEnvironment, LettingTimePassFiresExactlyTheTimersDueWithinIt)
{
    QStringList fired;
    QObject scope; // takes the timers that have not fired with it
    QTimer::singleShot(0, &scope, [&] {
        fired << "posted";
        // Started inside the time, so due after its end however late this runs.
        QTimer::singleShot(5000, &scope, [&] { fired << "later"; });
    });
    // The precise one first: a pause between the two lines only makes the coarse one
    // (at most 5% early) due later still.
    QTimer::singleShot(30, Qt::PreciseTimer, &scope, [&] { fired << "precise"; });
    QTimer::singleShot(40, Qt::CoarseTimer, &scope, [&] { fired << "coarse"; });
    QThread::msleep(80); // all but the last are overdue before the loop runs
    TestEnv::letTimePass(50);
    EXPECT_EQ(fired, QStringList({"posted", "precise", "coarse"}));
}
