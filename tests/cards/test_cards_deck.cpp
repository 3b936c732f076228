// The deck: building, card suit and value, shuffling, and a panel's shuffler.

#include "CardsTestSupport.h"
#include "cards/ShufThread.h"
#include "cards/cards.h"

#include <QMap>
#include <QSignalSpy>

namespace {

// Builds one deck's codes in the order a fresh cards object is expected to hold them: suits c, s,
// h, d, each with ranks 1 to 13 as two digits, so 52 codes from "c01" to "d13".
QStringList oneDeckInOrder()
{
    QStringList codes;
    for (const char *suit : {"c", "s", "h", "d"}) {
        for (int rank = 1; rank <= 13; ++rank)
            codes.append(QString::fromLatin1(suit) + QStringLiteral("%1").arg(rank, 2, 10, QLatin1Char('0')));
    }
    return codes;
}

// Counts each code. Comparing two such maps checks that a shuffle kept every code the same number
// of times, including the repeats that several decks bring.
QMap<QString, int> countCodes(const QStringList &deck)
{
    QMap<QString, int> counts;
    for (const QString &code : deck)
        ++counts[code];
    return counts;
}

TEST(Deck, HoldsTheGivenNumberOfDecksInOrder)
{
    const QStringList one = oneDeckInOrder();
    // Zero decks must give an empty list. Four decks must give four copies of one deck in a row,
    // 208 codes.
    for (quint8 decks : {quint8(0), quint8(1), quint8(4)}) {
        cards deck(decks);
        QStringList expected;
        for (int i = 0; i < decks; ++i)
            expected += one;
        EXPECT_EQ(deck.myDeck, expected) << int(decks) << " decks";
        EXPECT_EQ(deck.awardMult, 0);
    }
    const cards single(1);
    EXPECT_EQ(single.myDeck.at(0), QStringLiteral("c01"));
    EXPECT_EQ(single.myDeck.at(12), QStringLiteral("c13"));
    EXPECT_EQ(single.myDeck.at(13), QStringLiteral("s01"));
    EXPECT_EQ(single.myDeck.last(), QStringLiteral("d13"));
}

TEST(Deck, InitMyDeckAppendsAnotherFullDeck)
{
    cards deck(1);
    // initMyDeck appends rather than replaces, so a one-deck object grows from 52 to 104 codes.
    deck.initMyDeck();
    EXPECT_EQ(deck.myDeck, oneDeckInOrder() + oneDeckInOrder());
}

TEST(Deck, CardSuitAndValue)
{
    cards deck(1);
    struct Case {
        const char *code;
        qint32 maxVal;
        qint32 value;
    };
    // For example, "h12" with maxVal 10 gives 10, clamped down to the maximum. "h00" gives 1,
    // clamped up. "h5x" gives 5, since the number stops at the letter.
    const Case cases[] = {
        {"h12", 13, 12}, {"h12", 10, 10}, {"s01", 10, 1}, {"d10", 10, 10}, {"c13", 13, 13},
        {"c13", 10, 10}, {"s05", 13, 5},
        // Codes outside the format are still clamped into 1..maxVal.
        {"", 13, 1},     {"h", 13, 1},    {"hxy", 13, 1}, {"h00", 13, 1}, {"h99", 13, 13},
        {"h5x", 13, 5},  {"h99999999999999", 13, 13},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(deck.getCardVal(QString::fromLatin1(c.code), c.maxVal), c.value)
            << c.code << " max " << c.maxVal;
    }
    EXPECT_EQ(deck.getCardSuit(QStringLiteral("s05")), QStringLiteral("s"));
    EXPECT_EQ(deck.getCardSuit(QStringLiteral("d07")), QStringLiteral("d"));
    EXPECT_EQ(deck.getCardSuit(QStringLiteral("x07")), QStringLiteral("x"));
    EXPECT_EQ(deck.getCardSuit(QString()), QString());
}

TEST(Deck, AnEmptyDeckShufflesToAnEmptyDeck)
{
    // With sound off, doShuffle does not play the shuffle sound, so the test does not depend on
    // any sound.
    PrefsModule::prSoundOn = false;
    cards deck(0);
    deck.doShuffle();
    EXPECT_TRUE(deck.myDeck.isEmpty());
}

TEST(Deck, ShufflingKeepsEveryCode)
{
    PrefsModule::prSoundOn = false;
    for (quint8 decks : {quint8(1), quint8(4)}) {
        cards deck(decks);
        const auto before = countCodes(deck.myDeck);
        deck.doShuffle();
        EXPECT_EQ(deck.myDeck.size(), 52 * decks);
        EXPECT_EQ(countCodes(deck.myDeck), before);
    }
}

TEST(Deck, ASeededShuffleIsRepeatableAndReallyPermutes)
{
    PrefsModule::prSoundOn = false;
    cards first(1, QRandomGenerator(1234));
    cards second(1, QRandomGenerator(1234));
    cards other(1, QRandomGenerator(99));
    first.doShuffle();
    second.doShuffle();
    other.doShuffle();
    EXPECT_EQ(first.myDeck, second.myDeck);
    // Different seeds giving different orders shows that the given generator really drives the
    // shuffle.
    EXPECT_NE(first.myDeck, other.myDeck);

    // Most cards leave their place; the first deal is not the unshuffled top.
    const QStringList unshuffled = oneDeckInOrder();
    int moved = 0;
    for (int i = 0; i < 52; ++i)
        moved += first.myDeck.at(i) != unshuffled.at(i);
    // More than 40 of the 52 cards must have moved, which allows for a few cards that land on
    // their own place by chance.
    EXPECT_GT(moved, 40);

    // A second shuffle goes on from the engine's state: a new order.
    const QStringList once = first.myDeck;
    first.doShuffle();
    // The second shuffle draws from the generator as the first left it, not from the seed again,
    // so the order changes.
    EXPECT_NE(first.myDeck, once);
}

class DeckSound : public ResourcesFixture
{
};

TEST_F(DeckSound, DoShuffleShufflesFirstThenWaitsForTheShuffleSound)
{
    // A stated length of 10000 ms, but the sound stops by itself after 30 ms. If it is no longer
    // playing when doShuffle returns, doShuffle waited for the stopped signal and not for the full
    // length.
    FakeSound *sound = shuffleSound(10000, 30);
    ASSERT_NE(sound, nullptr);
    cards deck(1, QRandomGenerator(7));
    QStringList orderWhenPlayed;
    // Takes a copy of the deck at the moment the sound starts. It equals the final deck only if
    // the shuffle was finished before play began.
    sound->onPlay = [&] { orderWhenPlayed = deck.myDeck; };
    deck.doShuffle();
    EXPECT_EQ(sound->plays, 1);
    EXPECT_FALSE(sound->isPlaying()) << "returned before the shuffle sound ended";
    EXPECT_NE(deck.myDeck, oneDeckInOrder());
    EXPECT_EQ(orderWhenPlayed, deck.myDeck) << "the sound started before the deck was shuffled";
}

TEST_F(DeckSound, DoShuffleWithSoundOffPlaysNothing)
{
    FakeSound *sound = shuffleSound(10000, -1);
    ASSERT_NE(sound, nullptr);
    PrefsModule::prSoundOn = false;
    cards deck(1);
    deck.doShuffle();
    EXPECT_EQ(sound->plays, 0);
    EXPECT_EQ(countCodes(deck.myDeck), countCodes(oneDeckInOrder()));
}

// A panel's use of the shuffler: Run shuffles the panel's current deck.
class Shuffler : public ResourcesFixture
{
protected:
    void SetUp() override
    {
        ResourcesFixture::SetUp();
        // Each Run shuffles whatever deck the pointer holds at that moment, so a test can swap the
        // deck between starts.
        QObject::connect(&thread, &ShufThread::Run, [this] {
            ++runs;
            deck->shufflePasses();
        });
    }

    std::unique_ptr<cards> deck = std::make_unique<cards>(1, QRandomGenerator(5));
    ShufThread thread;
    int runs = 0;
};

TEST_F(Shuffler, RunsWhileTheShuffleSoundPlaysWithoutBlocking)
{
    FakeSound *sound = shuffleSound(10000, -1);
    ASSERT_NE(sound, nullptr);
    QSignalSpy finished(&thread, &ShufThread::finished);
    thread.start();
    // runs is already 1 here, so start emits Run before it returns, while the sound is left
    // playing.
    EXPECT_EQ(runs, 1);
    EXPECT_NE(deck->myDeck, oneDeckInOrder());
    EXPECT_EQ(sound->plays, 1);
    EXPECT_TRUE(thread.isRunning());
    // Ending the sound ends the thread's wait, and finished is emitted exactly once.
    sound->end();
    EXPECT_FALSE(thread.isRunning());
    EXPECT_EQ(finished.size(), 1);
}

TEST_F(Shuffler, StartingWhileTheSoundPlaysShufflesTheNewDeckAtOnce)
{
    FakeSound *sound = shuffleSound(10000, -1);
    ASSERT_NE(sound, nullptr);
    thread.start();
    ASSERT_TRUE(thread.isRunning());

    // The panel sets up a new deck (a change of player) and starts again.
    deck = std::make_unique<cards>(1, QRandomGenerator(6));
    // A second start while the first sound still plays runs the shuffle at once on the new deck
    // and does not play the sound again.
    thread.start();
    EXPECT_EQ(runs, 2);
    EXPECT_NE(deck->myDeck, oneDeckInOrder());
    EXPECT_EQ(countCodes(deck->myDeck), countCodes(oneDeckInOrder()));
    EXPECT_TRUE(thread.isRunning());
    EXPECT_EQ(sound->plays, 1) << "the sound that is playing goes on";
}

TEST_F(Shuffler, ASoundThatNeverEndsStopsCountingAfterItsLengthAndMargin)
{
    // A 20 ms sound that never stops: the thread stops waiting after the length plus a margin, and
    // the test allows up to 20000 ms for that.
    FakeSound *sound = shuffleSound(20, -1);
    ASSERT_NE(sound, nullptr);
    QSignalSpy finished(&thread, &ShufThread::finished);
    thread.start();
    ASSERT_TRUE(thread.isRunning());
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_FALSE(thread.isRunning());
    // Only the thread's wait ended; the fake sound is still marked as playing.
    EXPECT_TRUE(sound->isPlaying());

    // Free again: a new start plays the sound again.
    thread.start();
    EXPECT_EQ(sound->plays, 2);
    EXPECT_TRUE(thread.isRunning());
}

TEST_F(Shuffler, WithoutASoundToPlayItShufflesAndIsDone)
{
    // Sound off.
    FakeSound *sound = shuffleSound(10000, -1);
    ASSERT_NE(sound, nullptr);
    PrefsModule::prSoundOn = false;
    thread.start();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(thread.isRunning());
    EXPECT_EQ(sound->plays, 0);
}

TEST_F(Shuffler, WithoutTheShuffleSoundFileItShufflesAndIsDone)
{
    // No shuffle2.wav was added, so the fixture's factory returns null and there is no sound to
    // wait for.
    thread.start();
    EXPECT_EQ(runs, 1);
    EXPECT_NE(deck->myDeck, oneDeckInOrder());
    EXPECT_FALSE(thread.isRunning());
}

} // namespace
