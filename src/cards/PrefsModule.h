#pragma once
#include <QString>
#include <QtGlobal>

// The program's settings; six of them are kept in ~/.config/VLM/zq09.prefs.
namespace PrefsModule {

extern bool prSoundOn;
extern bool prAskInsurance;
extern bool prShowStats;
extern QString prPlayerNames;   // golf seat list: four "kind^name" entries joined by tabs
extern qint32 prGolfGameLen;    // 4, 9 or 18
extern bool prUsePairsScoring;
extern qint32 prGolfGameSpeed;  // memory only

void readPrefs();
void initPrefs();
// Writes the six stored values; on failure shows the write-failure message and returns false.
bool writePrefs();

} // namespace PrefsModule
