#pragma once
#include "cards/Sound.h"

#include <QByteArray>
#include <QString>

class QSoundEffect;
class QTimer;

// A sound played through QSoundEffect. Only uncompressed PCM WAV files open.
//
// Without an audio device QSoundEffect can report "playing" for ever, so each
// play also arms a timer of the recording's own length plus a margin: the sound
// counts as stopped (and emits stopped) at whichever comes first, the effect's
// end, its error, or that timer.
class QtSound : public Sound
{
    Q_OBJECT
public:
    // nullptr when the file is missing or is not a PCM WAV file.
    static QtSound *open(const QString &path, QObject *parent = nullptr);
    // Makes Sounds::open() answer with QtSound.
    static void install();

    // Length in milliseconds of a PCM WAV file from its header; wav is the
    // file's start (or all of it) and fileBytes the whole file's size (when
    // smaller than wav, wav's size). The data counts only as far as the file
    // goes, and the length is at most kMaxLengthMs. -1 when the data is not a
    // RIFF/WAVE file with a PCM format and a data chunk.
    static int wavLengthMs(const QByteArray &wav, qint64 fileBytes = -1);

    // The program's sounds are short; a header claiming more is damaged, and
    // the shuffle sound's wait (which ignores the user) must not seem to hang.
    static constexpr int kMaxLengthMs = 30000;

    ~QtSound() override;

    void play() override;
    bool isPlaying() const override;
    int lengthMs() const override;

private:
    QtSound(const QString &path, int lengthMs, QObject *parent);
    void finish();

    QSoundEffect *effect_ = nullptr;
    QTimer *endTimer_ = nullptr;
    QString path_;
    int lengthMs_ = 0;
    bool playing_ = false;
};
