#include "casino/CasinoWidgets.h"

#include <QLabel>
#include <QLineEdit>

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

void setNameText(QLabel *label, const QString &name)
{
    label->setText(label->fontMetrics().elidedText(name, Qt::ElideRight, label->width()));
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
