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

    // Length in milliseconds of a PCM WAV file in memory, from its header;
    // -1 when the data is not a RIFF/WAVE file with a PCM format and a data chunk.
    static int wavLengthMs(const QByteArray &wav);

    // Extra time after the recording's length before a silent player is given up on.
    static constexpr int kEndMarginMs = 250;

    ~QtSound() override;

    void play() override;
    bool isPlaying() const override;
    int lengthMs() const override;

private:
    QtSound(const QString &path, int lengthMs, QObject *parent);
    void finish();

    QSoundEffect *m_effect = nullptr;
    QTimer *m_endTimer = nullptr;
    QString m_path;
    int m_lengthMs = 0;
    bool m_playing = false;
};
