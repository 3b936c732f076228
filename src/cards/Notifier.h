#pragma once
#include <QString>
#include <functional>

// The plain one-button message box, reached from code that has no widgets.
// The user interface installs a handler that shows a modal box; tests install
// one that records the text. With no handler (a quit by a signal has nobody to answer a
// box) the message goes to the standard error, so it is still said.
namespace Notifier {

using Handler = std::function<void(const QString &text)>;

// Returns the handler it replaces.
Handler setHandler(Handler handler);
void showMessage(const QString &text);

} // namespace Notifier
