#pragma once
#include <QRect>
#include <QString>

#include <functional>

class QDialog;
class QUrl;

class QWidget;

// Small window chores every window of the program shares.
namespace WindowKit {

// Moves a window so that it stands in the middle of the main screen's free area. A window
// larger than that area keeps its top left corner on the screen, so its title bar can
// still be reached. Without a screen the window stays where it is.
void centreOnScreen(QWidget *window);

// Has the dialog open below area (a rectangle on the screen, in global coordinates),
// centred across it, so that what the area shows stays in sight while the dialog waits
// for an answer: at the foot of its parent's window where that lies further down, so the
// controls just below the area stay in sight too, else just below the area. Without room
// below the area on the screen it opens above the area; without room on either side, at
// the screen's bottom edge. Call it before the dialog is shown; it places the dialog at
// its first showing, once the dialog has taken its size.
void openClearOf(QDialog *dialog, const QRect &area);

// Where openClearOf puts the top left corner of a window of that size (its frame
// included), on a screen whose free area is screen, below an area whose window ends
// above floor.
QPoint clearOfPosition(const QSize &size, const QRect &area, const QRect &screen, int floor);

// A modal box with the program's title, the text shown as plain text (never as markup),
// and one OK button; returns once it has closed. The caller re-checks its own window
// afterwards: timers keep running while the box is open. With a keepClear area the box
// opens clear of it (openClearOf).
void showPlainMessage(const QString &text, QWidget *parent = nullptr, const QRect &keepClear = {});

// Opens an https address in the desktop's browser (or hands it to the installed opener).
void openUrl(const QUrl &url);
// Test hook: receives the addresses instead of the browser (an empty one restores the
// browser). Returns the opener it replaces.
using UrlOpener = std::function<void(const QUrl &url)>;
UrlOpener setUrlOpener(UrlOpener opener);

} // namespace WindowKit
