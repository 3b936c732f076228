#include "cards/Globals.h"

#include "cards/PrefsModule.h"
#include "cards/Resources.h"
#include "cards/Sound.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <memory>

namespace Globals {

QStringList myTxts{QString(), QString(), QString(), QString(), QString()};
QRandomGenerator *r = nullptr;

void initTxts()
{
    myTxts = QStringList{Res::instr1(), Res::instr2(), Res::instr3(), Res::instr3a(),
                         Res::instr4()};
}

namespace {
// The one owner of the generator r points at.
std::unique_ptr<QRandomGenerator> randomOwner;
} // namespace

void initRandom()
{
    // Seeded by the platform; the program never sets the seed. The new
    // generator exists before the old one goes, so r never dangles.
    auto fresh = std::make_unique<QRandomGenerator>(QRandomGenerator::securelySeeded());
    randomOwner = std::move(fresh);
    r = randomOwner.get();
}

bool gIsEnterKey(const QString &key)
{
    return key == QChar(13) || key == QChar(3);
}

QString gKeyText(int key, const QString &text)
{
    if (key == Qt::Key_Return)
        return QString(QChar(13));
    if (key == Qt::Key_Enter)
        return QString(QChar(3));
    return text;
}

namespace {

// Drops the user's presses, releases, keys and wheel turns while it is installed.
class InputEater : public QObject
{
public:
    InputEater()
    {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->installEventFilter(this);
    }
    ~InputEater() override
    {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->removeEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!event->spontaneous())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
        }
    }
};

// Runs a local event loop until the sound has stopped or its time is up.
// Each wait has its own loop, flag and timer, so a nested wait for the same
// sound (started from a timer while this one runs) ends on its own and never
// leaves this one hanging.
void waitUntilStopped(Sound *sound)
{
    QEventLoop loop;
    bool done = false;
    const auto finish = [&loop, &done] {
        done = true;
        loop.quit();
    };
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, finish);
    QObject::connect(sound, &Sound::stopped, &loop, finish);
    QObject::connect(sound, &QObject::destroyed, &loop, finish);
    // Asked after play(): only a playing sound knows whether a device plays it.
    deadline.start(sound->longestPlayMs());

    // A stop that came before the loop runs would be a quit() lost before exec().
    if (!done && !sound->isPlaying())
        done = true;
    if (done)
        return;
    InputEater eater;
    loop.exec();
}

} // namespace

void gPlaySound(Sound *sound)
{
    if (!sound || !PrefsModule::prSoundOn)
        return;
    if (sound != Res::shuffle2()) {
        sound->play();
        return;
    }

    // Listen before playing: a sound that ends inside play() must still end the wait.
    QPointer<Sound> guard(sound);
    bool stoppedEarly = false;
    const QMetaObject::Connection early =
        QObject::connect(sound, &Sound::stopped, [&stoppedEarly] { stoppedEarly = true; });
    sound->play();
    QObject::disconnect(early);
    if (stoppedEarly || !guard)
        return;
    waitUntilStopped(sound);
}

} // namespace Globals
