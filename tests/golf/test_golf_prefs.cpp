// The golf setup window over a recording stand-in for the golf window: what it
// shows from the preferences, what it stores, its keys, its slider, its layout,
// and the ways it closes without starting a game.

#include "cards/CardsTestSupport.h"
#include "golf/GolfGameHost.h"
#include "golf/golfPrefsScrn.h"
#include "shell/App.h"
#include "shell/MenuBar1.h"
#include "shell/controls/newCnvBtn.h"
#include "support/LockedFolder.h"
#include "support/ScopedHook.h"
#include "support/TestEnv.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the golf setup window, opened on a FakeGolfWindow that counts game restarts and
// dismissals, through clicks, typed and pasted text, key presses and slider moves, then checks
// what lands in the PrefsModule globals and in the prefs file. Each test starts from a fresh home
// whose prefs file holds the defaults, so kDefaultSeats and defaultRecord() describe the state
// before any change. openSetup() opens the window through golfPrefsScrn::instance(), and
// TestEnv::settle() runs pending events so that closes and deferred deletions finish before
// anything is checked. Rereading the file with PrefsModule::readPrefs() plays the part of a later
// start-up.
const QString kDefaultSeats = QStringLiteral("0^Player #1\t1^Player #2\t1^Player #3\t1^Player #4");

QByteArray defaultRecord()
{
    // The default file's bytes: five leading bytes, the 47-character seat list in UTF-8 and three
    // closing bytes, 5 + 47 + 3 = 55 in all, which the first test checks.
    return QByteArray::fromHex("0101 00 002f") + kDefaultSeats.toUtf8() + QByteArray::fromHex("0009 00");
}

// Stands in for the golf window: records what the setup window asks of it.
class FakeGolfWindow : public QWidget, public GolfGameHost
{
public:
    QWidget *hostWindow() override { return this; }
    void gameReinit() override
    {
        // Counted per test, and reset by the test that confirms in several ways, so that each way
        // must restart the game exactly once.
        ++reinits;
        // The setup window has closed before the game starts.
        setupOpenAtReinit = golfPrefsScrn::existing() != nullptr;
        // Copied at the moment of the restart, which shows that the seat list was stored before
        // the game was asked to start.
        seatsAtReinit = PrefsModule::prPlayerNames;
    }
    void setupDismissed() override { ++dismissals; }

    int reinits = 0;
    int dismissals = 0;
    bool setupOpenAtReinit = false;
    QString seatsAtReinit;
};

class GolfPrefs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        PrefsModule::prGolfGameSpeed = 0;
        PrefsModule::prShowStats = false; // the defaults leave it as it was
        // Runs after the two globals are set, so a test can tell a value read from the file from
        // one that readPrefs() left alone.
        PrefsModule::readPrefs(); // a first run: the defaults, written to the file
        golf = new FakeGolfWindow;
        golf->resize(700, 600);
        golf->show();
    }
    void TearDown() override
    {
        // QPointer: if a test has already deleted the window, data() is null and the delete does
        // nothing.
        delete golf.data();
        TestEnv::settle();
    }

    // The setup window as the golf window shows it.
    golfPrefsScrn *openSetup()
    {
        golfPrefsScrn *w = golfPrefsScrn::instance(golf);
        // instance() only makes or returns the window; open() shows it, and the settle lets it
        // appear before the test looks at it.
        w->open();
        TestEnv::settle();
        return w;
    }

    // The same path is read back after each confirm, so it must match the file that readPrefs()
    // writes.
    static QString prefsPath() { return AppPaths::dataDir() + QStringLiteral("/zq09.prefs"); }
    static QByteArray fileBytes()
    {
        QFile file(prefsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void pressPlay(golfPrefsScrn *w, QPoint releaseAt = QPoint(10, 10))
    {
        newCnvBtn *b = w->playButton();
        // The press is always inside the button; only the release point changes, so a release far
        // outside can be tested as a confirm.
        QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(b, Qt::LeftButton, {}, releaseAt);
    }

    static void sendKey(QWidget *to, int key, const QString &text, bool autoRepeat = false)
    {
        // Only a press is sent, with no release, so the autoRepeat flag alone marks a held-down
        // key.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, autoRepeat);
        QCoreApplication::sendEvent(to, &press);
    }

    // Types text key by key, accented letters included.
    static void typeText(QWidget *to, const QString &text)
    {
        // ASCII characters are sent with their uppercase letter as the key code and the character
        // itself as the text; others go with key code 0 and just the text, so 'ë' arrives as key
        // 0, text "ë".
        for (QChar ch : text)
            sendKey(to, ch.unicode() < 128 ? QChar(ch).toUpper().unicode() : 0, QString(ch));
    }

    // Collects the messages the code under test shows; most tests expect none, and the
    // write-refused test expects exactly one.
    MessageRecorder recorder;
    QPointer<FakeGolfWindow> golf;
};

// What the window shows, read from its controls, in a form that compares with one EXPECT_EQ.
struct ShownSettings {
    std::array<int, 4> kinds; // 0 Human on, 1 Comp on, -1 neither
    QStringList names;
    int gameType; // the button on, -1 none
    int scoreType;
};

ShownSettings shown(golfPrefsScrn *w)
{
    ShownSettings s{};
    for (int i = 0; i < 4; ++i) {
        // Human and Comp in one row must never both be on; the encoding below would hide it if
        // they were.
        EXPECT_FALSE(w->human(i)->isChecked() && w->comp(i)->isChecked());
        s.kinds[size_t(i)] = w->human(i)->isChecked() ? 0 : w->comp(i)->isChecked() ? 1 : -1;
        s.names << w->plName(i)->text();
    }
    s.gameType = -1;
    // With more than one button on, the last one wins; a value that matches no button gives -1.
    for (int i = 0; i < 3; ++i)
        if (w->gameType(i)->isChecked())
            s.gameType = i;
    // Button 1 is looked at first, so 1 wins if both are on; -1 when neither is.
    s.scoreType = w->scoreType(1)->isChecked() ? 1 : w->scoreType(0)->isChecked() ? 0 : -1;
    return s;
}

} // namespace

TEST_F(GolfPrefs, OpensWithTheDefaultsAndConfirmingWritesTheDefaultRecord)
{
    // A first run whose file is not there yet: the window writes it.
    ASSERT_TRUE(QFile::remove(prefsPath()));
    golfPrefsScrn *w = openSetup();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Golf Preferences"));
    EXPECT_EQ(w->size(), QSize(500, 480));
    EXPECT_EQ(w->parentWidget(), golf.data());
    EXPECT_EQ(w->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(w->isVisible());

    const ShownSettings s = shown(w);
    EXPECT_EQ(s.kinds, (std::array<int, 4>{0, 1, 1, 1}));
    EXPECT_EQ(s.names, (QStringList{"Player #1", "Player #2", "Player #3", "Player #4"}));
    EXPECT_EQ(s.gameType, 1);
    EXPECT_EQ(s.scoreType, 0);
    // Slider position 40 gives speed 3 on confirm, as the slider test's table shows.
    EXPECT_EQ(w->speed()->value(), 40);
    EXPECT_EQ(w->playButton()->myCaption(), QStringLiteral("Let's Play"));
    EXPECT_TRUE(w->playButton()->isActBtn());

    QPointer<golfPrefsScrn> guard(w);
    pressPlay(w);
    TestEnv::settle();
    EXPECT_EQ(fileBytes(), defaultRecord());
    EXPECT_EQ(fileBytes().size(), 55);
    EXPECT_EQ(PrefsModule::prGolfGameSpeed, 3);
    EXPECT_EQ(golf->reinits, 1);
    EXPECT_FALSE(golf->setupOpenAtReinit);
    EXPECT_EQ(golf->seatsAtReinit, kDefaultSeats);
    EXPECT_EQ(golf->dismissals, 0);
    // Null only once the window has been deleted, not just hidden.
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(recorder.messages.isEmpty());
}

TEST_F(GolfPrefs, ControlSettingsAreStoredAndShownAtTheNextOpening)
{
    // Game type 0, 1 and 2 are the 4, 9 and 18 hole buttons, matching length; score type 1 is
    // partners, matching pairs.
    const struct {
        const char *what;
        std::array<int, 4> kinds; // rows 1 to 3 set as given; row 0 stays Human
        QStringList names;
        int gameType;
        int scoreType;
        const char *seats;
        int length;
        bool pairs;
    } cases[] = {
        {"4 holes", {0, 1, 1, 1}, {"Player #1", "Player #2", "Player #3", "Player #4"}, 0, 0,
         "0^Player #1\t1^Player #2\t1^Player #3\t1^Player #4", 4, false},
        {"18 holes as partners, seat 3 a person", {0, 1, 0, 1}, {"Ann", "Bob", "Cy", "Di"}, 2, 1,
         "0^Ann\t1^Bob\t0^Cy\t1^Di", 18, true},
        {"blanks kept, an empty name", {0, 0, 1, 0}, {"  Ann ", "", "B  C", " "}, 1, 0,
         "0^  Ann \t0^\t1^B  C\t0^ ", 9, false},
        {"9 holes as partners, an accented name", {0, 1, 1, 1}, {"Zoë", "Émile", "P & Q", "x"}, 1,
         1, "0^Zoë\t1^Émile\t1^P & Q\t1^x", 9, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        golfPrefsScrn *w = openSetup();
        for (int i = 1; i < 4; ++i)
            QTest::mouseClick(c.kinds[size_t(i)] == 0 ? w->human(i) : w->comp(i), Qt::LeftButton);
        for (int i = 0; i < 4; ++i) {
            // Selecting all and deleting empties the field, so the typed name replaces the shown
            // one instead of being added to it.
            w->plName(i)->selectAll();
            QTest::keyClick(w->plName(i), Qt::Key_Delete);
            typeText(w->plName(i), c.names.at(i));
        }
        QTest::mouseClick(w->gameType(c.gameType), Qt::LeftButton);
        QTest::mouseClick(w->scoreType(c.scoreType), Qt::LeftButton);
        pressPlay(w);
        TestEnv::settle();
        EXPECT_EQ(PrefsModule::prPlayerNames, QString::fromUtf8(c.seats));

        // Back from the file, as at the next start.
        PrefsModule::prPlayerNames.clear();
        PrefsModule::prGolfGameLen = 0;
        // Set to the opposite of what the file should hold, so the checks below pass only if
        // readPrefs() really reads these values back.
        PrefsModule::prUsePairsScoring = !c.pairs;
        PrefsModule::readPrefs();
        EXPECT_EQ(PrefsModule::prPlayerNames, QString::fromUtf8(c.seats));
        EXPECT_EQ(PrefsModule::prGolfGameLen, c.length);
        EXPECT_EQ(PrefsModule::prUsePairsScoring, c.pairs);

        golfPrefsScrn *again = openSetup();
        const ShownSettings s = shown(again);
        EXPECT_EQ(s.kinds, c.kinds);
        EXPECT_EQ(s.names, c.names);
        EXPECT_EQ(s.gameType, c.gameType);
        EXPECT_EQ(s.scoreType, c.scoreType);
        again->close();
        TestEnv::settle();
    }
    EXPECT_TRUE(recorder.messages.isEmpty());
}

TEST_F(GolfPrefs, SeatListsThatAreNotFourPlainEntries)
{
    // The list is put straight into prPlayerNames, and stored is what confirming without a change
    // writes back.
    const struct {
        const char *what;
        const char *list;
        std::array<int, 4> kinds;
        QStringList names;
        const char *stored;
    } cases[] = {
        {"three entries", "0^A\t1^B\t0^C", {0, 1, 0, -1}, {"A", "B", "C", ""},
         "0^A\t1^B\t0^C\t1^"},
        {"a kind without a name, a second caret", "0\t1^X^Y\t0^\t^Z", {0, 1, 0, 1},
         {"", "X", "", "Z"}, "0^\t1^X\t0^\t1^Z"},
        {"seat 1 stored as the computer", "1^Me\t1^B\t1^C\t1^D", {1, 1, 1, 1},
         {"Me", "B", "C", "D"}, "1^Me\t1^B\t1^C\t1^D"},
        {"five entries", "0^A\t0^B\t0^C\t0^D\t0^E", {0, 0, 0, 0}, {"A", "B", "C", "D"},
         "0^A\t0^B\t0^C\t0^D"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Set after SetUp's readPrefs(), so the window shows this list rather than the one in the
        // file.
        PrefsModule::prPlayerNames = QString::fromLatin1(c.list);
        golfPrefsScrn *w = openSetup();
        const ShownSettings s = shown(w);
        EXPECT_EQ(s.kinds, c.kinds);
        EXPECT_EQ(s.names, c.names);
        pressPlay(w);
        TestEnv::settle();
        EXPECT_EQ(PrefsModule::prPlayerNames, QString::fromLatin1(c.stored));
    }
}

// A length that no button stands for shows no button on, and confirming keeps the number as it was
// instead of forcing a button's length.
TEST_F(GolfPrefs, AGameLengthWithNoButtonIsKeptWhenNoneIsChosen)
{
    PrefsModule::prGolfGameLen = 7;
    golfPrefsScrn *w = openSetup();
    EXPECT_EQ(shown(w).gameType, -1);
    pressPlay(w);
    TestEnv::settle();
    EXPECT_EQ(PrefsModule::prGolfGameLen, 7);
}

// A file whose golf part is odd, read at start-up: the window shows that part as
// stored, and the casino's switches are still those of the file.
TEST_F(GolfPrefs, AnOddGolfPartOfTheFileIsShownAsStored)
{
    // The bytes are written by hand below, so each case controls exactly what the golf part of the
    // file holds.
    const struct {
        const char *what;
        QByteArray seats;
        int length;
        std::array<int, 4> kinds;
        QStringList names;
        int gameType;
    } cases[] = {
        {"three entries", "0^A\t1^B\t0^C", 18, {0, 1, 0, -1}, {"A", "B", "C", ""}, 2},
        {"an entry without a caret", "0^A\t0\t1^C\t1^D", 4, {0, 0, 1, 1}, {"A", "", "C", "D"}, 0},
        {"game length 5", kDefaultSeats.toUtf8(), 5, {0, 1, 1, 1},
         {"Player #1", "Player #2", "Player #3", "Player #4"}, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        {
            QFile file(prefsPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Sound off, insurance on, statistics on, partners.
            file.write(QByteArray::fromHex("000101") + char(0) + char(c.seats.size()) + c.seats
                       + char(0) + char(c.length) + char(1));
        }
        PrefsModule::readPrefs();
        // These two come from the same hand-written bytes, showing that the odd golf part did not
        // throw off reading the rest of the record.
        EXPECT_FALSE(PrefsModule::prSoundOn);
        EXPECT_TRUE(PrefsModule::prShowStats);
        golfPrefsScrn *w = openSetup();
        const ShownSettings s = shown(w);
        EXPECT_EQ(s.kinds, c.kinds);
        EXPECT_EQ(s.names, c.names);
        EXPECT_EQ(s.gameType, c.gameType);
        EXPECT_EQ(s.scoreType, 1);
        w->close();
        TestEnv::settle();
    }
}

TEST_F(GolfPrefs, SliderSnapsToFourPositionsAndTheSpeedFollows)
{
    // Each value snaps to the nearest of 20, 40, 60 and 80, with a tie going down (30 to 20, 50 to
    // 40); the stored speed is snapped / 20 + 1, so 60 gives 4.
    const struct {
        int letGoAt;
        int snapped;
        int speed;
    } cases[] = {{20, 20, 2}, {30, 20, 2}, {31, 40, 3}, {50, 40, 3}, {51, 60, 4},
                 {70, 60, 4}, {71, 80, 5}, {80, 80, 5}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.letGoAt);
        golfPrefsScrn *w = openSetup();
        // The slider is not set from the stored speed: after the previous case stored 5, it still
        // opens at 40.
        EXPECT_EQ(w->speed()->value(), 40) << "the slider starts at 40 at every opening";
        w->speed()->setValue(c.letGoAt);
        EXPECT_EQ(w->speed()->value(), c.snapped);
        pressPlay(w);
        TestEnv::settle();
        EXPECT_EQ(PrefsModule::prGolfGameSpeed, c.speed);
    }
    // The speed is never stored in the file.
    EXPECT_EQ(fileBytes(), defaultRecord());
}

TEST_F(GolfPrefs, ReturnEnterAndAReleaseOutsideTheButtonConfirmOnce)
{
    // Each way of confirming runs on a new window, and must close it and restart the game once
    // with no dismissal.
    const struct {
        const char *what;
        std::function<void(golfPrefsScrn *)> confirm;
    } cases[] = {
        {"Return", [](golfPrefsScrn *w) { sendKey(w, Qt::Key_Return, "\r"); }},
        {"Enter", [](golfPrefsScrn *w) { sendKey(w, Qt::Key_Enter, "\x03"); }},
        {"Return in a name field",
         [](golfPrefsScrn *w) {
             w->plName(2)->setFocus();
             QTest::keyClick(w->plName(2), Qt::Key_Return);
         }},
        {"release outside the button",
         [](golfPrefsScrn *w) { pressPlay(w, QPoint(-200, -300)); }},
        {"Return held down: its repeats do not confirm again",
         [](golfPrefsScrn *w) {
             sendKey(w, Qt::Key_Return, "\r");
             // The two repeats come after the first press has started the confirm; a second
             // restart would show up as reinits 2.
             sendKey(w, Qt::Key_Return, "\r", true);
             sendKey(w, Qt::Key_Return, "\r", true);
         }},
        {"Let's Play and then Return before the window is gone",
         [](golfPrefsScrn *w) {
             // Let's Play starts the confirm, and a Return reaching the window before it is gone
             // must not start a second game.
             pressPlay(w);
             sendKey(w, Qt::Key_Return, "\r");
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Reset each time, because the same FakeGolfWindow serves every case.
        golf->reinits = 0;
        QPointer<golfPrefsScrn> w = openSetup();
        c.confirm(w);
        TestEnv::settle();
        EXPECT_EQ(golf->reinits, 1);
        EXPECT_TRUE(w.isNull());
        EXPECT_EQ(golf->dismissals, 0);
    }
}

TEST_F(GolfPrefs, OtherKeysAndARepeatedReturnDoNothing)
{
    QPointer<golfPrefsScrn> w = openSetup();
    const QByteArray before = fileBytes();
    // A Return still held from before the window opened arrives as a repeat.
    sendKey(w, Qt::Key_Return, "\r", true);
    for (int key : {Qt::Key_A, Qt::Key_Space, Qt::Key_Tab, Qt::Key_F1, Qt::Key_Up})
        sendKey(w, key, key == Qt::Key_A ? "a" : QString());
    TestEnv::settle();
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(golf->reinits, 0);
    // No key here stored anything, so the file is still byte for byte what it was at opening.
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(GolfPrefs, CloseBoxAndEscapeStoreNothingAndStartNoGame)
{
    const struct {
        const char *what;
        std::function<void(golfPrefsScrn *)> dismiss;
    } cases[] = {
        {"close box", [](golfPrefsScrn *w) { w->close(); }},
        {"Escape", [](golfPrefsScrn *w) { QTest::keyClick(w, Qt::Key_Escape); }},
        {"Escape in a name field",
         [](golfPrefsScrn *w) { QTest::keyClick(w->plName(0), Qt::Key_Escape); }},
    };
    // The same FakeGolfWindow lives through every case, so its dismissals count rises by one per
    // case.
    int dismissals = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray before = fileBytes();
        QPointer<golfPrefsScrn> w = openSetup();
        // Changes to a button, a name and the slider that dismissing must throw away.
        QTest::mouseClick(w->gameType(0), Qt::LeftButton);
        QTest::keyClicks(w->plName(1), "Changed");
        w->speed()->setValue(80);
        c.dismiss(w);
        TestEnv::settle();
        EXPECT_TRUE(w.isNull());
        EXPECT_EQ(golfPrefsScrn::existing(), nullptr);
        EXPECT_EQ(golf->reinits, 0);
        EXPECT_EQ(golf->dismissals, ++dismissals);
        EXPECT_EQ(fileBytes(), before);
        EXPECT_EQ(PrefsModule::prPlayerNames, kDefaultSeats);
        EXPECT_EQ(PrefsModule::prGolfGameLen, 9);
        // Still SetUp's 0: dismissing does not turn the slider's 80 into a speed.
        EXPECT_EQ(PrefsModule::prGolfGameSpeed, 0);
    }
    // The next opening shows the stored values again.
    const ShownSettings s = shown(openSetup());
    // keyClicks added "Changed" to this name in every case; the next opening shows the stored name
    // again.
    EXPECT_EQ(s.names.at(1), QStringLiteral("Player #2"));
    EXPECT_EQ(s.gameType, 1);
}

TEST_F(GolfPrefs, NamesKeepOutTabsAndCaretsAndStopAt32Characters)
{
    golfPrefsScrn *w = openSetup();
    QLineEdit *field = w->plName(1);
    // Typed: a caret never lands in the field; Tab moves the focus on.
    field->clear();
    field->setFocus();
    // The caret is dropped while typing, so "a^b" shows as "ab".
    QTest::keyClicks(field, "a^b");
    EXPECT_EQ(field->text(), QStringLiteral("ab"));

    // Pasted: the text loses its tabs and carets, the rest is kept.
    field->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("Al\tan^ Smith^\t"));
    // Pasting goes through the same filter: "Al\tan^ Smith^\t" loses both tabs and both carets and
    // becomes "Alan Smith".
    field->paste();
    EXPECT_EQ(field->text(), QStringLiteral("Alan Smith"));

    // At most 32 characters, typed or pasted.
    field->clear();
    // Typed characters past the 32nd are dropped, so 40 presses leave 32.
    QTest::keyClicks(field, QString(40, QLatin1Char('x')));
    EXPECT_EQ(field->text(), QString(32, QLatin1Char('x')));
    field->clear();
    QGuiApplication::clipboard()->setText(QString(33, QLatin1Char('y')));
    field->paste();
    // A paste that is too long is also cut to 32, not refused.
    EXPECT_EQ(field->text().size(), 32);

    pressPlay(w);
    TestEnv::settle();
    const QStringList entries = PrefsModule::prPlayerNames.split(QLatin1Char('\t'));
    ASSERT_EQ(entries.size(), 4);
    // The field is left holding the 32 pasted y's, and row 1 is Comp by default, hence the "1^"
    // before them.
    EXPECT_EQ(entries.at(1), QStringLiteral("1^") + QString(32, QLatin1Char('y')));
}

TEST_F(GolfPrefs, OneWindowAtATimeAndNeverAClosedOne)
{
    golfPrefsScrn *first = golfPrefsScrn::instance(golf);
    // Asking again while the first window is alive returns that same window.
    EXPECT_EQ(golfPrefsScrn::instance(golf), first);
    EXPECT_EQ(golfPrefsScrn::existing(), first);
    first->open();
    TestEnv::settle();
    EXPECT_EQ(golfPrefsScrn::instance(golf), first);
    first->close();
    // Checked straight after close() and before any settle: a closed window is dropped at once,
    // even if its deletion is still pending.
    EXPECT_EQ(golfPrefsScrn::existing(), nullptr) << "a closed window is not handed out";
    golfPrefsScrn *second = golfPrefsScrn::instance(golf);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(golfPrefsScrn::existing(), second);
    TestEnv::settle();
    // The settle lets the first window's deferred deletion run, and the second window must stay
    // the one handed out.
    EXPECT_EQ(golfPrefsScrn::existing(), second);
    second->close();
}

TEST_F(GolfPrefs, SeatOneCannotBeMadeAComputerAndRowsAreIndependent)
{
    PrefsModule::prPlayerNames = QStringLiteral("1^Me\t1^B\t1^C\t1^D");
    golfPrefsScrn *w = openSetup();
    // Seat 1 stored as the computer shows Comp on, but that button is disabled so it cannot be
    // picked again.
    EXPECT_TRUE(w->comp(0)->isChecked());
    EXPECT_FALSE(w->comp(0)->isEnabled());
    QTest::mouseClick(w->human(0), Qt::LeftButton);
    EXPECT_TRUE(w->human(0)->isChecked());
    EXPECT_FALSE(w->comp(0)->isChecked());
    // A disabled button takes no click, so seat 1 stays Human.
    QTest::mouseClick(w->comp(0), Qt::LeftButton);
    EXPECT_TRUE(w->human(0)->isChecked()) << "Comp(0) took a click";

    // Each row's Human and Comp form their own exclusive pair: changing row 2 leaves rows 1 and 3
    // as they were.
    QTest::mouseClick(w->human(2), Qt::LeftButton);
    EXPECT_EQ(shown(w).kinds, (std::array<int, 4>{0, 1, 0, 1}));
    QTest::mouseClick(w->comp(2), Qt::LeftButton);
    EXPECT_EQ(shown(w).kinds, (std::array<int, 4>{0, 1, 1, 1}));
    QTest::mouseClick(w->human(3), Qt::LeftButton);
    EXPECT_EQ(shown(w).kinds, (std::array<int, 4>{0, 1, 1, 0}));

    // Game length and scoring are groups of their own.
    QTest::mouseClick(w->gameType(2), Qt::LeftButton);
    QTest::mouseClick(w->scoreType(1), Qt::LeftButton);
    EXPECT_EQ(shown(w).gameType, 2);
    EXPECT_EQ(shown(w).scoreType, 1);
    EXPECT_EQ(shown(w).kinds, (std::array<int, 4>{0, 1, 1, 0}));
    w->close();
}

TEST_F(GolfPrefs, ControlsSitAtTheirWindowPlacesWhateverTheWindowSize)
{
    golfPrefsScrn *w = openSetup();
    // Places are in the setup window's coordinates, found through mapTo(), so a control inside a
    // group box is checked at its place in the window.
    const struct {
        const char *name;
        QRect rect;
        const char *text;
    } places[] = {
        {"StaticText1", {50, 20, 400, 20}, "Golf Card Game Setup"},
        {"GroupBox1", {50, 46, 400, 172}, "Players"},
        {"StaticText2", {52, 66, 40, 16}, "Human"},
        {"StaticText3", {94, 66, 40, 16}, "Comp"},
        {"StaticText4", {247, 66, 80, 16}, "Names"},
        {"PlName(0)", {160, 84, 254, 22}, nullptr},
        {"PlName(3)", {160, 180, 254, 22}, nullptr},
        {"GroupBox4", {56, 83, 84, 22}, nullptr},
        {"Human(0)", {62, 84, 20, 20}, nullptr},
        {"Comp(0)", {104, 84, 20, 20}, nullptr},
        {"GroupBox7", {56, 180, 84, 22}, nullptr},
        {"Human(3)", {62, 180, 20, 20}, nullptr},
        {"Comp(3)", {104, 180, 20, 20}, nullptr},
        {"GroupBox2", {50, 264, 400, 58}, "Game Type (# Hands)"},
        {"gameTypeBtn(0)", {60, 288, 118, 20}, "4 Holes (Short)"},
        {"gameTypeBtn(1)", {190, 288, 118, 20}, "9 Holes (Med.)"},
        {"gameTypeBtn(2)", {320, 288, 118, 20}, "18 Holes (Full)"},
        {"GroupBox3", {50, 346, 400, 58}, "Scoring"},
        {"scoreTypeBtn(0)", {62, 370, 139, 20}, "By Individual"},
        {"scoreTypeBtn(1)", {250, 370, 181, 20}, "As Partners (1&&3, 2&&4)"},
        {"playBtn", {330, 430, 120, 29}, nullptr},
        {"speedScale", {311, 236, 80, 16}, nullptr},
        {"StaticText5", {63, 232, 130, 20}, "Auto Move Speed"},
        {"StaticText6", {259, 232, 40, 16}, "Fast"},
        {"StaticText7", {401, 232, 40, 16}, "Slow"},
    };
    // The third size is smaller than the window's own 500 by 480, so the places must hold even
    // when controls no longer fit.
    for (QSize size : {QSize(500, 480), QSize(700, 650), QSize(300, 200)}) {
        w->resize(size);
        TestEnv::settle();
        for (const auto &p : places) {
            SCOPED_TRACE(p.name);
            auto *c = w->findChild<QWidget *>(QString::fromLatin1(p.name));
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(QRect(c->mapTo(w, QPoint(0, 0)), c->size()), p.rect);
            if (!p.text)
                continue;
            QString text;
            if (auto *label = qobject_cast<QLabel *>(c)) {
                text = label->text();
                // Only labels get this width check; for group boxes and radio buttons only the
                // text is compared.
                EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(text), p.rect.width())
                    << "the text spills out of its place";
            } else if (auto *box = qobject_cast<QGroupBox *>(c))
                text = box->title();
            else if (auto *radio = qobject_cast<QRadioButton *>(c))
                text = radio->text();
            EXPECT_EQ(text, QString::fromUtf8(p.text));
        }
    }
    // The doubled ampersands read as single ones on the screen.
    QAccessibleInterface *partners = QAccessible::queryAccessibleInterface(w->scoreType(1));
    ASSERT_NE(partners, nullptr);
    EXPECT_EQ(partners->text(QAccessible::Name), QStringLiteral("As Partners (1&3, 2&4)"));
    w->close();
}

TEST_F(GolfPrefs, TheHumanAndCompHeadingsShareOneSizeAndStandApart)
{
    golfPrefsScrn *w = openSetup();
    auto *human = w->findChild<QLabel *>(QStringLiteral("StaticText2"));
    auto *comp = w->findChild<QLabel *>(QStringLiteral("StaticText3"));
    ASSERT_TRUE(human && comp);
    EXPECT_EQ(human->font().pointSizeF(), comp->font().pointSizeF());
    EXPECT_EQ(human->font().family(), comp->font().family());
    // Centred in columns two pixels apart, each with room on both sides: the two
    // words never run together.
    for (QLabel *heading : {human, comp}) {
        SCOPED_TRACE(heading->text().toStdString());
        // Each label is 40 wide; a text no wider than 36 leaves at least 2 pixels on each side
        // when centred.
        EXPECT_LE(QFontMetrics(heading->font()).horizontalAdvance(heading->text()), heading->width() - 4);
    }
    w->close();
}

TEST_F(GolfPrefs, AFolderThatRefusesTheWriteStillStartsTheGameWithTheNewValues)
{
    const QByteArray before = fileBytes();
    golfPrefsScrn *w = openSetup();
    QTest::mouseClick(w->gameType(2), Qt::LeftButton);
    QTest::mouseClick(w->scoreType(1), Qt::LeftButton);
    {
        // The folder is locked only inside this block, so it is writable again before the file is
        // read back below.
        LockedFolder lock(AppPaths::dataDir());
        // Locking the folder may not work where the tests run; the test is then skipped, not
        // failed.
        if (!lock.locked())
            GTEST_SKIP() << "nothing here can make the folder refuse a write";
        pressPlay(w);
        TestEnv::settle();
    }
    EXPECT_EQ(recorder.messages,
              QStringList{QStringLiteral("Unable to write the Preferences to file. Settings will not be saved.")});
    EXPECT_EQ(golf->reinits, 1);
    // The game starts with the values from the controls even though the file kept its old bytes.
    EXPECT_EQ(PrefsModule::prGolfGameLen, 18);
    EXPECT_TRUE(PrefsModule::prUsePairsScoring);
    EXPECT_EQ(PrefsModule::prGolfGameSpeed, 3);
    EXPECT_EQ(fileBytes(), before) << "the old file stays whole";
}

TEST_F(GolfPrefs, QuittingWithTheWindowOpenStartsNoGameAndWritesNothing)
{
    App::installQuitItem();
    int quits = 0;
    // The quit handler counts calls instead of quitting, and the old handler comes back when
    // counting goes out of scope.
    ScopedHook<std::function<void()>> counting(&App::setQuitHandler, [&] { ++quits; });
    QAction *quit = MenuBar1::instance()->item(QStringLiteral("FileQuit"));
    ASSERT_NE(quit, nullptr);

    const QByteArray before = fileBytes();
    QPointer<golfPrefsScrn> w = openSetup();
    EXPECT_TRUE(w->actions().contains(quit)) << "Ctrl+Q must reach the Quit item from here";
    QTest::mouseClick(w->gameType(0), Qt::LeftButton);
    // The shortcut only reaches the Quit item when the setup window is the active one, so the test
    // waits for that before pressing Ctrl+Q.
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
    TestEnv::settle();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(golf->reinits, 0);
    EXPECT_EQ(fileBytes(), before);
    // Still 9: picking the 4 hole button and then quitting stores nothing.
    EXPECT_EQ(PrefsModule::prGolfGameLen, 9);
}

TEST_F(GolfPrefs, ClosingTheGolfWindowTakesTheSetupWindowWithIt)
{
    QPointer<golfPrefsScrn> w = openSetup();
    // The setup window's parent is the golf window, so deleting the parent takes the setup window
    // with it; TearDown then finds a null pointer and deletes nothing.
    delete golf.data();
    TestEnv::settle();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(golfPrefsScrn::existing(), nullptr);
}
