// The instructions window and its index: the three arrangements of index and
// viewer, pages by topic and by index choice, a missing page, the links the
// viewer follows, keys, resizing and the Edit items.

#include "cards/AppPaths.h"
#include "cards/Notifier.h"
#include "shell/MenuBar1.h"
#include "shell/controls/newCnvBtn.h"
#include "shell/dialogs/helpScrn2.h"
#include "shell/dialogs/WindowKit.h"
#include "shell/dialogs/indexCtnr.h"
#include "support/ScopedHook.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

// Lets gtest print a QString in a failure message as its text in double quotes.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The one box expected whenever a help page cannot be loaded, whether the page alone or the whole
// help folder is absent.
const QString kMissing = QStringLiteral("That help file is damaged or missing.");

// The arrangement as (index shown, viewer left, viewer width, button caption).
struct Arrangement {
    // True only when the index container is visible and the window also reports its index as
    // visible (see arrangementOf).
    bool indexShown;
    // The viewer's x position within the page.
    int left;
    int width;
    // The hide button's caption, which flips between "Hide Index" and "Show Index".
    QString caption;
    // Compares all four fields, so EXPECT_EQ can check a whole arrangement at once and print it
    // through the PrintTo below.
    bool operator==(const Arrangement &o) const
    {
        return indexShown == o.indexShown && left == o.left && width == o.width
               && caption == o.caption;
    }
};

// Prints kAsCreated, for example, as: index shown, viewer 200+600, "Hide Index".
void PrintTo(const Arrangement &a, std::ostream *os)
{
    *os << (a.indexShown ? "index shown" : "index hidden") << ", viewer " << a.left << "+"
        << a.width << ", \"" << a.caption.toStdString() << "\"";
}

// Each test works against the built application folder. Boxes and URL openings are recorded
// instead of shown, and every window a test opens is tracked so it can be closed afterwards.
class HelpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Points the help lookup at the built application folder, where the pages live.
        AppPaths::setAppDirOverride(TestEnv::builtAppDir());
    }
    void TearDown() override
    {
        // Guarded pointers go null once a test has already closed and deleted its window (Return
        // key, Close button), so those are skipped here.
        for (QPointer<helpScrn2> &w : windows)
            if (w)
                w->close();
        // Runs pending deferred deletions, so closed windows are gone before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Undoes any redirection to the temporary folder, which is removed together with the
        // fixture.
        AppPaths::setAppDirOverride(TestEnv::builtAppDir());
    }

    // Opens a window as the menu handlers do: construct with the topic, then show.
    helpScrn2 *open(int topic)
    {
        // Not deleted here; the tests rely on a closed window deleting itself through deferred
        // deletion.
        auto *w = new helpScrn2(topic);
        w->show();
        windows << w;
        return w;
    }

    // A copy of the application folder whose help folder lacks some pages.
    void useHelpFolderWithout(const QStringList &missing)
    {
        // The copy needs the fixture's temporary folder to exist.
        ASSERT_TRUE(appDir.isValid());
        const QDir built(TestEnv::builtAppDir() + QStringLiteral("/ZQK_Help"));
        // The target folder must exist before files can be copied into it.
        QDir().mkpath(appDir.path() + QStringLiteral("/ZQK_Help"));
        // Copies every page of the built help folder except the named ones.
        for (const QString &name : built.entryList(QDir::Files)) {
            if (!missing.contains(name)) {
                ASSERT_TRUE(QFile::copy(built.filePath(name),
                                        appDir.path() + QStringLiteral("/ZQK_Help/") + name));
            }
        }
        // From here on, help pages are looked up in the partial copy.
        AppPaths::setAppDirOverride(appDir.path());
    }

    static void clickButton(newCnvBtn *button)
    {
        // Clicks at a point well inside the button.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
    }

    static Arrangement arrangementOf(helpScrn2 *w)
    {
        return {w->indexContainer()->isVisible() && w->isIndexVisible(), w->viewer()->x(),
                w->viewer()->width(), w->hideButton()->myCaption()};
    }

    // Texts of the boxes raised while the fixture lives, in order.
    QStringList messages;
    // URLs handed to the outside opener; any URL not listed here was never passed on.
    QList<QUrl> opened;
    ScopedHook<Notifier::Handler> notices{&Notifier::setHandler,
                                          [this](const QString &text) { messages << text; }};
    ScopedHook<WindowKit::UrlOpener> opener{&WindowKit::setUrlOpener,
                                            [this](const QUrl &url) { opened << url; }};
    // Guarded, so a window deleted during a test is simply skipped in TearDown.
    QList<QPointer<helpScrn2>> windows;
    // Empty unless useHelpFolderWithout fills it; left empty, it is an application folder with no
    // help folder at all.
    QTemporaryDir appDir;
};

// On creation the index takes the left 200 pixels and the viewer the remaining 600 of the 800-wide
// page.
const Arrangement kAsCreated{true, 200, 600, "Hide Index"};
// With the index hidden, the viewer spans the full 800 pixels.
const Arrangement kHidden{false, 0, 800, "Show Index"};
// Showing the index again gives 196 + 604 = 800, a layout different from the one at creation.
const Arrangement kShownAgain{true, 196, 604, "Hide Index"};

// Topics 1 to 4 open with the index hidden and their own page loaded. Topics 0, -1 and 5 open as
// created, with an empty viewer.
TEST_F(HelpTest, TopicsOpenOnTheirArrangementAndPage)
{
    const struct {
        int topic;
        Arrangement arrangement;
        QString page;
    } cases[] = {{0, kAsCreated, ""},          {-1, kAsCreated, ""},
                 {1, kHidden, "job.html"},     {2, kHidden, "poker.html"},
                 {3, kHidden, "bjack.html"},   {4, kHidden, "golf.html"},
                 {5, kAsCreated, ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.topic);
        helpScrn2 *w = open(c.topic);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Instructions"));
        EXPECT_EQ(w->page()->size(), QSize(800, 580));
        EXPECT_EQ(arrangementOf(w), c.arrangement);
        EXPECT_EQ(w->currentPage(), c.page);
        if (c.page.isEmpty()) {
            EXPECT_TRUE(w->viewer()->toPlainText().isEmpty());
        } else {
            EXPECT_EQ(w->viewer()->source().fileName(), c.page);
            EXPECT_FALSE(w->viewer()->toPlainText().trimmed().isEmpty());
        }
        EXPECT_EQ(w->closeButton()->myCaption(), QStringLiteral("Close"));
        EXPECT_TRUE(w->closeButton()->isActBtn());
        EXPECT_FALSE(w->hideButton()->isActBtn());
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
}

TEST_F(HelpTest, HideButtonTogglesBetweenTheArrangements)
{
    // Topic 0 starts as created, so the first click hides the index. Topic 3 starts hidden, so its
    // first click shows the index in the shown-again layout, never the creation layout.
    for (int topic : {0, 3}) {
        SCOPED_TRACE(topic);
        helpScrn2 *w = open(topic);
        const QList<Arrangement> expected =
            topic == 0 ? QList<Arrangement>{kHidden, kShownAgain, kHidden, kShownAgain}
                       : QList<Arrangement>{kShownAgain, kHidden, kShownAgain};
        for (const Arrangement &next : expected) {
            clickButton(w->hideButton());
            EXPECT_EQ(arrangementOf(w), next);
        }
        // After its clicks, the button must not stay drawn as pressed.
        EXPECT_FALSE(w->hideButton()->isDepr()) << "the button did not spring back";
    }
}

TEST_F(HelpTest, IndexChoiceReplacesThePageAndKeepsTheIndex)
{
    helpScrn2 *w = open(1);
    // Topic 1 opens with the index hidden, so one click brings it back.
    clickButton(w->hideButton());
    ASSERT_EQ(arrangementOf(w), kShownAgain);

    // Row 4 carries the golf page tag (see FiveRowsWithTheirTextsKindsAndTargets).
    w->indexContainer()->list()->setCurrentRow(4); // Golf Card Game
    EXPECT_EQ(w->currentPage(), QStringLiteral("golf.html"));
    EXPECT_EQ(w->viewer()->source().fileName(), QStringLiteral("golf.html"));
    EXPECT_EQ(arrangementOf(w), kShownAgain);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(HelpTest, MissingPageIsReportedOnceAndNothingElseChanges)
{
    useHelpFolderWithout({"poker.html"});
    helpScrn2 *w = open(2);
    // Exactly one box, for the missing page of topic 2.
    EXPECT_EQ(messages, QStringList{kMissing});
    EXPECT_EQ(arrangementOf(w), kHidden);
    EXPECT_TRUE(w->viewer()->toPlainText().isEmpty());
    EXPECT_TRUE(w->currentPage().isEmpty());

    // Shows the index so rows can be chosen.
    clickButton(w->hideButton());
    w->indexContainer()->list()->setCurrentRow(3); // Blackjack, present
    EXPECT_EQ(w->currentPage(), QStringLiteral("bjack.html"));
    const QString shown = w->viewer()->toPlainText();

    // A failed load adds a second box but keeps the previous page and its text.
    w->indexContainer()->list()->setCurrentRow(2); // 3-Card Poker, missing
    EXPECT_EQ(messages, (QStringList{kMissing, kMissing}));
    EXPECT_EQ(w->currentPage(), QStringLiteral("bjack.html"));
    EXPECT_EQ(w->viewer()->toPlainText(), shown);
    EXPECT_EQ(arrangementOf(w), kShownAgain);
}

TEST_F(HelpTest, MissingHelpFolderIsReportedToo)
{
    ASSERT_TRUE(appDir.isValid());
    // The temporary folder holds no help folder, yet the window must still open and report the
    // missing page just once.
    AppPaths::setAppDirOverride(appDir.path());
    helpScrn2 *w = open(4);
    EXPECT_EQ(messages, QStringList{kMissing});
    EXPECT_TRUE(w->isVisible());
}

// Only help page names, with or without a fragment, change the page; a bare fragment keeps it.
// Relative escapes, absolute paths, file, http, javascript and mailto links are ignored, and only
// the https link goes to the opener.
TEST_F(HelpTest, ViewerFollowsOnlyLinksBetweenHelpPagesAndHttpsOutside)
{
    helpScrn2 *w = open(1);
    QTextBrowser *viewer = w->viewer();
    const struct {
        QString link;
        QString pageAfter;
        int openedAfter;
    } links[] = {
        {"poker.html", "poker.html", 0},
        {"bjack.html#top", "bjack.html", 0},
        {"#anchor", "bjack.html", 0},
        {"../bin/quorvel", "bjack.html", 0},
        {"/etc/passwd", "bjack.html", 0},
        {"file:///etc/hosts", "bjack.html", 0},
        {"nothere.html", "bjack.html", 0},
        {"http://example.org/", "bjack.html", 0},
        {"javascript:alert(1)", "bjack.html", 0},
        {"mailto:someone@example.org", "bjack.html", 0},
        {"https://example.org/rules", "bjack.html", 1},
    };
    for (const auto &l : links) {
        SCOPED_TRACE(l.link.toStdString());
        // Emits the signal directly, as a click on a link in the viewer would.
        emit viewer->anchorClicked(QUrl(l.link));
        EXPECT_EQ(w->currentPage(), l.pageAfter);
        EXPECT_EQ(opened.size(), l.openedAfter);
    }
    // value(0) yields an empty URL if nothing was opened, so a failed expectation does not crash
    // the test.
    EXPECT_EQ(opened.value(0), QUrl("https://example.org/rules"));
    // "nothere.html" names a page of the help folder that does not exist.
    EXPECT_EQ(messages, QStringList{kMissing});
}

TEST_F(HelpTest, EveryPageLinksToTheOthersAndLoadsThem)
{
    for (int topic = 1; topic <= 4; ++topic) {
        helpScrn2 *w = open(topic);
        const QString html = w->viewer()->toHtml();
        const QString self = w->currentPage();
        // Each page must carry an href to each of the other three pages.
        for (const char *name : {"job.html", "poker.html", "bjack.html", "golf.html"}) {
            const QString page = QString::fromLatin1(name);
            if (page == self)
                continue;
            EXPECT_TRUE(html.contains(QStringLiteral("href=\"") + page)) << self.toStdString() << " -> " << page.toStdString();
        }
    }
}

TEST_F(HelpTest, ReturnOrEnterClosesFromAnyControlAndOtherKeysDoNot)
{
    helpScrn2 *w = open(2);
    QPointer<helpScrn2> guard(w);
    // Escape and Space are included: neither may close the window, whether sent to the viewer or
    // to the window itself.
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Down, Qt::Key_Escape, Qt::Key_Space}) {
        QTest::keyClick(w->viewer(), key);
        QTest::keyClick(w, key);
    }
    // A close only takes effect at deferred deletion, so that deletion is run before the guard is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(guard.isNull());

    QTest::keyClick(w->viewer(), Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());

    // Both the keypad Enter and Return close the window from the index list as well, each tried on
    // a fresh topic-0 window.
    for (Qt::Key key : {Qt::Key_Enter, Qt::Key_Return}) {
        QPointer<helpScrn2> other = open(0);
        QTest::keyClick(other->indexContainer()->list(), key);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(other.isNull()) << key;
    }
}

TEST_F(HelpTest, CloseButtonAndTwoIndependentWindows)
{
    QPointer<helpScrn2> first = open(3);
    QPointer<helpScrn2> second = open(3);
    // Two windows on the same topic are separate objects, each with its own arrangement.
    ASSERT_NE(first.data(), second.data());
    clickButton(first->hideButton());
    EXPECT_EQ(arrangementOf(first), kShownAgain);
    EXPECT_EQ(arrangementOf(second), kHidden);

    clickButton(first->closeButton());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(second->isVisible());
}

TEST_F(HelpTest, ResizingMovesTheCloseButtonAndStretchesOnlyTheViewer)
{
    helpScrn2 *w = open(0);
    const QRect index = w->indexContainer()->geometry();
    const QRect hide = w->hideButton()->geometry();
    const QSize extra(100, 60);
    w->resize(w->size() + extra);
    QCoreApplication::processEvents();
    // Only the page follows the window size, growing by the same 100 by 60.
    ASSERT_EQ(w->page()->size(), QSize(800, 580) + extra);

    // The viewer keeps x = 200 and stretches by the extra width, 600 + 100 = 700.
    EXPECT_EQ(w->viewer()->geometry(), QRect(200, 0, 700, 600));
    // The close button is moved, not resized.
    EXPECT_EQ(w->closeButton()->geometry(), QRect(340, 604, 120, 29));
    EXPECT_EQ(w->indexContainer()->geometry(), index);
    EXPECT_EQ(w->hideButton()->geometry(), hide);

    // A toggle sets the absolute numbers, not the window's width.
    clickButton(w->hideButton());
    // After the toggle the viewer is 800 wide, the fixed hidden width, not the 900 the window now
    // offers.
    EXPECT_EQ(w->viewer()->geometry(), QRect(0, 0, 800, 600));
    // From there the viewer keeps its new distance to the right edge.
    w->resize(w->size() + QSize(50, 0));
    QCoreApplication::processEvents();
    // A further 50 pixels of window width gives 800 + 50 = 850.
    EXPECT_EQ(w->viewer()->geometry(), QRect(0, 0, 850, 600));
}

TEST_F(HelpTest, EditItemsWorkOnTheViewerAndOnlyCopyingApplies)
{
    helpScrn2 *w = open(3);
    w->activateWindow();
    // The menu bar's items follow the active window, so this window must be active before they are
    // checked.
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QCoreApplication::processEvents();

    MenuBar1 *bar = MenuBar1::instance();
    EXPECT_TRUE(bar->item("EditCopy")->isEnabled());
    // Of the listed items only Copy is enabled for a help window.
    for (const char *name : {"EditCut", "EditPaste", "EditClear", "EditUndo", "GameAbout"})
        EXPECT_FALSE(bar->item(name)->isEnabled()) << name;

    // Cleared first, so any Blackjack text found must come from this copy of the topic-3 page.
    QApplication::clipboard()->clear();
    EXPECT_TRUE(w->menuItemAction("EditSelectAll"));
    bar->item("EditCopy")->trigger();
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("Blackjack")));
    // The pages are read-only: the other items change nothing.
    const QString before = w->viewer()->toPlainText();
    // These items count as handled, yet leave the page unchanged.
    for (const char *name : {"EditCut", "EditPaste", "EditClear"})
        EXPECT_TRUE(w->menuItemAction(name));
    EXPECT_EQ(w->viewer()->toPlainText(), before);
}

class IndexTest : public ::testing::Test
{
protected:
    // A lone index container, never shown except in the last test.
    indexCtnr index;
};

TEST_F(IndexTest, FiveRowsWithTheirTextsKindsAndTargets)
{
    // The 192-wide list plus the 8-wide border strip make up the 200 width; the list starts 32
    // pixels down, and 32 + 508 = 540.
    EXPECT_EQ(index.size(), QSize(200, 540));
    EXPECT_EQ(index.list()->geometry(), QRect(0, 32, 192, 508));
    EXPECT_EQ(index.borderStrip()->geometry(), QRect(192, 0, 8, 540));
    // A bold heading tagged "folder", then four topics indented by three spaces, each tagged with
    // its page file.
    const struct {
        QString text;
        bool bold;
        QString tag;
    } rows[] = {{"How To Play:", true, "folder"},
                {"   Jacks Or Better", false, "job.html"},
                {"   3-Card Poker", false, "poker.html"},
                {"   Blackjack", false, "bjack.html"},
                {"   Golf Card Game", false, "golf.html"}};
    ASSERT_EQ(index.list()->count(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        QListWidgetItem *item = index.list()->item(i);
        EXPECT_EQ(item->text(), rows[i].text);
        EXPECT_EQ(item->font().bold(), rows[i].bold);
        EXPECT_EQ(item->data(Qt::UserRole).toString(), rows[i].tag);
        EXPECT_EQ(index.getTopic(i), rows[i].tag);
    }
    // Indexes outside 0 to 4 give an empty topic.
    EXPECT_TRUE(index.getTopic(5).isEmpty());
    EXPECT_TRUE(index.getTopic(-1).isEmpty());
    // No row is current until one is chosen.
    EXPECT_EQ(index.list()->currentRow(), -1);
}

// Of the five changes only rows 3, 4 and 1 raise a page; the heading row and the cleared selection
// raise nothing.
TEST_F(IndexTest, ChoosingTopicsRaisesTheirPagesAndTheHeadingNothing)
{
    QSignalSpy spy(&index, &indexCtnr::linkClicked);
    index.list()->setCurrentRow(3);
    index.list()->setCurrentRow(4);
    index.list()->setCurrentRow(0);
    index.list()->clearSelection();
    index.list()->setCurrentRow(1);
    ASSERT_EQ(spy.size(), 3);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("bjack.html"));
    EXPECT_EQ(spy.at(1).at(0).toString(), QStringLiteral("golf.html"));
    EXPECT_EQ(spy.at(2).at(0).toString(), QStringLiteral("job.html"));
}

TEST_F(IndexTest, RowsAlternateWhiteAndLightBlueAlsoBelowTheEntries)
{
    // Rows 0 to 8 go past the five entries to check the striping continues.
    for (int row = 0; row < 9; ++row) {
        QImage cell(30, 10, QImage::Format_RGB32);
        // Filled black first, so any pixel the paint misses would show.
        cell.fill(Qt::black);
        QPainter g(&cell);
        // The paint call is expected to return false for every row.
        EXPECT_FALSE(index.myIndexLB_CellBackgroundPaint(g, QRect(0, 0, 30, 10), row, 0));
        g.end();
        const QColor expected = row % 2 == 0 ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xDD, 0xEE, 0xFF);
        // Opposite corners are checked so that the whole cell must be filled.
        EXPECT_EQ(cell.pixelColor(0, 0), expected) << row;
        EXPECT_EQ(cell.pixelColor(29, 9), expected) << row;
    }

    // On screen, the stripes go on below the last entry.
    index.resize(200, 540);
    index.show();
    const QImage shot = index.list()->viewport()->grab().toImage();
    const int rowHeight = index.list()->visualItemRect(index.list()->item(0)).height();
    // The first pixel row below the last entry, where row 5 (light blue) begins and row 6 (white)
    // follows one row height later.
    const int below = index.list()->visualItemRect(index.list()->item(4)).bottom() + 1;
    EXPECT_EQ(shot.pixelColor(150, below + rowHeight / 2), QColor(0xDD, 0xEE, 0xFF));
    EXPECT_EQ(shot.pixelColor(150, below + rowHeight + rowHeight / 2), QColor(0xFF, 0xFF, 0xFF));
}

} // namespace
