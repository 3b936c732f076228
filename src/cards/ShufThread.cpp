#include "cards/ShufThread.h"

#include "cards/PrefsModule.h"
#include "cards/Resources.h"
#include "cards/Sound.h"

#include <algorithm>

namespace {
// Margin over the recording's own length: a sound effect without an audio
// device reports "playing" for ever, so time also ends the wait.
constexpr int kWaitMarginMs = 250;
} // namespace

ShufThread::ShufThread(QObject *parent)
    : QObject(parent)
{
    m_deadline.setSingleShot(true);
    m_deadline.setTimerType(Qt::PreciseTimer);
    connect(&m_deadline, &QTimer::timeout, this, &ShufThread::finish);
}

ShufThread::~ShufThread() { disconnect(m_stoppedConnection); }

void ShufThread::start()
{
    emit Run();
    if (m_running)
        return;

    // The same rules as the sound gate: nothing plays with sound off or
    // without the shuffle sound, and then there is nothing to wait for.
    if (!PrefsModule::prSoundOn)
        return;
    Sound *sound = Res::shuffle2();
    if (!sound)
        return;

    m_running = true;
    m_sound = sound;
    m_stoppedConnection = connect(sound, &Sound::stopped, this, &ShufThread::finish);
    m_deadline.start(std::max(0, sound->lengthMs()) + kWaitMarginMs);
    sound->play();
    if (m_running && !sound->isPlaying())
        finish();
}

void ShufThread::finish()
{
    if (!m_running)
        return;
    m_running = false;
    m_deadline.stop();
    disconnect(m_stoppedConnection);
    m_sound.clear();
    emit finished();
}
