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
    QTimer::singleShot(0, [&] { fired << "posted"; });
    QTimer::singleShot(40, Qt::CoarseTimer, [&] { fired << "coarse"; });
    QTimer::singleShot(30, Qt::PreciseTimer, [&] { fired << "precise"; });
    QTimer::singleShot(5000, [&] { fired << "later"; });
    QThread::msleep(80); // all but the last are overdue before the loop runs
    TestEnv::letTimePass(50);
    EXPECT_EQ(fired, QStringList({"posted", "precise", "coarse"}));
}
