// The three-card poker table on its own, with a small host: the table's layout
// and drawing, its messages, and stakes whose answer comes late.
#include "cards/AppPaths.h"
#include "cards/Notifier.h"
#include "cards/Pictures.h"
#include "cards/PrefsModule.h"
#include "cards/Resources.h"
#include "cards/ShufThread.h"
#include "cards/Sound.h"
#include "cards/cards.h"
#include "poker/Poker_Ctrn.h"
#include "shell/controls/myBufferedCnv.h"
#include "support/ScopedHook.h"
#include "support/TestEnv.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

class FakeHost : public CasinoHost
{
public:
    bool player = true;
    int stakes = 0;
    bool covers = true;
    // Runs inside the stake request, as a timer or a message box could.
    std::function<void()> duringStake;
    qint32 getCurBet() const override { return 5; }
    QString getCurPlayer() const override { return QStringLiteral("<b>Tess</b>"); }
    bool playerSet() const override { return player; }
    bool decreCash() override
    {
        if (duringStake)
            duringStake();
        if (!covers)
            return false;
        ++stakes;
        return true;
    }
    bool takeSecondStake() override { return false; }
    void refundHalf() override {}
};

// A sound that logs each play by its file's name and never ends by itself (as on a
// machine without audio), so the shuffle thread stays alive.
class LoggedSound : public Sound
{
public:
    LoggedSound(QString name, QStringList *log) : name_(std::move(name)), log_(log) {}
    void play() override { *log_ << name_; }
    bool isPlaying() const override { return true; }
    int lengthMs() const override { return 60000; }

private:
    QString name_;
    QStringList *log_;
};

const QStringList kDeck = {"c08", "c12", "d08", "s05", "s03", "d09", "h02", "h03"};

// What a widget paints on a transparent background.
QImage painted(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QImage pictureImage(const QPixmap *picture, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.drawPixmap(0, 0, *picture);
    return image;
}

class TcpPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PrefsModule::prSoundOn = false;
        AppPaths::setAppDirOverride(TestEnv::builtAppDir());
        cardPics::initCardPics();
        Globals::initPicts();
        owner = std::make_unique<Poker_Ctrn>();
        panel = owner.get();
        panel->setHost(&host);
        panel->show();
    }

    void TearDown() override
    {
        owner.reset();
        // A test's own sounds never outlive it, even one that stopped early.
        Res::resetCoreCachesForTest();
        Res::releasePictures();
    }

    void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }

    // Ante, Deal and the whole reveal, from a stacked deck.
    void dealt()
    {
        click(panel->anteCnv());
        panel->deckForTest()->myDeck = kDeck;
        panel->doTheDeal();
        panel->dealTimer()->setInterval(1);
        ASSERT_TRUE(QTest::qWaitFor([this] { return panel->hand().dealCount() != 1; }, 20000));
        ASSERT_EQ(panel->hand().dealCount(), 2);
    }

    FakeHost host;
    std::unique_ptr<Poker_Ctrn> owner;
    Poker_Ctrn *panel = nullptr;
    QStringList notices;
    ScopedHook<Notifier::Handler> noticeHook{&Notifier::setHandler,
                                             [this](const QString &text) { notices << text; }};
};

} // namespace

TEST_F(TcpPanel, ControlsSitWhereTheTableExpectsThem)
{
    EXPECT_EQ(panel->size(), QSize(600, 294));
    EXPECT_EQ(panel->GreenTurf()->geometry(), QRect(0, 0, 600, 294));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(panel->dlrCardCnv(i)->geometry(), QRect(180 + 84 * i, 30, 72, 96));
        EXPECT_EQ(panel->plCardCnv(i)->geometry(), QRect(180 + 84 * i, 170, 72, 96));
    }
    EXPECT_EQ(panel->dlrCardCnv(3), nullptr);
    EXPECT_EQ(panel->pairsPlusCnv()->geometry(), QRect(438, 170, 48, 48));
    EXPECT_EQ(panel->anteCnv()->geometry(), QRect(517, 170, 48, 48));
    EXPECT_EQ(panel->playCnv()->geometry(), QRect(470, 222, 64, 48));
    EXPECT_EQ(panel->resultCnv()->geometry(), QRect(10, 170, 158, 54));
    EXPECT_EQ(panel->StaticText1()->text(), QStringLiteral("Dealer"));
    EXPECT_EQ(panel->StaticText2()->text(), QStringLiteral("Click to place your bet"));
    EXPECT_EQ(panel->notQualifyTxt()->text(), QStringLiteral("Dealer does not qualify."));
    EXPECT_TRUE(panel->notQualifyTxt()->isHidden());
    EXPECT_FALSE(panel->dealTimer()->isActive() || panel->RefreshTimer()->isActive());
    EXPECT_EQ(panel->dealTimer()->interval(), 300);
    EXPECT_EQ(panel->RefreshTimer()->interval(), 4000);

    // The player's name is shown as typed.
    panel->init();
    EXPECT_EQ(panel->playerTxt()->text(), QStringLiteral("<b>Tess</b>"));
    EXPECT_EQ(panel->playerTxt()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(panel->hasBeenInited);
}

TEST_F(TcpPanel, SpotsShowTheirChips)
{
    panel->init();
    struct Spot { QWidget *cnv; QPixmap *empty; QPixmap *chip; };
    const Spot spots[] = {
        {panel->pairsPlusCnv(), Globals::gPairsPic, Globals::gPairs_ChipPic},
        {panel->anteCnv(), Globals::gAntePic, Globals::gAnte_ChipPic},
        {panel->playCnv(), Globals::gPlayPic, Globals::gPlay_ChipPic},
    };
    for (const Spot &s : spots) {
        ASSERT_TRUE(s.empty && s.chip);
        EXPECT_EQ(painted(s.cnv), pictureImage(s.empty, s.cnv->size())) << s.cnv->objectName().toStdString();
    }
    click(panel->pairsPlusCnv());
    dealt();
    panel->doTheDeal(); // Play
    ASSERT_EQ(host.stakes, 3);
    for (const Spot &s : spots)
        EXPECT_EQ(painted(s.cnv), pictureImage(s.chip, s.cnv->size())) << s.cnv->objectName().toStdString();
}

TEST_F(TcpPanel, AnteWithoutAPlayerAsksForNoStake)
{
    panel->init();
    host.player = false;
    QSignalSpy buttons(panel, &PokerPanel::setButtons);
    click(panel->anteCnv());
    EXPECT_EQ(notices, QStringList{QStringLiteral("Please choose a Player")});
    EXPECT_EQ(host.stakes, 0);
    EXPECT_EQ(panel->hand().dealCount(), 0);
    EXPECT_EQ(buttons.size(), 0);
}

TEST_F(TcpPanel, DealOutsideItsStatesShowsTheStateAndChangesNothing)
{
    panel->init();
    panel->doTheDeal();
    dealt();
    panel->playerFolds();
    panel->doTheDeal();
    EXPECT_EQ(notices, (QStringList{QStringLiteral("We're in DoTheDeal and the val of dealCount = 0"),
                                    QStringLiteral("We're in DoTheDeal and the val of dealCount = 3")}));
    EXPECT_EQ(panel->hand().dealCount(), 3);
    EXPECT_EQ(host.stakes, 1);
    // Before init there is no deck: a press deals nothing.
    Poker_Ctrn fresh;
    fresh.setHost(&host);
    click(fresh.anteCnv());
    fresh.doTheDeal();
    EXPECT_FALSE(fresh.hand().dealt());
}

TEST_F(TcpPanel, ResultLineIsShadowedInANewLightColourEachPaint)
{
    panel->init();
    // An empty result draws nothing at all.
    const QImage blank = painted(panel->resultCnv());
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x)
            ASSERT_EQ(qAlpha(blank.pixel(x, y)), 0);

    dealt();
    panel->doTheDeal(); // Play: a pair of eights beats queen high
    ASSERT_EQ(panel->hand().resultText(), QStringLiteral("You Win!"));
    QSet<QRgb> colours;
    for (int n = 0; n < 6; ++n) {
        const QImage shown = painted(panel->resultCnv());
        const QColor c = panel->resultColour();
        for (int v : {c.red(), c.green(), c.blue()}) {
            EXPECT_GE(v, 128);
            EXPECT_LE(v, 255);
        }
        colours << c.rgb();
        bool black = false, light = false;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb p = shown.pixel(x, y);
                black |= p == qRgba(0, 0, 0, 255);
                light |= p == c.rgb();
            }
        EXPECT_TRUE(black && light) << "shadow and text both drawn";
    }
    EXPECT_GT(colours.size(), 1);
}

// The window may run a message box while it takes a stake; meanwhile the hand can
// be ended, or the table closed.
TEST_F(TcpPanel, AStakeAnsweredLateFindsTheHandGone)
{
    panel->init();
    QSignalSpy buttons(panel, &PokerPanel::setButtons);
    host.duringStake = [this] { panel->init(); };
    click(panel->anteCnv());
    EXPECT_EQ(panel->hand().dealCount(), 0) << "no chip on a table cleared meanwhile";
    EXPECT_FALSE(panel->hand().hasChip(TcpHand::Bet::Ante));
    EXPECT_EQ(buttons.size(), 1); // init's setButtons(0) only
    click(panel->pairsPlusCnv());
    EXPECT_FALSE(panel->hand().pairsPlusBet());

    host.duringStake = nullptr;
    dealt();
    host.duringStake = [this] { owner.reset(); };
    QPointer<Poker_Ctrn> watch(panel);
    panel->doTheDeal(); // Play: the table goes while its stake is asked for
    EXPECT_TRUE(watch.isNull());
}

TEST_F(TcpPanel, SoundsOfAHandAndAReshuffleWhileTheShuffleSoundPlays)
{
    QStringList played;
    ScopedHook<Sounds::Factory> logged(&Sounds::setFactory, [&played](const QString &path) -> Sound * {
        return new LoggedSound(QFileInfo(path).completeBaseName(), &played);
    });
    Res::resetCoreCachesForTest();
    PrefsModule::prSoundOn = true;

    panel->init();
    ASSERT_TRUE(panel->myshufThread()->isRunning());
    click(panel->pairsPlusCnv());
    dealt();
    panel->doTheDeal(); // Play
    const QString deal = QStringLiteral("cardDeal2");
    const QString chip = QStringLiteral("ChipSnd");
    EXPECT_EQ(played, QStringList({QStringLiteral("shuffle2"), chip, chip, deal, deal, deal, deal, deal,
                                   deal, chip}));

    // Reset while the shuffle sound still plays: the deck is shuffled all the same and
    // the next hand deals from its first card.
    panel->checkReinit();
    EXPECT_TRUE(panel->myshufThread()->isRunning());
    EXPECT_NE(panel->deckForTest()->myDeck, kDeck);
    EXPECT_EQ(panel->deckForTest()->myDeck.size(), kDeck.size());
    EXPECT_EQ(panel->hand().curCardPos(), 0);
    EXPECT_EQ(played.count(QStringLiteral("shuffle2")), 1);

    PrefsModule::prSoundOn = false;
    owner.reset();
    Res::resetCoreCachesForTest();
}
