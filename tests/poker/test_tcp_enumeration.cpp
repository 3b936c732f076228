// Every player hand against every dealer hand of the other 49 cards, settled by
// the deck's evaluators and the table's settlement: the house edges of the ante
// and play bets and of the pair-plus bet, exactly.
#include "cards/cards.h"
#include "poker/TcpRules.h"

#include <QElapsedTimer>
#include <QStringList>
#include <array>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kCards = 52;
constexpr int kHands = 22100;           // 52 choose 3
constexpr int kDealerHands = 18424;     // 49 choose 3
constexpr qint64 kPairs = qint64(kHands) * kDealerHands;

QString code(int card)
{
    static const char suits[] = {'c', 's', 'h', 'd'};
    return QStringLiteral("%1%2").arg(QLatin1Char(suits[card / 13])).arg(card % 13 + 1, 2, 10, QLatin1Char('0'));
}

// Every three-card hand of a deck, with the bits of its cards.
struct Hand
{
    std::array<int, 3> cards;
    std::uint64_t mask;
};

std::vector<Hand> allHands()
{
    std::vector<Hand> hands;
    hands.reserve(kHands);
    for (int a = 0; a < kCards; ++a)
        for (int b = a + 1; b < kCards; ++b)
            for (int c = b + 1; c < kCards; ++c)
                hands.push_back({{a, b, c}, (1ull << a) | (1ull << b) | (1ull << c)});
    return hands;
}

QStringList codes(const Hand &h)
{
    return {code(h.cards[0]), code(h.cards[1]), code(h.cards[2])};
}

// The evaluators look at ranks and at whether all three suits agree, nothing
// else, so hands fall into classes by (sorted ranks, suited). The comparison of
// two hands is asked of the evaluator once per pair of classes.
struct Classes
{
    std::vector<int> ofHand;     // class of each hand
    std::vector<Hand> example;   // one hand of each class
};

Classes classify(const std::vector<Hand> &hands)
{
    Classes classes;
    std::vector<int> index(13 * 13 * 13 * 2, -1);
    classes.ofHand.reserve(hands.size());
    for (const Hand &h : hands) {
        std::array<int, 3> r = {h.cards[0] % 13, h.cards[1] % 13, h.cards[2] % 13};
        std::sort(r.begin(), r.end());
        const bool suited = h.cards[0] / 13 == h.cards[1] / 13 && h.cards[1] / 13 == h.cards[2] / 13;
        const int key = ((r[0] * 13 + r[1]) * 13 + r[2]) * 2 + (suited ? 1 : 0);
        if (index[key] < 0) {
            index[key] = int(classes.example.size());
            classes.example.push_back(h);
        }
        classes.ofHand.push_back(index[key]);
    }
    return classes;
}

bool sanitized()
{
#ifdef QUORVEL_SANITIZE
    return true;
#else
    return false;
#endif
}

} // namespace

TEST(TcpEnumeration, HouseEdgesOfTheAnteAndPlayAndOfPairPlus)
{
    if (sanitized())
        GTEST_SKIP() << "400 million settled pairs take too long under the sanitizers";
    QElapsedTimer clock;
    clock.start();

    cards evaluator(1);
    const std::vector<Hand> hands = allHands();
    ASSERT_EQ(int(hands.size()), kHands);
    const Classes classes = classify(hands);
    const int n = int(classes.example.size());
    ASSERT_EQ(n, 286 * 2 + 13 * 12 + 13);

    // The table's return for each comparison code, ante and play staked, no pair plus.
    std::array<qint64, 4> returnOf{};
    for (qint32 c = 0; c < 4; ++c) {
        const double m = settleTcpHand(c, false, 0.0).multiple;
        ASSERT_EQ(m, std::floor(m));
        returnOf[c] = qint64(m);
    }

    // Return of player class p against dealer class d.
    std::vector<qint32> codeOf(size_t(n) * n);
    std::vector<QStringList> exampleCodes;
    for (const Hand &h : classes.example)
        exampleCodes.push_back(codes(h));
    for (int d = 0; d < n; ++d)
        for (int p = 0; p < n; ++p) {
            const qint32 c = evaluator.determinePokerWinner(exampleCodes[d], exampleCodes[p]);
            ASSERT_TRUE(c >= 0 && c <= 3);
            codeOf[size_t(p) * n + d] = c;
        }

    // The classes stand for their hands: real pairs of hands, spread over the
    // deck, give the code of their classes.
    for (int i = 0; i < kHands; i += 97) {
        const int j = (i * 7919 + 13) % kHands;
        if (hands[i].mask & hands[j].mask)
            continue;
        ASSERT_EQ(evaluator.determinePokerWinner(codes(hands[j]), codes(hands[i])),
                  codeOf[size_t(classes.ofHand[i]) * n + classes.ofHand[j]]);
    }

    qint64 net = 0;       // the player's net over every pair, per ante of 1
    qint64 played = 0;    // player hands for which play beats folding
    qint64 pairs = 0;
    for (int i = 0; i < kHands; ++i) {
        const qint32 *row = &codeOf[size_t(classes.ofHand[i]) * n];
        const std::uint64_t mine = hands[i].mask;
        qint64 returned = 0; // ante and play staked: what comes back over the dealer hands
        qint64 dealers = 0;
        for (int j = 0; j < kHands; ++j) {
            if (hands[j].mask & mine)
                continue;
            returned += returnOf[row[classes.ofHand[j]]];
            ++dealers;
        }
        ASSERT_EQ(dealers, kDealerHands);
        pairs += dealers;
        // Folding loses the ante (-1 each); playing stakes 2 and gets "returned".
        const qint64 playNet = returned - 2 * dealers;
        if (playNet > -dealers) {
            ++played;
            net += playNet;
        } else {
            net -= dealers;
        }
    }
    EXPECT_EQ(pairs, kPairs);
    EXPECT_EQ(played, 14900);
    EXPECT_EQ(-net, 35253012) << "house edge per ante " << double(-net) / double(kPairs);

    // Pair plus: the value includes the stake.
    double paid = 0;
    for (const Hand &h : hands)
        paid += evaluator.isPairsPlusWinner(codes(h));
    EXPECT_EQ(kHands - paid, 6232.0) << "house edge " << (kHands - paid) / kHands;

    std::printf("[ timing ] three-card enumeration: %lld ms\n", static_cast<long long>(clock.elapsed()));
    EXPECT_LT(clock.elapsed(), 60000);
}
