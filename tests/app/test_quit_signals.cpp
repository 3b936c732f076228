// The quitting signals in-process: a signal left at its default action is taken and ends
// the program as Quit does; one that came ignored (under nohup, or as a background job) or
// with a handler of its own stays as it was; and the watcher's end puts back exactly what
// it replaced.

#include "app/QuitSignals.h"
#include "cards/Notifier.h"
#include "shell/App.h"
#include "support/ScopedHook.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace {

int ownHandlerCalls = 0;

extern "C" void ownHandler(int)
{
    ++ownHandlerCalls;
}

using Handler = void (*)(int);

Handler currentHandler(int sig)
{
    struct sigaction action = {};
    ::sigaction(sig, nullptr, &action);
    return action.sa_handler;
}

void setHandler(int sig, Handler handler)
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    ::sigaction(sig, &action, nullptr);
}

// Puts back the actions this test binary had, whatever the test did to them.
class KeepSignalActions
{
public:
    KeepSignalActions()
    {
        for (int i = 0; i < 3; ++i)
            ::sigaction(kSignals[i], nullptr, &saved_[i]);
    }
    ~KeepSignalActions()
    {
        for (int i = 0; i < 3; ++i)
            ::sigaction(kSignals[i], &saved_[i], nullptr);
    }
    static constexpr int kSignals[3] = {SIGTERM, SIGINT, SIGHUP};

private:
    struct sigaction saved_[3];
};

TEST(QuitSignals, TakesOnlySignalsAtTheirDefaultAndPutsBackWhatItReplaced)
{
    KeepSignalActions keep;
    int quits = 0;
    QEventLoop loop;
    ScopedHook<std::function<void()>> quitting(&App::setQuitHandler, [&] {
        ++quits;
        loop.quit();
    });
    // A quitting signal drops the message handler (nobody is there to answer a box).
    ScopedHook<Notifier::Handler> notices(&Notifier::setHandler, [](const QString &) {});

    const struct {
        const char *what;
        int sig;
        Handler before;
        bool taken;
    } cases[] = {
        {"SIGHUP came ignored", SIGHUP, SIG_IGN, false},
        {"SIGINT has a handler of its own", SIGINT, ownHandler, false},
        {"SIGTERM at its default", SIGTERM, SIG_DFL, true},
    };
    for (const auto &c : cases)
        setHandler(c.sig, c.before);
    {
        QuitSignals watcher;
        EXPECT_TRUE(watcher.active());
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(currentHandler(c.sig) != c.before, c.taken);
        }

        // Neither of the two left alone reaches the event loop.
        ownHandlerCalls = 0;
        ::raise(SIGHUP);
        ::raise(SIGINT);
        QCoreApplication::processEvents();
        EXPECT_EQ(quits, 0);
        EXPECT_EQ(ownHandlerCalls, 1);

        bool timedOut = false;
        // A bound for a signal that never comes; the loop ends as soon as it does.
        QTimer::singleShot(20000, &loop, [&] {
            timedOut = true;
            loop.quit();
        });
        ::raise(SIGTERM);
        if (quits == 0)
            loop.exec();
        EXPECT_FALSE(timedOut) << "SIGTERM did not reach the event loop";
        EXPECT_EQ(quits, 1);
    }
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(currentHandler(c.sig), c.before);
    }
}

} // namespace
