/*
 * Builds the casino window's plain controls: named centred labels, white text fields, and text
 * that shrinks its font until it fits the room measured by textRoom.
 */
#include "casino/CasinoWidgets.h"

#include "shell/TableLabels.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace CasinoWidgets {

QLabel *namedLabel(QWidget *parent, const QString &name, const QString &text, const QRect &r,
                   const QColor &colour, int pixelSize)
{
    QLabel *result = TableLabels::label(parent, text, r, colour, Qt::AlignCenter, pixelSize);
    result->setObjectName(name);
    return result;
}

int textRoom(const QLineEdit *field)
{
    // The line edit keeps two pixels beside its text inside the frame.
    constexpr int kEditMargin = 2;
    // Example: a 120-pixel contents width with a 2-pixel frame and no text margins leaves 120 -
    // 2*(2+2) = 112 pixels for the text.
    const int frame = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QMargins margins = field->textMargins();
    return field->contentsRect().width() - 2 * (frame + kEditMargin) - margins.left() - margins.right();
}

void setFittingText(QLineEdit *field, const QString &text)
{
    // Starting from the application font rather than the field's current one lets a shorter text
    // grow back to the usual size.
    QFont font = QApplication::font(field);
    // Shrinks in half-point steps and stops at 6 points even if the text still overflows.
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(text) > textRoom(field))
        font.setPointSizeF(font.pointSizeF() - 0.5);
    field->setFont(font);
    field->setText(text);
    // Moves the cursor to the start so the first characters are the ones in view.
    field->setCursorPosition(0);
}

QLineEdit *whiteField(QWidget *parent, const QRect &r)
{
    auto *field = new QLineEdit(parent);
    field->setGeometry(r);
    QPalette pal = field->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    field->setPalette(pal);
    return field;
}

} // namespace CasinoWidgets
