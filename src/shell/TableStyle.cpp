/*
 * Picks the result line's random light colour and draws that line with a black shadow under it.
 */
#include "shell/TableStyle.h"

#include "cards/Globals.h"

#include <QFont>
#include <QPainter>
#include <QRandomGenerator>
#include <QString>

namespace TableStyle {

namespace {
constexpr int kResultBaseline = 40;
constexpr int kShadowOffset = 2;
} // namespace

QColor randomLightColour()
{
    QRandomGenerator *r = Globals::r ? Globals::r : QRandomGenerator::global();
    // One statement a channel: the generator is read in a fixed order.
    const int red = int(r->bounded(128, 256));
    const int green = int(r->bounded(128, 256));
    const int blue = int(r->bounded(128, 256));
    return QColor(red, green, blue);
}

void paintResultLine(QPainter &g, const QString &text, const QColor &colour, const QFont &base,
                     int pixelSize, int left)
{
    QFont f = base;
    f.setItalic(true);
    f.setPixelSize(pixelSize);
    // The painter keeps this font and the last pen after return.
    g.setFont(f);
    g.setPen(Qt::black);
    // The black copy goes first so the coloured text covers it: for left 10 the shadow starts at
    // (12, 42), the text at (10, 40).
    g.drawText(left + kShadowOffset, kResultBaseline + kShadowOffset, text);
    g.setPen(colour);
    g.drawText(left, kResultBaseline, text);
}

} // namespace TableStyle
