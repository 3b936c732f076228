#pragma once
#include <QObject>
#include <QString>
#include <functional>

// A loaded sound. The user interface supplies the real player; tests supply fakes.
class Sound : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~Sound() override = default;

    virtual void play() = 0;
    virtual bool isPlaying() const = 0;
    // Length of the recording in milliseconds (from the file's header); 0 when unknown.
    virtual int lengthMs() const = 0;

signals:
    // Playback ended or failed.
    void stopped();
};

namespace Sounds {
// Opens a sound file; returns nullptr when the file is missing or unreadable.
// The returned object is owned by the caller.
using Factory = std::function<Sound *(const QString &path)>;
void setFactory(Factory factory);
Sound *open(const QString &path);
} // namespace Sounds
