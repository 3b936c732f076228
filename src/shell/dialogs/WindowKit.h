#pragma once
#include <QList>
#include <QRect>
#include <QRegion>
#include <QString>

#include <functional>

class QDialog;
class QUrl;

class QWidget;

// A window that shows cards. A box that code without a window raises (a failed store of
// the player database, say) opens clear of the cards of such a window in front, so the
// hand and the cash stay in sight while the box waits.
class CardTable
{
public:
    // What a box opened over this window leaves in sight, in global coordinates: each card,
    // or each group of cards, as its own rectangle (a box may stand in a gap between them),
    // and any figure such a box may speak of. The regions come most important first, for
    // a box too large for any place clear of them all (openClearOf).
    virtual QList<QRegion> keepClear() const = 0;

protected:
    ~CardTable() = default;
};

// Small window chores every window of the program shares.
namespace WindowKit {

// Moves a window so that it stands in the middle of the main screen's free area. A window
// larger than that area keeps its top left corner on the screen, so its title bar can
// still be reached. Without a screen the window stays where it is.
void centreOnScreen(QWidget *window);

// Has the dialog open below area (on the screen, in global coordinates), centred across
// it, so that what the area shows stays in sight while the dialog waits for an answer: at
// the foot of its parent's window where that lies further down, so the controls just below
// the area stay in sight too, else just below the area. Without room below the area on
// the screen it opens above the area; either way on the screen, at its top or foot where
// the area lies beyond it (a window dragged partly off the screen). Without room on either
// side, in the gap beside the area's rectangles that lies nearest its place at the
// window's foot. The area's regions come most important first: where no place clears
// them all, the dialog clears as many of the first ones as it can, the same way; and
// where no place clears even the first, it opens at the screen's bottom edge. Call it
// before the dialog is shown; it places the dialog at its first showing, once the dialog
// has taken its size.
void openClearOf(QDialog *dialog, const QList<QRegion> &area);

// Where openClearOf puts the top left corner of a window of that size (its frame
// included), on a screen whose free area is screen, clear of an area whose window ends
// above floor.
QPoint clearOfPosition(const QSize &size, const QList<QRegion> &area, const QRect &screen, int floor);

// A modal box with the program's title, the text shown as plain text (never as markup),
// and one OK button; returns once it has closed. The caller re-checks its own window
// afterwards: timers keep running while the box is open. With a keepClear area the box
// opens clear of it (openClearOf).
void showPlainMessage(const QString &text, QWidget *parent = nullptr,
                      const QList<QRegion> &keepClear = {});

// The open window that shows cards, the active window first; null when none is open.
QWidget *cardTableInFront();

// showPlainMessage over the card table in front, clear of its cards (keepClear); a plain
// box in the middle of the screen when no such window is open.
void showNotice(const QString &text);

// Opens an https address in the desktop's browser (or hands it to the installed opener).
void openUrl(const QUrl &url);
// Test hook: receives the addresses instead of the browser (an empty one restores the
// browser). Returns the opener it replaces.
using UrlOpener = std::function<void(const QUrl &url)>;
UrlOpener setUrlOpener(UrlOpener opener);

} // namespace WindowKit
