#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

// Makes a folder refuse new files while it lives: by its mode for a normal
// user, by the file system's immutable flag for root (whom modes do not stop).
class LockedFolder
{
public:
    explicit LockedFolder(const QString &dir)
        : dir_(dir), asRoot_(geteuid() == 0)
    {
        locked_ = asRoot_ ? setImmutable(true)
                            : QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    ~LockedFolder()
    {
        if (!locked_)
            return;
        if (asRoot_)
            setImmutable(false);
        else
            QFile::setPermissions(dir_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    bool locked() const { return locked_; }

private:
    bool setImmutable(bool on)
    {
        const int fd = ::open(QFile::encodeName(dir_).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }

    QString dir_;
    bool asRoot_;
    bool locked_ = false;
};
