#include "cards/Resources.h"

#include "cards/AppPaths.h"
#include "cards/Sound.h"

#include <QFile>

#include <iterator>
#include <utility>

namespace {

// One cache per sound or text. Each is tried once per run: a file that is
// missing at the first call stays missing, even if it appears later.
struct SoundSlot {
    SoundSlot(const char *name) : file(name) {}
    const char *file;
    Sound *sound = nullptr;
    bool loaded = false;
};

struct TextSlot {
    TextSlot(const char *name) : file(name) {}
    const char *file;
    QString text;
    bool loaded = false;
};

// Indexes into the tables below, in table order.
enum SoundId { kCardDeal2, kShuffle2, kRight1, kAwwww, kEhhh, kChipSnd, kEhehh, kBing, kHandEnd };
enum TextId { kInstr1, kInstr2, kInstr3, kInstr3a, kInstr4 };

// Sounds are kept until releaseSounds(), at the program's end.
SoundSlot soundTable[] = {
    {"cardDeal2"}, {"shuffle2"}, {"right1"}, {"awwww"}, {"ehhh"},
    {"ChipSnd"},   {"ehehh"},    {"bing"},   {"handEnd"},
};

TextSlot textTable[] = {
    {"instr1"}, {"instr2"}, {"instr3"}, {"instr3a"}, {"instr4"},
};

QString resourcePath(const char *file, const char *extension)
{
    return AppPaths::resourcesDir() + QLatin1Char('/') + QLatin1String(file)
        + QLatin1String(extension);
}

Sound *soundFor(SoundId id)
{
    SoundSlot &slot = soundTable[id];
    if (!slot.loaded) {
        // Marked first, so that a failing open is not tried again.
        slot.loaded = true;
        slot.sound = Sounds::open(resourcePath(slot.file, ".wav"));
    }
    return slot.sound;
}

QString textFor(TextId id)
{
    TextSlot &slot = textTable[id];
    if (!slot.loaded) {
        slot.loaded = true;
        QFile file(resourcePath(slot.file, ".txt"));
        if (file.open(QIODevice::ReadOnly))
            slot.text = QString::fromUtf8(file.readAll());
    }
    return slot.text;
}

} // namespace

namespace Res {

Sound *cardDeal2() { return soundFor(kCardDeal2); }
Sound *shuffle2() { return soundFor(kShuffle2); }
Sound *right1() { return soundFor(kRight1); }
Sound *awwww() { return soundFor(kAwwww); }
Sound *ehhh() { return soundFor(kEhhh); }
Sound *ChipSnd() { return soundFor(kChipSnd); }
Sound *ehehh() { return soundFor(kEhehh); }
Sound *bing() { return soundFor(kBing); }
Sound *handEnd() { return soundFor(kHandEnd); }

QString instr1() { return textFor(kInstr1); }
QString instr2() { return textFor(kInstr2); }
QString instr3() { return textFor(kInstr3); }
QString instr3a() { return textFor(kInstr3a); }
QString instr4() { return textFor(kInstr4); }

void releaseSounds()
{
    for (SoundSlot &slot : soundTable) {
        delete std::exchange(slot.sound, nullptr);
        slot.loaded = false;
    }
}

void resetCoreCachesForTest()
{
    releaseSounds();
    for (TextSlot &slot : textTable) {
        slot.text.clear();
        slot.loaded = false;
    }
}

} // namespace Res
