#pragma once
#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// Builders for the plain controls that the casino window and its sheets share.
namespace CasinoWidgets {

// A plain-text label at r in one colour. Text sizes are the table's own measure, one pixel
// per point, so a pixelSize above 0 sets the text size in pixels; 0 keeps the default font.
QLabel *label(QWidget *parent, const QString &text, const QRect &r, const QColor &colour,
              Qt::Alignment align = Qt::AlignCenter, int pixelSize = 0);

// A centred label() with an object name, for the casino window's fixed texts.
QLabel *namedLabel(QWidget *parent, const QString &name, const QString &text, const QRect &r,
                   const QColor &colour, int pixelSize = 0);

// Shows a name the user typed on a label of fixed width: whole when it fits, otherwise
// cut at the right with "…", so its beginning stays readable.
void setNameText(QLabel *label, const QString &name);

// Shows text in a field of fixed width: at the field's usual size when it fits, otherwise
// smaller until every character shows (a scrolled field would hide the first digits).
void setFittingText(QLineEdit *field, const QString &text);

// The width a field gives its text, inside its frame and margins.
int textRoom(const QLineEdit *field);

// A text field at r, black text on white whatever the style's colours.
QLineEdit *whiteField(QWidget *parent, const QRect &r);

} // namespace CasinoWidgets
