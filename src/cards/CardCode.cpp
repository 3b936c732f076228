#include "cards/CardCode.h"

#include <algorithm>
#include <iterator>

namespace {

// Codes are ASCII: a digit of another script (fullwidth, Arabic-Indic) is no digit.
bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Where readRank stops growing: far above any rank, and ten times it still fits an int.
constexpr int kRankCeiling = 100000000;

} // namespace

std::optional<CardCode> CardCode::parse(QStringView text)
{
    if (text.size() != 3 || !isAsciiDigit(text[1]) || !isAsciiDigit(text[2]))
        return std::nullopt;
    if (std::find(std::begin(kSuits), std::end(kSuits), text[0]) == std::end(kSuits))
        return std::nullopt;
    const int rank = readRank(text);
    if (rank < 1 || rank > 13)
        return std::nullopt;
    return CardCode{text[0], rank};
}

int CardCode::readRank(QStringView text)
{
    int value = 0;
    for (qsizetype i = 1; i < text.size() && isAsciiDigit(text[i]); ++i)
        value = std::min(value * 10 + (text[i].unicode() - u'0'), kRankCeiling);
    return value;
}

QString CardCode::text() const
{
    const QChar code[] = {suit, char16_t(u'0' + rank / 10), char16_t(u'0' + rank % 10)};
    return QString(code, 3);
}
