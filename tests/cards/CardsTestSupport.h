#pragma once
// Test doubles for the cards library: a scripted sound, a resources folder of
// our own and a recorder for the plain message box.

#include "cards/AppPaths.h"
#include "cards/Notifier.h"
#include "cards/PrefsModule.h"
#include "cards/Resources.h"
#include "cards/Sound.h"
#include "support/ScopedHook.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// Readable failure output for Qt texts.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}

// A sound that "plays" for stopAfterMs (then emits stopped), or for ever when
// stopAfterMs is negative, like a sound effect with no audio device.
class FakeSound : public Sound
{
public:
    explicit FakeSound(QString soundPath, int lengthMs = 40, int stopAfter = -1)
        : path(std::move(soundPath)), length(lengthMs), stopAfterMs(stopAfter)
    {
    }

    void play() override
    {
        ++plays;
        playing = true;
        if (onPlay)
            onPlay();
        if (stopAfterMs == 0) {
            end();
        } else if (stopAfterMs > 0) {
            QTimer::singleShot(stopAfterMs, this, [this] { end(); });
        }
    }
    bool isPlaying() const override { return playing; }
    int lengthMs() const override { return length; }

    void end()
    {
        playing = false;
        emit stopped();
    }

    QString path;
    int length;
    int stopAfterMs;
    int plays = 0;
    bool playing = false;
    std::function<void()> onPlay;
};

// Gives the process a resources folder holding the named files, and a sound
// factory that opens FakeSounds for files that exist. Resets the accessors'
// caches and the sound preference around each test.
class ResourcesFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(appDir.isValid());
        ASSERT_TRUE(QDir().mkpath(resourcesDir()));
        AppPaths::setAppDirOverride(appDir.path());
        Res::resetCoreCachesForTest();
        PrefsModule::prSoundOn = true;
    }

    void TearDown() override
    {
        Res::resetCoreCachesForTest();
        AppPaths::setAppDirOverride(QString());
    }

    QString resourcesDir() const { return appDir.path() + QStringLiteral("/Resources"); }

    void addFile(const QString &name, const QByteArray &content = QByteArray())
    {
        QFile file(resourcesDir() + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The cached shuffle sound, loaded from a file that exists.
    FakeSound *shuffleSound(int lengthMs, int stopAfterMs)
    {
        addFile(QStringLiteral("shuffle2.wav"));
        auto *sound = static_cast<FakeSound *>(Res::shuffle2());
        if (sound) {
            sound->length = lengthMs;
            sound->stopAfterMs = stopAfterMs;
        }
        return sound;
    }

    QTemporaryDir appDir;
    ScopedHook<Sounds::Factory> factory{&Sounds::setFactory, [](const QString &path) -> Sound * {
        return QFile::exists(path) ? new FakeSound(path) : nullptr;
    }};
};

// Records every plain message shown while it lives.
class MessageRecorder
{
public:
    QStringList messages;

private:
    ScopedHook<Notifier::Handler> handler_{
        &Notifier::setHandler, [this](const QString &text) { messages.append(text); }};
};
