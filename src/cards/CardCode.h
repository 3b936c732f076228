#pragma once
#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

// A card code: a suit letter ("c", "s", "h" or "d") and a two-digit rank ("01" ace ..
// "13" king), three ASCII characters such as "c01" or "h12". Every rule reads its codes
// here, so that a code means the same card to the evaluators, blackjack and golf.
struct CardCode
{
    // The suit letters, in the order a deck is built.
    static constexpr QChar kSuits[] = {u'c', u's', u'h', u'd'};

    QChar suit;
    int rank = 0; // 1 ace .. 13 king

    // One of the 52 codes of a deck; nothing for any other text: another letter or
    // case, a rank outside 01..13, another length, or digits of another script.
    static std::optional<CardCode> parse(QStringView text);
    // The number that the ASCII digits from the text's second character on make, 0
    // when there are none: the rank of a card code, and what the rules read from text
    // outside the format. A number too long for any rank stops growing far above 13.
    static int readRank(QStringView text);

    // The code's text, such as "c01".
    QString text() const;
};
