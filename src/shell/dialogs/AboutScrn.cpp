/*
 * Builds the program's single About window, a frameless fixed-size box, and keeps it reachable
 * through the static QPointer open_, which Qt clears once closing deletes the box
 * (WA_DeleteOnClose). The constructor lays out the window, creates the child widgets, fills in the
 * build number and then shows the box, so each step can rely on the one before it. The two
 * canvases draw through callbacks into Canvas1_Paint and Canvas2_Paint. The link label reports
 * hover through eventFilter, which switches the cursor, and clicks through a watcher, which opens
 * the address only if it parses as https. Return or Enter closes the box; every key is still
 * passed on to the parent.
 */
#include "shell/dialogs/AboutScrn.h"

#include <QAction>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QUrl>

#include "cards/Globals.h"
#include "cards/Pictures.h"
#include "shell/App.h"
#include "shell/MenuBar1.h"
#include "shell/controls/Canvas.h"
#include "shell/controls/newCnvBtn.h"
#include "shell/dialogs/WindowKit.h"

namespace {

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

// Becomes null on its own once the box is destroyed, so instance() and existing() never return a
// deleted window.
QPointer<AboutScrn> AboutScrn::open_;

// A box that is already open is brought to the front rather than duplicated. A new box shows
// itself from its constructor.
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

AboutScrn *AboutScrn::existing()
{
    return open_;
}

QString AboutScrn::websiteUrl()
{
    return QStringLiteral(QUORVEL_WEBSITE_URL);
}

// StaticText1_Open must follow CreateControls, because it writes into the label that
// CreateControls creates.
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
    // centreOnScreen reads the window's current size, so the size is fixed first. On a free area
    // of 1920×1040 at the origin, the box lands at (760, 395).
    setFixedSize(400, 250);
    WindowKit::centreOnScreen(this);
    // A frameless box still takes the keys for Return and Enter.
    setFocusPolicy(Qt::StrongFocus);
}

void AboutScrn::CreateControls()
{
    _CreateControls0();
}

void AboutScrn::_CreateControls0()
{
    Canvas1_ = new Canvas(this, [this](QPainter &g) { Canvas1_Paint(g); });
    Canvas1_->setObjectName(QStringLiteral("Canvas1"));
    Canvas1_->setGeometry(90, 20, 220, 47);

    // The label's right edge is at 392, so the right-aligned build text ends 8 pixels inside the
    // 400-pixel window.
    StaticText1_ = makeText(this, QStringLiteral("StaticText1"), QRect(292, 220, 100, 16), 9,
                            QStringLiteral("#000000"), Qt::AlignRight | Qt::AlignVCenter);

    closeBtn_ = new newCnvBtn(this);
    closeBtn_->setObjectName(QStringLiteral("closeBtn"));
    closeBtn_->setGeometry(140, 200, 120, 29);
    // The button never takes keyboard focus, so keys reach the box's own keyPressEvent.
    closeBtn_->setFocusPolicy(Qt::NoFocus);
    // The button's Open signal supplies its caption; MouseUp lets the button finish its click
    // before the box closes.
    connect(closeBtn_, &newCnvBtn::Open, this, &AboutScrn::closeBtn_Open);
    connect(closeBtn_, &newCnvBtn::MouseUp, this, &AboutScrn::closeBtn_MouseUp);

    StaticText2_ = makeText(this, QStringLiteral("StaticText2"), QRect(120, 73, 160, 20), 14,
                            QStringLiteral("#000000"), Qt::AlignHCenter | Qt::AlignVCenter);
    StaticText2_->setText(QStringLiteral("Velmora Software"));

    URLText_ = makeText(this, QStringLiteral("URLText"), QRect(90, 95, 220, 20), 12,
                        QStringLiteral("#0000FF"), Qt::AlignHCenter | Qt::AlignVCenter);
    URLText_->setText(websiteUrl());
    // Hover changes the cursor through eventFilter, and a click goes through the watcher built on
    // the label.
    URLText_->setMouseTracking(true);
    URLText_->installEventFilter(this);
    connect(new ClickWatch(URLText_), &ClickWatch::clicked, this, [this] { URLText_MouseUp(); });

    Canvas2_ = new Canvas(this, [this](QPainter &g) { Canvas2_Paint(g); });
    Canvas2_->setObjectName(QStringLiteral("Canvas2"));
    Canvas2_->setGeometry(20, 20, 48, 48);
}

void AboutScrn::Canvas1_Paint(QPainter &g)
{
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(24);
    g.setFont(f);
    const QString heading = QStringLiteral("QUORVEL");
    const int w = QFontMetrics(f).horizontalAdvance(heading);
    // This centres the heading in the 220-pixel canvas: with a text advance of 120, x is 50.
    const int x = (Canvas1_->width() - w) / 2;
    g.setPen(QColor(0x00, 0x00, 0x00));
    // The heading is drawn twice, black first and then the light colour one pixel left and two
    // pixels up. The black copy shows as a shadow to the lower right.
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
    // The icon is scaled smoothly to fill the 48×48 canvas, whatever the picture's own size.
    g.drawPixmap(QRect(0, 0, Canvas2_->width(), Canvas2_->height()), *icon, icon->rect());
}

void AboutScrn::StaticText1_Open()
{
    StaticText1_->setText(QStringLiteral("Build: ") + App::buildNumber());
}

void AboutScrn::closeBtn_Open()
{
    closeBtn_->setCaption(QStringLiteral("Close"), true);
    closeBtn_->update();
}

void AboutScrn::closeBtn_MouseUp()
{
    closeBtn_->hndlMouseUp();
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

void AboutScrn::URLText_MouseUp()
{
    // Only the fixed https address of the build is ever opened.
    const QUrl url(URLText_->text(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https"))
        return;
    WindowKit::openUrl(url);
}

bool AboutScrn::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == URLText_) {
        switch (event->type()) {
        case QEvent::Enter:
            URLText_MouseEnter();
            break;
        case QEvent::Leave:
            URLText_MouseExit();
            break;
        default:
            break;
        }
    }
    // Enter and Leave are only observed here. The base result is returned, so the label still
    // receives every event.
    return QWidget::eventFilter(watched, event);
}

bool AboutScrn::Event_KeyDown(const QString &key)
{
    if (Globals::gIsEnterKey(key))
        close();
    // Always reports the key as unhandled, even when it closes the box.
    return false;
}

void AboutScrn::keyPressEvent(QKeyEvent *event)
{
    Event_KeyDown(Globals::gKeyText(event->key(), event->text()));
    // No key counts as handled by the box.
    event->ignore();
}
