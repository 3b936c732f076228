#include "cards/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

#include <cerrno>
#include <utility>

namespace {
QString &appDirOverride()
{
    static QString dir;
    return dir;
}

// The application folder: the parent of the executable's folder (bin/).
QString appDir()
{
    if (!appDirOverride().isEmpty())
        return appDirOverride();
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
}
} // namespace

namespace AppPaths {

QString resourcesDir() { return appDir() + QStringLiteral("/Resources"); }

QString helpDir() { return appDir() + QStringLiteral("/ZQK_Help"); }

QString dataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/VLM");
}

bool makeDataDir()
{
    const QString dir = dataDir();
    if (QFileInfo(dir).isDir())
        return true;
    // The folders above it as any program makes them; this one owner-only from the start.
    if (!QDir().mkpath(QFileInfo(dir).absolutePath()))
        return false;
    const QByteArray native = QFile::encodeName(dir);
    if (::mkdir(native.constData(), 0700) != 0)
        return errno == EEXIST && QFileInfo(dir).isDir(); // another copy made it meanwhile
    // A umask that takes the owner's own bits must not leave a folder its owner cannot use.
    return ::chmod(native.constData(), 0700) == 0;
}

bool ensureDataDir()
{
    const QString dir = dataDir();
    if (QFileInfo(dir).isDir()) {
        // A folder made earlier, by hand or by an older build, may be open to others.
        restrictToOwner(dir);
        return true;
    }
    return makeDataDir();
}

bool restrictToOwner(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0)
        return false;
    constexpr mode_t othersBits = S_IRWXG | S_IRWXO;
    if ((info.st_mode & othersBits) == 0)
        return true;
    // Only bits are taken away: an owner who made the file read-only keeps it so.
    return ::chmod(native.constData(), info.st_mode & 07777 & ~othersBits) == 0;
}

QString setAppDirOverride(QString dir)
{
    return std::exchange(appDirOverride(), std::move(dir));
}

} // namespace AppPaths
