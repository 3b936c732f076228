/*
 * Builds plain-text labels placed and coloured by their callers, and fits typed names to a label's
 * width.
 */
#include "shell/TableLabels.h"

#include <QLabel>

namespace TableLabels {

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
    // Elides to the width the label has now; a label resized later keeps the old cut until this is
    // called again.
    label->setText(label->fontMetrics().elidedText(name, Qt::ElideRight, label->width()));
}

} // namespace TableLabels
