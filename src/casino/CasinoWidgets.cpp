#include "casino/CasinoWidgets.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace CasinoWidgets {

QLabel *label(QWidget *parent, const QString &text, const QRect &r, const QColor &colour,
              Qt::Alignment align, int pixelSize)
{
    auto *result = new QLabel(parent);
    result->setTextFormat(Qt::PlainText);
    if (pixelSize > 0) {
        QFont f = result->font();
        f.setPixelSize(pixelSize);
        result->setFont(f);
    }
    result->setGeometry(r);
    result->setAlignment(align);
    QPalette pal = result->palette();
    pal.setColor(QPalette::WindowText, colour);
    result->setPalette(pal);
    result->setText(text);
    return result;
}

QLabel *namedLabel(QWidget *parent, const QString &name, const QString &text, const QRect &r,
                   const QColor &colour, int pixelSize)
{
    QLabel *result = label(parent, text, r, colour, Qt::AlignCenter, pixelSize);
    result->setObjectName(name);
    return result;
}

void setNameText(QLabel *label, const QString &name)
{
    label->setText(label->fontMetrics().elidedText(name, Qt::ElideRight, label->width()));
}

int textRoom(const QLineEdit *field)
{
    // The line edit keeps two pixels beside its text inside the frame.
    constexpr int kEditMargin = 2;
    const int frame = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QMargins margins = field->textMargins();
    return field->contentsRect().width() - 2 * (frame + kEditMargin) - margins.left() - margins.right();
}

void setFittingText(QLineEdit *field, const QString &text)
{
    QFont font = QApplication::font(field);
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(text) > textRoom(field))
        font.setPointSizeF(font.pointSizeF() - 0.5);
    field->setFont(font);
    field->setText(text);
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
