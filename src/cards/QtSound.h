#pragma once
#include "cards/Sound.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

class DevicePlayer;
class QTimer;

// A sound played from memory on the audio device. Only uncompressed PCM WAV files open;
// their samples are read once, at open, on the caller's thread.
//
// Not QSoundEffect: its process-wide sample cache loads on a thread of its own, and at
// exit the cache's destructor waits, holding the lock that thread needs to finish, so a
// quit while a sound loads never ended.
//
// play() only posts the sound to the sound thread (see SoundDevice.h) and returns: the
// GUI thread never waits on the sound server. The device decides the end, however late it
// starts the sound; each play also arms a bound, so that a device that never finishes
// (or a server that hangs) ends the sound all the same: the recording's own length plus a
// margin, and on a device the device margin too, unless the sound thread has stopped
// answering (see SoundDevice::answering()). The sound counts as stopped (and emits
// stopped) at whichever comes first, the device's end, its error, or that bound.
class QtSound : public Sound
{
    Q_OBJECT
public:
    // nullptr when the file is missing or is not a readable PCM WAV file (see
    // wavLengthMs). The length is that of the samples read.
    static QtSound *open(const QString &path, QObject *parent = nullptr);
    // Makes Sounds::open() answer with QtSound.
    static void install();

    // Length in milliseconds of a PCM WAV file's samples; wav is the file's start
    // (or all of it) and fileBytes the whole file's size (when smaller than wav,
    // wav's size). The data counts only as far as the file goes, and the length is
    // at most kMaxLengthMs. -1 when the data is not a RIFF/WAVE file with a data
    // chunk and a PCM format whose fields agree (byte rate and block align with the
    // rate, channels and bits) and lie within bounds (1 Hz to 384 kHz, 1 to 8
    // channels): such a file plays nothing.
    static int wavLengthMs(const QByteArray &wav, qint64 fileBytes = -1);

    // The program's sounds are short; a header claiming more is damaged, and
    // the shuffle sound's wait (which ignores the user) must not seem to hang.
    static constexpr int kMaxLengthMs = 30000;

    ~QtSound() override;

    void play() override;
    bool isPlaying() const override;
    int lengthMs() const override;
    int longestPlayMs() const override;

    // The samples as the audio device is given them, and their format (24-bit samples
    // are widened to 32 bits, which every device takes).
    const QByteArray &samples() const { return samples_; }
    QAudioFormat format() const { return format_; }

    // The sound's player on the sound thread; null when there are no samples. Tests
    // look into it there.
    DevicePlayer *devicePlayer() const { return player_; }

private:
    QtSound(const QAudioFormat &format, QByteArray samples, int lengthMs, QObject *parent);
    void deviceEnded(quint64 id, bool onDevice);
    void boundReached();
    void finish();

    QAudioFormat format_;
    QByteArray samples_;
    DevicePlayer *player_ = nullptr;
    QTimer *endTimer_ = nullptr;
    QElapsedTimer sincePlay_;
    // Tells the device's answer to this play from one to an earlier play.
    quint64 playId_ = 0;
    int lengthMs_ = 0;
    bool playing_ = false;
};
