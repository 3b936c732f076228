// The preferences record and its file, and the program's file types.

#include "CardsTestSupport.h"
#include "cards/FileTypes1.h"
#include "support/LockedFolder.h"
#include "support/TestEnv.h"

#include <QFileInfo>
#include <QtEndian>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Four seats separated by tabs, each a digit, a caret and a name. The UTF-8 form is 47 bytes,
// which is the 0x2f in goldenFile.
const QString kDefaultSeats = QStringLiteral("0^Player #1\t1^Player #2\t1^Player #3\t1^Player #4");

QByteArray goldenFile()
{
    // The record's layout, as the tests below build it: three flag bytes (sound, insurance,
    // statistics), a big-endian 16-bit byte count of the seat list, the list, a big-endian 16-bit
    // game length, and one scoring byte. Here that is 3 + 2 + 47 + 2 + 1 = 55 bytes.
    return QByteArray::fromHex("0101 00 002f") + kDefaultSeats.toUtf8() + QByteArray::fromHex("0009 00");
}

class Prefs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test starts from an empty home, so no preference file or folder from an earlier
        // test is left.
        TestEnv::freshHome();
        using namespace PrefsModule;
        // The values before the start-up reads the file.
        prSoundOn = prAskInsurance = prShowStats = prUsePairsScoring = false;
        prPlayerNames.clear();
        prGolfGameLen = 0;
        prGolfGameSpeed = 0;
    }

    static QString folder() { return AppPaths::dataDir(); }
    static QString path() { return folder() + QStringLiteral("/zq09.prefs"); }

    // Returns only the permission bits, or 0 when stat fails. A missing file therefore never
    // matches 0700 or 0600.
    static unsigned modeOf(const QString &file)
    {
        struct stat info {};
        if (::stat(QFile::encodeName(file).constData(), &info) != 0)
            return 0;
        // Masking with 07777 drops the file-type bits that st_mode also holds.
        return info.st_mode & 07777;
    }

    static QByteArray fileBytes()
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Writes raw bytes straight into the preference file, bypassing writePrefs, so a test can
    // plant a damaged or odd record.
    static void writeFile(const QByteArray &bytes)
    {
        ASSERT_TRUE(QDir().mkpath(folder()));
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    static void expectDefaults()
    {
        using namespace PrefsModule;
        EXPECT_TRUE(prSoundOn);
        EXPECT_TRUE(prAskInsurance);
        EXPECT_FALSE(prShowStats);
        EXPECT_EQ(prPlayerNames, kDefaultSeats);
        EXPECT_EQ(prGolfGameLen, 9);
        EXPECT_FALSE(prUsePairsScoring);
    }

    MessageRecorder recorder;
};

TEST_F(Prefs, FirstRunWritesTheDefaultsAsFiftyFiveBytes)
{
    // The folder must be absent, so readPrefs has to create it as well as the file.
    ASSERT_FALSE(QFileInfo::exists(folder()));
    PrefsModule::readPrefs();
    expectDefaults();
    EXPECT_EQ(fileBytes(), goldenFile());
    EXPECT_EQ(goldenFile().size(), 55);
    // Owner-only permissions on both folder and file.
    EXPECT_EQ(modeOf(folder()), 0700);
    EXPECT_EQ(modeOf(path()), 0600);
    EXPECT_TRUE(recorder.messages.isEmpty());
}

TEST_F(Prefs, StoredValuesComeBackOnTheNextRun)
{
    using namespace PrefsModule;
    struct Case {
        const char *label;
        bool sound, insurance, stats;
        QString names;
        qint32 length;
        bool pairs;
    };
    const Case cases[] = {
        {"sound off", false, true, false, kDefaultSeats, 9, false},
        {"all switches on, length 18 with partners", true, true, true, kDefaultSeats, 18, true},
        {"non-ASCII seat name", true, false, true,
         QStringLiteral("0^Zo\u00eb\t1^Ren\u00e9e\t0^\u00c5sa\t1^Player #4"), 4, true},
        {"empty names", false, false, false, QStringLiteral("0^\t1^\t1^\t1^"), 9, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        prSoundOn = c.sound;
        prAskInsurance = c.insurance;
        prShowStats = c.stats;
        prPlayerNames = c.names;
        prGolfGameLen = c.length;
        prUsePairsScoring = c.pairs;
        prGolfGameSpeed = 3;
        ASSERT_TRUE(writePrefs());

        const QByteArray utf8 = c.names.toUtf8();
        const QByteArray bytes = fileBytes();
        // Eight fixed bytes plus the seat list. The length field at offset 3 counts UTF-8 bytes,
        // not characters, which the non-ASCII case makes differ.
        ASSERT_EQ(bytes.size(), 8 + utf8.size());
        EXPECT_EQ(qFromBigEndian<qint16>(bytes.constData() + 3), utf8.size());

        // The next run: start values, then the file.
        prSoundOn = !c.sound;
        prAskInsurance = !c.insurance;
        prShowStats = !c.stats;
        prPlayerNames.clear();
        prGolfGameLen = 0;
        prUsePairsScoring = !c.pairs;
        prGolfGameSpeed = 0;
        readPrefs();
        EXPECT_EQ(prSoundOn, c.sound);
        EXPECT_EQ(prAskInsurance, c.insurance);
        EXPECT_EQ(prShowStats, c.stats);
        EXPECT_EQ(prPlayerNames, c.names);
        EXPECT_EQ(prGolfGameLen, c.length);
        EXPECT_EQ(prUsePairsScoring, c.pairs);
        EXPECT_EQ(prGolfGameSpeed, 0) << "the speed is never stored";
        EXPECT_EQ(fileBytes(), bytes) << "a sound file is not rewritten";
    }
    EXPECT_TRUE(recorder.messages.isEmpty());
}

TEST_F(Prefs, AnyNonZeroBooleanByteReadsTrue)
{
    // Flag bytes 0x02, 0xff, 0x80 and scoring byte 0x7f are all non-zero and all read true. The
    // game length 0x0012 reads as 18.
    writeFile(QByteArray::fromHex("02ff80 002f") + kDefaultSeats.toUtf8() + QByteArray::fromHex("0012 7f"));
    PrefsModule::readPrefs();
    EXPECT_TRUE(PrefsModule::prSoundOn);
    EXPECT_TRUE(PrefsModule::prAskInsurance);
    EXPECT_TRUE(PrefsModule::prShowStats);
    EXPECT_EQ(PrefsModule::prGolfGameLen, 18);
    EXPECT_TRUE(PrefsModule::prUsePairsScoring);
}

TEST_F(Prefs, ADamagedFileGivesTheDefaultsWrittenBack)
{
    const QByteArray seats = kDefaultSeats.toUtf8();
    const QByteArray head = QByteArray::fromHex("000000");
    struct Case {
        const char *label;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"Booleans only", head},
        {"half a length", head + QByteArray::fromHex("00")},
        {"negative length", head + QByteArray::fromHex("8000") + seats + QByteArray::fromHex("000900")},
        {"length one past the end", head + QByteArray::fromHex("0033") + seats + QByteArray::fromHex("000900")},
        {"length far past the end", head + QByteArray::fromHex("7fff") + seats},
        {"no game length", head + QByteArray::fromHex("002f") + seats},
        {"no scoring byte", head + QByteArray::fromHex("002f") + seats + QByteArray::fromHex("0009")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        writeFile(c.bytes);
        PrefsModule::prShowStats = false;
        // A stale name that no default matches, so a passing case shows the names were replaced.
        PrefsModule::prPlayerNames = QStringLiteral("stale");
        PrefsModule::readPrefs();
        expectDefaults();
        EXPECT_EQ(fileBytes(), goldenFile());
    }
    EXPECT_TRUE(recorder.messages.isEmpty());
}

// The golf fields that the games read leniently are taken as stored; a seat list
// that is no text resets alone. Either way the casino's switches survive and the
// file is left as it is.
TEST_F(Prefs, OddGolfFieldsKeepEveryOtherSetting)
{
    const QByteArray seats = kDefaultSeats.toUtf8();
    // The first 35 bytes are exactly the first three seats, 11 + 12 + 12, without a trailing tab.
    const QByteArray threeSeats = seats.left(35);
    // Three seats and their tab (36 bytes), then a fourth name with no digit and caret before it.
    const QByteArray noCaret = seats.left(36) + "Player #4";
    struct Case {
        const char *label;
        QByteArray names;
        qint16 gameLen;
        QString namesRead;
    };
    const Case cases[] = {
        {"three seats", threeSeats, 9, QString::fromUtf8(threeSeats)},
        {"five seats", seats + "\t1^X", 9, kDefaultSeats + QStringLiteral("\t1^X")},
        {"four seats without kinds", "A\tB\tC\tD", 9, QStringLiteral("A\tB\tC\tD")},
        {"last seat without a caret", noCaret, 4, QString::fromUtf8(noCaret)},
        {"an empty seat list", QByteArray(), 18, QString()},
        {"game length 5", seats, 5, kDefaultSeats},
        {"game length 0", seats, 0, kDefaultSeats},
        {"game length -9", seats, -9, kDefaultSeats},
        {"a seat list that is no UTF-8", "0^A\t1^\xff\xfe\t1^C\t1^D", 18, kDefaultSeats},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        uchar nameLength[2], gameLen[2];
        qToBigEndian<qint16>(qint16(c.names.size()), nameLength);
        qToBigEndian<qint16>(c.gameLen, gameLen);
        // Sound and insurance off, statistics and partners on: none of them defaults.
        const QByteArray bytes = QByteArray::fromHex("000001")
            + QByteArray(reinterpret_cast<const char *>(nameLength), 2) + c.names
            + QByteArray(reinterpret_cast<const char *>(gameLen), 2) + QByteArray::fromHex("01");
        writeFile(bytes);
        // initPrefs sets the default seats first, so when a seat list is rejected the names read
        // equal the defaults.
        PrefsModule::initPrefs();
        // Cleared after initPrefs, so the true expected below can only come from the file's
        // statistics byte.
        PrefsModule::prShowStats = false;
        PrefsModule::readPrefs();
        using namespace PrefsModule;
        EXPECT_FALSE(prSoundOn);
        EXPECT_FALSE(prAskInsurance);
        EXPECT_TRUE(prShowStats);
        EXPECT_TRUE(prUsePairsScoring);
        EXPECT_EQ(prPlayerNames, c.namesRead);
        EXPECT_EQ(prGolfGameLen, c.gameLen);
        EXPECT_EQ(fileBytes(), bytes) << "the file is not rewritten";
    }
    EXPECT_TRUE(recorder.messages.isEmpty());
}

// A folder and file left open to others by an earlier run are closed again
// whether the file is only read or written anew.
TEST_F(Prefs, AFolderAndFileOpenToOthersAreClosedOnReadAndOnWrite)
{
    const struct {
        const char *label;
        void (*use)();
    } cases[] = {
        {"read", [] { PrefsModule::readPrefs(); }},
        {"written", [] { ASSERT_TRUE(PrefsModule::writePrefs()); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        TestEnv::freshHome();
        writeFile(goldenFile());
        // Widens the folder and file to group and world read, as an earlier run might have left
        // them. Both paths must narrow them back.
        ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0755), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0644), 0);
        PrefsModule::initPrefs();
        c.use();
        EXPECT_EQ(modeOf(folder()), 0700u);
        EXPECT_EQ(modeOf(path()), 0600u);
        EXPECT_EQ(fileBytes(), goldenFile());
    }
    EXPECT_TRUE(recorder.messages.isEmpty());
}

TEST_F(Prefs, WritingAgainReplacesTheWholeFile)
{
    using namespace PrefsModule;
    readPrefs();
    prPlayerNames = QStringLiteral("0^A much longer first name\t1^B\t1^C\t1^D");
    ASSERT_TRUE(writePrefs());
    prPlayerNames = QStringLiteral("0^A\t1^B\t1^C\t1^D");
    ASSERT_TRUE(writePrefs());
    // The shorter second record must truncate the longer first one, leaving 8 fixed bytes plus the
    // new list and no tail.
    EXPECT_EQ(fileBytes().size(), 8 + prPlayerNames.toUtf8().size());
}

TEST_F(Prefs, ASymbolicLinkIsReplacedNotWrittenThrough)
{
    PrefsModule::readPrefs();
    const QString target = TestEnv::homeDir() + QStringLiteral("/elsewhere");
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("untouched");
    }
    ASSERT_TRUE(QFile::remove(path()));
    // The preference path now points at a file outside the folder. writePrefs must put a regular
    // file in its place and leave the target's bytes untouched.
    ASSERT_TRUE(QFile::link(target, path()));
    ASSERT_TRUE(PrefsModule::writePrefs());
    EXPECT_FALSE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(fileBytes(), goldenFile());
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("untouched"));
}

TEST_F(Prefs, ASeatListTooLongForItsLengthFieldIsNotWritten)
{
    using namespace PrefsModule;
    readPrefs();
    const QByteArray before = fileBytes();
    // 2 + 32,760 + 12 = 32,774 bytes, more than the 32,767 a signed 16-bit length can hold.
    const QString longNames = QStringLiteral("0^") + QString(32760, QLatin1Char('x'))
        + QStringLiteral("\t1^B\t1^C\t1^D");
    ASSERT_GT(longNames.toUtf8().size(), 32767);
    prPlayerNames = longNames;
    EXPECT_FALSE(writePrefs());
    EXPECT_EQ(recorder.messages,
              QStringList{QStringLiteral("Unable to write the Preferences to file. Settings will not be saved.")});
    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(prPlayerNames, longNames) << "the values stay in memory";

    // Exactly at the limit it still fits.
    prPlayerNames = QStringLiteral("0^") + QString(32767 - 14, QLatin1Char('y')) + QStringLiteral("\t1^B\t1^C\t1^D");
    ASSERT_EQ(prPlayerNames.toUtf8().size(), 32767);
    EXPECT_TRUE(writePrefs());
    EXPECT_EQ(fileBytes().size(), 8 + 32767);
}

TEST_F(Prefs, AFolderThatCannotBeMadeFailsWithTheMessage)
{
    // A regular file where the folder should be: no user can make the folder.
    {
        // A regular file at the folder's path makes creating the folder fail whatever the user's
        // rights.
        QFile blocker(folder());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    // Reading falls back to the defaults and reports the failed write once. The explicit
    // writePrefs below reports it a second time.
    PrefsModule::readPrefs();
    expectDefaults();
    EXPECT_EQ(recorder.messages,
              QStringList{QStringLiteral("Unable to write the Preferences to file. Settings will not be saved.")});
    EXPECT_FALSE(PrefsModule::writePrefs());
    EXPECT_EQ(recorder.messages.size(), 2);
}

TEST_F(Prefs, AFolderThatRefusesTheWriteKeepsTheOldFileWhole)
{
    using namespace PrefsModule;
    readPrefs();
    const QByteArray before = fileBytes();
    prSoundOn = false;
    prGolfGameLen = 18;
    bool written = true;
    {
        LockedFolder lock(folder());
        // The skip is decided only after LockedFolder has tried to lock, because a root user may
        // be unable to make the folder refuse writes.
        if (!lock.locked())
            GTEST_SKIP() << "running as root on a file system without the immutable flag: "
                            "nothing here can make the folder refuse a write";
        written = writePrefs();
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(recorder.messages,
              QStringList{QStringLiteral("Unable to write the Preferences to file. Settings will not be saved.")});
    EXPECT_EQ(fileBytes(), before);
    EXPECT_FALSE(prSoundOn) << "the values stay in memory";
    EXPECT_EQ(prGolfGameLen, 18);

    // The next write, with the folder writable again, stores them.
    EXPECT_TRUE(writePrefs());
    readPrefs();
    EXPECT_FALSE(prSoundOn);
    EXPECT_EQ(prGolfGameLen, 18);
}

// While it lives, no file of this process may grow past maxBytes: a write past it fails
// with EFBIG, as one on a full disk fails with ENOSPC. The signal the kernel would send
// with it is ignored, so the failure reaches the writer.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t maxBytes)
    {
        // Ignoring SIGXFSZ matters: with the default action the process would be killed at the
        // limit rather than see a failed write.
        oldAction_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        // Only the soft limit is changed. The hard limit stays as it was, so the destructor can
        // raise it back.
        limit.rlim_cur = maxBytes;
        // set() reports whether the limit took effect, and the test asserts it before relying on
        // it.
        set_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldAction_);
    }
    bool set() const { return set_; }

private:
    rlimit old_ {};
    void (*oldAction_)(int) = SIG_DFL;
    bool set_ = false;
};

TEST_F(Prefs, AWriteTheDiskRefusesKeepsTheOldFileByteForByte)
{
    using namespace PrefsModule;
    readPrefs();
    prGolfGameLen = 18;
    ASSERT_TRUE(writePrefs());
    const QByteArray before = fileBytes();
    ASSERT_EQ(before.size(), 55);

    // Nothing fits, part of the record fits, all but its last byte fits.
    for (const rlim_t room : {rlim_t(0), rlim_t(10), rlim_t(54)}) {
        SCOPED_TRACE(testing::Message() << "room for " << room << " bytes");
        recorder.messages.clear();
        prSoundOn = false;
        prGolfGameLen = 4;
        bool written = true;
        {
            FileSizeLimit limit(room);
            ASSERT_TRUE(limit.set());
            written = writePrefs();
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(recorder.messages,
                  QStringList{QStringLiteral("Unable to write the Preferences to file. Settings will not be saved.")});
        EXPECT_EQ(fileBytes(), before);
        // The folder must hold only the preference file, so a refused write leaves no partial file
        // beside it.
        EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{QStringLiteral("zq09.prefs")})
            << "no part-written file is left beside it";
    }

    // With room again, the values still in memory are stored.
    ASSERT_TRUE(writePrefs());
    readPrefs();
    EXPECT_FALSE(prSoundOn);
    EXPECT_EQ(prGolfGameLen, 4);
}

TEST_F(Prefs, InitPrefsLeavesTheStatisticsSwitchAndTheSpeed)
{
    using namespace PrefsModule;
    // Both values are set to non-defaults so the test can show that initPrefs leaves them alone
    // while it resets the seats and game length.
    prShowStats = true;
    prGolfGameSpeed = 7;
    initPrefs();
    EXPECT_TRUE(prShowStats);
    EXPECT_EQ(prGolfGameSpeed, 7);
    EXPECT_EQ(prPlayerNames, kDefaultSeats);
    EXPECT_EQ(prGolfGameLen, 9);
}

TEST(FileTypes, TheTwoTypesAreKnownByNameAfterInitialising)
{
    // Before initialize, lookup by name finds nothing, not even the "pref" type.
    EXPECT_EQ(FileTypes1::registered(QStringLiteral("pref")), nullptr);
    FileTypes1::initialize();
    const FileType *pref = FileTypes1::registered(QStringLiteral("pref"));
    const FileType *database = FileTypes1::registered(QStringLiteral("database"));
    ASSERT_TRUE(pref && database);
    // The lookup returns the addresses of the static FileTypes1 objects, not copies.
    EXPECT_EQ(pref, &FileTypes1::pPref);
    EXPECT_EQ(database, &FileTypes1::pDatabase);
    EXPECT_EQ(pref->extension, QStringLiteral(".txt"));
    EXPECT_EQ(pref->macType, QStringLiteral("????"));
    EXPECT_EQ(pref->macCreator, QStringLiteral("zqRB"));
    EXPECT_EQ(database->extension, QStringLiteral(".rbd"));
    EXPECT_EQ(database->macType, QStringLiteral("zqDB"));
    EXPECT_EQ(database->macCreator, QStringLiteral("zqRB"));
    EXPECT_EQ(FileTypes1::registered(QStringLiteral("other")), nullptr);
}

} // namespace
