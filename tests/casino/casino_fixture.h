#pragma once
// Shared by the casino window tests: a fresh home and player database per test, the
// real window, and helpers that work it as a user does (menu rows, arrows, keys) and
// answer its modal dialogs.

#include "app/AppRoot.h"
#include "cards/AppPaths.h"
#include "cards/Notifier.h"
#include "cards/Pictures.h"
#include "cards/Resources.h"
#include "cards/PrefsModule.h"
#include "casino/JacksScrn.h"
#include "casino/Pref_Ctrn.h"
#include "poker/JOB_Ctrn.h"
#include "shell/DBManager.h"
#include "shell/controls/newCnvBtn.h"
#include "support/DialogSafety.h"
#include "support/ScopedHook.h"
#include "support/TestEnv.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace casinotest {

// How long a step may take to open the dialog a test answers: only a failure waits so long.
constexpr int kDialogWaitMs = 20000;

// The text of a modal dialog: a message box's text, or the window title of anything else.
inline QString dialogText(QWidget *dialog)
{
    if (auto *box = qobject_cast<QMessageBox *>(dialog))
        return box->text();
    return dialog->windowTitle();
}

class CasinoWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        AppPaths::setAppDirOverride(TestEnv::builtAppDir());
        DBManager::resetForTest();
        ASSERT_TRUE(DBManager::check4Database());
        PrefsModule::initPrefs();
        PrefsModule::prSoundOn = false;
        // A dialog that nobody answers fails the test instead of hanging it.
        safety.start();
    }

    void TearDown() override
    {
        safety.stop();
        if (JacksScrn *w = JacksScrn::existing())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DBManager::resetForTest();
        // The shared pictures and sounds live for a run; drop them once no window uses them.
        Res::releasePictures();
        Res::resetCoreCachesForTest();
    }

    void addStoredPlayer(const QString &name, const QString &cash, qint32 lastBet = 1)
    {
        ASSERT_TRUE(DBManager::insertName(name, cash));
        if (lastBet != 1)
            DBManager::updatePlayerData(name, DBManager::cashValue(cash), lastBet);
    }

    // The program's casino window, with every game panel the program has.
    JacksScrn *open()
    {
        JacksScrn *w = AppRoot::casinoWindow();
        w->show();
        return w;
    }

    // A casino window with no game panel; the test attaches its own.
    JacksScrn *openBare()
    {
        JacksScrn *w = JacksScrn::instance();
        w->show();
        return w;
    }

    // The window's Jacks or Better panel as the program builds it.
    static JOB_Ctrn *job(JacksScrn *w) { return qobject_cast<JOB_Ctrn *>(w->panel(CasinoGame::JacksOrBetter)); }

    QStringList menuRows(JacksScrn *w) const
    {
        QStringList rows;
        for (int i = 0; i < w->PlayerMenu->count(); ++i)
            rows << w->PlayerMenu->itemText(i);
        return rows;
    }

    // Picks a row of the player menu with the mouse, through its pop-up list.
    void chooseRow(JacksScrn *w, int row)
    {
        QComboBox *menu = w->PlayerMenu;
        menu->showPopup();
        QAbstractItemView *view = menu->view();
        const QModelIndex index = view->model()->index(row, menu->modelColumn());
        view->scrollTo(index);
        const QPoint at = view->visualRect(index).center();
        QTest::mouseMove(view->viewport(), at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }

    void choosePlayer(JacksScrn *w, const QString &name)
    {
        const int row = w->PlayerMenu->findText(name, Qt::MatchExactly);
        ASSERT_GT(row, 0) << name.toStdString();
        chooseRow(w, row);
    }

    void click(QWidget *widget, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(widget, Qt::LeftButton, modifiers, QPoint(5, 5));
    }

    void key(JacksScrn *w, Qt::Key k, const QString &text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(w->surface(), &press);
    }

    // Runs act on the modal dialog that the next step opens, once that dialog's own
    // event loop runs; the dialog's text goes to *seen. A dialog open at the time of
    // the call (the sheet around a message box) is not taken for the new one.
    void answerNextDialog(std::function<void(QWidget *)> act, QString *seen = nullptr)
    {
        QPointer<QWidget> before = QApplication::activeModalWidget();
        auto *poll = new QTimer;
        poll->setInterval(10);
        // A bound in time, not in ticks: a loaded machine runs fewer ticks.
        const QDeadlineTimer giveUp(kDialogWaitMs);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, before, act, seen, giveUp] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == before.data()) {
                if (giveUp.hasExpired()) {
                    ADD_FAILURE() << "no dialog opened";
                    poll->deleteLater();
                    poll->stop();
                }
                return;
            }
            poll->stop();
            poll->deleteLater();
            if (seen)
                *seen = dialogText(modal);
            act(modal);
        });
        poll->start();
    }

    // Answers the next plain message box with its only button and returns its text.
    void acceptNextMessage(QString *seen)
    {
        answerNextDialog([](QWidget *m) {
            auto *box = qobject_cast<QMessageBox *>(m);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            box->button(QMessageBox::Ok)->click();
        }, seen);
    }

    double cash(JacksScrn *w) const { return w->getCurCash(); }

    QStringList notices;
    ScopedHook<Notifier::Handler> noticeHook{&Notifier::setHandler,
                                             [this](const QString &text) { notices << text; }};
    DialogSafety safety{dialogText};
};

// A game played through the program's window with the real card faces.
class CasinoTableTest : public CasinoWindowTest
{
protected:
    void SetUp() override
    {
        CasinoWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        cardPics::initCardPics();
    }

    // The program's window with a stored player of that cash and bet chosen, showing the
    // game through its chooser picture.
    JacksScrn *openPlaying(CasinoGame game, const QString &player, const QString &cashText,
                           qint32 bet)
    {
        addStoredPlayer(player, cashText, bet);
        JacksScrn *w = open();
        choosePlayer(w, player);
        EXPECT_EQ(w->getCurPlayer(), player);
        EXPECT_EQ(w->getCurBet(), bet);
        QTest::mouseClick(w->Pref_Ctrn1->GameCnv(static_cast<int>(game)), Qt::LeftButton);
        EXPECT_EQ(w->whichGame(), static_cast<int>(game));
        return w;
    }

    static QString caption(JacksScrn *w) { return w->dealBtn->myCaption(); }
};

} // namespace casinotest
