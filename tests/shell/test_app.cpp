// Start-up: the loading steps and their order, the database warning when the
// data folder is unusable, the message box for core messages, and quitting.

#include "cards/AppPaths.h"
#include "cards/Globals.h"
#include "cards/Notifier.h"
#include "cards/Pictures.h"
#include "cards/PrefsModule.h"
#include "shell/App.h"
#include "shell/DBManager.h"
#include "shell/dialogs/vlmMsgBox.h"
#include "support/ScopedHook.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Collects only the vlmMsgBox windows that are top-level and visible at the moment of the call, so
// a box that was closed but still exists is not counted.
QList<vlmMsgBox *> openBoxes()
{
    QList<vlmMsgBox *> boxes;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<vlmMsgBox *>(w); box && box->isVisible())
            boxes << box;
    return boxes;
}

// Gathers the text of every QLabel below the widget, nested ones included; the tests then look for
// a whole label text in this list, not part of one.
QStringList labelTexts(QWidget *w)
{
    QStringList texts;
    for (QLabel *label : w->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

void closeAllBoxes()
{
    for (vlmMsgBox *box : openBoxes())
        box->close();
    // Runs any deletion that closing the boxes posted, so that those boxes are gone before the
    // next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class OpenStepsTest : public ::testing::Test
{
protected:
    // Each test starts from a fresh home folder, the application folder of the build, and a reset
    // DBManager, so no database or preferences file carries over from an earlier test.
    void SetUp() override
    {
        TestEnv::freshHome();
        AppPaths::setAppDirOverride(TestEnv::builtAppDir());
        DBManager::resetForTest();
    }
    void TearDown() override
    {
        closeAllBoxes();
        DBManager::resetForTest();
    }

    // messages and boxesAtMessage grow together: entry i of boxesAtMessage holds how many warning
    // boxes were open when message i arrived.
    QStringList messages;
    QList<int> boxesAtMessage;
    ScopedHook<Notifier::Handler> notices{&Notifier::setHandler, [this](const QString &text) {
        // Every core message must come before the start-up warning box.
        boxesAtMessage << openBoxes().size();
        messages << text;
    }};
};

TEST_F(OpenStepsTest, FirstRunLoadsEverythingInOrderWithoutAnyMessage)
{
    // Kept so that the test can check that the random step replaced the generator instead of
    // keeping the old one.
    QRandomGenerator *previous = Globals::r;

    EXPECT_TRUE(App::Event_Open());

    // The exact list, in order: a step that is missing, repeated or moved fails here.
    EXPECT_EQ(App::openStepsDone(),
              (QStringList{"initCardPics", "initPicts", "initTxts", "random", "readPrefs",
                           "check4Database"}));
    // Each step left its mark.
    EXPECT_EQ(cardPics::d.size(), 52);
    EXPECT_NE(cardPics::d.value(QStringLiteral("s01")), nullptr);
    EXPECT_NE(Globals::gActionBtn, nullptr);
    EXPECT_EQ(Globals::myTxts.size(), 5);
    ASSERT_NE(Globals::r, nullptr);
    EXPECT_NE(Globals::r, previous);
    EXPECT_TRUE(QFile::exists(AppPaths::dataDir() + QStringLiteral("/zq09.prefs")));
    EXPECT_TRUE(QFile::exists(AppPaths::dataDir() + QStringLiteral("/Quorvel_data.rbd")));
    EXPECT_EQ(PrefsModule::prGolfGameLen, 9);

    EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
    EXPECT_TRUE(openBoxes().isEmpty());
    EXPECT_EQ(App::startupBox(), nullptr);
}

// A plain file at the data folder's own path makes creating anything inside it fail, without
// depending on the permissions of whoever runs the tests.
TEST_F(OpenStepsTest, UnwritableDataFolderWarnsOnceAfterTheDatabaseMessages)
{
    // A regular file where the folder should be: nothing can be created in it,
    // whoever runs the tests.
    const QString vlm = AppPaths::dataDir();
    QFile blocker(vlm);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("not a folder");
    blocker.close();

    // Event_Open reports the failure by returning false, yet it still runs to the end and leaves
    // the warning box open.
    EXPECT_FALSE(App::Event_Open());

    EXPECT_EQ(App::openStepsDone().last(), QStringLiteral("databaseWarning"));
    ASSERT_FALSE(messages.isEmpty()) << "the database failure showed no message";
    EXPECT_TRUE(messages.last().startsWith(QStringLiteral("Database Error")))
        << messages.join(" | ").toStdString();
    // Every recorded count must be zero, so that each database message was shown before the
    // warning box opened.
    for (int boxes : boxesAtMessage)
        EXPECT_EQ(boxes, 0) << "a message came after the warning box";

    const QList<vlmMsgBox *> boxes = openBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_FALSE(boxes.first()->isCaution());
    EXPECT_TRUE(labelTexts(boxes.first()).contains(QStringLiteral("Unable to open or create a database.")));
    EXPECT_TRUE(labelTexts(boxes.first()).contains(QStringLiteral("Player data will not be saved.")));
    EXPECT_EQ(App::startupBox(), boxes.first());
    // The run goes on without stored players, and the file was left alone.
    EXPECT_TRUE(DBManager::playerNames.isEmpty());
    // The blocking file is read back to show that start-up neither removed nor overwrote it.
    QFile after(vlm);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), QByteArray("not a folder"));
}

TEST_F(OpenStepsTest, UnreadableDatabaseShowsTheEngineErrorThenTheWarning)
{
    ASSERT_TRUE(AppPaths::ensureDataDir());
    // 4096 bytes of 'x' at the database's path: the file exists but cannot be read as a database,
    // so the failure comes from the engine and not from the folder.
    QFile junk(AppPaths::dataDir() + QStringLiteral("/Quorvel_data.rbd"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();

    EXPECT_FALSE(App::Event_Open());

    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(QStringLiteral("Database Error: ")));
    // The single engine message arrived before any box was open.
    EXPECT_EQ(boxesAtMessage, QList<int>{0});
    EXPECT_EQ(openBoxes().size(), 1);
}

TEST(AppMessageBox, ShowsCoreMessagesModallyAsPlainText)
{
    // The hook holds Notifier's handler for the length of the test with an empty one;
    // installMessageHandler then puts the application's own handler in place.
    ScopedHook<Notifier::Handler> restore(&Notifier::setHandler, {});
    App::installMessageHandler();
    QString shownText;
    Qt::TextFormat shownFormat = Qt::AutoText;
    bool wasModal = false;
    // showMessage blocks in the modal box's own event loop, so this zero-delay timer runs inside
    // that loop, reads the box and accepts it, which lets showMessage return.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shownText = box->text();
        shownFormat = box->textFormat();
        wasModal = box->isModal();
        box->accept();
    });
    // If the box is still open after 5 seconds, the test records a failure and closes it, so that
    // a missing answer ends the test instead of hanging it.
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "the message box was not answered";
            modal->close();
        }
    });
    safety.start(5000);

    // Markup and an ampersand must come out exactly as given, which is only the case with plain
    // text.
    Notifier::showMessage(QStringLiteral("<b>Bob</b> & co"));

    EXPECT_EQ(shownText, QStringLiteral("<b>Bob</b> & co"));
    EXPECT_EQ(shownFormat, Qt::PlainText);
    EXPECT_TRUE(wasModal);
}

// A window that records its close and may show another window while closing,
// as the splash window does.
class RecordingWindow : public QWidget
{
public:
    explicit RecordingWindow(QStringList *log, QString name, QWidget *next = nullptr)
        : log_(log), name_(std::move(name)), next_(next)
    {
    }

protected:
    // The next window is shown before the close is accepted, so a new visible window appears while
    // this one is closing.
    void closeEvent(QCloseEvent *event) override
    {
        *log_ << name_;
        if (next_)
            next_->show();
        event->accept();
    }

private:
    // The log is not owned; the list it points to must outlive the window.
    QStringList *log_;
    QString name_;
    QWidget *next_;
};

class QuitTest : public ::testing::Test
{
protected:
    void TearDown() override { App::installLastWindowQuit(false); }

    int quits = 0;
    // Stays -1 until the quit handler runs; the handler then sets it to the number of top-level
    // windows still visible at that moment.
    int visibleAtQuit = -1;
    QStringList closed;
    ScopedHook<std::function<void()>> quitHandler{&App::setQuitHandler, [this] {
        ++quits;
        visibleAtQuit = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                ++visibleAtQuit;
    }};
};

TEST_F(QuitTest, QuitClosesEveryWindowFirstIncludingOneShownWhileClosing)
{
    RecordingWindow casino(&closed, QStringLiteral("casino"));
    RecordingWindow splash(&closed, QStringLiteral("splash"), &casino);
    RecordingWindow help(&closed, QStringLiteral("help"));
    splash.show();
    help.show();

    App::quitAll();

    EXPECT_EQ(quits, 1);
    EXPECT_EQ(visibleAtQuit, 0);
    EXPECT_TRUE(closed.contains("splash"));
    EXPECT_TRUE(closed.contains("help"));
    EXPECT_TRUE(closed.contains("casino")) << "the window shown by a closing one stayed open";
    // Exactly three entries: no window was closed twice.
    EXPECT_EQ(closed.size(), 3);
}

TEST_F(QuitTest, ClosingTheLastVisibleWindowQuitsButAHandOverDoesNot)
{
    App::installLastWindowQuit();
    RecordingWindow casino(&closed, QStringLiteral("casino"));
    RecordingWindow splash(&closed, QStringLiteral("splash"), &casino);
    RecordingWindow help(&closed, QStringLiteral("help"));
    // A top-level window that was never shown; it must not keep the application from quitting.
    QWidget neverShown;
    splash.show();
    help.show();

    // splash shows casino as it closes, so one visible window remains and no quit may follow.
    splash.close(); // hands over to the casino window
    QCoreApplication::processEvents();
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(casino.isVisible());

    help.close();
    QCoreApplication::processEvents();
    EXPECT_EQ(quits, 0) << "quit while the casino window was still open";

    casino.close();
    QCoreApplication::processEvents();
    EXPECT_EQ(quits, 1);
}

} // namespace
