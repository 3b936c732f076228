#include "cards/ShufThread.h"

#include "cards/PrefsModule.h"
#include "cards/Resources.h"
#include "cards/Sound.h"

ShufThread::ShufThread(QObject *parent)
    : QObject(parent)
{
    deadline_.setSingleShot(true);
    deadline_.setTimerType(Qt::PreciseTimer);
    connect(&deadline_, &QTimer::timeout, this, &ShufThread::finish);
}

ShufThread::~ShufThread() { disconnect(stoppedConnection_); }

void ShufThread::start()
{
    emit Run();
    if (running_)
        return;

    // The same rules as the sound gate: nothing plays with sound off or
    // without the shuffle sound, and then there is nothing to wait for.
    if (!PrefsModule::prSoundOn)
        return;
    Sound *sound = Res::shuffle2();
    if (!sound)
        return;

    running_ = true;
    sound_ = sound;
    stoppedConnection_ = connect(sound, &Sound::stopped, this, &ShufThread::finish);
    sound->play();
    if (running_ && !sound->isPlaying())
        finish();
    // Armed after play(): only a playing sound knows whether a device plays it.
    if (running_)
        deadline_.start(sound->longestPlayMs());
}

void ShufThread::finish()
{
    if (!running_)
        return;
    running_ = false;
    deadline_.stop();
    disconnect(stoppedConnection_);
    sound_.clear();
    emit finished();
}
