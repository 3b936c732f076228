// Preloaded (LD_PRELOAD) into the program by the sound tests, it makes the sound files slow
// to read, as on a starved machine or a slow disk:
//   QUORVEL_SHIM_SLOW_SOUND_MS=<n> - every read of a file whose name ends in ".wav" first
//                                    sleeps n ms, on whichever thread reads it
// It says on standard error, once, that it took effect, so a test knows.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

constexpr int kMaxFd = 4096;
std::atomic<bool> soundFd[kMaxFd];

template <typename F>
F next(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool isSound(const char *path)
{
    const size_t length = path ? std::strlen(path) : 0;
    return length > 4 && std::strcmp(path + length - 4, ".wav") == 0;
}

int opened(int fd, const char *path)
{
    if (fd >= 0 && fd < kMaxFd)
        soundFd[fd] = isSound(path);
    return fd;
}

mode_t modeOf(int flags, va_list args)
{
    return (flags & (O_CREAT | O_TMPFILE)) ? mode_t(va_arg(args, int)) : 0;
}

void slowDown(int fd)
{
    if (fd < 0 || fd >= kMaxFd || !soundFd[fd])
        return;
    const char *slow = std::getenv("QUORVEL_SHIM_SLOW_SOUND_MS");
    if (!slow)
        return;
    const long ms = std::atol(slow);
    static std::atomic<bool> said{false};
    if (!said.exchange(true))
        std::fprintf(stderr, "sound shim: each read of a sound takes %ld ms\n", ms);
    const timespec pause{ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&pause, nullptr);
}

} // namespace

// The mode argument is there only when the flags create a file.
#define SHIM_MODE(flags)                                                                   \
    va_list args;                                                                          \
    va_start(args, flags);                                                                 \
    const mode_t mode = modeOf(flags, args);                                               \
    va_end(args)

extern "C" {

int open(const char *path, int flags, ...)
{
    SHIM_MODE(flags);
    static const auto real = next<int (*)(const char *, int, ...)>("open");
    return opened(real(path, flags, mode), path);
}

int open64(const char *path, int flags, ...)
{
    SHIM_MODE(flags);
    static const auto real = next<int (*)(const char *, int, ...)>("open64");
    return opened(real(path, flags, mode), path);
}

int openat(int dir, const char *path, int flags, ...)
{
    SHIM_MODE(flags);
    static const auto real = next<int (*)(int, const char *, int, ...)>("openat");
    return opened(real(dir, path, flags, mode), path);
}

int openat64(int dir, const char *path, int flags, ...)
{
    SHIM_MODE(flags);
    static const auto real = next<int (*)(int, const char *, int, ...)>("openat64");
    return opened(real(dir, path, flags, mode), path);
}

ssize_t read(int fd, void *buffer, size_t bytes)
{
    static const auto real = next<ssize_t (*)(int, void *, size_t)>("read");
    slowDown(fd);
    return real(fd, buffer, bytes);
}

int close(int fd)
{
    static const auto real = next<int (*)(int)>("close");
    if (fd >= 0 && fd < kMaxFd)
        soundFd[fd] = false;
    return real(fd);
}

} // extern "C"
