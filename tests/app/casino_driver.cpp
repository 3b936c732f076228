// Plays the real program as a user would, for the tests that end its process from
// outside. It starts exactly as the program does (the database opened on a worker, then
// AppRoot::start), clicks the splash window away, chooses the first stored player,
// starts Jacks or Better from the chooser and plays one hand from a stacked deck (two
// kings dealt; held, the draw brings the other two). It prints one line when it reaches
// the step named by its argument, then waits in the event loop for whatever the test
// does to it:
//   stake  - the hand is dealt: "STAKE <cash>"
//   result - the hand is drawn and credited: "RESULT <cash>"
//   bet    - after the result the bet is raised by one (not yet stored): "BET <bet>"
// It ends as the program does (exit status of the event loop).

#include "app/AppRoot.h"
#include "cards/AppPaths.h"
#include "cards/cards.h"
#include "casino/JacksScrn.h"
#include "casino/Pref_Ctrn.h"
#include "poker/JOB_Ctrn.h"
#include "shell/App.h"
#include "shell/DBManager.h"
#include "shell/controls/newCnvBtn.h"
#include "shell/splashScrn.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

void report(const char *what, double value)
{
    std::printf("%s %.2f\n", what, value);
    std::fflush(stdout);
}

void fail(const char *why)
{
    std::printf("FAILED %s\n", why);
    std::fflush(stdout);
    std::exit(2);
}

void typeKey(QWidget *target, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
}

void play(const QByteArray &step)
{
    if (splashScrn *splash = splashScrn::instance())
        QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(200, 200));
    JacksScrn *w = JacksScrn::existing();
    if (!w)
        fail("no casino window after the splash window");
    if (w->PlayerMenu->count() < 3)
        fail("no stored player");
    w->PlayerMenu->setCurrentIndex(1);
    emit w->PlayerMenu->activated(1);
    QTest::mouseClick(w->Pref_Ctrn1->GameCnv(0), Qt::LeftButton);
    auto *job = qobject_cast<JOB_Ctrn *>(w->panel(CasinoGame::JacksOrBetter));
    if (!job || w->whichGame() != 0)
        fail("Jacks or Better did not start");
    job->deckForTest()->myDeck = {"c13", "d13", "h02", "s05", "c09",
                                  "h13", "s13", "d03", "s07", "h08"};
    QTest::mouseClick(w->dealBtn, Qt::LeftButton, {}, QPoint(5, 5));
    if (step == "stake") {
        report("STAKE", w->getCurCash());
        return;
    }
    typeKey(w->surface(), Qt::Key_1, QStringLiteral("1"));
    typeKey(w->surface(), Qt::Key_2, QStringLiteral("2"));
    QTest::mouseClick(w->dealBtn, Qt::LeftButton, {}, QPoint(5, 5));
    if (step == "result") {
        report("RESULT", w->getCurCash());
        return;
    }
    // The finished table clears, then the right arrow raises the bet by one.
    job->checkReinit();
    QTest::mouseClick(w->RArrowBtn, Qt::LeftButton, {}, QPoint(5, 5));
    report("BET", w->getCurBet());
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    DBManager::startOpening();
    App app(argc, argv);
    const QByteArray step = argc > 1 ? QByteArray(argv[1]) : QByteArray("stake");
    AppPaths::setAppDirOverride(QStringLiteral(QUORVEL_TEST_APP_DIR));
    AppRoot::start();
    QTimer::singleShot(0, [step] { play(step); });
    const int status = app.exec();
    AppRoot::finish();
    return status;
}
