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
    // Length of the recording in milliseconds (of the samples its file holds); 0 when unknown.
    virtual int lengthMs() const = 0;

    // The latest a sound ends, counted from play(): its length plus the margin, and on an
    // audio device the device margin too. A wait for its end lasts this long at most.
    virtual int longestPlayMs() const { return waitLimitMs(lengthMs()); }

    // How long past a recording's own length a wait for its end lasts: a sound effect
    // without an audio device reports "playing" for ever.
    static constexpr int kEndMarginMs = 250;
    // How much later still a sound on an audio device may end: the device starts it late
    // (a busy machine, a wireless headset, a large server buffer) and then plays all of it.
    static constexpr int kDeviceMarginMs = 2000;
    // The whole wait for a recording of lengthMs (a negative length counts as 0) plus
    // marginMs, as a timer interval: never overflowed, whatever length a sound reports.
    static int waitLimitMs(int lengthMs, int marginMs = kEndMarginMs);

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
