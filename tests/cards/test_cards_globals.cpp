// The shared routines, the sound gate and the sound and text accessors.

#include "CardsTestSupport.h"
#include "cards/Globals.h"

#include <QElapsedTimer>

#include <limits>

namespace {

// Clamps in order: a value below low becomes low; otherwise a value above high becomes high. With
// low above high, 5 in 7..3 gives 7 and 7 in 7..3 gives 3, so the result need not lie inside the
// range.
TEST(LimitValueRange, ClampsInOrderLowThenHigh)
{
    constexpr qint32 kMin = std::numeric_limits<qint32>::min();
    constexpr qint32 kMax = std::numeric_limits<qint32>::max();
    struct Case {
        qint32 value, low, high, result;
    };
    const Case cases[] = {
        {5, 1, 10, 5},   {0, 1, 10, 1},  {11, 1, 10, 10}, {1, 1, 10, 1},
        {10, 1, 10, 10}, {-5, 1, 10, 1},
        // Low above high: below low gives low, everything else high.
        {5, 7, 3, 7},    {6, 7, 3, 7},   {7, 7, 3, 3},    {8, 7, 3, 3},
        {0, 1, 0, 1},    {4, 1, 0, 0},
        {kMin, kMin, kMax, kMin}, {kMax, kMin, kMax, kMax}, {kMin, 0, 5, 0}, {kMax, 0, 5, 5},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Globals::limitValueRange(c.value, c.low, c.high), c.result)
            << c.value << " in " << c.low << ".." << c.high;
    }
}

// Only a single character 13 (return) or 3 (enter) counts. Line feed, escape and any longer
// string, even one that starts with 13, do not.
TEST(GIsEnterKey, OnlyReturnAndEnterAlone)
{
    struct Case {
        QString key;
        bool enter;
    };
    const Case cases[] = {
        {QString(QChar(13)), true},
        {QString(QChar(3)), true},
        {QString(), false},
        {QStringLiteral("a"), false},
        {QString(QChar(10)), false},
        {QString(QChar(27)), false},
        {QString(QChar(13)) + QChar(13), false},
        {QString(QChar(13)) + QLatin1Char('x'), false},
        {QString(QChar(3)) + QChar(13), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Globals::gIsEnterKey(c.key), c.enter) << "key of " << c.key.size() << " characters";
}

// Return maps to character 13 and Enter to character 3, whatever text the event carried. Other
// keys pass their text through, and Shift passes an empty one.
TEST(GKeyText, ReturnAndEnterByTheirCodesOtherKeysByTheirText)
{
    struct Case {
        int key;
        QString text, seen;
    };
    const Case cases[] = {
        {Qt::Key_Return, QStringLiteral("\r"), QString(QChar(13))},
        {Qt::Key_Return, QString(), QString(QChar(13))},
        {Qt::Key_Enter, QStringLiteral("\r"), QString(QChar(3))},
        {Qt::Key_Enter, QString(), QString(QChar(3))},
        {Qt::Key_A, QStringLiteral("a"), QStringLiteral("a")},
        {Qt::Key_3, QStringLiteral("3"), QStringLiteral("3")},
        {Qt::Key_Escape, QString(QChar(27)), QString(QChar(27))},
        {Qt::Key_Shift, QString(), QString()},
    };
    for (const Case &c : cases) {
        const QString seen = Globals::gKeyText(c.key, c.text);
        EXPECT_EQ(seen, c.seen) << "key " << c.key;
        // Checks the two helpers together: what gKeyText makes of Return or Enter must be
        // recognised by gIsEnterKey, and no other key's text may be.
        EXPECT_EQ(Globals::gIsEnterKey(seen), c.key == Qt::Key_Return || c.key == Qt::Key_Enter)
            << "key " << c.key;
    }
}

// ---------------------------------------------------------------------------
// Sound gate

class SoundGate : public ResourcesFixture
{
protected:
    // Another sound of the program (not waited for).
    FakeSound *dealSound()
    {
        // The file must be in the resource folder before the first call to Res::cardDeal2. The
        // fixture's other tests show that a sound once missing is not looked for again.
        addFile(QStringLiteral("cardDeal2.wav"));
        return static_cast<FakeSound *>(Res::cardDeal2());
    }
};

TEST_F(SoundGate, SoundOffPlaysNothing)
{
    // Both sounds are set up with sound on, so switching prSoundOn off on its own is what keeps
    // play counts at zero.
    FakeSound *shuffle = shuffleSound(10000, -1);
    FakeSound *deal = dealSound();
    ASSERT_TRUE(shuffle && deal);
    PrefsModule::prSoundOn = false;
    Globals::gPlaySound(shuffle);
    Globals::gPlaySound(deal);
    EXPECT_EQ(shuffle->plays, 0);
    EXPECT_EQ(deal->plays, 0);
}

TEST_F(SoundGate, TheShuffleSoundIsWaitedForUntilItStops)
{
    // The sound reports 10,000 ms but stops after its second argument. Return well inside 5,000 ms
    // therefore shows that the stop, not the length, ended the wait.
    FakeSound *shuffle = shuffleSound(10000, 40);
    ASSERT_NE(shuffle, nullptr);
    bool timerRan = false;
    // A 5 ms timer that fires before gPlaySound returns proves the wait keeps Qt's event loop
    // running rather than sleeping.
    QTimer::singleShot(5, [&timerRan] { timerRan = true; });
    QElapsedTimer clock;
    clock.start();
    Globals::gPlaySound(shuffle);
    EXPECT_EQ(shuffle->plays, 1);
    EXPECT_FALSE(shuffle->isPlaying());
    EXPECT_TRUE(timerRan) << "timers must keep running during the wait";
    EXPECT_LT(clock.elapsed(), 5000) << "ended by the length, not by the stop";
}

TEST_F(SoundGate, OtherSoundsReturnAtOnceWhilePlaying)
{
    FakeSound *deal = dealSound();
    ASSERT_NE(deal, nullptr);
    deal->length = 10000;
    Globals::gPlaySound(deal);
    EXPECT_EQ(deal->plays, 1);
    EXPECT_TRUE(deal->isPlaying());

    // Another object loaded from the very same file is not the shuffle sound.
    shuffleSound(10000, -1);
    // Opened from the same path as the shuffle sound, yet not waited for. The gate tells the
    // shuffle sound apart by its object, not by its file.
    FakeSound copy(resourcesDir() + QStringLiteral("/shuffle2.wav"), 10000, -1);
    Globals::gPlaySound(&copy);
    EXPECT_EQ(copy.plays, 1);
    EXPECT_TRUE(copy.isPlaying());
}

TEST_F(SoundGate, AShuffleSoundThatNeverEndsIsWaitedForItsLengthAndMargin)
{
    FakeSound *shuffle = shuffleSound(60, -1);
    ASSERT_NE(shuffle, nullptr);
    QElapsedTimer clock;
    clock.start();
    Globals::gPlaySound(shuffle);
    // The wait is the reported 60 ms plus a 250 ms margin. Two milliseconds are allowed for timer
    // rounding.
    EXPECT_GE(clock.elapsed(), 60 + 250 - 2);
    // The sound is still playing after the call, so the gate returns at its deadline without
    // stopping it.
    EXPECT_TRUE(shuffle->isPlaying());
}

// Every wait for a sound's end (the gate, the shuffler, the player) lasts the
// recording's length plus one margin, and never overflows into a timer that
// cannot start.
TEST(SoundWait, LengthPlusTheMarginClampedToATimerInterval)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    const struct {
        int length, wait;
    } cases[] = {
        {0, 250}, {-1, 250}, {std::numeric_limits<int>::min(), 250}, {60, 310},
        {kMax - 251, kMax - 1}, {kMax - 250, kMax}, {kMax - 1, kMax}, {kMax, kMax},
    };
    // Negative lengths count as 0, so the wait is max(length, 0) + 250, capped at INT_MAX. For
    // example, 60 gives 310, kMax - 251 gives kMax - 1, and anything from kMax - 250 up gives
    // kMax.
    for (const auto &c : cases)
        EXPECT_EQ(Sound::waitLimitMs(c.length), c.wait) << c.length;
}

// However long a sound says it is, the wait's deadline is a real one (no
// overflow into a negative interval) and the sound's stop still ends the wait.
TEST_F(SoundGate, AShuffleSoundOfAnyReportedLengthEndsTheWaitWhenItStops)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    // Lengths whose sum with the margin would pass INT_MAX. Each must still produce a usable
    // deadline, and the stop at 40 ms must end the wait.
    for (const int length : {kMax - 249, kMax - 1, kMax}) {
        FakeSound *shuffle = shuffleSound(length, 40);
        ASSERT_NE(shuffle, nullptr);
        QElapsedTimer clock;
        clock.start();
        Globals::gPlaySound(shuffle);
        EXPECT_FALSE(shuffle->isPlaying()) << length;
        EXPECT_LT(clock.elapsed(), 5000) << length;
    }
}

TEST_F(SoundGate, ASoundThatEndsInsidePlayIsNotWaitedFor)
{
    // A stop argument of 0 ends the sound within play itself, so the gate finds it already silent
    // and returns at once.
    FakeSound *shuffle = shuffleSound(10000, 0);
    ASSERT_NE(shuffle, nullptr);
    QElapsedTimer clock;
    clock.start();
    Globals::gPlaySound(shuffle);
    EXPECT_EQ(shuffle->plays, 1);
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST_F(SoundGate, ANestedWaitForTheSameSoundEndsAndSoDoesTheOuterOne)
{
    FakeSound *shuffle = shuffleSound(30, -1);
    ASSERT_NE(shuffle, nullptr);
    bool nestedReturned = false;
    // Fires at 10 ms while the outer call waits on the same sound (30 + 250 ms). The inner call
    // must return on its own deadline and must not keep the outer wait from ending.
    QTimer::singleShot(10, [&] {
        Globals::gPlaySound(shuffle);
        nestedReturned = true;
    });
    Globals::gPlaySound(shuffle);
    EXPECT_TRUE(nestedReturned);
    // Both the outer and the nested call started the sound, so it counts two plays.
    EXPECT_EQ(shuffle->plays, 2);
}

TEST_F(SoundGate, NoSoundDoesNothing)
{
    // A missing file gives no sound; the gate takes it, sound on or off.
    ASSERT_EQ(Res::shuffle2(), nullptr);
    Globals::gPlaySound(nullptr);
    PrefsModule::prSoundOn = false;
    Globals::gPlaySound(nullptr);
}

// ---------------------------------------------------------------------------
// Accessors

class Accessors : public ResourcesFixture
{
};

TEST_F(Accessors, EachSoundLoadsItsOwnFileOnceAndIsShared)
{
    struct Entry {
        // A plain function pointer, so each Res accessor can be called twice to compare the
        // pointers it returns.
        Sound *(*accessor)();
        const char *file;
    };
    const Entry entries[] = {
        {Res::cardDeal2, "cardDeal2.wav"}, {Res::shuffle2, "shuffle2.wav"},
        {Res::right1, "right1.wav"},       {Res::awwww, "awwww.wav"},
        {Res::ehhh, "ehhh.wav"},           {Res::ChipSnd, "ChipSnd.wav"},
        {Res::ehehh, "ehehh.wav"},         {Res::bing, "bing.wav"},
        {Res::handEnd, "handEnd.wav"},
    };
    for (const Entry &e : entries)
        addFile(QString::fromLatin1(e.file));
    int opened = 0;
    // A counting factory installed through Sounds::setFactory. Each file the accessors open passes
    // through it once.
    ScopedHook<Sounds::Factory> counting(&Sounds::setFactory, [&opened](const QString &path) -> Sound * {
        ++opened;
        return new FakeSound(path);
    });
    for (const Entry &e : entries) {
        auto *sound = static_cast<FakeSound *>(e.accessor());
        ASSERT_NE(sound, nullptr) << e.file;
        EXPECT_EQ(sound->path, resourcesDir() + QLatin1Char('/') + QLatin1String(e.file));
        // The second call must return the same object, which is how a sound stays shared.
        EXPECT_EQ(e.accessor(), sound) << e.file;
    }
    // Nine entries, nine opens: a second call to an accessor never goes back to the factory.
    EXPECT_EQ(opened, 9);
}

TEST_F(Accessors, AMissingSoundIsTriedOncePerRun)
{
    EXPECT_EQ(Res::bing(), nullptr);
    addFile(QStringLiteral("bing.wav"));
    // The first call found no file and that miss is remembered, so adding the file now makes no
    // difference.
    EXPECT_EQ(Res::bing(), nullptr);

    // A new run (reset caches) finds it.
    Res::resetCoreCachesForTest();
    EXPECT_NE(Res::bing(), nullptr);
}

TEST_F(Accessors, NoSoundFactoryMeansNoSound)
{
    addFile(QStringLiteral("right1.wav"));
    // An empty factory: the file exists, but no Sound can be made, so the accessor gives nullptr
    // rather than failing.
    ScopedHook<Sounds::Factory> none(&Sounds::setFactory, {});
    EXPECT_EQ(Res::right1(), nullptr);
}

TEST_F(Accessors, TextsAreReadAsUtf8OnceAndMissingIsEmpty)
{
    const QString accented = QStringLiteral("Draw a card. D\u00e9fausse \u2014 ok\n");
    addFile(QStringLiteral("instr1.txt"), accented.toUtf8());
    addFile(QStringLiteral("instr2.txt"), QByteArray());
    // The bytes are decoded as UTF-8, so the accented letters and the dash come back unchanged.
    EXPECT_EQ(Res::instr1(), accented);
    EXPECT_EQ(Res::instr2(), QString());
    EXPECT_EQ(Res::instr3(), QString());

    // Put in place or changed later: this run keeps what the first call found.
    addFile(QStringLiteral("instr3.txt"), "late");
    addFile(QStringLiteral("instr1.txt"), "changed");
    // Both the missing text and the read one keep their first result. Files changed later are not
    // read again during the same run.
    EXPECT_EQ(Res::instr3(), QString());
    EXPECT_EQ(Res::instr1(), accented);
}

TEST_F(Accessors, InitTxtsFillsTheFiveEntriesInOrder)
{
    const char *files[] = {"instr1", "instr2", "instr3", "instr3a", "instr4"};
    for (const char *file : files)
        addFile(QString::fromLatin1(file) + QStringLiteral(".txt"), QByteArray("text of ") + file);
    // Fills myTxts from instr1, instr2, instr3, instr3a and instr4 in that order. Index 3 holds
    // instr3a, not instr4.
    Globals::initTxts();
    ASSERT_EQ(Globals::myTxts.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Globals::myTxts.at(i), QStringLiteral("text of ") + QLatin1String(files[i]));
}

TEST(GlobalsState, StartsWithFiveEmptyTextsAndGetsAGenerator)
{
    // The list has five entries before initTxts or any other setup runs.
    ASSERT_EQ(Globals::myTxts.size(), 5);
    Globals::initRandom();
    ASSERT_NE(Globals::r, nullptr);
    // QRandomGenerator::bounded takes an exclusive upper bound, so bounded(128, 256) gives 128 to
    // 255.
    const quint32 shade = Globals::r->bounded(128, 256);
    EXPECT_GE(shade, 128u);
    EXPECT_LE(shade, 255u);
}

TEST(GlobalsState, EachInitRandomGivesAFreshUsableGenerator)
{
    Globals::initRandom();
    QRandomGenerator *first = Globals::r;
    ASSERT_NE(first, nullptr);
    Globals::initRandom();
    ASSERT_NE(Globals::r, nullptr);
    // Each call installs a new generator object, so any pointer a caller kept from the earlier
    // call no longer matches Globals::r.
    EXPECT_NE(Globals::r, first) << "the generator was not replaced";
    for (int i = 0; i < 100; ++i) {
        // An exclusive upper bound of 7 gives die faces 1 to 6.
        const int die = Globals::r->bounded(1, 7);
        EXPECT_GE(die, 1);
        EXPECT_LE(die, 6);
    }
}

} // namespace
