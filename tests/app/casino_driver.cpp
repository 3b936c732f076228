// Plays the real program as a user would, for the tests that end its process from
// outside. It starts exactly as the program does (the single-copy lock, the database
// opened on a worker, then AppRoot::start), clicks the splash window away, chooses the
// first stored player, starts Jacks or Better from the chooser and plays one hand from a
// stacked deck (two kings dealt; held, the draw brings the other two). It prints one line
// when it reaches the step named by its argument, then waits in the event loop for
// whatever the test does to it:
//   stake  - the hand is dealt: "STAKE <cash>"
//   result - the hand is drawn and credited: "RESULT <cash>"
//   bet    - after the result the bet is raised by one (not yet stored): "BET <bet>"
//   add    - as stake, for a player "Probe" with 100 added first through the add-player
//            sheet (no stored player needed): "STAKE 99.00"
//   hold   - as add, but it stops before Jacks or Better starts with "READY <cash>" and
//            then does what its standard input's lines say: "deal" starts the game (its
//            deck is shuffled, with the sound) and deals ("STAKE <cash>"), "quit" presses
//            Ctrl+Q in the casino window
// A copy refused by the single-copy lock prints "REFUSED" and ends with status 0, and a
// start without its player database prints "FAILED ...". A message box would wait for a
// click that never comes: each one is printed as "BOX <text>" instead.
// It ends as the program does (exit status of the event loop).

#include "app/AppRoot.h"
#include "cards/AppPaths.h"
#include "cards/Notifier.h"
#include "cards/cards.h"
#include "casino/JacksScrn.h"
#include "casino/Pref_Ctrn.h"
#include "casino/newPlayerScrn.h"
#include "poker/JOB_Ctrn.h"
#include "shell/App.h"
#include "shell/DBManager.h"
#include "shell/controls/newCnvBtn.h"
#include "shell/splashScrn.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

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

void choose(JacksScrn *w, int row)
{
    w->PlayerMenu->setCurrentIndex(row);
    emit w->PlayerMenu->activated(row);
}

// As a user adds a player: the player menu's last row opens the add-player sheet, which
// is filled in and confirmed. Returns the new player's row.
int addPlayer(JacksScrn *w)
{
    QTimer::singleShot(0, [] {
        newPlayerScrn *sheet = newPlayerScrn::existing();
        if (!sheet)
            fail("the add-player sheet did not open");
        sheet->nameFld->setText(QStringLiteral("Probe"));
        sheet->cashFld->setText(QStringLiteral("100"));
        QTest::mouseClick(sheet->addBtn, Qt::LeftButton, {}, QPoint(5, 5));
    });
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { fail("the add-player sheet stayed open"); });
    // Only against a hang: a starved, sanitized copy may take many seconds over the sheet.
    stuck.start(60000);
    const int rows = w->PlayerMenu->count();
    choose(w, rows - 1);
    if (w->PlayerMenu->count() != rows + 1)
        fail("no player was added");
    return rows - 1;
}

// Starts Jacks or Better from the chooser, with a deck that deals two kings.
JOB_Ctrn *startJacks(JacksScrn *w)
{
    QTest::mouseClick(w->Pref_Ctrn1->GameCnv(0), Qt::LeftButton);
    auto *job = qobject_cast<JOB_Ctrn *>(w->panel(CasinoGame::JacksOrBetter));
    if (!job || w->whichGame() != 0)
        fail("Jacks or Better did not start");
    job->deckForTest()->myDeck = {"c13", "d13", "h02", "s05", "c09",
                                  "h13", "s13", "d03", "s07", "h08"};
    return job;
}

void deal(JacksScrn *w)
{
    QTest::mouseClick(w->dealBtn, Qt::LeftButton, {}, QPoint(5, 5));
}

// Reads its orders from standard input, one a line, as they come.
void followOrders(JacksScrn *w)
{
    auto *orders = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, w);
    QObject::connect(orders, &QSocketNotifier::activated, w, [w, orders] {
        char line[64];
        if (!std::fgets(line, sizeof line, stdin)) {
            orders->setEnabled(false);
            return;
        }
        const QByteArray order = QByteArray(line).trimmed();
        if (order == "deal") {
            startJacks(w);
            deal(w);
            report("STAKE", w->getCurCash());
        } else if (order == "quit") {
            // A shortcut reaches only the active window.
            w->activateWindow();
            QApplication::setActiveWindow(w);
            QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
        }
    });
}

void play(const QByteArray &step)
{
    if (splashScrn *splash = splashScrn::instance())
        QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(200, 200));
    JacksScrn *w = JacksScrn::existing();
    if (!w)
        fail("no casino window after the splash window");
    if (App::openStepsDone().contains(QStringLiteral("databaseWarning")))
        fail("no player database");
    const int row = step == "add" || step == "hold" ? addPlayer(w) : 1;
    if (w->PlayerMenu->count() < 3)
        fail("no stored player");
    choose(w, row);
    if (step == "hold") {
        report("READY", w->getCurCash());
        followOrders(w);
        return;
    }
    JOB_Ctrn *job = startJacks(w);
    deal(w);
    if (step == "stake" || step == "add") {
        report("STAKE", w->getCurCash());
        return;
    }
    typeKey(w->surface(), Qt::Key_1, QStringLiteral("1"));
    typeKey(w->surface(), Qt::Key_2, QStringLiteral("2"));
    deal(w);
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
    const AppRoot::SingleCopy onlyCopy;
    if (!onlyCopy.refused())
        DBManager::startOpening();
    App app(argc, argv);
    if (onlyCopy.refused()) {
        std::printf("REFUSED\n");
        return 0;
    }
    const QByteArray step = argc > 1 ? QByteArray(argv[1]) : QByteArray("stake");
    AppPaths::setAppDirOverride(QStringLiteral(QUORVEL_TEST_APP_DIR));
    AppRoot::start();
    Notifier::setHandler([](const QString &text) {
        std::printf("BOX %s\n", qPrintable(QString(text).replace(u'\n', u' ')));
        std::fflush(stdout);
    });
    QTimer::singleShot(0, [step] { play(step); });
    return AppRoot::finish(app.exec());
}
