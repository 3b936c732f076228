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
        : m_dir(dir), m_asRoot(geteuid() == 0)
    {
        m_locked = m_asRoot ? setImmutable(true)
                            : QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    ~LockedFolder()
    {
        if (!m_locked)
            return;
        if (m_asRoot)
            setImmutable(false);
        else
            QFile::setPermissions(m_dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    bool locked() const { return m_locked; }

private:
    bool setImmutable(bool on)
    {
        const int fd = ::open(QFile::encodeName(m_dir).constData(), O_RDONLY | O_DIRECTORY);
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

    QString m_dir;
    bool m_asRoot;
    bool m_locked = false;
};
