#include "app/QuitSignals.h"

#include "cards/Notifier.h"
#include "shell/App.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kSignalCount = int(sizeof kSignals / sizeof kSignals[0]);

// [0] is read by the event loop, [1] written by the handler.
int pairFds[2] = {-1, -1};

// For each of kSignals whether the handler was installed, and the action it replaced.
bool taken[kSignalCount] = {};
struct sigaction replaced[kSignalCount];

extern "C" void onQuitSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    // Async-signal-safe; a full socket already holds a pending quit.
    [[maybe_unused]] const ssize_t n = ::write(pairFds[1], &byte, 1);
    errno = savedErrno;
}

void closePair()
{
    for (int &fd : pairFds) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

} // namespace

QuitSignals::QuitSignals(QObject *parent)
    : QObject(parent)
{
    if (pairFds[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pairFds) != 0)
        return;
    // The handler must never block, whatever is pending.
    ::fcntl(pairFds[1], F_SETFL, ::fcntl(pairFds[1], F_GETFL) | O_NONBLOCK);
    ::fcntl(pairFds[0], F_SETFL, ::fcntl(pairFds[0], F_GETFL) | O_NONBLOCK);
    notifier_ = new QSocketNotifier(pairFds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::readSignal);

    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    active_ = true;
    for (int i = 0; i < kSignalCount; ++i) {
        // A signal that came ignored (nohup, a background job) or already handled stays so,
        // as the one who started the program asked.
        if (::sigaction(kSignals[i], nullptr, &replaced[i]) != 0) {
            active_ = false;
            continue;
        }
        if (replaced[i].sa_handler != SIG_DFL)
            continue;
        taken[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
        active_ = active_ && taken[i];
    }
}

QuitSignals::~QuitSignals()
{
    if (!notifier_)
        return;
    for (int i = 0; i < kSignalCount; ++i) {
        if (taken[i])
            ::sigaction(kSignals[i], &replaced[i], nullptr);
        taken[i] = false;
    }
    delete notifier_;
    closePair();
}

void QuitSignals::readSignal()
{
    char buffer[64];
    while (::read(pairFds[0], buffer, sizeof buffer) > 0) {
    }
    // A logout or a shutdown has nobody to answer a message box: a store that fails
    // while the windows close must not keep the program waiting for a click.
    Notifier::setHandler({});
    App::quitAll();
}
