/*
 * Builds one set of menus (File, Edit, Game, Instruction) on the first instance() call and frees
 * them with release(), and puts those same QMenu objects into a separate menu bar made for each
 * window. Item enabling follows the front window: when a menu is about to show, or when a queued
 * focus change arrives, every item except Quit is disabled unless the active window is a
 * MenuClient that lists the item's name, and that client then adjusts the items further. A
 * triggered item is passed by its object name to the active window's MenuClient, while Quit emits
 * quitRequested, so it works even when no client is in front.
 */
#include "shell/MenuBar1.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <QWindow>


namespace {
// The single instance, made lazily by instance(); release() deletes it and sets it back to null,
// so the next instance() builds a new set of menus.
MenuBar1 *theMenuBar = nullptr;
// The object name that updateEnabling and itemTriggered single out: Quit stays enabled whatever
// window is in front, and it never goes to a client.
const QString kQuit = QStringLiteral("FileQuit");
} // namespace

MenuBar1 *MenuBar1::instance()
{
    if (!theMenuBar)
        theMenuBar = new MenuBar1;
    return theMenuBar;
}

void MenuBar1::release()
{
    delete theMenuBar;
    theMenuBar = nullptr;
}

MenuBar1::MenuBar1()
{
    setObjectName(QStringLiteral("MenuBar1"));
    // The call order sets the order of menus_, which is the order of the menus in every bar made
    // by createMenuBarFor.
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    // A window that comes to the front brings its own enabling, so that the
    // shortcuts follow the front window even while no menu is open. Queued: the
    // application learns its new active window after the focus window changed.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &MenuBar1::updateEnabling,
            Qt::QueuedConnection);
}

MenuBar1::~MenuBar1()
{
    // The menus have no parent widget: menu bars of several windows show them.
    qDeleteAll(menus_);
}

QMenu *MenuBar1::addMenu(const QString &name, const QString &caption)
{
    auto *menu = new QMenu(caption);
    menu->setObjectName(name);
    // The menu's own action gets the same name, so item() can return the menu itself by name.
    menu->menuAction()->setObjectName(name);
    connect(menu, &QMenu::aboutToShow, this, &MenuBar1::menuAboutToShow);
    menus_.append(menu);
    return menu;
}

QAction *MenuBar1::addItem(QMenu *menu, const QString &name, const QString &caption,
                           const QList<QKeySequence> &shortcuts, int role)
{
    auto *action = new QAction(caption, menu);
    action->setObjectName(name);
    action->setShortcuts(shortcuts);
    action->setMenuRole(static_cast<QAction::MenuRole>(role));
    // Routes by object name, so a client only needs to know item names.
    connect(action, &QAction::triggered, this, [this, action] { itemTriggered(action); });
    menu->addAction(action);
    // Only items made here go into items_, so updateEnabling never touches separators.
    items_.append(action);
    return action;
}

void MenuBar1::addSeparator(QMenu *menu, const QString &name)
{
    QAction *sep = menu->addSeparator();
    sep->setObjectName(name);
    sep->setMenuRole(QAction::NoRole);
}

void MenuBar1::Untitled0()
{
    QMenu *m = addMenu(QStringLiteral("FileMenu"), QStringLiteral("&File"));
    addItem(m, QStringLiteral("FileRefinance"), QStringLiteral("Refinance"), {}, QAction::NoRole);
    addItem(m, kQuit, QStringLiteral("&Quit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)},
            QAction::QuitRole);
}

void MenuBar1::Untitled1()
{
    QMenu *m = addMenu(QStringLiteral("EditMenu"), QStringLiteral("&Edit"));
    addItem(m, QStringLiteral("EditUndo"), QStringLiteral("&Undo"),
            {QKeySequence(Qt::CTRL | Qt::Key_Z)}, QAction::NoRole);
    addSeparator(m, QStringLiteral("UntitledMenu1"));
    addItem(m, QStringLiteral("EditCut"), QStringLiteral("Cu&t"),
            {QKeySequence(Qt::CTRL | Qt::Key_X)}, QAction::NoRole);
    addItem(m, QStringLiteral("EditCopy"), QStringLiteral("&Copy"),
            {QKeySequence(Qt::CTRL | Qt::Key_C)}, QAction::NoRole);
    addItem(m, QStringLiteral("EditPaste"), QStringLiteral("&Paste"),
            {QKeySequence(Qt::CTRL | Qt::Key_V)}, QAction::NoRole);
    addItem(m, QStringLiteral("EditClear"), QStringLiteral("&Delete"), {}, QAction::NoRole);
}

void MenuBar1::Untitled2()
{
    QMenu *m = addMenu(QStringLiteral("GameMenu"), QStringLiteral("Game"));
    addItem(m, QStringLiteral("GameJacksOrBetter"), QStringLiteral("Jacks Or Better"), {},
            QAction::NoRole);
    addItem(m, QStringLiteral("GameCardPoker"), QStringLiteral("3-Card Poker"), {},
            QAction::NoRole);
    addItem(m, QStringLiteral("GameBlackjack"), QStringLiteral("Blackjack"), {}, QAction::NoRole);
    addItem(m, QStringLiteral("GameGolfCardGame"), QStringLiteral("Golf Card Game"), {},
            QAction::NoRole);
    addItem(m, QStringLiteral("GameAbout"), QStringLiteral("About Quorvel"), {},
            QAction::AboutRole);
}

void MenuBar1::Untitled3()
{
    QMenu *m = addMenu(QStringLiteral("InstructionMenu"), QStringLiteral("Instruction"));
    addItem(m, QStringLiteral("InstructionViewInstructions"), QStringLiteral("&View Instructions"),
            {QKeySequence(Qt::CTRL | Qt::Key_Question), QKeySequence(Qt::Key_F1)},
            QAction::NoRole);
    addItem(m, QStringLiteral("InstructionPreferences"), QStringLiteral("Preferences"), {},
            QAction::PreferencesRole);
}

// Returns the first match in menu order, checking each menu's own name before its actions;
// separators have names too and can be found. Returns null when no name matches.
QAction *MenuBar1::item(const QString &name) const
{
    for (QMenu *menu : menus_) {
        if (menu->objectName() == name)
            return menu->menuAction();
        for (QAction *action : menu->actions())
            if (action->objectName() == name)
                return action;
    }
    return nullptr;
}

QMenuBar *MenuBar1::createMenuBarFor(QWidget *window)
{
    // The window owns the bar, but the menus are only added to it and stay shared by all bars.
    auto *bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("menuBar"));
    for (QMenu *menu : menus_)
        bar->addMenu(menu);
    return bar;
}

QStringList MenuBar1::menuNames() const
{
    QStringList names;
    for (QMenu *menu : menus_)
        names << menu->objectName();
    return names;
}

QStringList MenuBar1::itemNames(const QString &menuName) const
{
    QStringList names;
    for (QMenu *menu : menus_)
        if (menu->objectName() == menuName)
            for (QAction *action : menu->actions())
                names << action->objectName();
    return names;
}

MenuClient *MenuBar1::frontClient()
{
    // Null when no window is active or when the active window is not a MenuClient.
    return dynamic_cast<MenuClient *>(QApplication::activeWindow());
}

void MenuBar1::updateEnabling()
{
    MenuClient *client = frontClient();
    const QStringList handled = client ? client->menuItemNames() : QStringList();
    for (QAction *action : items_)
        action->setEnabled(action->objectName() == kQuit || handled.contains(action->objectName()));
    if (client)
        client->enableMenuItems();
}

void MenuBar1::menuAboutToShow()
{
    updateEnabling();
}

void MenuBar1::itemTriggered(QAction *action)
{
    const QString name = action->objectName();
    if (name == kQuit) {
        emit quitRequested();
        return;
    }
    // With no MenuClient in front, the trigger is dropped.
    if (MenuClient *client = frontClient())
        client->menuItemAction(name);
}
