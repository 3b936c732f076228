/*
 * Gives each test process a throwaway home. prepareProcess picks the offscreen platform unless one
 * is already set, then calls freshHome. freshHome creates a temporary folder, keeps it alive in a
 * static list, and points HOME, the XDG config and runtime folders and the sound client's settings
 * into it. homeDir reports the newest of these folders. settle and letTimePass run the event loop
 * and then the deletions it left pending.
 */
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {
std::vector<std::unique_ptr<QTemporaryDir>> &homes()
{
    // Earlier homes stay here until the process ends, so replacing the home never deletes a folder
    // that code may still hold; the last entry is the current one.
    static std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    return dirs;
}

void pointHomeAt(const QString &dir)
{
    const QByteArray path = QFile::encodeName(dir);
    QDir().mkpath(dir + QStringLiteral("/.config"));
    QDir().mkpath(dir + QStringLiteral("/runtime"));
    QFile::setPermissions(dir + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("HOME", path.constData(), 1);
    setenv("XDG_CONFIG_HOME", (path + "/.config").constData(), 1);
    setenv("XDG_RUNTIME_DIR", (path + "/runtime").constData(), 1);
    // No audio server is started for a test that did not ask for one: the sound client
    // would start one of its own in the fresh runtime folder, and leave it running.
    QFile clientConfig(dir + QStringLiteral("/pulse-client.conf"));
    if (clientConfig.open(QIODevice::WriteOnly))
        clientConfig.write("autospawn = no\n");
    setenv("PULSE_CLIENTCONFIG", (path + "/pulse-client.conf").constData(), 1);
}
} // namespace

namespace TestEnv {

void prepareProcess()
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    freshHome();
}

QString homeDir()
{
    return homes().empty() ? QString() : homes().back()->path();
}

QString freshHome()
{
    auto dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/quorvel-test-XXXXXX"));
    const QString path = dir->path();
    homes().push_back(std::move(dir));
    pointHomeAt(path);
    return path;
}

QString builtAppDir() { return QStringLiteral(QUORVEL_TEST_APP_DIR); }

void settle()
{
    QCoreApplication::processEvents();
    // processEvents alone does not run deleteLater requests, so they are delivered here
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void letTimePass(int ms)
{
    QEventLoop loop;
    QTimer marker;
    marker.setSingleShot(true);
    marker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&marker, &QTimer::timeout, &loop, &QEventLoop::quit);
    marker.start(ms);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace TestEnv
