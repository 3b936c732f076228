/*
 * Builds a fixed-width, application-modal message box. Layout sets the window flags and a base
 * size for three alert lines. _CreateControls0 places the icon, the two labels and the Close
 * button at base positions. The constructor then counts the alert's wrapped lines with
 * alertLineCount and moves the message, the button and the bottom edge down by the added height.
 * The Close button and Return/Enter both end the box through accept().
 */
#include "shell/dialogs/vlmMsgBox.h"

#include "cards/Globals.h"
#include "shell/controls/Canvas.h"
#include "shell/controls/newCnvBtn.h"
#include "shell/dialogs/WindowKit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

namespace {

constexpr int kWidth = 420;
constexpr int kTextLeft = 108;
constexpr int kTextWidth = 288;

QFont alertFont(bool bold)
{
    QFont font = QApplication::font();
    font.setBold(bold);
    return font;
}

} // namespace

vlmMsgBox::vlmMsgBox(bool isCaution, const QString &alert, const QString &message,
                     QWidget *parent)
    : QDialog(parent)
{
    isCautionIcon_ = isCaution;
    Layout();
    CreateControls();

    // With 5 lines, h is 80: the box becomes 420 by 216, the button sits at y 170, the message at
    // 120 and the alert is 80 high.
    const int n = qMax(kMinLines, alertLineCount(alert));
    // At the minimum of 3 lines h is 48, which gives back Layout's height of 184 (48 + 136) and
    // the button's y of 138 (48 + 90).
    const int h = kLineHeight * n;
    setFixedSize(kWidth, h + 136);
    closeBtn_->move(closeBtn_->x(), h + 90);
    msgTxt_->move(msgTxt_->x(), h + 40);
    alertFld_->resize(alertFld_->width(), h);

    alertFld_->setText(alert);
    msgTxt_->setText(message);

    // Centred only after the final size is known.
    WindowKit::centreOnScreen(this);
}

vlmMsgBox *vlmMsgBox::showBox(bool isCaution, const QString &alert, const QString &message)
{
    // It has no parent, so it is a window of its own.
    auto *box = new vlmMsgBox(isCaution, alert, message);
    // Qt deletes it on close, so the returned pointer must not be used after that.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
    box->raise();
    box->activateWindow();
    return box;
}

int vlmMsgBox::alertLineCount(const QString &alert)
{
    // A text area breaks at every line break, whichever convention it uses.
    QString text = alert;
    // "\r\n" is replaced first so it counts as one break, not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));

    const QFont font = alertFont(false);
    QTextOption option;
    // A word wider than the measuring width breaks mid-word, and each piece counts as a line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int lines = 0;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        int count = 0;
        // createLine returns an invalid line once the paragraph is used up; each line needs its
        // width set before the next one is made.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(kMeasureWidth);
            ++count;
        }
        layout.endLayout();
        lines += qMax(1, count); // an empty paragraph is still a line
    }
    return lines;
}

void vlmMsgBox::Layout()
{
    // With CustomizeWindowHint and only the title hint, the frame shows no close, minimise or
    // maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QString());
    setFixedSize(kWidth, 184);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xDD, 0xDD, 0xDD));
    setPalette(pal);
    setAutoFillBackground(true);
    setSizeGripEnabled(false);
    // The box itself takes the keys, so Return and Enter reach it and nothing
    // can be typed anywhere.
    setFocusPolicy(Qt::StrongFocus);
}

void vlmMsgBox::CreateControls()
{
    _CreateControls0();
}

void vlmMsgBox::_CreateControls0()
{
    // The platform's note (or caution) icon at its own size.
    Canvas1_ = new Canvas(this, [this](QPainter &g) {
        QStyle *st = style();
        // The icon is drawn at the style's size from the canvas origin.
        const int side = st->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        st->standardIcon(isCautionIcon_ ? QStyle::SP_MessageBoxWarning
                                        : QStyle::SP_MessageBoxInformation,
                         nullptr, this)
            .paint(&g, QRect(0, 0, side, side));
    });
    Canvas1_->setObjectName(QStringLiteral("Canvas1"));
    Canvas1_->setGeometry(24, 24, 64, 64);

    alertFld_ = new QLabel(this);
    alertFld_->setObjectName(QStringLiteral("alertFld"));
    alertFld_->setGeometry(kTextLeft, 24, kTextWidth, 48);
    // The alert is shown bold but measured in the regular font.
    alertFld_->setFont(alertFont(true));
    // Plain text, so any markup in the alert or message is shown literally.
    alertFld_->setTextFormat(Qt::PlainText);
    alertFld_->setWordWrap(true);
    alertFld_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    alertFld_->setStyleSheet(QStringLiteral("color: #000000;"));

    msgTxt_ = new QLabel(this);
    msgTxt_->setObjectName(QStringLiteral("msgTxt"));
    msgTxt_->setGeometry(kTextLeft, 86, kTextWidth, 16);
    QFont small = QApplication::font();
    small.setPixelSize(10);
    small.setBold(false);
    msgTxt_->setFont(small);
    msgTxt_->setTextFormat(Qt::PlainText);
    msgTxt_->setWordWrap(true);
    msgTxt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    msgTxt_->setStyleSheet(QStringLiteral("color: #000000;"));

    closeBtn_ = new newCnvBtn(this);
    closeBtn_->setObjectName(QStringLiteral("closeBtn"));
    closeBtn_->setGeometry(276, 138, 120, 29);
    connect(closeBtn_, &newCnvBtn::Open, this, &vlmMsgBox::closeBtn_Open);
    connect(closeBtn_, &newCnvBtn::MouseUp, this, &vlmMsgBox::closeBtn_MouseUp);
}

void vlmMsgBox::closeBtn_Open()
{
    // Keeps the x at 276 and the y that the constructor set.
    closeBtn_->move(276, closeBtn_->y());
    closeBtn_->setCaption(QStringLiteral("Close"), true);
}

void vlmMsgBox::closeBtn_MouseUp()
{
    // The button goes with the box, so it is left pressed.
    accept();
}

void vlmMsgBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Focus goes to the box after it is shown, so Return and Enter reach keyPressEvent.
    setFocus(Qt::ActiveWindowFocusReason);
}

void vlmMsgBox::keyPressEvent(QKeyEvent *event)
{
    // Every key is consumed; Escape included, since no window of the program handles it.
    event->accept();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
                       || Globals::gIsEnterKey(event->text());
    if (enter)
        accept();
}
