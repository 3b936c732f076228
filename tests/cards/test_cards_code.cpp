// Card codes: the 52 codes of a deck and nothing else, and the rank the rules read.

#include "CardsTestSupport.h"
#include "cards/CardCode.h"

#include <QSet>

#include <vector>

namespace {

QStringList deckCodes()
{
    QStringList codes;
    for (QChar suit : {u'c', u's', u'h', u'd'}) {
        for (int rank = 1; rank <= 13; ++rank)
            codes.append(QStringLiteral("%1%2").arg(suit).arg(rank, 2, 10, QLatin1Char('0')));
    }
    return codes;
}

TEST(CardCode, EveryCodeOfADeckReadsAsItsSuitAndRankAndWritesBack)
{
    const QStringList codes = deckCodes();
    for (int i = 0; i < codes.size(); ++i) {
        const auto card = CardCode::parse(codes.at(i));
        ASSERT_TRUE(card.has_value()) << codes.at(i).toStdString();
        EXPECT_EQ(card->suit, codes.at(i).at(0));
        EXPECT_EQ(card->rank, i % 13 + 1);
        EXPECT_EQ(card->text(), codes.at(i));
    }
}

// Every text of three characters drawn from printable ASCII and from digits and
// letters of other scripts: exactly the deck's 52 codes are cards.
TEST(CardCode, NoOtherTextOfThreeCharactersIsACard)
{
    std::vector<char16_t> alphabet;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        alphabet.push_back(c);
    // Fullwidth 0, 1, 3 and c; Arabic-Indic 0, 1, 3; Devanagari 1; superscript 2 and 3.
    for (char16_t c : {u'\uFF10', u'\uFF11', u'\uFF13', u'\uFF43', u'\u0660', u'\u0661', u'\u0663',
                       u'\u0967', u'\u00B2', u'\u00B3'})
        alphabet.push_back(c);

    const QStringList codes = deckCodes();
    const QSet<QString> deck(codes.begin(), codes.end());
    int cardsFound = 0;
    char16_t text[3];
    for (char16_t a : alphabet) {
        text[0] = a;
        for (char16_t b : alphabet) {
            text[1] = b;
            for (char16_t c : alphabet) {
                text[2] = c;
                const QStringView view(text, 3);
                if (CardCode::parse(view)) {
                    ++cardsFound;
                    EXPECT_TRUE(deck.contains(view.toString())) << view.toString().toStdString();
                }
            }
        }
    }
    EXPECT_EQ(cardsFound, 52);

    for (const char *other : {"", "c", "c1", "c013", " c01", "c01 ", "c001", "c01c01"})
        EXPECT_FALSE(CardCode::parse(QString::fromLatin1(other))) << '"' << other << '"';
}

TEST(CardCode, TheRankIsTheAsciiNumberAfterTheFirstCharacter)
{
    const std::vector<std::pair<QString, int>> cases = {
        {"c01", 1},  {"h12", 12}, {"d13", 13}, {"", 0},     {"c", 0},  {"hxy", 0},
        {"h5x", 5},  {"h00", 0},  {"h99", 99}, {"x07", 7},  {"c 1", 0}, {"c+1", 0},
        // Digits of other scripts end the number: a fullwidth zero, an Arabic-Indic 3.
        {QStringLiteral("c\uFF105"), 0}, {QStringLiteral("c1\u0663"), 1},
    };
    for (const auto &[text, rank] : cases)
        EXPECT_EQ(CardCode::readRank(text), rank) << text.toStdString();

    // A number far too long for a rank stays a large positive rank instead of wrapping.
    EXPECT_GT(CardCode::readRank(QStringLiteral("h99999999999999999999")), 13);
}

} // namespace
