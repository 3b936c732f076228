// Preloaded (LD_PRELOAD) into the program by the start-up tests, it changes the process's
// first thread creation, which is the player database's worker:
//   QUORVEL_SHIM_HOLD_MS=<n> - the creating thread sleeps n ms once the new thread runs,
//                              so that the new thread is ahead of it
//   QUORVEL_SHIM_FAIL=1      - the creation fails with EAGAIN, as when no thread can be had
// It says on standard error what it did, so a test knows that it took effect.

#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" int pthread_create(pthread_t *thread, const pthread_attr_t *attr,
                              void *(*start)(void *), void *arg)
{
    using Create = int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *);
    static const auto next = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    static std::atomic<bool> first{true};
    if (!first.exchange(false))
        return next(thread, attr, start, arg);

    const char *fail = std::getenv("QUORVEL_SHIM_FAIL");
    if (fail && fail[0] == '1') {
        std::fprintf(stderr, "thread shim: refused the first thread\n");
        return EAGAIN;
    }
    const int rc = next(thread, attr, start, arg);
    if (const char *hold = std::getenv("QUORVEL_SHIM_HOLD_MS")) {
        const long ms = std::atol(hold);
        const timespec pause{ms / 1000, (ms % 1000) * 1000000L};
        nanosleep(&pause, nullptr);
        std::fprintf(stderr, "thread shim: held the creating thread %ld ms\n", ms);
    }
    return rc;
}
