#pragma once
#include <QString>

#include <functional>

class QUrl;

class QWidget;

// Small window chores every window of the program shares.
namespace WindowKit {

// Moves a window so that it stands in the middle of the main screen's free area. A window
// larger than that area keeps its top left corner on the screen, so its title bar can
// still be reached. Without a screen the window stays where it is.
void centreOnScreen(QWidget *window);

// A modal box with the program's title, the text shown as plain text (never as markup),
// and one OK button; returns once it has closed. The caller re-checks its own window
// afterwards: timers keep running while the box is open.
void showPlainMessage(const QString &text, QWidget *parent = nullptr);

// Opens an https address in the desktop's browser (or hands it to the installed opener).
void openUrl(const QUrl &url);
// Test hook: receives the addresses instead of the browser (an empty one restores the
// browser). Returns the opener it replaces.
using UrlOpener = std::function<void(const QUrl &url)>;
UrlOpener setUrlOpener(UrlOpener opener);

} // namespace WindowKit
