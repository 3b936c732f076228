#pragma once
#include <QColor>
#include <QSize>

class QFont;
class QPainter;
class QString;

// The colours and the card size that the card tables and the windows around them share,
// and the look of a table's result line, so that every table and window draws them alike.
namespace TableStyle {

// Titles and captions on the light windows and dialogs.
inline constexpr QColor kTitleBlue{0x41, 0x75, 0xBD};
// The felt where a card place holds no card.
inline constexpr QColor kEmptySlot{0x70, 0x8A, 0x7D};
// Names and text written on the felt.
inline constexpr QColor kLightYellow{0xFF, 0xF7, 0x7B};

// A card picture and every place that shows one.
inline constexpr int kCardWidth = 72;
inline constexpr int kCardHeight = 96;
inline constexpr QSize kCardSize{kCardWidth, kCardHeight};

// A light colour for the result line, drawn anew at each of its paints: red, green and
// blue, in that order, each from 128 to 255, from the shared generator (the system's while
// there is none).
QColor randomLightColour();

// The result line: text in italics at pixelSize on the base font, its baseline starting at
// (left, 40), over a black copy 2 px lower and further right.
void paintResultLine(QPainter &g, const QString &text, const QColor &colour, const QFont &base,
                     int pixelSize, int left);

} // namespace TableStyle
