#pragma once
// Shared pieces of the resource generator: it draws every picture with
// QPainter, synthesises every sound and writes the instruction texts.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QString>

#include <vector>

class QPainter;

namespace gen {

enum class Suit { Clubs, Spades, Hearts, Diamonds };

// A suit symbol as a vector path, centred on (0, 0), one unit high.
QPainterPath suitPath(Suit suit);
QColor suitColour(Suit suit);
// Fills a suit symbol of the given height centred on centre, upside down when flipped.
void drawSuit(QPainter &p, Suit suit, QPointF centre, qreal height, bool flipped = false,
              const QColor &colour = QColor());

// A new transparent ARGB picture.
QImage blank(int w, int h);
// Table felt: the given base colour with fine noise and a thin shaded edge.
QImage felt(int w, int h, QColor base, quint32 seed);
// A font by family and pixel size; bold and italic as asked.
QFont font(const QString &family, int pixelSize, bool bold = false, bool italic = false);
// The largest pixel size, at most maxPixels, at which text fits in width.
QFont fitFont(QFont f, const QString &text, qreal width);
// Draws text centred on (cx, baseline) with a dark copy one pixel down and right.
void shadowText(QPainter &p, const QString &text, qreal cx, qreal baseline, const QFont &f,
                const QColor &colour, const QColor &shadow = QColor(0, 0, 0, 150));
// Draws text with its left edge at x.
void leftText(QPainter &p, const QString &text, qreal x, qreal baseline, const QFont &f,
              const QColor &colour);
void rightText(QPainter &p, const QString &text, qreal right, qreal baseline, const QFont &f,
               const QColor &colour);

// Writes bytes as dir/file, whole or not at all; says which file failed.
bool writeFile(const QByteArray &bytes, const QString &dir, const QString &file);
bool save(const QImage &image, const QString &dir, const QString &file);

// Card faces and back (72 by 96).
QImage cardFace(Suit suit, int rank);
QImage cardBack();

// Every picture other than the cards. Returns false on the first write that fails.
bool writeCardPictures(const QString &dir);
bool writeOtherPictures(const QString &dir);

// Sounds: 16-bit PCM, mono, 22050 Hz.
constexpr int kSampleRate = 22050;
bool writeWav(const std::vector<float> &samples, const QString &dir, const QString &file);
bool writeSounds(const QString &dir);

// The golf instruction texts in UTF-8.
bool writeTexts(const QString &dir);

} // namespace gen
