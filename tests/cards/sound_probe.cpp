// Plays one sound file on the audio device as the program does, on orders read from its
// standard input, for the tests that need a process of its own: one whose sound thread a
// hung server may keep for ever.
//
//   play - plays the sound; prints "BOUND <ms>", the longest it may last, at once, and
//          "STOPPED <ms>" once it has stopped, with how long it lasted
//   quit - ends as the program does: the sound thread is waited for at most 1 s, and
//          one stuck in a server is left behind (exit status 0 either way)
//
// Started with the sound file's path. Its first line, "OPEN", says it can play it.

#include "cards/QtSound.h"
#include "cards/SoundDevice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <unistd.h>

namespace {

void say(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        say("FAILED usage: quorvel_sound_probe SOUND_FILE");
        return 2;
    }
    QtSound::install();
    std::unique_ptr<QtSound> sound(QtSound::open(QString::fromLocal8Bit(argv[1])));
    if (!sound) {
        say("FAILED cannot open the sound");
        return 2;
    }
    QElapsedTimer sincePlay;
    QObject::connect(sound.get(), &Sound::stopped,
                     [&] { say("STOPPED " + QByteArray::number(sincePlay.elapsed())); });

    const auto quit = [&sound] {
        sound.reset();
        const bool ended = SoundDevice::end(SoundDevice::kEndBoundMs);
        std::fflush(nullptr);
        if (!ended)
            std::_Exit(0);
        QCoreApplication::quit();
    };
    QByteArray pending;
    QSocketNotifier orders(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&orders, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            quit();
            return;
        }
        pending.append(buffer, qsizetype(n));
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
            const QByteArray order = pending.left(end).trimmed();
            if (order == "play") {
                sincePlay.start();
                sound->play();
                say("BOUND " + QByteArray::number(sound->longestPlayMs()));
            } else if (order == "quit") {
                quit();
                return;
            } else {
                say("FAILED unknown order " + order);
            }
        }
    });
    say("OPEN");
    return app.exec();
}
