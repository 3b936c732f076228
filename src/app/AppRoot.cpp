#include "app/AppRoot.h"

#include "app/QuitSignals.h"
#include "blackjack/BJack_Ctrn.h"
#include "cards/AppPaths.h"
#include "cards/FileTypes1.h"
#include "cards/Pictures.h"
#include "cards/QtSound.h"
#include "cards/Resources.h"
#include "cards/SoundDevice.h"
#include "casino/JacksScrn.h"
#include "golf/GolfScrn.h"
#include "poker/JOB_Ctrn.h"
#include "poker/Poker_Ctrn.h"
#include "shell/App.h"
#include "shell/DBManager.h"
#include "shell/MenuBar1.h"
#include "shell/dialogs/WindowKit.h"
#include "shell/splashScrn.h"

#include <QFile>
#include <QPointer>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

namespace AppRoot {

namespace {

// Golf has its own window; the casino window has closed when this runs.
void openGolf()
{
    GolfScrn *golf = GolfScrn::instance();
    golf->show();
    golf->raise();
    golf->activateWindow();
}

// The games of the casino window: one line per game builds its panel and hands it to the
// window. A game without a line here cannot be chosen. Golf has no panel: its line gives
// the window what choosing golf does once the window has closed.
void attachGames(JacksScrn *casino)
{
    casino->attach(CasinoGame::JacksOrBetter, std::make_unique<JOB_Ctrn>());
    casino->attach(CasinoGame::Blackjack, std::make_unique<BJack_Ctrn>());
    casino->attach(CasinoGame::ThreeCardPoker, std::make_unique<Poker_Ctrn>());
    casino->setGolfOpener(&openGolf);
}

} // namespace

JacksScrn *casinoWindow()
{
    if (JacksScrn *open = JacksScrn::existing())
        return open;
    JacksScrn *casino = JacksScrn::instance();
    attachGames(casino);
    return casino;
}

JacksScrn *showCasino()
{
    // A window closed by Quit must not open the casino window on its way out.
    if (App::isQuitting())
        return nullptr;
    JacksScrn *casino = casinoWindow();
    casino->show();
    casino->raise();
    casino->activateWindow();
    return casino;
}

void install()
{
    App::installQuitItem();
    // Closing golf shows a new casino window on its chooser (none while quitting).
    GolfScrn::setCloseHandover([] { showCasino(); });
    splashScrn::setHandover([] {
        if (JacksScrn *casino = showCasino())
            App::keepStartupBoxAbove(casino);
    });
}

void start()
{
    QtSound::install();
    App::installMessageHandler();
    App::installLastWindowQuit();
    FileTypes1::initialize();
    install();
    // A logout, Ctrl+C or a closed terminal ends the program as Quit does.
    new QuitSignals(qApp);
    QPointer<splashScrn> splash = splashScrn::instance();

    // The splash window is drawn before anything is loaded. Everything is loaded before
    // the splash window's time starts to run, so the casino window never opens on a
    // half-loaded program (a message box during loading runs the event loop).
    App::openAfterFirstFrame(splash, [splash] {
        if (splash)
            splash->armCloseTimer();
    });
}

int finish(int status)
{
    MenuBar1::release();
    Res::releaseSounds();
    Res::releasePictures();
    DBManager::close();
    // Everything is stored by now. A sound thread stuck in a sound server that does not
    // answer can be neither joined nor destroyed, and tearing the audio engine down under
    // it could wait on the server too: the program ends here, without unwinding.
    if (!SoundDevice::end(SoundDevice::kEndBoundMs)) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

QString singleCopyLockPath()
{
    return AppPaths::dataDir() + QStringLiteral("/Quorvel.lock");
}

SingleCopy::SingleCopy()
{
    // Without a configuration folder there is no player data to protect (nor a database).
    if (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).isEmpty()
        || !AppPaths::makeDataDir())
        return;
    fd_ = ::open(QFile::encodeName(singleCopyLockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC,
                 0600);
    if (fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) == 0)
        return;
    refused_ = errno == EWOULDBLOCK;
    ::close(fd_);
    fd_ = -1;
}

SingleCopy::~SingleCopy()
{
    // The file is never removed: a copy that opened it just before would lock a file that
    // no longer has a name, beside a new one that a third copy locks.
    if (fd_ >= 0)
        ::close(fd_);
}

int run(int argc, char *argv[], const SingleCopy &copy)
{
    App app(argc, argv);
    if (copy.refused()) {
        WindowKit::showPlainMessage(QStringLiteral(
            "Quorvel is already open. Only one copy can run at a time, so that no "
            "player's cash is overwritten."));
        return 0;
    }
    start();
    return finish(app.exec());
}

} // namespace AppRoot
