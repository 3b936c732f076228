#pragma once
// The program's real sound player, with sound on and the sounds of a given application
// folder, for as long as the guard lives; the factory, the folder, the cached sounds and
// the sound setting are all put back when it goes.

#include "cards/AppPaths.h"
#include "cards/PrefsModule.h"
#include "cards/QtSound.h"
#include "cards/Resources.h"
#include "support/ScopedHook.h"

#include <QString>

class RealSounds
{
public:
    explicit RealSounds(const QString &appDir)
        : factory_(&Sounds::setFactory, {}), appDir_(&AppPaths::setAppDirOverride, appDir)
    {
        QtSound::install();
        Res::resetCoreCachesForTest();
        PrefsModule::prSoundOn = true;
    }
    ~RealSounds()
    {
        Res::resetCoreCachesForTest();
        PrefsModule::prSoundOn = soundWasOn_;
    }
    RealSounds(const RealSounds &) = delete;
    RealSounds &operator=(const RealSounds &) = delete;

private:
    ScopedHook<Sounds::Factory> factory_;
    ScopedHook<QString> appDir_;
    bool soundWasOn_ = PrefsModule::prSoundOn;
};
