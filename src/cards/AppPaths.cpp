#include "cards/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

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

bool ensureDataDir()
{
    const QString dir = dataDir();
    if (QDir(dir).exists())
        return true;
    if (!QDir().mkpath(dir))
        return false;
    return QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner);
}

void setAppDirOverride(const QString &dir) { appDirOverride() = dir; }

} // namespace AppPaths
