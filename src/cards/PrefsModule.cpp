#include "cards/PrefsModule.h"

#include "cards/AppPaths.h"
#include "cards/Notifier.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QtEndian>

#include <limits>
#include <optional>

#include <unistd.h>

namespace PrefsModule {

bool prSoundOn = false;
bool prAskInsurance = false;
bool prShowStats = false;
QString prPlayerNames;
qint32 prGolfGameLen = 0;
bool prUsePairsScoring = false;
qint32 prGolfGameSpeed = 0;

namespace {

const char kFileName[] = "zq09.prefs";
// The player's own data: readable and writable by the owner alone.
constexpr QFileDevice::Permissions kFileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString prefsPath() { return AppPaths::dataDir() + QLatin1Char('/') + QLatin1String(kFileName); }

QString defaultSeatList()
{
    return QStringLiteral("0^Player #1\t1^Player #2\t1^Player #3\t1^Player #4");
}

void showWriteFailure()
{
    Notifier::showMessage(
        QStringLiteral("Unable to write the Preferences to file. Settings will not be saved."));
}

// The six stored values, as one record of the file.
struct Record {
    bool soundOn = false;
    bool askInsurance = false;
    bool showStats = false;
    QString playerNames;
    qint32 golfGameLen = 0;
    bool usePairsScoring = false;
};

// Reads a record, checking every length against the bytes that are left; nullopt
// when the record itself is damaged. The golf fields are taken as stored (golf and
// its setup window read an odd seat list or game length in their own way), except a
// seat list that is no UTF-8 text, which alone falls back to its default.
std::optional<Record> parseRecord(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype pos = 0;

    const auto readBool = [&](bool &out) {
        if (size - pos < 1)
            return false;
        out = data[pos++] != 0;
        return true;
    };
    const auto readInt16 = [&](qint16 &out) {
        if (size - pos < 2)
            return false;
        out = qFromBigEndian<qint16>(data + pos);
        pos += 2;
        return true;
    };

    Record record;
    qint16 nameLength = 0;
    if (!readBool(record.soundOn) || !readBool(record.askInsurance)
        || !readBool(record.showStats) || !readInt16(nameLength))
        return std::nullopt;
    if (nameLength < 0 || nameLength > size - pos)
        return std::nullopt;
    QStringDecoder fromUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    record.playerNames = fromUtf8(QByteArrayView(bytes.constData() + pos, nameLength));
    if (fromUtf8.hasError())
        record.playerNames = defaultSeatList();
    pos += nameLength;

    qint16 gameLen = 0;
    if (!readInt16(gameLen) || !readBool(record.usePairsScoring))
        return std::nullopt;
    record.golfGameLen = gameLen;
    return record;
}

} // namespace

void initPrefs()
{
    // prShowStats and prGolfGameSpeed are left as they are.
    prSoundOn = true;
    prAskInsurance = true;
    prPlayerNames = defaultSeatList();
    prGolfGameLen = 9;
    prUsePairsScoring = false;
}

void readPrefs()
{
    QFile file(prefsPath());
    std::optional<Record> record;
    if (file.exists()) {
        // A folder or file from before may be open to others; a sound file is not
        // rewritten, so its mode is corrected here.
        AppPaths::ensureDataDir();
        AppPaths::restrictToOwner(file.fileName());
    }
    if (file.exists() && file.open(QIODevice::ReadOnly)) {
        record = parseRecord(file.readAll());
        file.close();
    }
    if (!record) {
        // Missing, unreadable or cut short: start from the defaults and store them.
        initPrefs();
        writePrefs();
        return;
    }
    prSoundOn = record->soundOn;
    prAskInsurance = record->askInsurance;
    prShowStats = record->showStats;
    prPlayerNames = record->playerNames;
    prGolfGameLen = record->golfGameLen;
    prUsePairsScoring = record->usePairsScoring;
}

bool writePrefs()
{
    const QByteArray names = prPlayerNames.toUtf8();
    if (names.size() > std::numeric_limits<qint16>::max()) {
        showWriteFailure();
        return false;
    }

    QByteArray bytes;
    bytes.reserve(8 + names.size());
    const auto appendInt16 = [&bytes](qint16 value) {
        uchar be[2];
        qToBigEndian<qint16>(value, be);
        bytes.append(reinterpret_cast<const char *>(be), 2);
    };
    bytes.append(char(prSoundOn ? 1 : 0));
    bytes.append(char(prAskInsurance ? 1 : 0));
    bytes.append(char(prShowStats ? 1 : 0));
    appendInt16(qint16(names.size()));
    bytes.append(names);
    // Only 4, 9 and 18 are ever set; anything else would not fit the field anyway.
    appendInt16(qint16(prGolfGameLen));
    bytes.append(char(prUsePairsScoring ? 1 : 0));

    if (!AppPaths::ensureDataDir()) {
        showWriteFailure();
        return false;
    }
    // Written beside the old file and renamed over it, so a failed write keeps
    // the previous file whole. The save file would follow a symbolic link and
    // write to its target; the link is removed instead, and a file takes its place.
    const QString path = prefsPath();
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        showWriteFailure();
        return false;
    }
    file.setPermissions(kFileMode);
    // Every step is checked before the rename: commit() reports success after a flush
    // that failed (a full disk) and would put the short file in the old one's place.
    // The sync makes a file system that allocates at write-back report a full disk here.
    const bool written = file.write(bytes) == bytes.size() && file.flush()
        && ::fsync(file.handle()) == 0;
    if (!written)
        file.cancelWriting();
    if (!file.commit() || !written) {
        showWriteFailure();
        return false;
    }
    return true;
}

} // namespace PrefsModule
