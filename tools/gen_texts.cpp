#include "gen.h"


namespace gen {

namespace {

struct Text {
    const char *file;
    const char *utf8;
};

// What the golf window shows in its instruction area at each step of a hand.
const Text kTexts[] = {
    // A human seat's turn begins.
    {"instr1.txt",
     "Your turn.\n"
     "Click the draw pile to draw a card, or drag the top discard onto one of your "
     "face-down cards.\n"
     "Click a card in your bottom row to peek at it; click it again to hide it."},
    // The seat has drawn a card.
    {"instr2.txt",
     "Drag the card you drew onto one of your face-down cards: it goes there face up and "
     "the card it replaces goes to the discard pile.\n"
     "Don\u2019t want it? Drag it onto the discard pile."},
    // The drawn card was discarded.
    {"instr3.txt",
     "You discarded the card you drew.\n"
     "Now click one of your face-down cards to turn it face up."},
    // All sixteen turns of the hand are over.
    {"instr3a.txt",
     "The hand is over: every player has taken four turns.\n"
     "Click \u201CUpdate Scores\u201D to add this hand\u2019s points to the score board."},
    // The hand's points were added and more hands remain.
    {"instr4.txt",
     "The points are on the score board. The lowest total wins: kings count 0, aces 1, "
     "jacks and queens 10, the other cards their number. Two face-up cards of the same "
     "rank cancel each other and score nothing.\n"
     "Click \u201CDeal\u201D to play the next hand."},
};

} // namespace

bool writeTexts(const QString &dir)
{
    bool ok = true;
    for (const Text &text : kTexts)
        ok = writeFile(QByteArray(text.utf8), dir, QString::fromLatin1(text.file)) && ok;
    return ok;
}

} // namespace gen
