#include "cards/Pictures.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// The picture caches are module state that lives for the whole run; every window test
// hands them back at the end so that the leak checker sees only real leaks.
class ReleasePictureCaches : public ::testing::Environment
{
public:
    void TearDown() override { Res::releasePictures(); }
};

} // namespace

int main(int argc, char **argv)
{
    TestEnv::prepareProcess();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ReleasePictureCaches);
    return RUN_ALL_TESTS();
}
