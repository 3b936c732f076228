#pragma once
#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// The plain labels every table and window writes on: fixed texts, and the names users
// typed, which must never be read as markup.
namespace TableLabels {

// A plain-text label at r in one colour. Text sizes are the table's own measure, one pixel
// per point, so a pixelSize above 0 sets the text size in pixels; 0 keeps the default font.
QLabel *label(QWidget *parent, const QString &text, const QRect &r, const QColor &colour,
              Qt::Alignment align = Qt::AlignCenter, int pixelSize = 0);

// Shows a name the user typed on a label of fixed width: whole when it fits, otherwise
// cut at the right with "…", so its beginning stays readable.
void setNameText(QLabel *label, const QString &name);

} // namespace TableLabels
