#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QKeySequence;
class QMenu;
class QMenuBar;
class QWidget;

// A top-level window that answers items of the shared menu bar by their names.
class MenuClient
{
public:
    virtual ~MenuClient() = default;
    // Names of the items this window handles; before a menu shows, these items are
    // enabled and every other item except Quit is disabled (automatic enabling).
    virtual QStringList menuItemNames() const = 0;
    // Handles the named item; true when handled.
    virtual bool menuItemAction(const QString &itemName) = 0;
    // Runs after automatic enabling, before a menu shows, to adjust enabling and checks.
    virtual void enableMenuItems() {}
};

// The program's one set of menus and items. Every top-level window gets its own
// QMenuBar built from the shared actions; the window in front handles an item.
class MenuBar1 : public QObject
{
    Q_OBJECT
public:
    static MenuBar1 *instance();
    // Destroys the single instance at the end of the run.
    static void release();
    ~MenuBar1() override;

    // An item or a menu's action by its name ("FileRefinance", "GameMenu", ...).
    QAction *item(const QString &name) const;
    // A new menu bar for a window, showing the shared menus.
    QMenuBar *createMenuBarFor(QWidget *window);

    // Names in order, for tests: menus, and the items of each menu.
    QStringList menuNames() const;
    QStringList itemNames(const QString &menuName) const;

    // Automatic enabling for the window in front: its listed items and Quit on,
    // every other item off, then the window's own adjustments. Runs before a menu
    // shows and whenever another window comes to the front; a window whose
    // state changes what it handles may call it as well.
    void updateEnabling();
    // The window in front as a menu client (nullptr when it handles no items).
    static MenuClient *frontClient();

signals:
    // The Quit item was chosen (App::installQuitItem ends the program on it).
    void quitRequested();

private:
    MenuBar1();
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void itemTriggered(QAction *action);
    void menuAboutToShow();

    QMenu *addMenu(const QString &name, const QString &caption);
    QAction *addItem(QMenu *menu, const QString &name, const QString &caption,
                     const QList<QKeySequence> &shortcuts, int role);
    void addSeparator(QMenu *menu, const QString &name);

    QList<QMenu *> menus_;
    QList<QAction *> items_;
};
