#pragma once
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class Sound;

// Shared routines and state that several games use and none owns.
// The shared pictures live in cards/Pictures.h (user-interface library).
namespace Globals {

// The five golf instruction texts, empty until initTxts().
extern QStringList myTxts;
// The shared random generator, created by initRandom(); nullptr before it.
// Read it, never delete it: Globals owns the generator.
extern QRandomGenerator *r;

void initTxts();
// Gives r a new generator seeded by the platform (replacing any earlier one);
// the application's Open step calls it.
void initRandom();

// Clamps value to [low, high]; when low > high, values below low give low and all others high.
// Inline: the card evaluators clamp every card's rank through it.
inline qint32 limitValueRange(qint32 value, qint32 low, qint32 high)
{
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}
// True for the Return key (character 13) and the Enter key (character 3) alone.
bool gIsEnterKey(const QString &key);
// A key as the program's key handlers see it, from its Qt::Key code and its text:
// Return is character 13, the keypad's Enter character 3, any other key its text.
QString gKeyText(int key, const QString &text);
// Plays the sound unless the sound preference is off; waits for the shuffle sound to end.
// The user's presses, keys and clicks made during that wait are dropped: replayed
// afterwards, they would act on a table the user has not seen yet (a second Deal press
// drawing the new hand unseen).
void gPlaySound(Sound *sound);

} // namespace Globals
