#pragma once
#include "cards/Sound.h"

namespace GolfSound {

// Golf sounds play whatever the sound preference says; a missing one is skipped.
inline void play(Sound *sound)
{
    if (sound)
        sound->play();
}

} // namespace GolfSound
