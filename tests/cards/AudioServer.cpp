/*
 * Runs a private PulseAudio server for tests, relays clients to it with a delay, records what its
 * null sink plays, and builds the tone the tests play. AudioServer::start writes a startup script,
 * launches pulseaudio with its runtime, state and config under the given directory, and polls
 * pactl until the server answers. Clients reach the server through the PULSE_SERVER that
 * clientEnvironment sets. SlowRelay sits between a listening path and the server's socket and
 * forwards every chunk only after delayMs, on its own thread, which a pipe wakes for cut and
 * shutdown. MonitorRecording runs parec on the sink's monitor into a file and reads it back as
 * 16-bit mono samples; heardTone inverts the linear loudness ramp that toneWav writes to tell
 * which milliseconds of the tone were heard.
 */
#include "AudioServer.h"

#include "support/TestEnv.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <deque>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Every wait for the server and its clients: generous, left as soon as the event comes.
constexpr int kBoundMs = 30000;
// The pause between two questions to a server that is not ready yet.
constexpr int kPollMs = 20;

// Returns a message naming the first of the three tools not found on PATH, or an empty string when
// all are found; start returns that message before it creates anything.
QString missingTool()
{
    for (const char *tool : {"pulseaudio", "pactl", "parec"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return QStringLiteral("%1 is not installed (scripts/setup-deps installs the "
                                  "packages pulseaudio and pulseaudio-utils)")
                .arg(QString::fromLatin1(tool));
    }
    return QString();
}

// A helper process ends with the test, even one that aborts: the server would otherwise
// run on for ever.
void endWithTheTest(QProcess &process)
{
    // The modifier runs in the child before exec, so the kernel sends the child SIGKILL once its
    // parent goes away, however the test ends.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// Asks a process to end, and makes it end if it does not.
void endProcess(QProcess &process)
{
    // Sends SIGTERM first and waits up to kBoundMs; only a process still running after that is
    // killed.
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(kBoundMs)) {
        process.kill();
        process.waitForFinished(kBoundMs);
    }
}

bool fillSocketAddress(sockaddr_un *address, const QByteArray &path)
{
    // Zeroing first means a path that fits always ends in a zero byte; a path as long as sun_path
    // or longer is refused, because it would leave no room for that terminator.
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address->sun_path))
        return false;
    std::memcpy(address->sun_path, path.constData(), size_t(path.size()));
    return true;
}

} // namespace

QString AudioServer::start(const QString &dir)
{
    const QString missing = missingTool();
    if (!missing.isEmpty())
        return missing;
    dir_ = dir;
    for (const char *sub : {"runtime", "state", "config"})
        QDir().mkpath(dir + QLatin1Char('/') + QLatin1String(sub));
    QFile::setPermissions(dir + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile script(dir + QStringLiteral("/server.pa"));
    if (!script.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write the server's script");
    // The sink plays s16le mono at kRate, the same format parec records, so recorded bytes map
    // straight to samples. Anonymous auth lets clients connect without a cookie, and making the
    // sink the default sends untargeted streams to it.
    script.write(QStringLiteral("load-module module-null-sink sink_name=%1 format=s16le rate=%2 "
                                "channels=1\n"
                                "load-module module-native-protocol-unix socket=%3 "
                                "auth-anonymous=1\n"
                                "set-default-sink %1\n")
                     .arg(QLatin1String(kSink))
                     .arg(kRate)
                     .arg(socketPath())
                     .toUtf8());
    script.close();

    QProcessEnvironment env = clientEnvironment();
    // HOME and the XDG and PULSE paths point into dir, so the server reads and writes nothing of
    // the user's own setup; removing the D-Bus address keeps it off the session bus.
    env.insert(QStringLiteral("HOME"), dir);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir + QStringLiteral("/config"));
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("PULSE_STATE_PATH"), dir + QStringLiteral("/state"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    server_.setProcessEnvironment(env);
    server_.setProcessChannelMode(QProcess::MergedChannels);
    endWithTheTest(server_);
    // No shared memory: the relay forwards bytes, not the descriptors such memory needs.
    server_.start(QStringLiteral("pulseaudio"),
                  {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                   QStringLiteral("--system=no"), QStringLiteral("--exit-idle-time=-1"),
                   QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"),
                   QStringLiteral("--realtime=no"), QStringLiteral("--high-priority=no"),
                   QStringLiteral("--log-target=stderr"), QStringLiteral("-F"),
                   script.fileName()});
    if (!server_.waitForStarted(kBoundMs))
        return QStringLiteral("pulseaudio did not start: ") + server_.errorString();

    // Each round either reports that the server ended, together with its merged output, or asks
    // pactl info; the first successful answer means the socket accepts clients.
    const QDeadlineTimer deadline(kBoundMs);
    while (!deadline.hasExpired()) {
        if (server_.state() != QProcess::Running)
            return QStringLiteral("pulseaudio ended: ") + QString::fromLocal8Bit(server_.readAll());
        bool answered = false;
        pactl({QStringLiteral("info")}, &answered);
        if (answered)
            return QString();
        TestEnv::letTimePass(kPollMs);
    }
    return QStringLiteral("pulseaudio did not answer in %1 ms: ").arg(kBoundMs)
        + QString::fromLocal8Bit(server_.readAll());
}

void AudioServer::stop()
{
    endProcess(server_);
}

QProcessEnvironment AudioServer::clientEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Every client started with this environment, whether pactl, parec or the program under test,
    // connects to this server's socket rather than any other.
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socketPath());
    return env;
}

QByteArray AudioServer::pactl(const QStringList &arguments, bool *ok) const
{
    QProcess process;
    process.setProcessEnvironment(clientEnvironment());
    process.start(QStringLiteral("pactl"), arguments);
    *ok = process.waitForFinished(kBoundMs) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    return process.readAllStandardOutput();
}

int AudioServer::playingStreams() const
{
    bool ok = false;
    const QByteArray list = pactl(
        {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")}, &ok);
    // The short listing prints one line per sink input, so two playing streams give two newlines
    // and the result 2; a failed pactl gives -1.
    return ok ? int(list.count('\n')) : -1;
}

bool AudioServer::suspendSink(bool suspend) const
{
    bool ok = false;
    pactl({QStringLiteral("suspend-sink"), QLatin1String(kSink),
           suspend ? QStringLiteral("1") : QStringLiteral("0")},
          &ok);
    return ok;
}

bool AudioServer::freeze(bool frozen)
{
    const qint64 pid = server_.processId();
    // SIGSTOP halts the whole server, so it stops reading from its clients until SIGCONT; the
    // result is false when there is no process id or the signal cannot be sent.
    return pid > 0 && ::kill(pid_t(pid), frozen ? SIGSTOP : SIGCONT) == 0;
}

int AudioServer::connections() const
{
    QFile table(QStringLiteral("/proc/net/unix"));
    if (!table.open(QIODevice::ReadOnly))
        return -1;
    // A line each: "Num RefCount Protocol Flags Type St Inode Path". The listening socket
    // is the one whose flags take connections (__SO_ACCEPTCON); each connection's server
    // end, even one not yet accepted, carries the socket's path too.
    constexpr quint32 kAcceptsConnections = 0x10000;
    // The leading space makes the socket path match the whole last field of a line, not only the
    // end of a longer path.
    const QByteArray ending = ' ' + QFile::encodeName(socketPath());
    int count = 0;
    for (const QByteArray &line : table.readAll().split('\n')) {
        // The fourth field is Flags in hex: a line whose flags include 0x10000 is the listening
        // socket and is skipped, while a line with flags 00000000 counts as a connection.
        if (line.endsWith(ending)
            && !(line.simplified().split(' ').value(3).toUInt(nullptr, 16) & kAcceptsConnections))
            ++count;
    }
    return count;
}

SlowRelay::SlowRelay(const QString &listenPath, const QString &serverPath, int delayMs)
    : serverPath_(QFile::encodeName(serverPath)), delayMs_(delayMs)
{
    sockaddr_un address;
    // On any failure the constructor returns without starting the thread, so cut returns at once
    // and the destructor only closes descriptors.
    if (!fillSocketAddress(&address, QFile::encodeName(listenPath)) || pipe(wake_) != 0)
        return;
    listenFd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0)
        return;
    if (bind(listenFd_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || listen(listenFd_, 8) != 0) {
        close(listenFd_);
        listenFd_ = -1;
        return;
    }
    // The thread starts last, once the socket is listening, so run never polls a half-set-up
    // relay.
    thread_ = std::thread([this] { run(); });
}

SlowRelay::~SlowRelay()
{
    if (thread_.joinable()) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // quit_ is set under the mutex and followed by a byte on the pipe, so a poll with no
            // timeout wakes and sees it; the descriptors are closed only after join, so the thread
            // never polls a closed one.
            quit_ = true;
        }
        (void)!write(wake_[1], "q", 1);
        thread_.join();
    }
    for (int fd : {listenFd_, wake_[0], wake_[1]}) {
        if (fd >= 0)
            close(fd);
    }
}

void SlowRelay::cut()
{
    if (!thread_.joinable())
        return;
    std::unique_lock<std::mutex> lock(mutex_);
    cutAsked_ = true;
    // cutOver_ is cleared before the wake so that a flag left true by an earlier cut cannot end
    // this wait early. The listener stays open, so new connections are accepted after a cut.
    cutOver_ = false;
    (void)!write(wake_[1], "c", 1);
    cutDone_.wait_for(lock, std::chrono::milliseconds(kBoundMs), [this] { return cutOver_; });
}

void SlowRelay::run()
{
    using Clock = std::chrono::steady_clock;
    struct Chunk {
        Clock::time_point due;
        QByteArray bytes;
    };
    // One client's connection and its own to the server; a queue for each direction.
    struct Pair {
        int fd[2];
        std::deque<Chunk> toward[2];  // toward[i]: read from fd[1 - i], written to fd[i]
    };
    std::vector<Pair> pairs;
    const auto closePair = [](Pair &p) {
        close(p.fd[0]);
        close(p.fd[1]);
    };
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (quit_)
                break;
            // exchange clears the request as it reads it, so each cut closes the pairs once and
            // notifies the waiter once.
            if (std::exchange(cutAsked_, false)) {
                for (Pair &p : pairs)
                    closePair(p);
                pairs.clear();
                cutOver_ = true;
                cutDone_.notify_all();
            }
        }
        // Send what is due; wait for the next chunk's time or for more to read.
        int timeoutMs = -1;
        const Clock::time_point now = Clock::now();
        for (auto p = pairs.begin(); p != pairs.end();) {
            bool broken = false;
            for (int to = 0; to < 2 && !broken; ++to) {
                std::deque<Chunk> &queue = p->toward[to];
                // Due chunks are written whole with blocking writes; a write that fails or writes
                // nothing breaks the pair, which is closed and erased together with what is still
                // queued in either direction.
                while (!queue.empty() && queue.front().due <= now) {
                    const QByteArray &bytes = queue.front().bytes;
                    qsizetype sent = 0;
                    while (sent < bytes.size()) {
                        const ssize_t n = write(p->fd[to], bytes.constData() + sent,
                                                size_t(bytes.size() - sent));
                        if (n <= 0) {
                            broken = true;
                            break;
                        }
                        sent += n;
                    }
                    queue.pop_front();
                    if (broken)
                        break;
                }
                if (!queue.empty()) {
                    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(
                        queue.front().due - now);
                    // One millisecond is added because duration_cast truncates: with 4.6 ms left
                    // the count is 4, and the timeout of 5 keeps poll from waking before the chunk
                    // is due.
                    const int ms = int(wait.count()) + 1;
                    timeoutMs = timeoutMs < 0 ? ms : std::min(timeoutMs, ms);
                }
            }
            if (broken) {
                closePair(*p);
                p = pairs.erase(p);
            } else {
                ++p;
            }
        }

        // The layout is wake pipe, listener, then two entries per pair in order, so pair i's
        // fd[from] sits at 2 + 2i + from, the index read below.
        std::vector<pollfd> fds{{wake_[0], POLLIN, 0}, {listenFd_, POLLIN, 0}};
        for (const Pair &p : pairs) {
            fds.push_back({p.fd[0], POLLIN, 0});
            fds.push_back({p.fd[1], POLLIN, 0});
        }
        // A failed poll, an interrupted one for instance, just starts the next round.
        if (poll(fds.data(), nfds_t(fds.size()), timeoutMs) < 0)
            continue;
        if (fds[0].revents) {
            // The byte's content does not matter; quit and cut are read from their flags under the
            // mutex at the top of the loop.
            char drained[16];
            (void)!read(wake_[0], drained, sizeof drained);
        }
        // A connection accepted below was not polled yet.
        const size_t polled = pairs.size();
        if (fds[1].revents & POLLIN) {
            const int client = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            sockaddr_un address;
            fillSocketAddress(&address, serverPath_);
            const int server = client < 0 ? -1 : socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            // Each accepted client gets its own connection to the server; if that fails both ends
            // are closed, so the client sees its connection end at once.
            if (server >= 0
                && ::connect(server, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
                pairs.push_back(Pair{{client, server}, {}});
            } else {
                if (server >= 0)
                    close(server);
                if (client >= 0)
                    close(client);
            }
        }
        // Everything read in this round shares one due time, the delay read now; delayMs_ is
        // atomic, so it can be changed while the relay runs.
        const Clock::time_point due = Clock::now() + std::chrono::milliseconds(delayMs_.load());
        std::vector<size_t> ended;
        for (size_t i = 0; i < polled; ++i) {
            for (int from = 0; from < 2; ++from) {
                if (!fds[2 + 2 * i + size_t(from)].revents)
                    continue;
                char buffer[65536];
                const ssize_t n = read(pairs[i].fd[from], buffer, sizeof buffer);
                // Reading nothing or failing ends the pair; the break stops the other direction,
                // so a pair is listed only once in ended.
                if (n <= 0) {
                    ended.push_back(i);
                    break;
                }
                pairs[i].toward[1 - from].push_back({due, QByteArray(buffer, int(n))});
            }
        }
        // Pairs are erased from the highest index down, so the indices still waiting in ended stay
        // valid.
        for (auto i = ended.rbegin(); i != ended.rend(); ++i) {
            closePair(pairs[*i]);
            pairs.erase(pairs.begin() + std::ptrdiff_t(*i));
        }
    }
    for (Pair &p : pairs)
        closePair(p);
}

QString MonitorRecording::start(const AudioServer &server, const QString &file)
{
    file_ = file;
    parec_.setProcessEnvironment(server.clientEnvironment());
    parec_.setStandardOutputFile(file);
    endWithTheTest(parec_);
    // parec writes raw s16le mono samples at kRate from the sink's monitor straight into file.
    parec_.start(QStringLiteral("parec"),
                 {QStringLiteral("-d"), QLatin1String(AudioServer::kSink) + QStringLiteral(".monitor"),
                  QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                  QStringLiteral("--rate=%1").arg(AudioServer::kRate), QStringLiteral("--channels=1"),
                  QStringLiteral("--latency-msec=20")});
    if (!parec_.waitForStarted(kBoundMs))
        return QStringLiteral("parec did not start: ") + parec_.errorString();
    const QDeadlineTimer deadline(kBoundMs);
    // The wait ends at the first recorded bytes, so sample indices given later count from a
    // recording that is already running.
    while (QFileInfo(file).size() == 0) {
        if (deadline.hasExpired() || parec_.state() != QProcess::Running)
            return QStringLiteral("parec recorded nothing: ")
                + QString::fromLocal8Bit(parec_.readAllStandardError());
        TestEnv::letTimePass(kPollMs);
    }
    return QString();
}

MonitorRecording::~MonitorRecording()
{
    endProcess(parec_);
}

QByteArray MonitorRecording::samples() const
{
    QFile f(file_);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray bytes = f.readAll();
    // Clearing the lowest bit of the size drops a trailing odd byte, which a read taken while
    // parec is writing can leave, so only whole 16-bit samples remain.
    bytes.truncate(bytes.size() & ~qsizetype(1));
    return bytes;
}

namespace {
// Well above any rounding noise, well below the tone's quietest peak.
constexpr int kLoud = 1000;

qint16 sampleAt(const QByteArray &bytes, qint64 i)
{
    // Sample i is the little-endian pair of bytes at offsets 2i and 2i+1.
    return qFromLittleEndian<qint16>(bytes.constData() + 2 * i);
}
} // namespace

MonitorRecording::Heard MonitorRecording::heardTone(qint64 from, int toneMs) const
{
    const QByteArray bytes = samples();
    const Span span = loudSpan(from);
    Heard heard;
    if (span.first < 0)
        return heard;
    // A window holds a whole cycle of the tone, so its loudest sample is the tone's
    // loudness there.
    const qint64 window = AudioServer::kRate * 3 / 1000;
    const auto peakFrom = [&](qint64 begin) {
        int peak = 0;
        for (qint64 i = std::max(begin, from); i < begin + window && i < bytes.size() / 2; ++i)
            peak = std::max(peak, std::abs(int(sampleAt(bytes, i))));
        return peak;
    };
    const auto msAtPeak = [&](int peak) {
        // Inverts the ramp toneWav writes: a peak halfway between kToneStartPeak and kToneEndPeak
        // maps to toneMs / 2. firstMs is clamped at 0 and lastMs is read from the window ending at
        // the last loud sample.
        return int(qint64(peak - kToneStartPeak) * toneMs / (kToneEndPeak - kToneStartPeak));
    };
    heard.firstMs = std::max(0, msAtPeak(peakFrom(span.first)));
    heard.lastMs = msAtPeak(peakFrom(span.last - window + 1));
    qint64 gapStart = -1;
    qint64 longestGap = 0;
    // A gap is a run of quiet samples inside the span; because span.last is loud, every gap is
    // closed before the loop ends. The sine's own zero crossings also make short quiet runs.
    for (qint64 i = span.first; i <= span.last; ++i) {
        if (std::abs(int(sampleAt(bytes, i))) > kLoud) {
            if (gapStart >= 0)
                longestGap = std::max(longestGap, i - gapStart);
            gapStart = -1;
        } else if (gapStart < 0) {
            gapStart = i;
        }
    }
    // Converts samples to milliseconds, rounding down.
    heard.longestGapMs = int(longestGap * 1000 / AudioServer::kRate);
    return heard;
}

MonitorRecording::Span MonitorRecording::loudSpan(qint64 from) const
{
    const QByteArray bytes = samples();
    Span span;
    // Keeps the first and last sample at or after from that are louder than kLoud; heardTone and
    // waitForSoundAndRest take a negative first as no sound.
    for (qint64 i = from; i < bytes.size() / 2; ++i) {
        if (std::abs(int(sampleAt(bytes, i))) > kLoud) {
            if (span.first < 0)
                span.first = i;
            span.last = i;
        }
    }
    return span;
}

bool MonitorRecording::waitForSoundAndRest(qint64 from, int restMs, int boundMs)
{
    const qint64 restSamples = qint64(restMs) * AudioServer::kRate / 1000;
    const QDeadlineTimer deadline(boundMs);
    while (!deadline.hasExpired()) {
        const Span span = loudSpan(from);
        // The file's size / 2 - 1 is the index of the newest sample: with 10000 samples on file
        // and the last loud sample at 8000, 1999 quiet samples follow, enough when restSamples is
        // no more than that.
        if (span.first >= 0 && QFileInfo(file_).size() / 2 - 1 - span.last >= restSamples)
            return true;
        // Polls every 100 ms until boundMs runs out, then returns false.
        TestEnv::letTimePass(kPollMs * 5);
    }
    return false;
}

QByteArray toneWav(int ms)
{
    // The sample count is truncated: ms = 250 gives kRate / 4 samples. Each sample is a 440 Hz
    // sine whose peak grows linearly from kToneStartPeak toward kToneEndPeak.
    const int count = AudioServer::kRate * ms / 1000;
    QByteArray samples(count * 2, '\0');
    for (int i = 0; i < count; ++i) {
        const double peak = kToneStartPeak + double(kToneEndPeak - kToneStartPeak) * i / count;
        const double s = peak * std::sin(2.0 * M_PI * 440.0 * i / AudioServer::kRate);
        qToLittleEndian<qint16>(qint16(std::lround(s)), samples.data() + 2 * i);
    }
    const auto le32 = [](quint32 v) {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    const auto le16 = [](quint16 v) {
        QByteArray b(2, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    // The fmt chunk holds its size 16, format 1 (PCM), one channel, kRate, a byte rate of kRate *
    // 2, a block align of 2 and 16 bits per sample.
    const QByteArray fmt = "fmt " + le32(16) + le16(1) + le16(1) + le32(AudioServer::kRate)
        + le32(AudioServer::kRate * 2) + le16(2) + le16(16);
    const QByteArray chunks = fmt + "data" + le32(quint32(samples.size())) + samples;
    // The RIFF size counts the 4 bytes of "WAVE" and all chunks after it, but not the RIFF header
    // itself.
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}
