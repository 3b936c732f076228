#pragma once
#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// Builders for the plain controls that the casino window and its sheets share.
namespace CasinoWidgets {

// A centred TableLabels::label() with an object name, for the casino window's fixed texts.
QLabel *namedLabel(QWidget *parent, const QString &name, const QString &text, const QRect &r,
                   const QColor &colour, int pixelSize = 0);

// Shows text in a field of fixed width: at the field's usual size when it fits, otherwise
// smaller until every character shows (a scrolled field would hide the first digits).
void setFittingText(QLineEdit *field, const QString &text);

// The width a field gives its text, inside its frame and margins.
int textRoom(const QLineEdit *field);

// A text field at r, black text on white whatever the style's colours.
QLineEdit *whiteField(QWidget *parent, const QRect &r);

} // namespace CasinoWidgets
