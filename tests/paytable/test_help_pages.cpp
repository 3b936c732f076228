// The help pages, read as a player reads them: every rule sentence that states a figure
// states the one the games pay and play by, every link between the pages leads to a page
// (and a place on it), and every menu item a page names exists.

#include "blackjack/BJackRules.h"
#include "cards/PayTable.h"
#include "golf/GolfRules.h"
#include "shell/MenuBar1.h"
#include "shell/dialogs/indexCtnr.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>
#include <gtest/gtest.h>

// Lets gtest print a QString in a failed assertion as its quoted text rather than as raw bytes. It
// sits outside the anonymous namespace so that gtest's lookup of PrintTo for a QString can reach
// it.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

QString helpDir()
{
    // The macro is a string literal that the compiler joins with the relative part, so every test
    // reads the help pages from this one folder.
    return QStringLiteral(QUORVEL_TEST_SOURCE_DIR "/resources/help");
}

QString pageHtml(const QString &page)
{
    QFile file(QDir(helpDir()).filePath(page));
    // A page that will not open records a failure but still returns, with the empty text that
    // readAll gives. The checks that follow then fail on it too, and the run goes on.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
    return QString::fromUtf8(file.readAll());
}

QString simplified(const QString &html)
{
    // QTextDocument parses the HTML, so tags drop out and entities such as &gt; become their
    // characters. simplified() then folds each run of whitespace to one space, so a sentence
    // broken across source lines, as "pays\n  2", still matches "pays 2".
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText().simplified();
}

// The page as plain text on one line, as the viewer shows its words.
QString pageText(const QString &page)
{
    return simplified(pageHtml(page));
}

// The rows of the page's table whose heading row starts with heading, each row as its
// cells' plain texts.
QList<QStringList> tableRows(const QString &page, const QString &heading)
{
    // The patterns are static, so they are built once for all calls. Each is lazy and lets a dot
    // match newlines, so a match spans source lines but stops at the first closing tag after its
    // start.
    static const QRegularExpression table(QStringLiteral("<table[^>]*>(.*?)</table>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    // Only a bare <tr> opens a row; a row tag that carries attributes is not read.
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral("<t[dh][^>]*>(.*?)</t[dh]>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch &t : table.globalMatch(pageHtml(page))) {
        QList<QStringList> rows;
        for (const QRegularExpressionMatch &r : row.globalMatch(t.captured(1))) {
            QStringList cells;
            for (const QRegularExpressionMatch &c : cell.globalMatch(r.captured(1)))
                cells << simplified(c.captured(1));
            rows << cells;
        }
        // The test is equality with the first row's first cell, not a prefix. For a row with no
        // cells, value(0) gives an empty string, so such a table never matches and the loop moves
        // on.
        if (!rows.isEmpty() && rows.first().value(0) == heading)
            return rows;
    }
    // With no table found the caller gets no rows, so its later lookups come back empty and fail
    // their own checks.
    ADD_FAILURE() << page.toStdString() << " has no table headed " << heading.toStdString();
    return {};
}

// The first row whose first cell is name; empty when there is none.
QStringList rowOf(const QList<QStringList> &rows, const QString &name)
{
    // Only the first row with that name counts; a later duplicate is never looked at.
    for (const QStringList &r : rows)
        if (!r.isEmpty() && r.first() == name)
            return r;
    // With an empty list, value(n) returns an empty string, so a missing row fails a comparison
    // instead of reading out of range.
    return {};
}

// How a help page words what a stake of 1 brings back, the stake included.
QString stakeWords(double returns)
{
    // returns is the whole amount back on a stake of 1, so the winnings are returns less 1. For
    // example, 0 gives "lost", 1 gives "returned", 2 gives "wins 1 to 1" and 2.5 gives "wins 1.5
    // to 1".
    if (returns == 0.0)
        return QStringLiteral("lost");
    if (returns == 1.0)
        return QStringLiteral("returned");
    return QStringLiteral("wins %1 to 1").arg(returns - 1.0);
}

// Puts each card face up into slots 0, 1, ... in the order given, and lets the hand's own scoring
// give the figure, so the expected points come from the game rather than from numbers written
// here.
int golfPoints(const QStringList &faceUp)
{
    GolfHand hand;
    for (int i = 0; i < faceUp.size(); ++i)
        hand.setSlot(i, faceUp.at(i), true);
    return hand.calcMyPoints();
}

QString jobName(PayTable::JobHand hand)
{
    return QString::fromLatin1(PayTable::jobPay(hand).name);
}

TEST(HelpPages, PayTablesListWhatTheGamesPay)
{
    // Every hand in kJobPays must have a row named exactly as in the table, with its multiple as
    // the row's last cell.
    const QList<QStringList> job = tableRows(QStringLiteral("job.html"), QStringLiteral("Hand"));
    for (const PayTable::JobPay &pay : PayTable::kJobPays) {
        const QStringList r = rowOf(job, QString::fromLatin1(pay.name));
        ASSERT_FALSE(r.isEmpty()) << pay.name;
        EXPECT_EQ(r.last(), QString::number(pay.multiple)) << pay.name;
    }

    const QList<QStringList> pairPlus = tableRows(QStringLiteral("poker.html"), QStringLiteral("Your hand"));
    for (const PayTable::PairPlusPay &pay : PayTable::kPairPlus) {
        const QStringList r = rowOf(pairPlus, QString::fromLatin1(pay.name));
        ASSERT_FALSE(r.isEmpty()) << pay.name;
        EXPECT_EQ(r.last(), QString::number(pay.returns)) << pay.name;
    }
    // The table holds one heading row, one row per pair plus payout and the "Anything lower" row,
    // so any extra or missing row changes the count.
    EXPECT_EQ(pairPlus.size(), int(std::size(PayTable::kPairPlus)) + 2) << "heading, rows, lower";
    EXPECT_EQ(rowOf(pairPlus, QStringLiteral("Anything lower")).value(1), QStringLiteral("0"));
    const QList<QStringList> antePlay = tableRows(QStringLiteral("poker.html"), QStringLiteral("Result"));
    // Ante and play: what each stake does, by result.
    const struct {
        const char *row;
        double ante, play;
    } settled[] = {
        {"Dealer qualifies, your hand is better", PayTable::kTcpWin / 2, PayTable::kTcpWin / 2},
        {"Dealer does not qualify, your hand is better", PayTable::kTcpNotQualified - 1.0, 1.0},
        {"Hands equal", PayTable::kTcpPush / 2, PayTable::kTcpPush / 2},
        {"Dealer's hand is better", PayTable::kTcpLose / 2, PayTable::kTcpLose / 2},
    };
    for (const auto &s : settled) {
        const QStringList r = rowOf(antePlay, QString::fromLatin1(s.row));
        // A settled row must have exactly four cells: the result's name, the ante's words, the
        // play's words and one cell more.
        ASSERT_EQ(r.size(), 4) << s.row;
        EXPECT_EQ(r.at(1), stakeWords(s.ante)) << s.row;
        EXPECT_EQ(r.at(2), stakeWords(s.play)) << s.row;
    }

    const QList<QStringList> bjack = tableRows(QStringLiteral("bjack.html"), QStringLiteral("Result"));
    // Blackjack is written from its two whole figures. The other results go through bjMultiple and
    // stakeWords, so each row's words follow that result's multiple.
    const struct {
        const char *row;
        QString words;
    } results[] = {
        {"Blackjack", QStringLiteral("wins %1 to %2").arg(PayTable::kBlackjackPays).arg(PayTable::kBlackjackPer)},
        {"Higher total than the dealer, or the dealer busts", stakeWords(bjMultiple(BJResult::Win))},
        {"Equal totals, or both have blackjack", stakeWords(bjMultiple(BJResult::Push))},
        {"Bust, lower total, or the dealer has blackjack", stakeWords(bjMultiple(BJResult::Lose))},
    };
    for (const auto &r : results)
        EXPECT_EQ(rowOf(bjack, QString::fromLatin1(r.row)).value(2), r.words) << r.row;

    // Golf: each card's points as the scoring counts a lone face-up card.
    const QList<QStringList> golf = tableRows(QStringLiteral("golf.html"), QStringLiteral("Card"));
    // The "Jack, queen" row lists both cards, and each card alone must score the row's figure, so
    // the row fails if jack and queen ever score differently.
    const struct {
        const char *row;
        QStringList cards;
        QString points;
    } values[] = {
        {"Ace", {"c01"}, QString::number(golfPoints({"c01"}))},
        {"Jack, queen", {"c11", "c12"}, QString::number(golfPoints({"c11"}))},
        {"King", {"c13"}, QString::number(golfPoints({"c13"}))},
    };
    for (const auto &v : values) {
        EXPECT_EQ(rowOf(golf, QString::fromLatin1(v.row)).value(1), v.points) << v.row;
        for (const QString &card : v.cards)
            EXPECT_EQ(QString::number(golfPoints({card})), v.points) << card.toStdString();
    }
    // This row states no figure. Instead, each rank from 2 to 10 must score its own number, with
    // the rank padded to two digits as in "d02".
    EXPECT_EQ(rowOf(golf, QStringLiteral("Two to ten")).value(1), QStringLiteral("their number"));
    for (int rank = 2; rank <= 10; ++rank)
        EXPECT_EQ(golfPoints({QStringLiteral("d%1").arg(rank, 2, 10, QLatin1Char('0'))}), rank);
}

TEST(HelpPages, RuleSentencesStateTheFiguresTheGamesUse)
{
    using PayTable::JobHand;
    // The full house multiple m, times the $5 of the sentence, is the dollar figure the page must
    // state: 5 × m.
    const int fullHouse = PayTable::jobPay(JobHand::FullHouse).multiple;
    // Each sentence is built from the figures the games use, so changing a figure without changing
    // the page fails here. With the cost held at 0.5, the "Taking it" figure is kBlackjackReturns
    // less 1.5: the blackjack's winnings less the insurance paid.
    const struct {
        const char *page;
        QString sentence;
    } sentences[] = {
        {"job.html", QStringLiteral("\u201C%1\u201D pays %2, which gives you your bet back")
                         .arg(jobName(JobHand::JacksOrBetter))
                         .arg(PayTable::jobPay(JobHand::JacksOrBetter).multiple)},
        {"job.html", QStringLiteral("With a bet of $5, a full house pays $%1.").arg(5 * fullHouse)},
        {"poker.html", QStringLiteral("The dealer qualifies with %1 high or better.")
                           .arg(QString::fromLatin1(PayTable::kQualifyingName).toLower())},
        {"poker.html", QStringLiteral("(\u201C%1 for 1\u201D)").arg(PayTable::kPairPlus[0].returns)},
        {"bjack.html", QStringLiteral("four 52-card decks, %1 cards").arg(PayTable::kShoeCards)},
        {"bjack.html", QStringLiteral("more than %1 cards dealt (about %2 percent of the shoe)")
                           .arg(PayTable::kReshuffleAfter)
                           .arg(PayTable::kReshufflePercent)},
        {"bjack.html", QStringLiteral("draws until reaching %1 or more").arg(PayTable::kDealerStandsOn)},
        {"bjack.html", QStringLiteral("stands on every %1, a soft %1").arg(PayTable::kDealerStandsOn)},
        {"bjack.html", QStringLiteral("costs half your bet and pays %1 to 1").arg(PayTable::kInsurancePays)},
        {"bjack.html", QStringLiteral("provided your cash covers half your bet")},
        {"bjack.html", QStringLiteral("Taking it pays your blackjack %1 to 1")
                           .arg(-PayTable::kInsuranceCost + PayTable::kBlackjackReturns - 1.0)},
        {"bjack.html", QStringLiteral("Refusing it pays %1 to %2")
                           .arg(PayTable::kBlackjackPays)
                           .arg(PayTable::kBlackjackPer)},
        {"golf.html", QStringLiteral("three fives count %1, and four fives count %2")
                          .arg(golfPoints({"c05", "d05", "h05"}))
                          .arg(golfPoints({"c05", "d05", "h05", "s05"}))},
        {"golf.html", QStringLiteral("a pair of sevens with a two and an ace scores %1")
                          .arg(golfPoints({"c07", "d07", "h02", "s01"}))},
        {"golf.html", QStringLiteral("two jacks with two fives scores %1")
                          .arg(golfPoints({"c11", "d11", "h05", "s05"}))},
        {"golf.html", QStringLiteral("three fives and a three score %1")
                          .arg(golfPoints({"c05", "d05", "h05", "s03"}))},
    };
    // "Half": the insurance's cost as the pages word it.
    ASSERT_EQ(PayTable::kInsuranceCost, 0.5);
    // Each sentence must appear word for word in the page's one-line plain text, curly quotes
    // included. A page that fails to load gives empty text and fails every one of its sentences.
    for (const auto &s : sentences)
        EXPECT_TRUE(pageText(QString::fromLatin1(s.page)).contains(s.sentence))
            << s.page << ": \"" << s.sentence.toStdString() << "\"";

    // The running count as the page tells it: two to six add 1, seven to nine nothing,
    // tens, court cards and aces take 1 away.
    EXPECT_TRUE(pageText(QStringLiteral("bjack.html"))
                    .contains(QStringLiteral("cards two to six add 1, seven to nine add nothing, "
                                             "tens, court cards and aces take 1 away")));
    for (int rank = 1; rank <= 13; ++rank) {
        // Worked through the sentence above: rank 4 counts 1, rank 8 counts 0, and rank 1 (the
        // ace) and ranks 10 to 13 count -1.
        const int expected = rank >= 2 && rank <= 6 ? 1 : (rank >= 7 && rank <= 9 ? 0 : -1);
        EXPECT_EQ(bjCountValue(rank), expected) << rank;
    }
}

// The refusals of the bet, player and game changes last while a finished hand stays on
// show, not only while it is played.
TEST(HelpPages, RefusalsLastUntilTheTableClears)
{
    // Each page is paired with how long its finished hand stays on show, in that page's own words.
    const struct {
        const char *page;
        const char *stays;
    } pages[] = {
        {"job.html", "five seconds"},
        {"poker.html", "four seconds"},
        {"bjack.html", "four seconds"},
    };
    for (const auto &p : pages) {
        const QString text = pageText(QString::fromLatin1(p.page));
        EXPECT_TRUE(text.contains(QStringLiteral("the arrows, the player menu, the Game menu, "
                                                 "Instruction > Preferences and File > Refinance "
                                                 "only beep until the table clears, the %1 a "
                                                 "finished hand stays on show included.")
                                      .arg(QLatin1String(p.stays))))
            << p.page;
        // The narrower wording must appear nowhere on the page.
        EXPECT_FALSE(text.contains(QStringLiteral("until the hand is over"))) << p.page;
    }
}

// Odds written anywhere on a page are odds some game pays: no stray or stale figure. (A
// smaller number before a larger one, "the keys 1 to 5", is a range, not odds.)
// The golf window's own instruction text names the card points too.
TEST(HelpPages, GolfInstructionTextStatesThePointsTheScoringCounts)
{
    // The instruction text is read from the built application's resources, not from the help
    // folder.
    QFile file(QStringLiteral(QUORVEL_TEST_APP_DIR "/Resources/instr4.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll()).simplified();
    // The three figures are the scoring's own points for a lone king, ace and jack. The queen is
    // tied to the jack by the last check.
    const QString points = QStringLiteral("kings count %1, aces %2, jacks and queens %3")
                               .arg(golfPoints({"c13"}))
                               .arg(golfPoints({"c01"}))
                               .arg(golfPoints({"c11"}));
    EXPECT_TRUE(text.contains(points)) << text.toStdString();
    EXPECT_EQ(golfPoints({"c11"}), golfPoints({"c12"}));
}

TEST(HelpPages, EveryStatedOddsIsOneTheGamesPay)
{
    // The odds a page may state: blackjack's own odds, an ordinary win's winnings over the stake
    // (its returns less 1), the insurance odds and, below, each pair plus return written "for 1".
    QSet<QString> allowed = {
        QStringLiteral("%1 to %2").arg(PayTable::kBlackjackPays).arg(PayTable::kBlackjackPer),
        QStringLiteral("%1 to 1").arg(PayTable::kBjWinReturns - 1.0),
        QStringLiteral("%1 to 1").arg(PayTable::kInsurancePays),
    };
    for (const PayTable::PairPlusPay &pay : PayTable::kPairPlus)
        allowed << QStringLiteral("%1 for 1").arg(pay.returns);
    // Matches whole numbers on either side of "to" or "for", each bounded by a word edge.
    static const QRegularExpression odds(QStringLiteral("\\b\\d+ (to|for) \\d+\\b"));
    // The pages are whatever .html files the folder holds, so a new page is checked without being
    // named here.
    const QStringList pages = QDir(helpDir()).entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_FALSE(pages.isEmpty());
    for (const QString &page : pages)
        for (const QRegularExpressionMatch &m : odds.globalMatch(pageText(page))) {
            const QStringList figures = m.captured(0).split(QLatin1Char(' '));
            // A smaller first number marks a range, which is skipped. "1 to 5" passes unchecked,
            // while "3 to 2" and "1 to 1" must be allowed odds.
            if (figures.first().toInt() < figures.last().toInt())
                continue;
            EXPECT_TRUE(allowed.contains(m.captured(0)))
                << page.toStdString() << " states \"" << m.captured(0).toStdString() << "\"";
        }
}

TEST(HelpPages, EveryLinkLeadsToAPageAndPlaceAndTheIndexListsEveryPage)
{
    const QDir dir(helpDir());
    const QStringList pages = dir.entryList({QStringLiteral("*.html")}, QDir::Files);
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    int links = 0;
    for (const QString &page : pages) {
        for (const QRegularExpressionMatch &m : href.globalMatch(pageHtml(page))) {
            const QString link = m.captured(1);
            SCOPED_TRACE(page.toStdString() + " -> " + link.toStdString());
            if (link.startsWith(QLatin1String("https://")))
                continue; // the browser's business
            // Any link with a colon in it, other than https, fails outright.
            ASSERT_FALSE(link.contains(QLatin1Char(':'))) << "only help pages and https";
            // "golf.html#scoring" splits into the file "golf.html" and the place "scoring". A bare
            // "#scoring" has an empty file part and points into the same page.
            const QString file = link.section(QLatin1Char('#'), 0, 0);
            const QString place = link.section(QLatin1Char('#'), 1);
            const QString target = file.isEmpty() ? page : file;
            // A link to a page must name one of the folder's pages; any other file, such as an
            // image, only needs to exist in the help folder.
            ASSERT_TRUE(target.endsWith(QLatin1String(".html")) ? pages.contains(target)
                                                                : dir.exists(target));
            if (!place.isEmpty()) {
                // The place must appear in the target's HTML as either an id or a name attribute.
                EXPECT_TRUE(pageHtml(target).contains(QStringLiteral("id=\"%1\"").arg(place))
                            || pageHtml(target).contains(QStringLiteral("name=\"%1\"").arg(place)));
            }
            ++links;
        }
    }
    // Guards against the pattern finding nothing, which would let the loop pass with no links
    // checked.
    EXPECT_GT(links, 0);

    // The index: one topic per page, each one there.
    indexCtnr index;
    QStringList topics;
    // Topics are numbered from 1 and read until the first empty one.
    for (int n = 1; !index.getTopic(n).isEmpty(); ++n)
        topics << index.getTopic(n);
    QStringList sortedTopics = topics;
    sortedTopics.sort();
    // Sorting drops the topics' order from the check but keeps their count. So a page missing from
    // the index, a topic with no page, or a topic listed twice all fail.
    EXPECT_EQ(sortedTopics, pages);
}

TEST(HelpPages, EveryMenuItemAPageNamesExists)
{
    // "Menu > Item" as the pages write it, against the captions of the shared menus.
    QSet<QString> items;
    MenuBar1 *bar = MenuBar1::instance();
    for (const QString &menuName : bar->menuNames()) {
        // Removing '&' strips the mnemonic marker Qt shows as an underline, so "&File" is compared
        // as "File".
        const QString menu = bar->item(menuName)->text().remove(QLatin1Char('&'));
        for (const QString &itemName : bar->itemNames(menuName))
            items << menu + QStringLiteral(" > ") + bar->item(itemName)->text().remove(QLatin1Char('&'));
    }
    // The pattern runs on raw HTML, where the pages write the arrow as &gt;. The menu part is one
    // word, and the item part runs to the next tag.
    static const QRegularExpression named(QStringLiteral("<b>(\\w+) &gt; ([^<]+)</b>"));
    int found = 0;
    const QStringList pages = QDir(helpDir()).entryList({QStringLiteral("*.html")}, QDir::Files);
    for (const QString &page : pages) {
        for (const QRegularExpressionMatch &m : named.globalMatch(pageHtml(page))) {
            const QString item = m.captured(1) + QStringLiteral(" > ") + simplified(m.captured(2));
            EXPECT_TRUE(items.contains(item))
                << page.toStdString() << " names \"" << item.toStdString() << "\"";
            ++found;
        }
    }
    // Guards against the pattern matching nothing, which would let the test pass with no items
    // checked.
    EXPECT_GT(found, 0);
}

} // namespace
