#include "shell/dialogs/AboutScrn.h"

#include <QAction>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QUrl>

#include "cards/Globals.h"
#include "cards/Pictures.h"
#include "shell/App.h"
#include "shell/MenuBar1.h"
#include "shell/controls/newCnvBtn.h"

namespace {

std::function<void(const QUrl &)> urlOpener;

// A canvas whose drawing is done by its owner.
class PaintCanvas : public QWidget
{
public:
    PaintCanvas(QWidget *parent, std::function<void(QPainter &)> paint)
        : QWidget(parent), paint_(std::move(paint))
    {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        paint_(p);
    }

private:
    std::function<void(QPainter &)> paint_;
};

QFont systemFont(int pixelSize)
{
    QFont f = QGuiApplication::font();
    f.setPixelSize(pixelSize);
    return f;
}

// A plain-text label in the system font at that pixel size, in the given CSS colour.
QLabel *makeText(QWidget *parent, const QString &name, const QRect &r, int pixelSize,
                 const QString &colour, Qt::Alignment align)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(r);
    label->setTextFormat(Qt::PlainText);
    label->setFont(systemFont(pixelSize));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    label->setAlignment(align);
    return label;
}

} // namespace

QPointer<AboutScrn> AboutScrn::open_;

AboutScrn *AboutScrn::instance()
{
    if (open_) {
        open_->show();
        open_->raise();
        open_->activateWindow();
        return open_;
    }
    open_ = new AboutScrn;
    return open_;
}

AboutScrn *AboutScrn::current()
{
    return open_;
}

QString AboutScrn::websiteUrl()
{
    return QStringLiteral(QUORVEL_WEBSITE_URL);
}

void AboutScrn::setUrlOpener(std::function<void(const QUrl &)> opener)
{
    urlOpener = std::move(opener);
}

AboutScrn::AboutScrn() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    StaticText1_Open();
    // The box has no menu bar of its own; with the shared Quit item on it,
    // Ctrl+Q quits while the box is in front, as it does from any other window.
    if (QAction *quit = MenuBar1::instance()->item(QStringLiteral("FileQuit")))
        addAction(quit);
    show();
    raise();
    activateWindow();
}

AboutScrn::~AboutScrn() = default;

void AboutScrn::Layout()
{
    setObjectName(QStringLiteral("AboutScrn"));
    setWindowTitle(QStringLiteral("About Quorvel"));
    setFixedSize(400, 250);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    // A frameless box still takes the keys for Return and Enter.
    setFocusPolicy(Qt::StrongFocus);
}

void AboutScrn::CreateControls()
{
    _CreateControls0();
}

void AboutScrn::_CreateControls0()
{
    Canvas1 = new PaintCanvas(this, [this](QPainter &g) { Canvas1_Paint(g); });
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(90, 20, 220, 47);

    StaticText1 = makeText(this, QStringLiteral("StaticText1"), QRect(292, 220, 100, 16), 9,
                           QStringLiteral("#000000"), Qt::AlignRight | Qt::AlignVCenter);

    closeBtn = new newCnvBtn(this);
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    closeBtn->setGeometry(140, 200, 120, 29);
    closeBtn->setFocusPolicy(Qt::NoFocus);
    connect(closeBtn, &newCnvBtn::Open, this, &AboutScrn::closeBtn_Open);
    connect(closeBtn, &newCnvBtn::MouseUp, this, &AboutScrn::closeBtn_MouseUp);

    StaticText2 = makeText(this, QStringLiteral("StaticText2"), QRect(120, 73, 160, 20), 14,
                           QStringLiteral("#000000"), Qt::AlignHCenter | Qt::AlignVCenter);
    StaticText2->setText(QStringLiteral("Velmora Software"));

    URLText = makeText(this, QStringLiteral("URLText"), QRect(90, 95, 220, 20), 12,
                       QStringLiteral("#0000FF"), Qt::AlignHCenter | Qt::AlignVCenter);
    URLText->setText(websiteUrl());
    URLText->setMouseTracking(true);
    URLText->installEventFilter(this);

    Canvas2 = new PaintCanvas(this, [this](QPainter &g) { Canvas2_Paint(g); });
    Canvas2->setObjectName(QStringLiteral("Canvas2"));
    Canvas2->setGeometry(20, 20, 48, 48);
}

void AboutScrn::Canvas1_Paint(QPainter &g)
{
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(24);
    g.setFont(f);
    const QString heading = QStringLiteral("QUORVEL");
    const int w = QFontMetrics(f).horizontalAdvance(heading);
    const int x = (Canvas1->width() - w) / 2;
    g.setPen(QColor(0x00, 0x00, 0x00));
    g.drawText(x, 42, heading);
    g.setPen(QColor(0x9D, 0xAE, 0xCE));
    g.drawText(x - 1, 40, heading);
}

void AboutScrn::Canvas2_Paint(QPainter &g)
{
    // With the icon missing the corner stays empty.
    QPixmap *icon = Res::ZQIcon4();
    if (!icon || icon->isNull())
        return;
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawPixmap(QRect(0, 0, Canvas2->width(), Canvas2->height()), *icon, icon->rect());
}

void AboutScrn::StaticText1_Open()
{
    StaticText1->setText(QStringLiteral("Build: ") + App::buildNumber());
}

void AboutScrn::closeBtn_Open()
{
    closeBtn->setCaption(QStringLiteral("Close"), true);
    closeBtn->update();
}

void AboutScrn::closeBtn_MouseUp()
{
    closeBtn->hndlMouseUp();
    close();
}

void AboutScrn::URLText_MouseEnter()
{
    setCursor(Qt::PointingHandCursor);
}

void AboutScrn::URLText_MouseExit()
{
    setCursor(Qt::ArrowCursor);
}

bool AboutScrn::URLText_MouseDown()
{
    urlPressed_ = true;
    return true;
}

void AboutScrn::URLText_MouseUp()
{
    // Only the fixed https address of the build is ever opened.
    const QUrl url(URLText->text(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https"))
        return;
    if (urlOpener)
        urlOpener(url);
    else
        QDesktopServices::openUrl(url);
}

bool AboutScrn::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == URLText) {
        switch (event->type()) {
        case QEvent::Enter:
            URLText_MouseEnter();
            break;
        case QEvent::Leave:
            URLText_MouseExit();
            break;
        case QEvent::MouseButtonPress:
            if (URLText_MouseDown())
                return true;
            break;
        case QEvent::MouseButtonRelease:
            // The release comes to the label that took the press, wherever it is.
            if (urlPressed_) {
                urlPressed_ = false;
                URLText_MouseUp();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool AboutScrn::Event_KeyDown(const QString &key)
{
    if (Globals::gIsEnterKey(key))
        close();
    return false;
}

void AboutScrn::keyPressEvent(QKeyEvent *event)
{
    Event_KeyDown(Globals::gKeyText(event->key(), event->text()));
    // No key counts as handled by the box.
    event->ignore();
}
