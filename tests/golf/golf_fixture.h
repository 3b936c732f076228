#pragma once
// Shared by the golf window tests: a fresh home, the built pictures and texts, sounds
// that count their plays, and the real golf window with its timers stepped by the test
// and its deck stacked.

#include "cards/AppPaths.h"
#include "cards/Globals.h"
#include "cards/Notifier.h"
#include "cards/Pictures.h"
#include "cards/PrefsModule.h"
#include "cards/Resources.h"
#include "cards/Sound.h"
#include "golf/GolfScrn.h"
#include "golf/PileCarry.h"
#include "golf/golf_Ctrn.h"
#include "golf/golfPrefsScrn.h"
#include "shell/controls/myBufferedCnv.h"
#include "shell/controls/newCnvBtn.h"
#include "support/DialogSafety.h"
#include "support/ScopedHook.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <gtest/gtest.h>

inline void PrintTo(const QColor &colour, std::ostream *os) { *os << colour.name().toStdString(); }

namespace golftest {

// A sound that counts its plays and never blocks.
class CountingSound : public Sound
{
public:
    explicit CountingSound(QHash<QString, int> *plays, QString name)
        : plays_(plays), name_(std::move(name))
    {
    }
    void play() override
    {
        ++(*plays_)[name_];
        if (onPlay)
            onPlay();
        emit stopped();
    }
    bool isPlaying() const override { return false; }
    int lengthMs() const override { return 10; }

    std::function<void()> onPlay;

private:
    QHash<QString, int> *plays_;
    QString name_;
};

// The 52 codes in the deck class's unshuffled order.
inline QStringList orderedDeck()
{
    QStringList deck;
    for (char suit : {'c', 's', 'h', 'd'})
        for (int rank = 1; rank <= 13; ++rank)
            deck << QStringLiteral("%1%2").arg(QChar(suit)).arg(rank, 2, 10, QChar('0'));
    return deck;
}

// A name as the turn log sets it in its sentences: isolated, so that a right-to-left
// name cannot turn the sentence around.
inline QString isolated(const QString &name)
{
    return QChar(0x2068) + name + QChar(0x2069);
}

class GolfWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        AppPaths::setAppDirOverride(TestEnv::builtAppDir());
        Res::resetCoreCachesForTest();
        cardPics::initCardPics();
        Globals::initTxts();
        PrefsModule::initPrefs();
        PrefsModule::prSoundOn = false;
        PrefsModule::prPlayerNames = QStringLiteral("0^Ann\t0^Bob\t0^Cy\t0^Di");
        PrefsModule::prGolfGameLen = 4;
        PrefsModule::prUsePairsScoring = false;
        // A dialog that nobody answers fails the test instead of hanging it.
        safety.start();
    }

    void TearDown() override
    {
        safety.stop();
        if (GolfScrn *w = GolfScrn::existing())
            w->close();
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible())
                top->close();
        TestEnv::settle();
        Res::resetCoreCachesForTest();
    }

    // The window, shown, its setup timer stopped, a game started with the stored settings
    // and every hand dealt from the unshuffled deck.
    GolfScrn *open(bool startGame = true)
    {
        GolfScrn *w = GolfScrn::instance();
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        w->showPrefTimer()->stop();
        w->stackDeck(orderedDeck());
        if (startGame)
            w->gameReinit();
        return w;
    }

    int plays(const char *sound) const { return sounds.value(QString::fromLatin1(sound)); }

    void click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(10, 10)); }
    void clickSlot(GolfScrn *w, int seat, int slot) { click(w->myPlayer(seat)->myGCard(slot)); }

    // "Deal", then the deal's eighteen ticks.
    void deal(GolfScrn *w)
    {
        ASSERT_EQ(w->dealBtn->myCaption(), QStringLiteral("Deal"));
        ASSERT_TRUE(w->dealBtn->isVisible());
        click(w->dealBtn);
        ASSERT_TRUE(w->dealTimer()->isActive());
        for (int tick = 0; tick < 18; ++tick)
            w->dealTimer_Action();
        ASSERT_FALSE(w->dealTimer()->isActive());
    }

    // A pile card carried to a hand's slot: taken up, let go, the drag over.
    bool carryToSlot(GolfScrn *w, GolfGame::Pile pile, int seat, int slot)
    {
        w->pileCarry()->beginCarry(pile);
        std::unique_ptr<QMimeData> data(PileCarry::cardDragData(QPixmap()));
        const bool taken = w->myPlayer(seat)->myGCard_DropObject(slot, data.get());
        w->pileCarry()->finishCarry();
        return taken;
    }

    bool carryToDiscard(GolfScrn *w, GolfGame::Pile pile)
    {
        w->pileCarry()->beginCarry(pile);
        std::unique_ptr<QMimeData> data(PileCarry::cardDragData(QPixmap()));
        const bool taken = w->discardPile_DropObject(data.get());
        w->pileCarry()->finishCarry();
        return taken;
    }

    // One turn of the seat on turn by mouse: draw, discard the drawn card, turn the
    // first face-down card up.
    void drawDiscardTurnUp(GolfScrn *w)
    {
        const int seat = w->curPlayer();
        click(w->drawPile);
        ASSERT_EQ(w->playStage(), 2);
        ASSERT_TRUE(carryToDiscard(w, GolfGame::Pile::Draw));
        ASSERT_EQ(w->playStage(), 3);
        int slot = 0;
        while (!w->table().hand(seat).isFaceDown(slot))
            ++slot;
        clickSlot(w, seat, slot);
    }

    void playHand(GolfScrn *w)
    {
        for (int turn = 0; turn < 16; ++turn)
            drawDiscardTurnUp(w);
        ASSERT_EQ(w->dealBtn->myCaption(), QStringLiteral("Update Scores"));
    }

    QColor colourOf(QWidget *label) const { return label->palette().color(QPalette::WindowText); }

    QHash<QString, int> sounds;
    ScopedHook<Sounds::Factory> factory{&Sounds::setFactory, [this](const QString &path) -> Sound * {
        if (!QFile::exists(path))
            return nullptr;
        return new CountingSound(&sounds, QFileInfo(path).completeBaseName());
    }};
    QStringList messages;
    ScopedHook<Notifier::Handler> notices{&Notifier::setHandler,
                                          [this](const QString &text) { messages << text; }};
    DialogSafety safety{[](QWidget *modal) { return modal->windowTitle(); }};
};

} // namespace golftest
