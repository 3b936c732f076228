// The shared menus: names, captions, shortcuts and kinds in order; automatic
// enabling by the window in front; items answered by that window; Quit.

#include "shell/App.h"
#include "shell/MenuBar1.h"
#include "support/ScopedHook.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

// Readable failure messages for texts.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// One expected item: the names of its menu and of itself, the caption with & before the mnemonic,
// the shortcuts in the order the action lists them, and the menu role.
struct ItemRow {
    const char *menu;
    const char *item;
    const char *caption;
    QList<QKeySequence> shortcuts;
    QAction::MenuRole role;
};

// Built once, on the first call. Within a menu, rows keep the order the bar must list;
// UntitledMenu1 is the Edit menu's separator, with no caption.
const QList<ItemRow> &itemTable()
{
    static const QList<ItemRow> rows = {
        {"FileMenu", "FileRefinance", "Refinance", {}, QAction::NoRole},
        {"FileMenu", "FileQuit", "&Quit", {QKeySequence("Ctrl+Q")}, QAction::QuitRole},
        {"EditMenu", "EditUndo", "&Undo", {QKeySequence("Ctrl+Z")}, QAction::NoRole},
        {"EditMenu", "UntitledMenu1", "", {}, QAction::NoRole},
        {"EditMenu", "EditCut", "Cu&t", {QKeySequence("Ctrl+X")}, QAction::NoRole},
        {"EditMenu", "EditCopy", "&Copy", {QKeySequence("Ctrl+C")}, QAction::NoRole},
        {"EditMenu", "EditPaste", "&Paste", {QKeySequence("Ctrl+V")}, QAction::NoRole},
        {"EditMenu", "EditClear", "&Delete", {}, QAction::NoRole},
        {"GameMenu", "GameJacksOrBetter", "Jacks Or Better", {}, QAction::NoRole},
        {"GameMenu", "GameCardPoker", "3-Card Poker", {}, QAction::NoRole},
        {"GameMenu", "GameBlackjack", "Blackjack", {}, QAction::NoRole},
        {"GameMenu", "GameGolfCardGame", "Golf Card Game", {}, QAction::NoRole},
        {"GameMenu", "GameAbout", "About Quorvel", {}, QAction::AboutRole},
        {"InstructionMenu", "InstructionViewInstructions", "&View Instructions",
         {QKeySequence("Ctrl+?"), QKeySequence(Qt::Key_F1)}, QAction::NoRole},
        {"InstructionMenu", "InstructionPreferences", "Preferences", {}, QAction::PreferencesRole},
    };
    return rows;
}

// Table order without the separator, so the expected enabled lists name only real items.
QStringList allItemNames()
{
    QStringList names;
    for (const ItemRow &row : itemTable())
        if (QString::fromLatin1(row.item) != QLatin1String("UntitledMenu1"))
            names << QString::fromLatin1(row.item);
    return names;
}

// Reads each action's state at the moment of the call, in table order, so expected lists must
// follow table order too: FileRefinance comes before FileQuit.
QStringList enabledItems()
{
    QStringList names;
    for (const QString &name : allItemNames())
        if (MenuBar1::instance()->item(name)->isEnabled())
            names << name;
    return names;
}

// A window with the shared menu bar that answers the items it lists.
class ClientWindow : public QWidget, public MenuClient
{
public:
    // handled is what menuItemNames reports; disableAfter names what enableMenuItems turns off
    // again. Each window gets its own QMenuBar from the shared instance.
    explicit ClientWindow(QStringList handled, QStringList disableAfter = {})
        : handled_(std::move(handled)), disableAfter_(std::move(disableAfter))
    {
        auto *layout = new QVBoxLayout(this);
        layout->setMenuBar(MenuBar1::instance()->createMenuBarFor(this));
        resize(300, 200);
    }
    QStringList menuItemNames() const override { return handled_; }
    // Records each name it receives, in order, and reports true for every one.
    bool menuItemAction(const QString &name) override
    {
        answered << name;
        return true;
    }
    // Runs after the automatic enabling: the help case expects EditCut off although that window
    // claims it.
    void enableMenuItems() override
    {
        for (const QString &name : disableAfter_)
            MenuBar1::instance()->item(name)->setEnabled(false);
    }

    QStringList answered;

private:
    QStringList handled_;
    QStringList disableAfter_;
};

// Waits until the window is really active; a failed wait returns from this helper only.
// processEvents lets work queued by the activation run before the caller checks anything.
void bringToFront(QWidget *w)
{
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QCoreApplication::processEvents();
}

// No Edit items; together with FileQuit, which is on for any front window, these make the nine
// items expected for this window.
const QStringList kCasinoItems = {"FileRefinance",     "GameJacksOrBetter",
                                  "GameCardPoker",     "GameBlackjack",
                                  "GameGolfCardGame",  "GameAbout",
                                  "InstructionViewInstructions", "InstructionPreferences"};
const QStringList kGolfItems = {"InstructionViewInstructions", "InstructionPreferences"};

// Menu order, each menu's items grouped from the table, each action's separator flag, caption,
// shortcuts and role, then the menu captions, which item() returns under each menu's name.
TEST(MenuBar, MenusAndItemsInOrderWithCaptionsShortcutsAndKinds)
{
    MenuBar1 *bar = MenuBar1::instance();
    EXPECT_EQ(bar->menuNames(),
              (QStringList{"FileMenu", "EditMenu", "GameMenu", "InstructionMenu"}));

    // value() gives an empty list for a menu the table lacks, so an extra menu fails the
    // comparison.
    QMap<QString, QStringList> expectedItems;
    for (const ItemRow &row : itemTable())
        expectedItems[QString::fromLatin1(row.menu)] << QString::fromLatin1(row.item);
    for (const QString &menu : bar->menuNames())
        EXPECT_EQ(bar->itemNames(menu), expectedItems.value(menu)) << menu.toStdString();

    for (const ItemRow &row : itemTable()) {
        SCOPED_TRACE(row.item);
        QAction *action = bar->item(QString::fromLatin1(row.item));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->isSeparator(), QByteArray(row.item) == "UntitledMenu1");
        EXPECT_EQ(action->text(), QString::fromLatin1(row.caption));
        // Ordered: View Instructions must give Ctrl+? before F1.
        EXPECT_EQ(action->shortcuts(), row.shortcuts);
        EXPECT_EQ(action->menuRole(), row.role);
    }
    const QStringList captions = {"&File", "&Edit", "Game", "Instruction"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bar->item(bar->menuNames().at(i))->text(), captions.at(i));
}

// Both bars hold the same four menu actions and File still has two items, so each new bar reuses
// the menus rather than building them again.
TEST(MenuBar, OneInstanceWhoseMenusEveryWindowBarShares)
{
    MenuBar1 *bar = MenuBar1::instance();
    EXPECT_EQ(MenuBar1::instance(), bar);
    QWidget first, second;
    QMenuBar *a = bar->createMenuBarFor(&first);
    QMenuBar *b = bar->createMenuBarFor(&second);
    ASSERT_EQ(a->actions().size(), 4);
    EXPECT_EQ(a->actions(), b->actions());
    EXPECT_EQ(a->actions().first(), bar->item("FileMenu"));
    EXPECT_EQ(bar->itemNames("FileMenu").size(), 2) << "menus were built more than once";
}

// FileQuit is always on, plus whatever the front window claims; the plain QWidget is no
// MenuClient, so only FileQuit remains on for it.
TEST(MenuBar, AutomaticEnablingFollowsTheWindowInFront)
{
    ClientWindow casino(kCasinoItems);
    ClientWindow golf(kGolfItems);
    // Claims four Edit items but turns EditCut off itself, leaving EditCopy, EditPaste and
    // EditClear.
    ClientWindow help({"EditCut", "EditCopy", "EditPaste", "EditClear"}, {"EditCut"});
    QWidget plain;

    const struct {
        QWidget *front;
        QStringList enabled;
    } cases[] = {
        {&casino, QStringList{"FileRefinance", "FileQuit", "GameJacksOrBetter", "GameCardPoker",
                              "GameBlackjack", "GameGolfCardGame", "GameAbout",
                              "InstructionViewInstructions", "InstructionPreferences"}},
        {&golf, QStringList{"FileQuit", "InstructionViewInstructions", "InstructionPreferences"}},
        // The window's own adjustment runs after the automatic enabling.
        {&help, QStringList{"FileQuit", "EditCopy", "EditPaste", "EditClear"}},
        {&plain, QStringList{"FileQuit"}},
    };
    for (const auto &c : cases) {
        bringToFront(c.front);
        // Coming to the front is enough, so that shortcuts follow at once...
        EXPECT_EQ(enabledItems(), c.enabled) << c.front->metaObject()->className();
        // ...and every menu enables again just before it shows.
        for (QAction *action : MenuBar1::instance()->findChildren<QAction *>())
            action->setEnabled(true);
        // Every action was just forced on, so the expected set comes back only if the Game menu's
        // aboutToShow recomputes the items of all four menus.
        QMenu *game = MenuBar1::instance()->item("GameMenu")->menu();
        ASSERT_NE(game, nullptr);
        emit game->aboutToShow();
        EXPECT_EQ(enabledItems(), c.enabled);
    }
}

// Items reach the front window by name, F1 included as the second shortcut of View Instructions;
// Ctrl+Q reaches only the quit handler, hides both windows and adds nothing to their lists.
TEST(MenuBar, ItemsGoToTheFrontWindowByNameAndQuitQuits)
{
    ClientWindow casino(kCasinoItems);
    ClientWindow golf(kGolfItems);
    // Set up before the Ctrl+Q below, which must reach the quit handler and not a window.
    App::installQuitItem();
    int quits = 0;
    ScopedHook<std::function<void()>> counting(&App::setQuitHandler, [&] { ++quits; });

    bringToFront(&golf);
    MenuBar1::instance()->item("InstructionPreferences")->trigger();
    bringToFront(&casino);
    MenuBar1::instance()->item("GameBlackjack")->trigger();
    QTest::keyClick(&casino, Qt::Key_F1);

    EXPECT_EQ(golf.answered, QStringList{"InstructionPreferences"});
    EXPECT_EQ(casino.answered, (QStringList{"GameBlackjack", "InstructionViewInstructions"}));
    // Neither the triggered items nor F1 may count as a quit.
    EXPECT_EQ(quits, 0);

    QTest::keyClick(&casino, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(casino.isVisible()) << "Quit left a window open";
    EXPECT_FALSE(golf.isVisible());
    EXPECT_TRUE(casino.answered.size() == 2) << "Quit went to the window instead";
}

} // namespace
