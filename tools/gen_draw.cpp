/*
 * Provides the drawing and saving helpers the picture generators share. Suit outlines are built at
 * unit size, then placed and coloured by drawSuit. felt paints a seeded cloth texture. font and
 * fitFont give pixel-sized antialiased fonts that can shrink until a text fits, and the text
 * helpers draw with a one-pixel drop shadow. Pictures are painted into premultiplied ARGB images
 * made by blank or felt; save encodes them to PNG in memory and passes the bytes to writeFile,
 * which replaces the target file in one piece or reports failure.
 */
#include "gen.h"

#include <QBuffer>
#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QSaveFile>
#include <QtMath>

namespace gen {

// Each suit is built in a unit box from -0.5 to 0.5 around the origin, with y growing downward, so
// drawSuit can place it with one translate and size it with one scale; the heart's tip and the
// spade's foot sit at y = 0.5.
QPainterPath suitPath(Suit suit)
{
    QPainterPath p;
    switch (suit) {
    case Suit::Hearts:
        p.moveTo(0, 0.5);
        p.cubicTo(-0.1, 0.36, -0.5, 0.08, -0.5, -0.19);
        p.cubicTo(-0.5, -0.4, -0.35, -0.5, -0.24, -0.5);
        p.cubicTo(-0.1, -0.5, -0.02, -0.42, 0, -0.3);
        p.cubicTo(0.02, -0.42, 0.1, -0.5, 0.24, -0.5);
        p.cubicTo(0.35, -0.5, 0.5, -0.4, 0.5, -0.19);
        p.cubicTo(0.5, 0.08, 0.1, 0.36, 0, 0.5);
        break;
    case Suit::Diamonds:
        p.moveTo(0, -0.5);
        p.quadTo(0.16, -0.2, 0.4, 0);
        p.quadTo(0.16, 0.2, 0, 0.5);
        p.quadTo(-0.16, 0.2, -0.4, 0);
        p.quadTo(-0.16, -0.2, 0, -0.5);
        break;
    case Suit::Spades:
        p.moveTo(0, -0.5);
        p.cubicTo(-0.12, -0.3, -0.5, -0.1, -0.5, 0.12);
        p.cubicTo(-0.5, 0.3, -0.36, 0.38, -0.24, 0.38);
        p.cubicTo(-0.12, 0.38, -0.05, 0.32, -0.03, 0.26);
        p.quadTo(-0.06, 0.44, -0.2, 0.5);
        p.lineTo(0.2, 0.5);
        p.quadTo(0.06, 0.44, 0.03, 0.26);
        p.cubicTo(0.05, 0.32, 0.12, 0.38, 0.24, 0.38);
        p.cubicTo(0.36, 0.38, 0.5, 0.3, 0.5, 0.12);
        p.cubicTo(0.5, -0.1, 0.12, -0.3, 0, -0.5);
        break;
    case Suit::Clubs: {
        const qreal r = 0.215;
        p.addEllipse(QPointF(0, -0.285), r, r);
        p.addEllipse(QPointF(-0.265, 0.08), r, r);
        p.addEllipse(QPointF(0.265, 0.08), r, r);
        p.addEllipse(QPointF(0, 0.02), 0.12, 0.12);
        QPainterPath stem;
        stem.moveTo(-0.035, 0.0);
        stem.quadTo(-0.04, 0.4, -0.2, 0.5);
        stem.lineTo(0.2, 0.5);
        stem.quadTo(0.04, 0.4, 0.035, 0.0);
        stem.closeSubpath();
        p.addPath(stem);
        // The club is three circles, a centre disc and a stem that overlap; winding fill plus
        // simplified() merges them into one outline, so the overlaps are filled rather than
        // cancelled as QPainterPath's default odd-even rule would leave them.
        p.setFillRule(Qt::WindingFill);
        p = p.simplified();
        break;
    }
    }
    return p;
}

// Hearts and diamonds take the red, spades and clubs the near-black; drawSuit falls back to this
// when it is given no valid colour.
QColor suitColour(Suit suit)
{
    return (suit == Suit::Hearts || suit == Suit::Diamonds) ? QColor(0xC8, 0x10, 0x2E)
                                                            : QColor(0x14, 0x14, 0x18);
}

void drawSuit(QPainter &p, Suit suit, QPointF centre, qreal height, bool flipped,
              const QColor &colour)
{
    // save and restore leave the caller's transform, pen and brush as they were; translating
    // before rotating and scaling turns the shape about its own centre, so a flipped suit stays on
    // the same point.
    p.save();
    p.translate(centre);
    if (flipped)
        p.rotate(180);
    p.scale(height, height);
    p.setPen(Qt::NoPen);
    // An invalid colour, such as a default-constructed QColor, means the suit's own colour.
    p.setBrush(colour.isValid() ? colour : suitColour(suit));
    p.drawPath(suitPath(suit));
    p.restore();
}

// Starts fully transparent, for pictures that must show what lies under them outside their shape.
QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Every pixel is the base colour plus a grain from a seeded generator, so a given seed always
// gives the same cloth; a zero seed is treated as 1, which makes seeds 0 and 1 identical.
QImage felt(int w, int h, QColor base, quint32 seed)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    quint32 state = seed ? seed : 1u;
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Linear congruential step; the top eight bits (0 to 255) taken % 9 - 4 give a grain
            // of -4 to +4 per pixel.
            state = state * 1664525u + 1013904223u;
            const int noise = int((state >> 24) % 9) - 4;
            // Plain cloth right up to the edge, where a thin band of shade
            // finishes it: the panels fill empty places with the base colour,
            // anywhere on the table, and those fills must not show.
            const int edge = qMin(qMin(x, w - 1 - x), qMin(y, h - 1 - y));
            // Shade falls over the outer three pixels: 0.86 on the border, 0.90 one in, 0.94 two
            // in, then 1.0, so a channel of 100 on the border becomes 86 before grain and weave
            // are added.
            const qreal shade = edge >= 3 ? 1.0 : 0.86 + 0.04 * edge;
            // A faint diagonal weave that averages out to nothing.
            const int weave = ((x + y) % 3 == 0) ? 2 : -1;
            // Clamped to 0..255 so grain on a very dark or very light base cannot wrap around.
            auto channel = [&](int c) { return qBound(0, int(c * shade) + noise + weave, 255); };
            line[x] = qRgb(channel(base.red()), channel(base.green()), channel(base.blue()));
        }
    }
    return image;
}

QFont font(const QString &family, int pixelSize, bool bold, bool italic)
{
    // Sizes are set in pixels rather than points, so text measures the same whatever screen
    // resolution the platform reports; no hinting and antialiasing keep small glyphs smooth.
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Drops the size one pixel at a time until the text's advance fits within width, but never below 6
// px, so a text still too wide at 6 px is returned at 6 px.
QFont fitFont(QFont f, const QString &text, qreal width)
{
    while (f.pixelSize() > 6 && QFontMetricsF(f).horizontalAdvance(text) > width)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

void shadowText(QPainter &p, const QString &text, qreal cx, qreal baseline, const QFont &f,
                const QColor &colour, const QColor &shadow)
{
    // Centres the text on cx by its measured advance; the shadow goes down first, one pixel down
    // and right, so the main text covers it.
    const qreal w = QFontMetricsF(f).horizontalAdvance(text);
    p.setFont(f);
    p.setPen(shadow);
    p.drawText(QPointF(cx - w / 2 + 1, baseline + 1), text);
    p.setPen(colour);
    p.drawText(QPointF(cx - w / 2, baseline), text);
}

void leftText(QPainter &p, const QString &text, qreal x, qreal baseline, const QFont &f,
              const QColor &colour)
{
    p.setFont(f);
    // Shadow fixed at translucent black, offset one pixel down and right.
    p.setPen(QColor(0, 0, 0, 140));
    p.drawText(QPointF(x + 1, baseline + 1), text);
    p.setPen(colour);
    p.drawText(QPointF(x, baseline), text);
}

void rightText(QPainter &p, const QString &text, qreal right, qreal baseline, const QFont &f,
               const QColor &colour)
{
    // Right-aligns by starting the text one advance width to the left of right.
    leftText(p, text, right - QFontMetricsF(f).horizontalAdvance(text), baseline, f, colour);
}

bool writeFile(const QByteArray &bytes, const QString &dir, const QString &file)
{
    // A closing flush that fails (a full disk) is not reported by close() or commit():
    // it is checked here, so a build never goes on with a short resource.
    QSaveFile out(QDir(dir).filePath(file));
    // A failed open, a short write or a failed flush each count as failure; the && chain stops at
    // the first one.
    const bool written = out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size()
        && out.flush();
    if (!written)
        out.cancelWriting();
    // commit still runs on failure so the save is closed out; either failure gives a single
    // warning and false.
    if (!out.commit() || !written) {
        qWarning("cannot write %s", qPrintable(out.fileName()));
        return false;
    }
    return true;
}

bool save(const QImage &image, const QString &dir, const QString &file)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Encodes to memory first, as non-premultiplied ARGB32, so a failed encoding returns false
    // before anything on disk is touched.
    if (!image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG")) {
        qWarning("cannot encode %s", qPrintable(file));
        return false;
    }
    return writeFile(png, dir, file);
}

} // namespace gen
