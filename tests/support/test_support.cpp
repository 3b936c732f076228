#include "cards/AppPaths.h"
#include "support/TestEnv.h"

#include <QFile>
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
