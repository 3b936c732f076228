#include "shell/App.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "cards/Globals.h"
#include "cards/Notifier.h"
#include "cards/Pictures.h"
#include "cards/PrefsModule.h"
#include "shell/DBManager.h"
#include "shell/MenuBar1.h"
#include "shell/dialogs/WindowKit.h"
#include "shell/dialogs/vlmMsgBox.h"

#include <utility>

namespace {

std::function<void()> quitHandler;
bool quitting = false;
QStringList stepsDone;
QPointer<QWidget> theStartupBox;

// A window that counts as open for the user: a visible top-level window that is
// not a popup, tool tip or desktop.
bool isUserWindow(const QWidget *w)
{
    if (!w->isWindow() || !w->isVisible() || w->testAttribute(Qt::WA_DontShowOnScreen))
        return false;
    const Qt::WindowType type = w->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop
           && type != Qt::SplashScreen && type != Qt::Tool;
}

bool anyUserWindowVisible()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *w : windows)
        if (isUserWindow(w))
            return true;
    return false;
}

// Watches Close events of top-level windows; once the close has finished and no
// window is left on screen, the program quits as the Quit item does.
class LastWindowWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow() && !quitting) {
            // Decide after the close is done: a closing window may show the next one.
            QTimer::singleShot(0, this, [] {
                if (!quitting && !anyUserWindowVisible())
                    App::quitAll();
            });
        }
        return false;
    }
};

// Events that only show and paint windows; they may come before the loading.
bool showsOrPaints(QEvent::Type type)
{
    switch (type) {
    case QEvent::Expose:
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::Show:
    case QEvent::ShowToParent:
    case QEvent::Polish:
    case QEvent::PolishRequest:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::LayoutRequest:
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
    case QEvent::ChildRemoved:
    case QEvent::PlatformSurface:
    case QEvent::WinIdChange:
    case QEvent::ScreenChangeInternal:
    case QEvent::WindowStateChange:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::ActivationChange:
    case QEvent::ApplicationStateChange:
    case QEvent::ApplicationActivate:
    case QEvent::ApplicationDeactivate:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::FocusAboutToChange:
    case QEvent::Enter:
    case QEvent::Leave:
        return true;
    default:
        return false;
    }
}

// Holds the loading back until the first window has drawn its first frame, and
// holds every other event back until the loading has run.
class OpenGate : public QObject
{
public:
    OpenGate(QWidget *first, std::function<void()> done)
        : QObject(qApp), first_(first), done_(std::move(done))
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(App::kOpenFallbackMs, this, [this] { open(); });
    }

    void open()
    {
        if (opened_)
            return;
        opened_ = true;
        // A message box during the loading runs the event loop: its events pass.
        qApp->removeEventFilter(this);
        App::Event_Open();
        if (done_)
            done_();
        deleteLater();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (opened_)
            return false;
        if (event->type() == QEvent::Paint && watched == first_) {
            // The frame is flushed once this paint has returned; the loading comes next.
            QMetaObject::invokeMethod(this, [this] { open(); }, Qt::QueuedConnection);
        } else if (!showsOrPaints(event->type())) {
            open();
        }
        return false;
    }

private:
    QPointer<QWidget> first_;
    std::function<void()> done_;
    bool opened_ = false;
};

} // namespace

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Quorvel"));
    setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
}

App::~App() = default;

QString App::shortVersion()
{
    return QStringLiteral(QUORVEL_VERSION);
}

QString App::buildNumber()
{
    return QStringLiteral(QUORVEL_BUILD_NUMBER);
}

QStringList App::openStepsDone()
{
    return stepsDone;
}

bool App::Event_Open()
{
    stepsDone.clear();
    cardPics::initCardPics();
    stepsDone << QStringLiteral("initCardPics");
    Globals::initPicts();
    stepsDone << QStringLiteral("initPicts");
    Globals::initTxts();
    stepsDone << QStringLiteral("initTxts");
    Globals::initRandom();
    stepsDone << QStringLiteral("random");
    PrefsModule::readPrefs();
    stepsDone << QStringLiteral("readPrefs");
    const bool dbOpen = DBManager::check4Database();
    stepsDone << QStringLiteral("check4Database");
    if (!dbOpen) {
        // Comes after any box the database itself showed; nothing waits for it.
        theStartupBox = vlmMsgBox::showBox(false, QStringLiteral("Unable to open or create a database."),
                                           QStringLiteral("Player data will not be saved."));
        stepsDone << QStringLiteral("databaseWarning");
    }
    return dbOpen;
}

void App::openAfterFirstFrame(QWidget *first, std::function<void()> done)
{
    new OpenGate(first, std::move(done));
}

void App::installMessageHandler()
{
    Notifier::setHandler([](const QString &text) { WindowKit::showNotice(text); });
}

void App::installLastWindowQuit(bool on)
{
    // Qt's own rule would quit with no window closed through quitAll, and also
    // while one window hands over to the next.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    static QPointer<LastWindowWatcher> watcher;
    if (on && !watcher) {
        watcher = new LastWindowWatcher(qApp);
        qApp->installEventFilter(watcher);
    } else if (!on && watcher) {
        delete watcher;
    }
}

void App::quitAll()
{
    if (quitting)
        return;
    quitting = true;
    // closeAllWindows restarts its pass after each close, so a window that a
    // closing window shows is closed as well.
    QApplication::closeAllWindows();
    if (quitHandler)
        quitHandler();
    else
        QCoreApplication::quit();
    quitting = false;
}

bool App::isQuitting()
{
    return quitting;
}

void App::installQuitItem()
{
    static QPointer<MenuBar1> wired;
    MenuBar1 *bar = MenuBar1::instance();
    if (wired == bar)
        return;
    wired = bar;
    QObject::connect(bar, &MenuBar1::quitRequested, bar, [] { App::quitAll(); });
}

std::function<void()> App::setQuitHandler(std::function<void()> handler)
{
    return std::exchange(quitHandler, std::move(handler));
}

QWidget *App::startupBox()
{
    return theStartupBox;
}

void App::keepStartupBoxAbove(QWidget *window)
{
    QWidget *box = theStartupBox;
    if (!box || !box->isVisible() || !window)
        return;
    window->winId();
    box->winId();
    if (box->windowHandle() && window->windowHandle())
        box->windowHandle()->setTransientParent(window->windowHandle());
    box->raise();
    box->activateWindow();
}

