/*
 * Draws the card faces and the card back with QPainter and saves them as 72 by 96 pictures.
 * cardFace paints a blank rounded card and draws the corner index. It then turns the painter 180
 * degrees about the card's centre to draw the index again in the opposite corner, and fills the
 * middle by rank: one large suit for an ace, a pip layout for 2 to 10, or a court portrait. A
 * portrait is one half-figure drawn in panel coordinates and painted twice under a clip, the
 * second time turned over. writeCardPictures saves every face and then the back, stopping at the
 * first save that fails.
 */
#include "gen.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace gen {

namespace {

// The card's size in pixels; every coordinate in this file is laid out for it, e.g. 36 and 48 are
// its centre.
constexpr int kW = 72;
constexpr int kH = 96;

const QColor kGold(0xE3, 0xB2, 0x2B);
const QColor kInk(0x3A, 0x2A, 0x10);
const QColor kSkin(0xF7, 0xD9, 0xB5);

// Ace and court ranks become letters and any other rank its number, so 10 is the only
// two-character text.
QString rankText(int rank)
{
    switch (rank) {
    case 1: return QStringLiteral("A");
    case 11: return QStringLiteral("J");
    case 12: return QStringLiteral("Q");
    case 13: return QStringLiteral("K");
    default: return QString::number(rank);
    }
}

QPainterPath cardOutline()
{
    QPainterPath path;
    // Inset by half a pixel so the 1-pixel outline drawn along it falls on pixel centres and stays
    // inside the image: it spans 0.5 to 71.5 across.
    path.addRoundedRect(QRectF(0.5, 0.5, kW - 1, kH - 1), 5, 5);
    return path;
}

void drawBlankCard(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
    p.setBrush(QColor(0xFF, 0xFE, 0xFB));
    p.drawPath(cardOutline());
}

// The rank and a small suit in the top-left corner; the caller rotates the
// painter for the bottom-right copy.
void drawIndex(QPainter &p, Suit suit, int rank)
{
    const QString text = rankText(rank);
    QFont f = font(QStringLiteral("DejaVu Sans Condensed"), 13, true);
    // Only "10" reaches this; pulling its digits 1.2 pixels together keeps it within the narrow
    // index column.
    if (text.size() > 1)
        f.setLetterSpacing(QFont::AbsoluteSpacing, -1.2);
    const qreal w = QFontMetricsF(f).horizontalAdvance(text);
    p.setFont(f);
    p.setPen(suitColour(suit));
    // Centres the rank on x 8 by taking half its measured width, with the two-character rank moved
    // 0.6 pixels right.
    p.drawText(QPointF(8 - w / 2 + (text.size() > 1 ? 0.6 : 0), 13.5), text);
    // The small suit sits under the rank; the rotated copy puts it at (72 - 8, 96 - 21.5) = (64,
    // 74.5).
    drawSuit(p, suit, QPointF(8, 21.5), 8.5);
}

// One pip's place: col indexes the three x positions in drawPips, and f runs from the top row to
// the bottom one.
struct Pip {
    int col;  // 0 left, 1 centre, 2 right
    qreal f;  // 0 top row .. 1 bottom row
};

// Builds the pip places for ranks 2 to 10 from shared pieces; any other rank gets none. E.g. 7 is
// the six-pip frame plus a centre pip a quarter of the way down, seven in all.
std::vector<Pip> pipLayout(int rank)
{
    std::vector<Pip> pips;
    const auto add = [&pips](std::initializer_list<Pip> more) { pips.insert(pips.end(), more); };
    const auto four = [&add] { add({{0, 0}, {2, 0}, {0, 1}, {2, 1}}); };
    const auto six = [&add] { add({{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}}); };
    switch (rank) {
    case 2: add({{1, 0}, {1, 1}}); break;
    case 3: add({{1, 0}, {1, 0.5}, {1, 1}}); break;
    case 4: four(); break;
    case 5: four(); add({{1, 0.5}}); break;
    case 6: six(); break;
    case 7: six(); add({{1, 0.25}}); break;
    case 8: six(); add({{1, 0.25}, {1, 0.75}}); break;
    // Nine and ten share eight side pips at thirds of the height; nine adds one at the centre, and
    // ten adds two at one sixth and five sixths.
    case 9:
    case 10:
        for (int col : {0, 2})
            for (qreal f : {0.0, 1.0 / 3, 2.0 / 3, 1.0})
                add({{col, f}});
        if (rank == 9)
            add({{1, 0.5}});
        else
            add({{1, 1.0 / 6}, {1, 5.0 / 6}});
        break;
    default: break;
    }
    return pips;
}

void drawPips(QPainter &p, Suit suit, int rank)
{
    const qreal cols[] = {24, 36, 48};
    for (const Pip &pip : pipLayout(rank)) {
        // Maps f onto y 18 to 78, so f 0.5 gives 48, the card's middle. Pips below the middle are
        // drawn upside down, while a centre pip at exactly 0.5 stays upright.
        const qreal y = 18 + pip.f * 60;
        drawSuit(p, suit, QPointF(cols[pip.col], y), 13.5, pip.f > 0.5);
    }
}

void drawAce(QPainter &p, Suit suit)
{
    const QPointF centre(36, 48);
    // Only spades get the ringed, larger symbol with a light outline; the other three aces are a
    // plain 34-pixel suit.
    if (suit == Suit::Spades) {
        // The ace of spades is the decorated one.
        p.setPen(QPen(kGold, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, 24, 24);
        p.setPen(QPen(kGold.darker(130), 0.6));
        p.drawEllipse(centre, 21.5, 21.5);
        drawSuit(p, suit, centre, 36);
        p.save();
        p.translate(centre);
        // The scale applies to the pen as well: the one-unit-high path becomes 25 pixels high
        // inside the 36-pixel symbol, and the 0.03 pen about 0.75 pixels wide.
        p.scale(25, 25);
        p.setPen(QPen(QColor(255, 255, 255, 200), 0.03));
        p.setBrush(Qt::NoBrush);
        p.drawPath(suitPath(suit));
        p.restore();
        return;
    }
    drawSuit(p, suit, centre, 34);
}

struct CourtColours {
    QColor robe;
    QColor accent;
    QColor hair;
};

CourtColours courtColours(Suit suit)
{
    switch (suit) {
    case Suit::Hearts: return {QColor(0xC8, 0x10, 0x2E), QColor(0x1F, 0x4E, 0x9E), QColor(0xC9, 0x96, 0x2D)};
    case Suit::Diamonds: return {QColor(0xD2, 0x4A, 0x1E), QColor(0x2E, 0x7D, 0x32), QColor(0x7A, 0x4A, 0x20)};
    case Suit::Clubs: return {QColor(0x1F, 0x4E, 0x9E), QColor(0xC8, 0x10, 0x2E), QColor(0x5A, 0x3A, 0x1A)};
    case Suit::Spades: return {QColor(0x2B, 0x2B, 0x6B), QColor(0xC8, 0x10, 0x2E), QColor(0x2A, 0x20, 0x18)};
    }
    // Reached only by a value outside the four suits; the colours are then left invalid.
    return {};
}

void outlined(QPainter &p, const QPainterPath &path, const QColor &fill, qreal pen = 0.6)
{
    p.setPen(QPen(kInk, pen));
    p.setBrush(fill);
    p.drawPath(path);
}

// Joins the points in order with straight lines and closes the shape back to the first point.
QPainterPath poly(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF &pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

void drawSword(QPainter &p, QPointF tip, QPointF pommel)
{
    p.setPen(QPen(QColor(0x9A, 0xA4, 0xAE), 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(tip, pommel);
    // The cross-guard sits 22% of the way from the pommel toward the tip.
    const QPointF guard = pommel + (tip - pommel) * 0.22;
    p.setPen(QPen(kGold, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(guard + QPointF(-3, 0), guard + QPointF(3, 0));
    p.setBrush(kGold);
    p.setPen(Qt::NoPen);
    p.drawEllipse(pommel, 1.2, 1.2);
}

// A hand holding something at the given point.
void drawHand(QPainter &p, QPointF at)
{
    p.setPen(QPen(kInk, 0.5));
    p.setBrush(kSkin);
    p.drawEllipse(at, 2, 1.7);
}

// One half of a court card's portrait, in panel coordinates: 43 wide, the
// half 37.5 high, the figure centred at x 21.5.
void drawCourtHalf(QPainter &p, Suit suit, int rank)
{
    const CourtColours c = courtColours(suit);
    const qreal mid = 21.5;

    // Long hair of a queen lies behind the head and shoulders.
    if (rank == 12) {
        QPainterPath hair;
        hair.moveTo(mid - 6.5, 14);
        hair.cubicTo(mid - 7, 5.5, mid + 7, 5.5, mid + 6.5, 14);
        hair.cubicTo(mid + 8, 19, mid + 9.5, 23, mid + 8.5, 27);
        hair.lineTo(mid - 8.5, 27);
        hair.cubicTo(mid - 9.5, 23, mid - 8, 19, mid - 6.5, 14);
        outlined(p, hair, c.hair);
    }

    // Robe with rounded shoulders.
    QPainterPath robe;
    // The robe reaches y 37.5, the half's lower edge, where the clip in drawCourt cuts it and the
    // turned-over half meets it.
    robe.moveTo(3, 37.5);
    robe.cubicTo(3, 29, 8, 24.5, mid, 24);
    robe.cubicTo(35, 24.5, 40, 29, 40, 37.5);
    robe.closeSubpath();
    outlined(p, robe, c.robe);
    // Sleeve seams in the accent colour.
    p.setPen(QPen(c.accent, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(9.5, 27.5), QPointF(8.5, 37.5));
    p.drawLine(QPointF(33.5, 27.5), QPointF(34.5, 37.5));
    // A patterned panel down the front; each suit has its own pattern.
    QPainterPath front = poly({{mid - 5, 26}, {mid + 5, 26}, {mid + 7, 37.5}, {mid - 7, 37.5}});
    outlined(p, front, c.accent, 0.5);
    p.save();
    // Clipping keeps the pattern marks inside the front panel; restore then removes the clip.
    p.setClipPath(front);
    p.setBrush(kGold);
    p.setPen(QPen(kGold, 0.8));
    // Three rows, at y 28.5, 32 and 35.5, of three marks each, nine in all.
    for (qreal y = 28.5; y < 38; y += 3.5) {
        for (qreal dx : {-3.0, 0.0, 3.0}) {
            const QPointF at(mid + dx, y);
            switch (suit) {
            case Suit::Hearts:
                // Hearts and diamonds are filled shapes with no outline; clubs and spades are
                // strokes drawn with the pen set before the loop.
                p.setPen(Qt::NoPen);
                p.drawEllipse(at, 0.8, 0.8);
                break;
            case Suit::Diamonds:
                p.setPen(Qt::NoPen);
                p.drawPath(poly({at + QPointF(0, -1.2), at + QPointF(1, 0), at + QPointF(0, 1.2), at + QPointF(-1, 0)}));
                break;
            case Suit::Clubs:
                p.drawLine(at + QPointF(-1, -1), at + QPointF(1, 1));
                p.drawLine(at + QPointF(-1, 1), at + QPointF(1, -1));
                break;
            case Suit::Spades:
                p.drawLine(at + QPointF(-1.2, 0.6), at + QPointF(0, -0.6));
                p.drawLine(at + QPointF(0, -0.6), at + QPointF(1.2, 0.6));
                break;
            }
        }
    }
    p.restore();
    // Gold collar; a king's is edged with ermine.
    QPainterPath collar;
    collar.moveTo(mid - 9.5, 24.8);
    collar.quadTo(mid, 32.5, mid + 9.5, 24.8);
    collar.quadTo(mid, 28.5, mid - 9.5, 24.8);
    // A king's collar gets a light fill and three dark spots, the middle one 1.4 lower; other
    // ranks keep the gold collar.
    outlined(p, collar, rank == 13 ? QColor(0xFA, 0xF7, 0xF0) : kGold, 0.5);
    if (rank == 13) {
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        for (qreal dx : {-5.0, 0.0, 5.0})
            p.drawEllipse(QPointF(mid + dx, 27.3 + (dx == 0 ? 1.4 : 0)), 0.5, 0.7);
    }

    // Head.
    QPainterPath head;
    head.addEllipse(QPointF(mid, 16.5), 5.6, 6.6);
    outlined(p, head, kSkin, 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(mid - 2.1, 15.8), 0.7, 0.8);
    p.drawEllipse(QPointF(mid + 2.1, 15.8), 0.7, 0.8);
    p.setBrush(QColor(0xF0, 0xA0, 0x90, 140));
    p.drawEllipse(QPointF(mid - 3.2, 18.5), 1.1, 0.8);
    p.drawEllipse(QPointF(mid + 3.2, 18.5), 1.1, 0.8);
    p.setPen(QPen(QColor(0xA0, 0x30, 0x30), 0.7));
    p.drawLine(QPointF(mid - 1.2, 20.2), QPointF(mid + 1.2, 20.2));
    if (rank == 13) {
        // Beard and moustache.
        QPainterPath beard;
        beard.moveTo(mid - 5, 18.5);
        beard.quadTo(mid - 4, 26.5, mid, 27);
        beard.quadTo(mid + 4, 26.5, mid + 5, 18.5);
        beard.quadTo(mid, 22.5, mid - 5, 18.5);
        // Kings of hearts and clubs get a light beard; the other two get a beard in their hair
        // colour.
        const QColor beardColour = (suit == Suit::Hearts || suit == Suit::Clubs)
            ? QColor(0xEC, 0xE8, 0xDE) : c.hair;
        outlined(p, beard, beardColour, 0.5);
        // Crown with three points and jewels.
        QPainterPath crown = poly({{mid - 6.5, 11.5}, {mid - 7, 4.5}, {mid - 3.5, 8}, {mid, 2},
                                   {mid + 3.5, 8}, {mid + 7, 4.5}, {mid + 6.5, 11.5}});
        outlined(p, crown, kGold, 0.6);
        p.setPen(Qt::NoPen);
        p.setBrush(c.accent);
        p.drawEllipse(QPointF(mid, 9.5), 1.3, 1.3);
        p.setBrush(c.robe);
        p.drawEllipse(QPointF(mid - 4, 10), 0.9, 0.9);
        p.drawEllipse(QPointF(mid + 4, 10), 0.9, 0.9);
    } else if (rank == 12) {
        // Small crown with pearls and a veil ribbon.
        QPainterPath band;
        band.addRoundedRect(QRectF(mid - 5.5, 8.5, 11, 3), 1, 1);
        outlined(p, band, kGold, 0.5);
        p.setPen(QPen(kInk, 0.4));
        p.setBrush(QColor(0xFA, 0xF6, 0xEE));
        for (qreal dx : {-4.0, 0.0, 4.0})
            p.drawEllipse(QPointF(mid + dx, 7.2 - (dx == 0 ? 1.2 : 0)), 1.3, 1.3);
    } else {
        // Jack: hair at the sides and a cap with a feather.
        p.setPen(Qt::NoPen);
        p.setBrush(c.hair);
        p.drawRoundedRect(QRectF(mid - 6.8, 11.5, 2.8, 10), 1.2, 1.2);
        p.drawRoundedRect(QRectF(mid + 4, 11.5, 2.8, 10), 1.2, 1.2);
        QPainterPath cap;
        cap.moveTo(mid - 7.5, 12);
        cap.quadTo(mid - 6, 4.5, mid + 1, 5);
        cap.quadTo(mid + 7.5, 5.5, mid + 7.5, 12);
        cap.closeSubpath();
        outlined(p, cap, c.accent, 0.6);
        p.setPen(QPen(kGold, 1.2));
        p.drawLine(QPointF(mid - 7, 11.6), QPointF(mid + 7, 11.6));
        QPainterPath feather;
        feather.moveTo(mid + 5, 8);
        feather.quadTo(mid + 10, 2, mid + 15, 1.5);
        feather.quadTo(mid + 10, 5.5, mid + 6, 9.5);
        feather.closeSubpath();
        outlined(p, feather, suit == Suit::Hearts || suit == Suit::Diamonds ? QColor(0xF3, 0xEC, 0xD8) : kGold, 0.4);
    }

    // What each figure holds.
    const int key = rank * 4 + int(suit);
    switch (key) {
    case 13 * 4 + int(Suit::Hearts):
        drawSword(p, QPointF(35, 3), QPointF(31, 36));
        drawHand(p, QPointF(31.7, 31));
        break;
    case 13 * 4 + int(Suit::Spades):
    case 12 * 4 + int(Suit::Spades): {
        // Sceptre.
        p.setPen(QPen(kGold.darker(115), 1.5));
        p.drawLine(QPointF(34, 9), QPointF(33, 37));
        QPainterPath knob;
        knob.addEllipse(QPointF(34, 7.5), 2.2, 2.2);
        outlined(p, knob, kGold, 0.5);
        drawSuit(p, suit, QPointF(34, 3.5), 4, false, c.accent);
        drawHand(p, QPointF(33.2, 31));
        break;
    }
    case 13 * 4 + int(Suit::Diamonds): {
        // Axe.
        p.setPen(QPen(QColor(0x8A, 0x5A, 0x2B), 1.4));
        p.drawLine(QPointF(33, 4), QPointF(33, 37));
        QPainterPath blade;
        blade.moveTo(33, 5);
        blade.quadTo(40.5, 4, 40.5, 9.5);
        blade.quadTo(40.5, 15, 33, 14);
        blade.closeSubpath();
        outlined(p, blade, QColor(0xC3, 0xCA, 0xD2), 0.5);
        drawHand(p, QPointF(33, 31));
        break;
    }
    case 13 * 4 + int(Suit::Clubs): {
        // Orb with a cross.
        QPainterPath orb;
        orb.addEllipse(QPointF(34, 31), 4, 4);
        outlined(p, orb, kGold, 0.6);
        p.setPen(QPen(kInk, 0.6));
        p.drawLine(QPointF(30, 31), QPointF(38, 31));
        p.setPen(QPen(kGold.darker(120), 1.2));
        p.drawLine(QPointF(34, 27), QPointF(34, 23.5));
        p.drawLine(QPointF(32.5, 25), QPointF(35.5, 25));
        drawHand(p, QPointF(34, 35.8));
        break;
    }
    case 12 * 4 + int(Suit::Hearts):
    case 12 * 4 + int(Suit::Clubs): {
        // A flower on a stem.
        p.setPen(QPen(QColor(0x2E, 0x7D, 0x32), 1));
        p.drawLine(QPointF(34, 36), QPointF(34, 26));
        const QColor petal = suit == Suit::Hearts ? QColor(0xE0, 0x3A, 0x5A) : QColor(0xF2, 0xC2, 0x2E);
        p.setPen(QPen(kInk, 0.4));
        p.setBrush(petal);
        // Five petals evenly spaced, 72 degrees apart, on a circle of radius 2.2 about (34, 24).
        for (int i = 0; i < 5; ++i) {
            const qreal a = i * 2 * M_PI / 5;
            p.drawEllipse(QPointF(34 + 2.2 * std::cos(a), 24 + 2.2 * std::sin(a)), 1.7, 1.7);
        }
        p.setBrush(kGold);
        p.drawEllipse(QPointF(34, 24), 1.1, 1.1);
        drawHand(p, QPointF(34, 32));
        break;
    }
    case 12 * 4 + int(Suit::Diamonds): {
        // A folding fan.
        QPainterPath fan;
        fan.moveTo(8, 36);
        // The rectangle is the circle of radius 7 about (8, 36). The arc runs counter-clockwise
        // from 20 to 160 degrees, and starting from the centre and closing back to it makes a
        // wedge.
        fan.arcTo(QRectF(1, 29, 14, 14), 20, 140);
        fan.closeSubpath();
        outlined(p, fan, c.accent.lighter(140), 0.5);
        p.setPen(QPen(kInk, 0.35));
        // Six ribs from 20 to 160 degrees in 28-degree steps, matching the arc's ends; y is
        // subtracted because screen y grows downward while the angles turn counter-clockwise.
        for (int i = 0; i <= 5; ++i) {
            const qreal a = qDegreesToRadians(20.0 + i * 28);
            p.drawLine(QPointF(8, 36), QPointF(8 + 7 * std::cos(a), 36 - 7 * std::sin(a)));
        }
        drawHand(p, QPointF(8, 36));
        break;
    }
    case 11 * 4 + int(Suit::Spades):
    case 11 * 4 + int(Suit::Diamonds): {
        // Spear (halberd for spades).
        p.setPen(QPen(QColor(0x8A, 0x5A, 0x2B), 1.2));
        p.drawLine(QPointF(35, 8), QPointF(35, 37));
        QPainterPath blade = poly({{35, 1.5}, {37, 8}, {33, 8}});
        outlined(p, blade, QColor(0xC3, 0xCA, 0xD2), 0.5);
        if (suit == Suit::Spades) {
            QPainterPath hook;
            hook.moveTo(35, 9);
            hook.quadTo(40, 9, 40, 14);
            hook.quadTo(38, 12, 35, 13);
            hook.closeSubpath();
            outlined(p, hook, QColor(0xC3, 0xCA, 0xD2), 0.5);
        }
        drawHand(p, QPointF(35, 31));
        break;
    }
    case 11 * 4 + int(Suit::Hearts): {
        // A sprig of leaves.
        p.setPen(QPen(QColor(0x2E, 0x7D, 0x32), 0.9));
        p.drawLine(QPointF(33, 37), QPointF(35, 22));
        p.setBrush(QColor(0x4C, 0xA0, 0x50));
        p.setPen(QPen(kInk, 0.35));
        for (int i = 0; i < 3; ++i) {
            const qreal y = 24 + i * 4;
            p.drawEllipse(QRectF(35, y - 1, 4.5, 2));
            p.drawEllipse(QRectF(29.5, y + 1, 4.5, 2));
        }
        drawHand(p, QPointF(33.4, 35));
        break;
    }
    case 11 * 4 + int(Suit::Clubs): {
        // An arrow held across the body.
        p.setPen(QPen(QColor(0x8A, 0x5A, 0x2B), 1));
        p.drawLine(QPointF(5, 36), QPointF(15, 26));
        QPainterPath tip = poly({{16.5, 24.5}, {15.5, 28}, {13, 25.5}});
        outlined(p, tip, QColor(0xC3, 0xCA, 0xD2), 0.4);
        p.setPen(QPen(c.accent, 1));
        p.drawLine(QPointF(5, 36), QPointF(4, 33.5));
        p.drawLine(QPointF(5, 36), QPointF(7.5, 37));
        drawHand(p, QPointF(10, 31));
        break;
    }
    default: break;
    }

    // The suit in the panel's corner.
    drawSuit(p, suit, QPointF(5.5, 6.5), 7);
}

void drawCourt(QPainter &p, Suit suit, int rank)
{
    // 43 by 75 at (14.5, 10.5) leaves 14.5 pixels on each side and 10.5 above and below, centring
    // the panel on the card; half its height is the 37.5 that drawCourtHalf works in.
    const QRectF panel(14.5, 10.5, 43, 75);
    const CourtColours c = courtColours(suit);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFB, 0xF3, 0xDC));
    p.drawRect(panel);
    for (int half = 0; half < 2; ++half) {
        p.save();
        // The second pass turns the painter over about the panel's centre before setting the same
        // top-half clip, so on the card that clip covers the lower half and the figure appears
        // upside down there.
        if (half == 1) {
            p.translate(panel.center());
            p.rotate(180);
            p.translate(-panel.center());
        }
        p.setClipRect(QRectF(panel.left(), panel.top(), panel.width(), panel.height() / 2));
        // Moves the origin to the panel's corner so drawCourtHalf can use its own coordinates.
        p.translate(panel.topLeft());
        drawCourtHalf(p, suit, rank);
        p.restore();
    }
    // A line across the middle covers the seam where the two halves meet.
    p.setPen(QPen(c.robe, 0.8));
    p.drawLine(QPointF(panel.left(), panel.center().y()), QPointF(panel.right(), panel.center().y()));
    p.setPen(QPen(suitColour(suit), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(panel);
    p.setPen(QPen(kGold, 0.8));
    p.drawRect(panel.adjusted(1.5, 1.5, -1.5, -1.5));
}

} // namespace

QImage cardFace(Suit suit, int rank)
{
    // Starts transparent, so the corners outside the rounded outline stay see-through.
    QImage image = blank(kW, kH);
    QPainter p(&image);
    drawBlankCard(p);
    // drawBlankCard has already turned on antialiasing, which stays set; text smoothing is added
    // for the index.
    p.setRenderHint(QPainter::TextAntialiasing);
    drawIndex(p, suit, rank);
    p.save();
    // Turning 180 degrees about the centre sends (x, y) to (72 - x, 96 - y), so the second index
    // lands in the bottom-right corner upside down.
    p.translate(kW / 2.0, kH / 2.0);
    p.rotate(180);
    p.translate(-kW / 2.0, -kH / 2.0);
    drawIndex(p, suit, rank);
    p.restore();
    // Rank 1 is the ace, 2 to 10 get pips, and every rank above 10 goes to the court portrait.
    if (rank == 1)
        drawAce(p, suit);
    else if (rank <= 10)
        drawPips(p, suit, rank);
    else
        drawCourt(p, suit, rank);
    return image;
}

QImage cardBack()
{
    QImage image = blank(kW, kH);
    QPainter p(&image);
    drawBlankCard(p);
    // The patterned field is inset 4.5 pixels, leaving a border in the card's own colour.
    const QRectF inner(4.5, 4.5, kW - 9, kH - 9);
    QPainterPath innerPath;
    innerPath.addRoundedRect(inner, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1B, 0x4A, 0x94));
    p.drawPath(innerPath);
    p.save();
    p.setClipPath(innerPath);
    // Diagonal lattice with a dot at each crossing.
    p.setPen(QPen(QColor(0x6E, 0x9B, 0xD6), 0.9));
    const qreal step = 7;
    // Each line runs 96 across as it drops 96, at 45 degrees; starting k at -96 and going to 72 +
    // 96 lets lines in both directions cover the field, with the clip trimming the rest.
    for (qreal k = -kH; k < kW + kH; k += step) {
        p.drawLine(QPointF(k, 0), QPointF(k + kH, kH));
        p.drawLine(QPointF(k, 0), QPointF(k - kH, kH));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xDC, 0xE8, 0xF8));
    // Dots every 7 pixels, running slightly past the card's edges; every other row is moved half a
    // step, 3.5 pixels, to the right, because y / step alternates between even and odd.
    for (qreal x = 0; x <= kW + step; x += step)
        for (qreal y = 0; y <= kH + step; y += step)
            p.drawEllipse(QPointF(x + std::fmod(y / step, 2) * step / 2, y), 0.9, 0.9);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xF2, 0xF6, 0xFC), 1));
    // A thin frame 2.5 pixels inside the field's edge.
    p.drawRoundedRect(inner.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
    // Centre medallion.
    const QPointF centre(kW / 2.0, kH / 2.0);
    p.setPen(QPen(QColor(0xF2, 0xF6, 0xFC), 1.2));
    p.setBrush(QColor(0x1B, 0x4A, 0x94));
    p.drawEllipse(centre, 13, 17);
    p.setPen(QPen(kGold, 0.8));
    p.drawEllipse(centre, 10.5, 14.5);
    const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
    // The four suits go above, right of, below and left of the medallion's centre, in that order.
    const QPointF offsets[] = {{0, -6.5}, {6, 0}, {0, 6.5}, {-6, 0}};
    for (int i = 0; i < 4; ++i)
        drawSuit(p, suits[i], centre + offsets[i], 6.5, false, QColor(0xF2, 0xF6, 0xFC));
    return image;
}

bool writeCardPictures(const QString &dir)
{
    // The letter and the rank text make the file name, e.g. the ace of clubs gives CA.png and the
    // ten of hearts H10.png.
    const struct { Suit suit; char letter; } suits[] = {
        {Suit::Clubs, 'C'}, {Suit::Spades, 'S'}, {Suit::Hearts, 'H'}, {Suit::Diamonds, 'D'}};
    for (const auto &s : suits)
        for (int rank = 1; rank <= 13; ++rank)
            if (!save(cardFace(s.suit, rank), dir,
                      QLatin1Char(s.letter) + rankText(rank) + QStringLiteral(".png")))
                return false;
    // The back is saved only after all 52 faces have been.
    return save(cardBack(), dir, QStringLiteral("b1fv.png"));
}

} // namespace gen
