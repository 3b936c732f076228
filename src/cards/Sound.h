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

    // How long past a recording's own length a wait for its end lasts: a sound effect
    // without an audio device reports "playing" for ever.
    static constexpr int kEndMarginMs = 250;
    // The whole wait for a recording of lengthMs (a negative length counts as 0), as a
    // timer interval: never overflowed, whatever length a sound reports.
    static int waitLimitMs(int lengthMs);

signals:
    // Playback ended or failed.
    void stopped();
};

namespace Sounds {
// Opens a sound file; returns nullptr when the file is missing or unreadable.
// The returned object is owned by the caller.
using Factory = std::function<Sound *(const QString &path)>;
// Returns the factory it replaces.
Factory setFactory(Factory factory);
Sound *open(const QString &path);
} // namespace Sounds
