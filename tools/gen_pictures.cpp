/*
 * Paints the pictures other than cards and saves them under the file names the panels load. These
 * are three felt table backdrops with their pay legends and three-card bet spots cut from that
 * backdrop. There are also button, arrow and check-box faces with masks, a hold plaque, window and
 * splash pictures, an icon and game-chooser tiles. Every pay or rule text comes from gen::legend,
 * so the legends follow the pay table. The three-card backdrop is rendered once and reused, so
 * each bet spot carries the same pixels as the cloth under it. writeOtherPictures tries every
 * picture even after one fails and returns false if any did.
 */
#include "gen.h"
#include "gen_legends.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

namespace gen {

namespace {

// The felt of the three casino tables: the same sage green that the panels
// use to fill an empty card place, so those places blend into the cloth.
const QColor kFelt(0x70, 0x8A, 0x7D);
// Gold marks headings, pay values and rules, cream marks body text, and a deeper gold marks trims
// and outlines.
const QColor kLegendGold(0xF4, 0xD7, 0x6A);
const QColor kLegendCream(0xF6, 0xF1, 0xE2);
const QColor kTrim(0xE3, 0xB2, 0x2B);

// Family names handed to font(); widths are always measured with QFontMetricsF on the same QFont,
// so centring and fitting follow whichever face Qt resolves.
const QString kSerif = QStringLiteral("DejaVu Serif");
const QString kSans = QStringLiteral("DejaVu Sans");
const QString kSansCondensed = QStringLiteral("DejaVu Sans Condensed");

// Masks: black keeps the picture, white makes it transparent.
QImage maskFromShape(int w, int h, const QPainterPath &shape)
{
    // RGB32 has no alpha, so the mask is only black and white, apart from antialiased grey along
    // the shape's edge.
    QImage mask(w, h, QImage::Format_RGB32);
    mask.fill(Qt::white);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(shape);
    return mask;
}

// An opaque picture: base pictures carry their shape in a separate mask.
QImage opaque(int w, int h, QColor fill = Qt::white)
{
    // The fill is what lies outside the shape, which the matching mask hides.
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

// A translucent shadow line one pixel down and right sits under the gold line.
void goldRule(QPainter &p, qreal x1, qreal x2, qreal y)
{
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.drawLine(QPointF(x1 + 1, y + 1), QPointF(x2 + 1, y + 1));
    p.setPen(QPen(kLegendGold, 1));
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
}

// The translucent fill is painted with the shadow outline one pixel down-right, then again with
// the gold outline, then a thinner, fainter rule inset 3 px with no fill.
void legendBox(QPainter &p, const QRectF &box)
{
    p.setBrush(QColor(0x20, 0x30, 0x28, 55));
    p.setPen(QPen(QColor(0, 0, 0, 80), 1));
    p.drawRoundedRect(box.translated(1, 1), 6, 6);
    p.setPen(QPen(kLegendGold, 1.2));
    p.drawRoundedRect(box, 6, 6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xF4, 0xD7, 0x6A, 120), 0.8));
    p.drawRoundedRect(box.adjusted(3, 3, -3, -3), 4, 4);
}

// ---- Table backdrops (600 by 294). The places are where each panel's
// labels, card places and bet spots leave the cloth free.

QImage blackjackTable()
{
    // Each table has its own fixed seed, so rebuilding gives identical pixels while the three
    // cloths' grain differs.
    QImage image = felt(600, 294, kFelt, 0xB1AC);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Between the dealer's and the player's rows of cards.
    const QString pays = legend::blackjackPays();
    const QFont paysFont = font(kSerif, 14, true);
    // half is half the text's width, so the rules and suits keep a fixed gap from the text
    // whatever numbers it prints: with a 200 px text, half is 100, the left rule runs from 40 to
    // 182 and the spade sits at 190.
    const qreal half = QFontMetricsF(paysFont).horizontalAdvance(pays) / 2;
    shadowText(p, pays, 300, 141, paysFont, kLegendGold);
    goldRule(p, 40, 300 - half - 18, 136);
    goldRule(p, 300 + half + 18, 560, 136);
    drawSuit(p, Suit::Spades, QPointF(300 - half - 10, 136), 8, false, kLegendGold);
    drawSuit(p, Suit::Hearts, QPointF(300 + half + 10, 136), 8, false, kLegendGold);

    // Top right, above the dealer's row.
    shadowText(p, legend::dealerStands(), 500, 20,
               font(kSerif, 12, false, true), kLegendCream);

    // The insurance band along the bottom edge, below the player's cards.
    QPainterPath band;
    // The band spans y 271 to 290 inside the 294 px picture, and the insurance text's baseline at
    // 285 falls within it.
    band.addRoundedRect(QRectF(60, 271, 480, 19), 9, 9);
    p.setPen(QPen(kLegendGold, 1));
    p.setBrush(QColor(0x20, 0x30, 0x28, 50));
    p.drawPath(band);
    shadowText(p, legend::insurancePays(), 300, 285, font(kSans, 11, true), kLegendGold);
    return image;
}

QImage threeCardTable()
{
    QImage image = felt(600, 294, kFelt, 0x3CA2);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Pair-plus pay table in the top-right corner, above the bet spots.
    const QRectF box(440, 8, 152, 138);
    // The box spans x 440 to 592 and y 8 to 146; the heading is centred in it and the rule under
    // it stops 14 px short of each side.
    legendBox(p, box);
    shadowText(p, legend::pairPlusHeading(), box.center().x(), box.top() + 21,
               font(kSerif, 14, true), kLegendGold);
    goldRule(p, box.left() + 14, box.right() - 14, box.top() + 28);
    const QFont rowFont = font(kSansCondensed, 11);
    const QFont payFont = font(kSansCondensed, 11, true);
    // "for 1": each pays back that many bets, the bet itself included (a pair returns
    // the bet and no more). The rows share the room below the heading.
    const QList<legend::Row> rows = legend::pairPlusPays();
    const qreal firstRow = box.top() + 46;
    // Rows start at baseline 54 and spread over at most 80 px, down to 134, but no more than 20
    // apart: five rows give min(20, 80 / 4) = 20, seven give 80 / 6, about 13.3. One row gets step
    // 0; an empty list draws nothing.
    const qreal step = rows.size() > 1
                           ? qMin<qreal>(20, (box.bottom() - 12 - firstRow) / (rows.size() - 1))
                           : 0;
    qreal y = firstRow;
    for (const legend::Row &row : rows) {
        // Names are left-aligned 12 px in from the box's left edge, values right-aligned 12 px in
        // from its right edge.
        leftText(p, row.first, box.left() + 12, y, rowFont, kLegendCream);
        rightText(p, row.second, box.right() - 12, y, payFont, kLegendGold);
        y += step;
    }

    // Left of the dealer's cards.
    const QFont qualifyFont = font(kSerif, 12, true);
    const QString qualifies = legend::dealerQualifies();
    // The heading is shrunk to fit 156 px centred on x 90, so it spans at most 12 to 168, the same
    // span the rule below stays within.
    shadowText(p, qualifies, 90, 82, fitFont(qualifyFont, qualifies, 156), kLegendGold);
    shadowText(p, legend::qualifyingHand(), 90, 100, font(kSerif, 12, false, true), kLegendCream);
    goldRule(p, 24, 156, 110);

    // Below the result area on the left.
    shadowText(p, QStringLiteral("THREE CARD"), 90, 258, font(kSerif, 15, true), kLegendCream);
    shadowText(p, QStringLiteral("POKER"), 90, 278, font(kSerif, 15, true), kLegendCream);
    // The two suits flank the two-line title 60 px either side of its centre, at the height midway
    // between the two baselines.
    drawSuit(p, Suit::Diamonds, QPointF(30, 268), 10, false, kLegendGold);
    drawSuit(p, Suit::Clubs, QPointF(150, 268), 10, false, kLegendGold);
    return image;
}

QImage jacksTable()
{
    QImage image = felt(600, 294, kFelt, 0x70B5);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Title in the top-right corner, beside the result line.
    shadowText(p, QStringLiteral("JACKS OR BETTER"), 506, 36,
               fitFont(font(kSerif, 18, true), QStringLiteral("JACKS OR BETTER"), 168), kLegendGold);
    // The rule spans 70 px either side of the title's centre at 506; the title is fitted to 168
    // px, so it stays within 422 to 590 of the 600 px picture.
    goldRule(p, 436, 576, 46);
    shadowText(p, QStringLiteral("Draw Poker"), 506, 64, font(kSerif, 12, false, true), kLegendCream);

    // Pay table along the bottom, below the hold markers.
    const QRectF box(8, 240, 584, 50);
    legendBox(p, box);
    const QList<legend::Row> pays = legend::jacksPays();
    const QFont nameFont = font(kSansCondensed, 11);
    const QFont payFont = font(kSansCondensed, 11, true);
    // Three equal columns of about 194.7 px.
    const qreal colWidth = box.width() / 3;
    // Three columns of three rows, filled down each column.
    for (int i = 0; i < pays.size() && i < 9; ++i) {
        // Index i fills down a column before moving across: i = 4 gives column 1, row 1, with the
        // name starting near 216.7 and the baseline at 240 + 16 + 14 = 270. Rows past the ninth
        // are not drawn.
        const int col = i / 3, row = i % 3;
        const qreal left = box.left() + col * colWidth;
        const qreal baseline = box.top() + 16 + row * 14;
        leftText(p, pays[i].first, left + 14, baseline, nameFont, kLegendCream);
        rightText(p, pays[i].second, left + colWidth - 14, baseline, payFont, kLegendGold);
    }
    p.setPen(QPen(QColor(0xF4, 0xD7, 0x6A, 140), 0.8));
    // Dividers sit on the two inner column borders, 6 px clear of the box's top and bottom.
    for (int col = 1; col < 3; ++col) {
        const qreal x = box.left() + col * colWidth;
        p.drawLine(QPointF(x, box.top() + 6), QPointF(x, box.bottom() - 6));
    }
    return image;
}

// ---- Three-card poker bet spots: cut from the table itself, so they sit
// seamlessly on it whatever the canvas does with transparency.

void drawChip(QPainter &p, QPointF c, qreal r, QColor colour)
{
    // The shadow disc goes down first, 1.5 px right and 2 px down, so the chip covers all but its
    // lower-right edge.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(c + QPointF(1.5, 2), r, r);
    p.setBrush(colour);
    p.setPen(QPen(colour.darker(160), 0.8));
    p.drawEllipse(c, r, r);
    // Edge inserts.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF6, 0xF3, 0xEA));
    // Six rim inserts 60° apart: each is a 4.4 px bar centred on its angle, starting 0.5 px inside
    // the rim and reaching 0.3 r inward.
    for (int i = 0; i < 6; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 60);
        p.drawRect(QRectF(-2.2, -r + 0.5, 4.4, r * 0.3));
        p.restore();
    }
    // A lighter centre disc of 0.62 r with a cream edge, then a dashed ring at 0.5 r.
    p.setBrush(colour.lighter(115));
    p.setPen(QPen(QColor(0xF6, 0xF3, 0xEA), 1));
    p.drawEllipse(c, r * 0.62, r * 0.62);
    p.setPen(QPen(QColor(0xF6, 0xF3, 0xEA, 160), 0.6, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.5, r * 0.5);
}

QImage betSpot(const QImage &table, const QRect &place, const QString &label, bool chip,
               QColor chipColour)
{
    // The spot starts as a copy of the backdrop's pixels under its place, so its ground matches
    // the table exactly.
    QImage image = table.copy(place).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The 2.5 px inset keeps the 2 px strokes and the shadow ring, offset 0.8 px, inside the
    // image; a 48 px place gives a 43 px ring.
    const QRectF ring = QRectF(image.rect()).adjusted(2.5, 2.5, -2.5, -2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x30, 0x28, 60));
    p.drawEllipse(ring);
    p.setPen(QPen(QColor(0, 0, 0, 90), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ring.translated(0.8, 0.8));
    p.setPen(QPen(kLegendCream, 2));
    p.drawEllipse(ring);
    p.setPen(QPen(kLegendGold, 0.8));
    p.drawEllipse(ring.adjusted(3, 3, -3, -3));
    // The label is shrunk to the ring's width less 10 px, which is 33 px for a 48 px place.
    const QFont labelFont = fitFont(font(kSansCondensed, 11, true), label, ring.width() - 10);
    if (chip) {
        // A 14 px chip, one pixel above the ring's centre, takes the label's place.
        drawChip(p, ring.center() + QPointF(0, -1), 14, chipColour);
    } else {
        // The baseline is set 4 px below the centre so the capitals sit about the middle of the
        // ring.
        shadowText(p, label, ring.center().x(), ring.center().y() + 4, labelFont, kLegendGold);
    }
    return image;
}

// ---- Controls.

QPainterPath arrowShape(bool pointsLeft)
{
    // A rounded arrowhead with a short shaft, pointing right; mirrored for left.
    QPainterPath path;
    // Drawn in a 32 px box, with the tip at (30, 16) and the back of the shaft at x = 2.
    path.moveTo(30, 16);
    path.lineTo(16, 3);
    path.quadTo(13.5, 1, 13.5, 4.5);
    path.lineTo(13.5, 10);
    path.lineTo(4, 10);
    path.quadTo(2, 10, 2, 12);
    path.lineTo(2, 20);
    path.quadTo(2, 22, 4, 22);
    path.lineTo(13.5, 22);
    path.lineTo(13.5, 27.5);
    path.quadTo(13.5, 31, 16, 29);
    path.closeSubpath();
    if (pointsLeft) {
        QTransform mirror;
        // Maps x to 32 - x, so the tip at (30, 16) lands at (2, 16) and the left arrow fills the
        // same box.
        mirror.translate(32, 0);
        mirror.scale(-1, 1);
        path = mirror.map(path);
    }
    return path;
}

QImage arrow(bool pointsLeft)
{
    QImage image = opaque(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = arrowShape(pointsLeft);
    QLinearGradient fill(0, 0, 0, 32);
    fill.setColorAt(0, QColor(0x7F, 0xB2, 0xEE));
    fill.setColorAt(0.5, QColor(0x2F, 0x6F, 0xC4));
    fill.setColorAt(1, QColor(0x17, 0x3F, 0x80));
    p.setPen(QPen(QColor(0x0E, 0x2A, 0x58), 1.2));
    p.setBrush(fill);
    p.drawPath(shape);
    // Clipping to the arrow keeps the white highlight ellipse, which spans y -14 to 14, inside the
    // outline, so only the arrow's upper half is lightened.
    p.setClipPath(shape);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(QRectF(-4, -14, 40, 28));
    return image;
}

QPainterPath buttonShape()
{
    QPainterPath path;
    // The half-pixel offset puts the 1 px border on pixel centres; the path covers 0.5 to 119.5 by
    // 0.5 to 28.5 of the 120 by 29 image, and the mask uses the same path.
    path.addRoundedRect(QRectF(0.5, 0.5, 119, 28), 9, 9);
    return path;
}

QImage buttonFace(QColor top, QColor bottom, QColor border)
{
    QImage image = opaque(120, 29);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 29);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    p.drawPath(buttonShape());
    // Gloss on the upper half.
    QPainterPath gloss;
    // The gloss spans y 2 to 13, its white fading from alpha 110 at the top to 15.
    gloss.addRoundedRect(QRectF(4, 2, 112, 11), 6, 6);
    QLinearGradient shine(0, 2, 0, 13);
    shine.setColorAt(0, QColor(255, 255, 255, 110));
    shine.setColorAt(1, QColor(255, 255, 255, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawPath(gloss);
    return image;
}

QImage holdMarker()
{
    // Drawn straight onto the hold canvas, so its ground is the table colour.
    QImage image = opaque(65, 29, kFelt);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The plaque sits centred in the 65 by 29 image, with its shadow 1 px right and 1.5 px down.
    const QRectF plaque(3.5, 3.5, 58, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(plaque.translated(1, 1.5), 6, 6);
    QLinearGradient fill(0, plaque.top(), 0, plaque.bottom());
    fill.setColorAt(0, QColor(0xFF, 0xE9, 0x8A));
    fill.setColorAt(1, QColor(0xD4, 0xA0, 0x17));
    p.setPen(QPen(QColor(0x7A, 0x5A, 0x00), 1));
    p.setBrush(fill);
    p.drawRoundedRect(plaque, 6, 6);
    const QFont f = font(kSans, 13, true);
    const QString text = QStringLiteral("HELD");
    // The text is centred on 32.5, the image's middle; a pale copy 0.6 px right and down goes
    // first, so the dark text looks stamped.
    const qreal w = QFontMetricsF(f).horizontalAdvance(text);
    p.setFont(f);
    p.setPen(QColor(255, 255, 255, 120));
    p.drawText(QPointF(32.5 - w / 2 + 0.6, 20.1), text);
    p.setPen(QColor(0x3A, 0x2A, 0x00));
    p.drawText(QPointF(32.5 - w / 2, 19.5), text);
    return image;
}

QPainterPath checkBoxShape()
{
    QPainterPath path;
    // The mask's shape spans 1 to 21 in the 22 px image.
    path.addRoundedRect(QRectF(1, 1, 20, 20), 4.5, 4.5);
    return path;
}

QImage checkBox(bool checked)
{
    QImage image = opaque(22, 22);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 1, 0, 21);
    fill.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    fill.setColorAt(1, QColor(0xCC, 0xDD, 0xF3));
    p.setPen(QPen(QColor(0x2F, 0x5F, 0xA8), 1.5));
    p.setBrush(fill);
    // Inset to 1.75 so the outer edge of the 1.5 px pen lands at 1.0, on the edge of the mask's
    // shape.
    p.drawRoundedRect(QRectF(1.75, 1.75, 18.5, 18.5), 4, 4);
    if (checked) {
        QPainterPath tick;
        // The tick is a stroked polyline with round caps and joins and no fill.
        tick.moveTo(5.5, 11.5);
        tick.lineTo(9.5, 15.5);
        tick.lineTo(17, 5.5);
        p.setPen(QPen(QColor(0x17, 0x3F, 0x80), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    }
    return image;
}

// ---- Window pictures.

QImage windowBackground()
{
    // Light enough for the window's blue and black labels to read on it.
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 600);
    fill.setColorAt(0, QColor(0xE6, 0xEF, 0xFA));
    fill.setColorAt(1, QColor(0xC6, 0xD8, 0xEF));
    p.fillRect(image.rect(), fill);
    // A faint pattern of suits.
    const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
    // i keeps counting across rows, so the spade, heart, club, diamond cycle carries on from one
    // row to the next.
    int i = 0;
    // Rows every 40 px from 20 to 580, fifteen in all; every second row shifts 20 px to stagger
    // the grid, and x runs past 800 so suits at the right edge are cut off by the edge rather than
    // left out.
    for (int y = 20; y < 620; y += 40) {
        const int shift = (y / 40) % 2 ? 20 : 0;
        for (int x = shift; x < 820; x += 40)
            drawSuit(p, suits[(i++) % 4], QPointF(x, y), 12, false, QColor(0x41, 0x75, 0xBD, 14));
    }
    return image;
}

QImage ribbon()
{
    // Transparent ground, so only the ribbon shows over what lies beneath.
    QImage image = blank(32, 53);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blue(0x1F, 0x5F, 0xBF), dark(0x12, 0x3C, 0x82);
    // Tails.
    QPainterPath left;
    // Each tail is a notched strip from under the rosette down to y 52, the left one in the darker
    // blue.
    left.moveTo(11, 24);
    left.lineTo(4, 51);
    left.lineTo(9, 47);
    left.lineTo(13.5, 52);
    left.lineTo(17, 27);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(21, 24);
    right.lineTo(28, 51);
    right.lineTo(23, 47);
    right.lineTo(18.5, 52);
    right.lineTo(15, 27);
    right.closeSubpath();
    p.setPen(QPen(dark.darker(130), 0.7));
    p.setBrush(dark);
    p.drawPath(left);
    p.setBrush(blue);
    p.drawPath(right);
    // Pleated rosette.
    QPainterPath rosette;
    const QPointF c(16, 15);
    // Forty points 9° apart alternate between radius 15 and 13.2 around (16, 15), giving twenty
    // pleats.
    for (int k = 0; k < 40; ++k) {
        const qreal a = k * M_PI / 20;
        const qreal r = (k % 2) ? 13.2 : 15;
        const QPointF pt = c + QPointF(r * std::cos(a), r * std::sin(a));
        if (k == 0)
            rosette.moveTo(pt);
        else
            rosette.lineTo(pt);
    }
    rosette.closeSubpath();
    p.setBrush(blue);
    p.drawPath(rosette);
    // The gradient's centre sits 3 px up-left of the disc's, lighting its top-left.
    QRadialGradient centre(c - QPointF(3, 3), 12);
    centre.setColorAt(0, QColor(0x9C, 0xC4, 0xF5));
    centre.setColorAt(1, QColor(0x2F, 0x6F, 0xC4));
    p.setPen(QPen(kTrim, 1.4));
    p.setBrush(centre);
    p.drawEllipse(c, 9.5, 9.5);
    // A gold star in the middle.
    QPainterPath star;
    // Ten points 36° apart, starting straight up and alternating radius 6 and 2.6, make a
    // five-pointed star.
    for (int k = 0; k < 10; ++k) {
        const qreal a = -M_PI / 2 + k * M_PI / 5;
        const qreal r = (k % 2) ? 2.6 : 6;
        const QPointF pt = c + QPointF(r * std::cos(a), r * std::sin(a));
        if (k == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(0x7A, 0x5A, 0x00), 0.5));
    p.setBrush(QColor(0xFF, 0xD8, 0x4A));
    p.drawPath(star);
    return image;
}

QImage splashTitle()
{
    // Shown on the splash window's black ground.
    QImage image(360, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QString name = QStringLiteral("Quorvel");
    QFont f = font(kSerif, 60, true);
    QPainterPath text;
    // addText puts the baseline at y 0; the path is then moved so its bounding box is centred on
    // (180, 46), whatever the font's metrics.
    text.addText(0, 0, f, name);
    const QRectF bounds = text.boundingRect();
    text.translate(180 - bounds.center().x(), 46 - bounds.center().y());
    // The gradient runs from the moved text's own top to its bottom.
    QLinearGradient gold(0, text.boundingRect().top(), 0, text.boundingRect().bottom());
    gold.setColorAt(0, QColor(0xFF, 0xF3, 0xB0));
    gold.setColorAt(0.45, QColor(0xF0, 0xC0, 0x3A));
    gold.setColorAt(1, QColor(0x9A, 0x6C, 0x08));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8A, 0x10, 0x20));
    // A dark red copy 2 px down-right is drawn first as the shadow.
    p.drawPath(text.translated(2, 2));
    p.setPen(QPen(QColor(0x5A, 0x3A, 0x00), 1));
    p.setBrush(gold);
    p.drawPath(text);
    // A row of suits with rules either side.
    const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
    const QColor white(0xF4, 0xF4, 0xF4), red(0xE0, 0x30, 0x40);
    // The suits sit at x 147, 169, 191 and 213, centred on 180; odd indices, the heart and the
    // diamond, are red.
    for (int i = 0; i < 4; ++i)
        drawSuit(p, suits[i], QPointF(147 + i * 22, 88), 13, false, i % 2 ? red : white);
    p.setPen(QPen(QColor(0xF0, 0xC0, 0x3A), 1));
    // Each rule stops 17 px short of the nearest suit's centre.
    p.drawLine(QPointF(30, 88), QPointF(130, 88));
    p.drawLine(QPointF(230, 88), QPointF(330, 88));
    return image;
}

QImage appIcon()
{
    QImage image = blank(48, 48);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The cloth's light centre is set above the middle, at (24, 20).
    QRadialGradient cloth(24, 20, 30);
    cloth.setColorAt(0, kFelt.lighter(125));
    cloth.setColorAt(1, kFelt.darker(150));
    p.setPen(QPen(kTrim, 2));
    p.setBrush(cloth);
    p.drawRoundedRect(QRectF(1, 1, 46, 46), 10, 10);
    // Two fanned cards and a gold coin with the initial.
    auto card = [&](qreal x, qreal angle, Suit suit, qreal pipX) {
        p.save();
        p.translate(x, 43);
        p.rotate(angle);
        p.setPen(QPen(QColor(0x50, 0x50, 0x50), 0.8));
        p.setBrush(QColor(0xFF, 0xFE, 0xFB));
        p.drawRoundedRect(QRectF(-10, -36, 20, 28), 2.5, 2.5);
        // No colour is given, so the suit takes its own.
        drawSuit(p, suit, QPointF(pipX, -25), 10);
        p.restore();
    };
    // Each card pivots on a point 8 px below its bottom edge, at y 43, so the two tilts fan the
    // cards out from below.
    card(21, -16, Suit::Spades, -3.5);
    card(27, 12, Suit::Hearts, 0);
    // The coin's gradient centre sits one pixel up-left of the disc's centre at (35, 35), lighting
    // its top-left.
    QRadialGradient coin(34, 33, 9);
    coin.setColorAt(0, QColor(0xFF, 0xEB, 0x8A));
    coin.setColorAt(1, QColor(0xC8, 0x92, 0x12));
    p.setPen(QPen(QColor(0x6A, 0x4A, 0x00), 0.8));
    p.setBrush(coin);
    p.drawEllipse(QPointF(35, 35), 8.5, 8.5);
    const QFont f = font(kSerif, 12, true);
    QPainterPath q;
    q.addText(0, 0, f, QStringLiteral("Q"));
    // The letter is centred on the coin by its path's bounding box.
    q.translate(35 - q.boundingRect().center().x(), 35 - q.boundingRect().center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5A, 0x2A, 0x00));
    p.drawPath(q);
    return image;
}

// One game-chooser tile: output file name, title, ground colour for the gradient, and the suits on
// its two small cards.
struct Tile {
    QString file;
    QString title;
    QColor ground;
    Suit suits[2];
};

QImage chooserTile(const Tile &tile)
{
    // Starts transparent so the rounded corners show whatever lies under the tile.
    QImage image(320, 44, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient fill(0, 0, 0, 44);
    fill.setColorAt(0, tile.ground.lighter(130));
    fill.setColorAt(1, tile.ground.darker(130));
    p.setPen(QPen(kTrim, 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1, 1, 318, 42), 8, 8);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4, 4, 312, 36), 6, 6);
    // Two small fanned cards on the left.
    for (int i = 0; i < 2; ++i) {
        p.save();
        // The cards pivot at x 30 and 39, 38 px down, tilted -12° and +12°.
        p.translate(30 + i * 9, 38);
        p.rotate(i ? 12 : -12);
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 0.8));
        p.setBrush(QColor(0xFF, 0xFE, 0xFB));
        p.drawRoundedRect(QRectF(-9, -31, 18, 25), 2, 2);
        drawSuit(p, tile.suits[i], QPointF(0, -18.5), 10);
        p.restore();
    }
    // The title is fitted to 240 px and centred on 185, right of the cards, so it spans at most 65
    // to 305 of the 320 px tile.
    const QFont f = fitFont(font(kSerif, 22, true), tile.title, 240);
    shadowText(p, tile.title, 185, 30, f, kLegendCream, QColor(0, 0, 0, 170));
    return image;
}

} // namespace

bool writeOtherPictures(const QString &dir)
{
    bool ok = true;
    // save runs before && ok, so each picture is still written after an earlier failure; ok can
    // only turn false.
    auto put = [&](const QImage &image, const char *file) {
        ok = save(image, dir, QString::fromLatin1(file)) && ok;
    };

    // Kept because the bet spots are cut from this same image.
    const QImage threeCard = threeCardTable();
    put(blackjackTable(), "BJACK_Bkg3.png");
    put(threeCard, "3Card_Bkg3.png");
    put(jacksTable(), "JOB_Bkg3.png");

    // The spots lie where the three-card poker panel puts its bet canvases.
    const QRect pairPlace(438, 170, 48, 48), antePlace(517, 170, 48, 48), playPlace(470, 222, 64, 48);
    // Each spot's chip colour, used only in the chip version.
    const QColor pairChip(0x1F, 0x5F, 0xBF), anteChip(0xC8, 0x10, 0x2E), playChip(0x1E, 0x1E, 0x24);
    // Each spot is saved twice, once bare with its label and once with a chip in the label's
    // place.
    put(betSpot(threeCard, pairPlace, QStringLiteral("PAIR +"), false, pairChip), "Pair+.png");
    put(betSpot(threeCard, pairPlace, QStringLiteral("PAIR +"), true, pairChip), "Pair_Chip.png");
    put(betSpot(threeCard, antePlace, QStringLiteral("ANTE"), false, anteChip), "Ante.png");
    put(betSpot(threeCard, antePlace, QStringLiteral("ANTE"), true, anteChip), "Ante_Chip.png");
    put(betSpot(threeCard, playPlace, QStringLiteral("PLAY"), false, playChip), "Play.png");
    put(betSpot(threeCard, playPlace, QStringLiteral("PLAY"), true, playChip), "Play_Chip.png");

    put(arrow(true), "L_arrow.png");
    // The arrow masks are built from the same arrowShape paths the faces were drawn with, so each
    // cut-out matches its face.
    put(maskFromShape(32, 32, arrowShape(true)), "L_arrow_mask.png");
    put(arrow(false), "R_arrow.png");
    put(maskFromShape(32, 32, arrowShape(false)), "R_arrow_mask.png");

    put(buttonFace(QColor(0x4C, 0x8F, 0xD6), QColor(0x16, 0x46, 0x86), QColor(0x0B, 0x27, 0x4E)),
        "ActionLrg.png");
    put(buttonFace(QColor(0x7E, 0x87, 0x94), QColor(0x36, 0x3C, 0x45), QColor(0x1A, 0x1E, 0x24)),
        "CancelLrg.png");
    // One mask from buttonShape serves both button faces, which draw that same path.
    put(maskFromShape(120, 29, buttonShape()), "MaskLrg.png");
    put(holdMarker(), "holdBtn.png");

    put(checkBox(false), "blueCheckBox.png");
    put(checkBox(true), "boxWithCheck.png");
    put(maskFromShape(22, 22, checkBoxShape()), "CkBoxMask.png");

    put(windowBackground(), "CustomBlueBkg.png");
    put(ribbon(), "blueRib2.png");
    put(splashTitle(), "QuorvelTitle.png");
    put(appIcon(), "ZQIcon4.png");

    const Tile tiles[] = {
        {QStringLiteral("JoBtitle2.png"), QStringLiteral("Jacks or Better"), QColor(0x5B, 0x2C, 0x83),
         {Suit::Hearts, Suit::Spades}},
        {QStringLiteral("cardTitle2.png"), QStringLiteral("Three Card Poker"), QColor(0x9E, 0x1B, 0x2B),
         {Suit::Diamonds, Suit::Clubs}},
        {QStringLiteral("Bjack2.png"), QStringLiteral("Blackjack"), QColor(0x22, 0x24, 0x2A),
         {Suit::Spades, Suit::Hearts}},
        {QStringLiteral("Golftitle2.png"), QStringLiteral("Golf"), QColor(0x2E, 0x6B, 0x3A),
         {Suit::Clubs, Suit::Diamonds}},
    };
    // Tiles save under the names in the table above, with failures collected the same way as in
    // put.
    for (const Tile &tile : tiles)
        ok = save(chooserTile(tile), dir, tile.file) && ok;
    return ok;
}

} // namespace gen
