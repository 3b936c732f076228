#pragma once
#include "cards/Sound.h"

#include <QAudio>
#include <QAudioFormat>
#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

class QAudioSink;
class QBuffer;
class QTimer;

// A sound played from memory through QAudioSink. Only uncompressed PCM WAV files open;
// their samples are read once, at open, on the caller's thread.
//
// Not QSoundEffect: its process-wide sample cache loads on a thread of its own, and at
// exit the cache's destructor waits, holding the lock that thread needs to finish, so a
// quit while a sound loads never ended. Here no load, cache or thread outlives a call.
//
// The device decides the end: once the sink has taken every sample (idle), the sound
// plays on until the device reports that it has played them all, however late it
// started. Each play also arms a bound: the recording's own length plus a margin without
// an audio device, with one the device margin too, so that a device that never finishes
// ends all the same. The sound counts as stopped (and emits stopped) at whichever comes
// first, the device's end, its error, or that bound; its sink is stopped then.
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

private:
    QtSound(const QAudioFormat &format, QByteArray samples, int lengthMs, QObject *parent);
    bool startSink();
    void sinkStateChanged(QAudio::State state);
    void checkPlayedOut();
    void stopSink();
    void finish();

    QAudioFormat format_;
    QByteArray samples_;
    // Made at the first play with a device, and kept for the next plays.
    QAudioSink *sink_ = nullptr;
    QBuffer *source_ = nullptr;
    QTimer *endTimer_ = nullptr;
    // Asks the device, while it plays out what it holds, whether it has played it all.
    QTimer *playOutPoll_ = nullptr;
    // What the device held at the last poll, and since when.
    qsizetype heldBefore_ = -1;
    QElapsedTimer heldSince_;
    QElapsedTimer sincePlay_;
    int lengthMs_ = 0;
    bool playing_ = false;
};
