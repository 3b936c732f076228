#include "cards/Notifier.h"

namespace {
Notifier::Handler &currentHandler()
{
    static Notifier::Handler handler;
    return handler;
}
} // namespace

namespace Notifier {

void setHandler(Handler handler) { currentHandler() = std::move(handler); }

void showMessage(const QString &text)
{
    if (currentHandler())
        currentHandler()(text);
}

} // namespace Notifier
