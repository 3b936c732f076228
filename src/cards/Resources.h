#pragma once
#include <QString>

class Sound;

// Sound and text accessors: each loads its file from the resources folder on
// first use and hands the one cached object to every caller. A missing sound
// or text is tried once per run.
namespace Res {

Sound *cardDeal2();
Sound *shuffle2();
Sound *right1();
Sound *awwww();
Sound *ehhh();
Sound *ChipSnd();
Sound *ehehh();
Sound *bing();
Sound *handEnd();

QString instr1();
QString instr2();
QString instr3();
QString instr3a();
QString instr4();

// Deletes every loaded sound, playing or not, so that nothing of the sound system
// outlives the program's end; a later call loads again.
void releaseSounds();

// Tests only: forget every cached sound and text.
void resetCoreCachesForTest();

} // namespace Res
