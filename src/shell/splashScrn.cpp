#include "shell/splashScrn.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "cards/Pictures.h"
#include "shell/App.h"
#include "shell/MenuBar1.h"

namespace {

std::function<void()> handoverOverride;

// The canvas that shows the title picture at its own size from its top left.
class TitleCanvas : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (QPixmap *title = Res::QuorvelTitle()) {
            QPainter p(this);
            p.drawPixmap(0, 0, *title);
        }
    }
};

void centreOnMainScreen(QWidget *w)
{
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        w->move(area.x() + (area.width() - w->width()) / 2,
                area.y() + (area.height() - w->height()) / 2);
    }
}

} // namespace

QPointer<splashScrn> splashScrn::open_;

splashScrn *splashScrn::instance()
{
    if (open_)
        return open_;
    open_ = new splashScrn;
    return open_;
}

splashScrn *splashScrn::existing()
{
    return open_;
}

void splashScrn::setHandover(std::function<void()> handover)
{
    handoverOverride = std::move(handover);
}

splashScrn::splashScrn() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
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
    centreOnMainScreen(this);
}

void splashScrn::CreateControls()
{
    _CreateControls0();
}

void splashScrn::_CreateControls0()
{
    closeTimer_ = new QTimer(this);
    closeTimer_->setObjectName(QStringLiteral("closeTimer"));
    closeTimer_->setInterval(kShowMs);
    closeTimer_->setSingleShot(false);
    connect(closeTimer_, &QTimer::timeout, this, &splashScrn::closeTimer_Action);

    Canvas1 = new TitleCanvas(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(20, 13, 360, 100);

    CoName = new QLabel(this);
    CoName->setObjectName(QStringLiteral("CoName"));
    CoName->setGeometry(100, 120, 200, 20);
    CoName->setTextFormat(Qt::PlainText);
    CoName->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    CoName->setStyleSheet(QStringLiteral("color: #8A92F9;"));
    CoName->setText(QStringLiteral("Velmora Software"));

    StaticText1 = new QLabel(this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(100, 148, 200, 20);
    StaticText1->setTextFormat(Qt::PlainText);
    StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    StaticText1->setStyleSheet(QStringLiteral("color: #FFF5F8;"));
}

void splashScrn::StaticText1_Open()
{
    StaticText1->setText(QStringLiteral("Version: ") + App::shortVersion());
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
    if (closed_)
        return;
    const qint64 left = kShowMs - loadingMs;
    closeTimer_->start(left > 0 ? int(left) : 0);
}

void splashScrn::closeTimer_Action()
{
    close();
}

void splashScrn::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (Event_MouseDown(pos.x(), pos.y()))
        event->accept();
}

void splashScrn::mouseReleaseEvent(QMouseEvent *event)
{
    if (!pressed_)
        return;
    pressed_ = false;
    const QPoint pos = event->position().toPoint();
    Event_MouseUp(pos.x(), pos.y());
}

bool splashScrn::Event_MouseDown(int, int)
{
    pressed_ = true;
    return true;
}

void splashScrn::Event_MouseUp(int, int)
{
    close();
}

void splashScrn::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (closed_)
        return;
    closed_ = true;
    closeTimer_->stop();
    Event_Close();
}

void splashScrn::Event_Close()
{
    if (handoverOverride)
        handoverOverride();
}
