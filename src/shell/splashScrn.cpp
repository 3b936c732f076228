/*
 * Shows the single splash window, tracked by open_, which becomes null once the window deletes
 * itself on close. The constructor builds the window, shows it and starts opened_. The close timer
 * does not run until armCloseTimer starts it with what is left of kShowMs. The timer or a click
 * leads to closeEvent, where closed_ makes sure the handover runs only once per window.
 */
#include "shell/splashScrn.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <utility>

#include "cards/Pictures.h"
#include "shell/App.h"
#include "shell/MenuBar1.h"
#include "shell/Timers.h"
#include "shell/controls/Canvas.h"
#include "shell/dialogs/WindowKit.h"

namespace {

// Kept at file scope so it can be set before any splash window exists and is kept across windows.
std::function<void()> handoverOverride;

} // namespace

QPointer<splashScrn> splashScrn::open_;

splashScrn *splashScrn::instance()
{
    // QPointer is null after the old window is deleted, so a new one is made then.
    if (open_)
        return open_;
    open_ = new splashScrn;
    return open_;
}

splashScrn *splashScrn::existing()
{
    return open_;
}

std::function<void()> splashScrn::setHandover(std::function<void()> handover)
{
    // Returns the previous handover so a caller can put it back later.
    return std::exchange(handoverOverride, std::move(handover));
}

splashScrn::splashScrn() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    // Deleted after closing, which clears open_.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    StaticText1_Open();
    Event_Open();
    // No menu bar here either: the shared Quit item keeps Ctrl+Q working
    // while the splash window is in front.
    if (QAction *quit = MenuBar1::instance()->item(QStringLiteral("FileQuit")))
        addAction(quit);
    show();
    // Started after show(), so elapsed time counts from when the window appeared.
    opened_.start();
}

splashScrn::~splashScrn() = default;

void splashScrn::Layout()
{
    setObjectName(QStringLiteral("splashScrn"));
    setFixedSize(400, 250);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x00, 0x00, 0x00));
    setPalette(pal);
    setAutoFillBackground(true);
    WindowKit::centreOnScreen(this);
    // A click anywhere, on the picture and the labels too, closes the window.
    connect(new ClickWatch(this), &ClickWatch::clicked, this, &splashScrn::Event_MouseUp);
}

void splashScrn::CreateControls()
{
    _CreateControls0();
}

void splashScrn::_CreateControls0()
{
    // kShowMs is only the interval it is made with; armCloseTimer restarts it with the remaining
    // time.
    closeTimer_ = Timers::make(this, "closeTimer", std::chrono::milliseconds(kShowMs),
                               Timers::Shot::Single, &splashScrn::closeTimer_Action);

    // The title picture at its own size from the top left.
    Canvas1_ = new Canvas(this, [](QPainter &g) {
        // Draws nothing when the picture is not available.
        if (QPixmap *title = Res::QuorvelTitle())
            g.drawPixmap(0, 0, *title);
    });
    Canvas1_->setObjectName(QStringLiteral("Canvas1"));
    Canvas1_->setGeometry(20, 13, 360, 100);

    CoName_ = new QLabel(this);
    CoName_->setObjectName(QStringLiteral("CoName"));
    CoName_->setGeometry(100, 120, 200, 20);
    CoName_->setTextFormat(Qt::PlainText);
    CoName_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    CoName_->setStyleSheet(QStringLiteral("color: #8A92F9;"));
    CoName_->setText(QStringLiteral("Velmora Software"));

    StaticText1_ = new QLabel(this);
    StaticText1_->setObjectName(QStringLiteral("StaticText1"));
    StaticText1_->setGeometry(100, 148, 200, 20);
    StaticText1_->setTextFormat(Qt::PlainText);
    StaticText1_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    StaticText1_->setStyleSheet(QStringLiteral("color: #FFF5F8;"));
}

void splashScrn::StaticText1_Open()
{
    StaticText1_->setText(QStringLiteral("Version: ") + App::shortVersion());
}

void splashScrn::Event_Open()
{
    // One shot; it is started once the start-up loading is done.
    closeTimer_->setSingleShot(true);
}

void splashScrn::armCloseTimer()
{
    armCloseTimer(opened_.elapsed());
}

void splashScrn::armCloseTimer(qint64 loadingMs)
{
    // Once closed, the timer is never started again.
    if (closed_)
        return;
    // Loading that took 1500 ms leaves 2500 ms; 5000 ms gives -1000, so 0 is used and the timer
    // fires on the next event-loop pass.
    const qint64 left = kShowMs - loadingMs;
    closeTimer_->start(left > 0 ? int(left) : 0);
}

void splashScrn::closeTimer_Action()
{
    close();
}

void splashScrn::Event_MouseUp()
{
    close();
}

void splashScrn::closeEvent(QCloseEvent *event)
{
    event->accept();
    // A click and the timer can both close the window; only the first close goes on past here.
    if (closed_)
        return;
    closed_ = true;
    // Stopped so a pending timeout cannot call close() again.
    closeTimer_->stop();
    Event_Close();
}

void splashScrn::Event_Close()
{
    // With no handover set, closing shows nothing.
    if (handoverOverride)
        handoverOverride();
}
